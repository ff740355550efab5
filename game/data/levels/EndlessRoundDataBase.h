#pragma once
// One endless round reward: the waves it asks and its rewards.
#include "engine/json/JsonRecord.h"
#include "game/data/economy/RewardsData.h"

namespace game {

struct EndlessRoundDataBase {
    int ID() const { return id; }
    int RequireWave() const { return requireWave; }

    int id = 0;
    int requireWave = 0;
    RewardsData rewardsData;
};
ZX_RECORD_FIELDS(EndlessRoundDataBase, id, requireWave, rewardsData)

}  // namespace game
