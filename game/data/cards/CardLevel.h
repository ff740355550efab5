#pragma once
// The effects of one level of a card, in the order its texts read them (a new level holds three).
#include "engine/json/JsonRecord.h"
#include "game/data/cards/EffectOfCard.h"

#include <vector>

namespace game {

struct CardLevel {
    static constexpr int kEffects = 3;

    CardLevel() : Numeral(kEffects) {}

    std::vector<EffectOfCard> Numeral;
};
ZX_RECORD_FIELDS(CardLevel, Numeral)

}  // namespace game
