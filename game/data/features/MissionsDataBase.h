#pragma once
// The mission table of the configuration root ("missionsData") and the XP track of the daily
// missions.
#include "game/data/saves/GSDatastageBase.h"
#include "game/data/features/MissionDataBase.h"
#include "game/data/features/DailyMissionRewardsDatastageBase.h"

namespace game {

class MissionsDataBase : public GSDatastageBase<MissionDataBase, int> {
public:
    const DailyMissionRewardsDatastageBase& DailyMissionRewards() const { return dailyMissionRewards; }

    DailyMissionRewardsDatastageBase dailyMissionRewards;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        GSDatastageBase::ZxFields(self, visit);
        visit("dailyMissionRewards", self.dailyMissionRewards);
    }
};

}  // namespace game
