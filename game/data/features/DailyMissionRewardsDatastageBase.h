#pragma once
// The tiers of the daily missions' XP track, in rising order.
#include "game/data/saves/DatastageBase.h"
#include "game/data/features/DailyMissionRewardsDataBase.h"

namespace game {

class DailyMissionRewardsDatastageBase : public DatastageBase<DailyMissionRewardsDataBase, int> {
public:
};

}  // namespace game
