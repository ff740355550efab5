#pragma once
// A slot of the lucky wheel: its weight in percent and what it grants.
#include "game/data/shop/WheelSlotData.h"

namespace game {

class LuckyWheelDataBase : public WheelSlotData {
public:
    using WheelSlotData::WheelSlotData;
};
ZX_RECORD_FIELDS(LuckyWheelDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData, rate, rewardsData)

}  // namespace game
