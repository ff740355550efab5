#pragma once
// FollowBase: the base of objects that follow another on screen (the battle
// overlay's tutorial hand); it does nothing by itself.
#include "engine/core/Component.h"

namespace game {

class FollowBase : public engine::Component {};

}  // namespace game
