#pragma once
// ButtonAnimation: a ButtonBase of its own type, for pages that want a distinct kind of button
// (claim buttons, the rating and VIP popups, overlay items). No behaviour of its own.
#include "game/framework/widgets/ButtonBase.h"

namespace game {

class ButtonAnimation : public ButtonBase {};

}  // namespace game
