#pragma once
// The reward slots of a chest, in reveal order.
#include "engine/json/JsonRecord.h"
#include "game/data/economy/SlotRewardsData.h"

#include <vector>

namespace game {

struct SlotsRewardsData {
    const std::vector<SlotRewardsData>& Slots() const { return slots; }
    std::vector<SlotRewardsData> slots;
};
ZX_RECORD_FIELDS(SlotsRewardsData, slots)

}  // namespace game
