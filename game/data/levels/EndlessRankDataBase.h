#pragma once
// One endless rank: its name, icon, the score and waves it asks, and its rewards.
#include <string>
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/economy/RewardsData.h"

namespace game {

struct EndlessRankDataBase {
    EnumDefine::IDRankEndless ID() const { return id; }

    EnumDefine::IDRankEndless id = EnumDefine::IDRankEndless::Rookie;
    std::string displayName;
    std::string sprIcon;
    int scoreRequire = 0;
    int waveRequire = 0;
    RewardsData rewardsData;
};
ZX_RECORD_FIELDS(EndlessRankDataBase, id, displayName, sprIcon, scoreRequire, waveRequire, rewardsData)

}  // namespace game
