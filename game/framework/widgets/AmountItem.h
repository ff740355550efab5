#pragma once
// AmountItem: a marker component of amount labels; it has no behaviour of its own.
#include "engine/core/Component.h"

namespace game {

class AmountItem : public engine::Component {};

}  // namespace game
