#pragma once
// The claim flags of the daily missions' XP track, one per configured tier. Never reset.
#include "game/data/features/DailyMissionRewardsDataSave.h"
#include "game/data/features/DailyMissionRewardsDatastageBase.h"
#include "game/data/saves/DatastageBase.h"

namespace game {

class DailyMissionRewardsDatastageSave : public DatastageBase<DailyMissionRewardsDataSave, int> {
public:
    DailyMissionRewardsDatastageSave() = default;
    explicit DailyMissionRewardsDatastageSave(const DailyMissionRewardsDatastageBase& tiers) {
        for (const DailyMissionRewardsDataBase& tier : tiers.datastage) datastage.emplace_back(tier.id, false);
    }
};

}  // namespace game
