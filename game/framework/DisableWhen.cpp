/*
 * Switches its own object off as soon as it is enabled if the loaded adsEnable field is set.
 */
#include "game/framework/DisableWhen.h"

#include "engine/ui/UiJson.h"

namespace game {

void DisableWhen::Load(const nlohmann::json& fields) {
    engine::UiJson::Read(fields, "adsEnable", adsEnable, "DisableWhen");
    engine::UiJson::Read(fields, "adsDisable", adsDisable, "DisableWhen");
}

void DisableWhen::OnEnable() {
    if (adsEnable) gameObject().SetActive(false);
}

}  // namespace game
