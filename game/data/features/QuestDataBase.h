#pragma once
// One rung of a mission's ladder: its text, target and reward.
#include <string>
#include "engine/json/JsonRecord.h"
#include "game/data/economy/RewardsData.h"

namespace game {

struct QuestDataBase {
    bool IsDone(int process) const { return process >= targetValue; }

    std::string displayDescription;
    int targetValue = 0;
    RewardsData rewardsData;
};
ZX_RECORD_FIELDS(QuestDataBase, displayDescription, targetValue, rewardsData)

}  // namespace game
