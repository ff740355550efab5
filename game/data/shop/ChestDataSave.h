#pragma once
// An owned chest: `amount` unopened chests of this kind, how many openings were started from
// the contents panel, and the local-clock ticks at which the chest's countdown ends (0 or a
// time in the past: no countdown).
#include "engine/time/Clock.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/economy/SaturatingAdd.h"

namespace game {

class ChestDataSave : public ItemSaveData {
public:
    ChestDataSave() = default;
    ChestDataSave(EnumDefine::IDItem id, EnumDefine::IDRank rank, int amount, int level, int amountOpened)
        : ItemSaveData(id, rank, amount, level), amountOpened(amountOpened) {}

    engine::Ticks TargetTimeReset() const { return targetTimeReset; }
    int AmountOpened() const { return amountOpened; }
    void SetTargetTimeReset(engine::Ticks ticks) { targetTimeReset = ticks; }
    int AddAmountOpened(int value) { return amountOpened = SaturatingAdd(amountOpened, value); }

    int amountOpened = 0;
    engine::Ticks targetTimeReset = 0;
};
ZX_RECORD_FIELDS(ChestDataSave, id, rank, amount, level, amountOpened, targetTimeReset)

}  // namespace game
