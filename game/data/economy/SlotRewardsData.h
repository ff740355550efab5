#pragma once
// One reward slot of a chest: the rewards one of which is drawn per opening.
#include "engine/json/JsonRecord.h"
#include "game/data/economy/RewardData.h"

#include <vector>

namespace game {

struct SlotRewardsData {
    const std::vector<RewardData>& Datastage() const { return datastage; }
    std::vector<RewardData> datastage;
};
ZX_RECORD_FIELDS(SlotRewardsData, datastage)

}  // namespace game
