#pragma once
// A shop entry's saved state: the rewarded-video uses left and the local-clock ticks at which
// they are refilled (0 until first set).
#include "engine/time/Clock.h"
#include "game/data/items/ItemSaveData.h"

namespace game {

class ShopDataSave : public ItemSaveData {
public:
    ShopDataSave() = default;
    ShopDataSave(EnumDefine::IDItem id, EnumDefine::IDRank rank, int amount, int level, int remainTime)
        : ItemSaveData(id, rank, amount, level), remainTime(remainTime) {}

    int RemainTime() const { return remainTime; }
    engine::Ticks TargetTimeReset() const { return targetTimeReset; }
    void SetTargetTimeReset(engine::Ticks ticks) { targetTimeReset = ticks; }
    void AddRemainTime(int value) { remainTime += value; }

    int remainTime = 0;
    engine::Ticks targetTimeReset = 0;
};
ZX_RECORD_FIELDS(ShopDataSave, id, rank, amount, level, remainTime, targetTimeReset)

}  // namespace game
