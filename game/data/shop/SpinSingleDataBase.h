#pragma once
// A slot of the single-spin wheel: its weight in percent and what it grants.
#include "game/data/shop/WheelSlotData.h"

namespace game {

class SpinSingleDataBase : public WheelSlotData {
public:
    using WheelSlotData::WheelSlotData;
};
ZX_RECORD_FIELDS(SpinSingleDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData, rate, rewardsData)

}  // namespace game
