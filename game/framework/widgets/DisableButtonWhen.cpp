/*
 * Reads adsEnable once, in Start, so changing it later has no effect on the control.
 */
#include "game/framework/widgets/DisableButtonWhen.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/UiJson.h"

namespace game {

void DisableButtonWhen::Start() {
    engine::Selectable* button = GetComponent<engine::Selectable>();
    if (button != nullptr && adsEnable) button->SetEnabled(false);
}

}  // namespace game
