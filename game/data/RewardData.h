#pragma once
// One reward: an item and an amount, fixed (None: amountMin) or rolled when claimed (Magic:
// amountMin up to amountMax, exclusive). Authored inside many tables (level and mode rewards,
// boss battles, endless ranks and rounds).
//
// This header carries the record's fields; rolling and claiming belong to the economy code,
// which owns the full class under this same name.
#include "engine/json/JsonRecord.h"
#include "game/data/EnumDefine.h"

namespace game {

class RewardData {
public:
    RewardData() = default;
    RewardData(EnumDefine::IDItem idItem, int amountMin, EnumDefine::RewardType rewardType = EnumDefine::RewardType::None,
               int amountMax = 0)
        : rewardType(rewardType), idItem(idItem), amountMin(amountMin), amountMax(amountMax) {}

    EnumDefine::RewardType RewardType() const { return rewardType; }
    EnumDefine::IDItem IDItem() const { return idItem; }
    int AmountMin() const { return amountMin; }
    int AmountMax() const { return amountMax; }

    EnumDefine::RewardType rewardType = EnumDefine::RewardType::None;
    EnumDefine::IDItem idItem = EnumDefine::IDItem::Coin;
    int amountMin = 0;
    int amountMax = 0;
};
ZX_RECORD_FIELDS(RewardData, rewardType, idItem, amountMin, amountMax)

}  // namespace game
