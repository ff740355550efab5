#pragma once
// One tier of the daily missions' XP track: the XP total that opens it and its rewards.
#include "engine/json/JsonRecord.h"
#include "game/data/economy/RewardsData.h"

namespace game {

struct DailyMissionRewardsDataBase {
    int ID() const { return id; }
    int Require() const { return require; }
    bool IsClaim(int amount) const { return amount >= require; }

    int id = 0;
    int require = 0;
    RewardsData rewardsData;
};
ZX_RECORD_FIELDS(DailyMissionRewardsDataBase, id, require, rewardsData)

}  // namespace game
