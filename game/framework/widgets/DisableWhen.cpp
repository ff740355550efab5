/*
 * Checks the flag on every enable, so reactivating the object hides it again.
 */
#include "game/framework/widgets/DisableWhen.h"

#include "engine/ui/UiJson.h"

namespace game {

void DisableWhen::OnEnable() {
    if (adsEnable) gameObject().SetActive(false);
}

}  // namespace game
