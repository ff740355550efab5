#pragma once
// The upgrade table of one card rarity: one row per card level.
#include "engine/json/JsonRecord.h"
#include "game/data/cards/Card.h"
#include "game/data/cards/CardUpgradeNeeded.h"

#include <limits>
#include <vector>

namespace game {

struct CardUpgrade {
    // ExpNeeded of that level; the largest int outside Levels (a level that cannot be reached).
    int GetExpNeeded(int level) const {
        if (level < 0 || static_cast<std::size_t>(level) >= Levels.size()) return std::numeric_limits<int>::max();
        return Levels[static_cast<std::size_t>(level)].ExpNeeded;
    }

    StarType Star = StarType::Common;
    std::vector<CardUpgradeNeeded> Levels;
};
ZX_RECORD_FIELDS(CardUpgrade, Star, Levels)

}  // namespace game
