#pragma once
// One effect value of a card level: the value itself and how far a drawn copy may stray from it
// either way (a card drawn "at random" gets Effect plus a uniform value of
// [-VarianceEffect, VarianceEffect]).
#include "engine/json/JsonRecord.h"

namespace game {

struct EffectOfCard {
    float Effect = 0.0f;
    float VarianceEffect = 0.0f;
};
ZX_RECORD_FIELDS(EffectOfCard, Effect, VarianceEffect)

}  // namespace game
