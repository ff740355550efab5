#pragma once
// Owned currency (Coin, Gem, Energy, Crystal). In test mode every currency starts at 10,000,000.
#include "game/data/items/ItemSaveData.h"

namespace game {

class CurrencyDataSave : public ItemSaveData {
public:
    CurrencyDataSave() = default;
    CurrencyDataSave(EnumDefine::IDItem id, EnumDefine::IDRank rank, int amount, int level, bool testEnable = false)
        : ItemSaveData(id, rank, testEnable ? kTestAmount : amount, level) {}

    static constexpr int kTestAmount = 10'000'000;
};
ZX_RECORD_FIELDS(CurrencyDataSave, id, rank, amount, level)

}  // namespace game
