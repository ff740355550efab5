#pragma once
// One gift of the online-time chain: the wait (seconds) before it becomes claimable and its
// rewards.
#include "engine/json/JsonRecord.h"
#include "game/data/economy/RewardsData.h"

namespace game {

struct OnlineRewardsDataBase {
    int ID() const { return id; }
    float Time() const { return time; }

    int id = 0;
    float time = 0.0f;
    RewardsData rewardsData;
};
ZX_RECORD_FIELDS(OnlineRewardsDataBase, id, time, rewardsData)

}  // namespace game
