#pragma once
// A marker for the energy countdown's place in authored screens; it does nothing itself.
#include "engine/core/Component.h"

namespace game {

class FuelCountDownShow : public engine::Component {};

}  // namespace game
