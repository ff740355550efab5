#pragma once
// The rewards of one difficulty mode of a level.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/economy/RewardsData.h"

namespace game {

struct ModeRewardsDataBase {
    ModeRewardsDataBase() = default;
    ModeRewardsDataBase(EnumDefine::IDGameMode id, RewardsData rewardsData) : id(id), rewardsData(std::move(rewardsData)) {}

    EnumDefine::IDGameMode ID() const { return id; }

    EnumDefine::IDGameMode id = EnumDefine::IDGameMode::Easy;
    RewardsData rewardsData;
};
ZX_RECORD_FIELDS(ModeRewardsDataBase, id, rewardsData)

}  // namespace game
