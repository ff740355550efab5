#pragma once
// The spin packs' saved state, a section of the root save:
// {"datastage": [{id, rank, amount, level, amountWatchAd, amountWatchBuyDone}], "targetTimeReset"}.
// After loading, a day of the month other than that of `targetTimeReset` sets it to now and
// zeroes every pack's videos of the day (the progress toward a multi-video pack is kept).
#include "engine/time/Clock.h"
#include "game/data/items/ItemDatastageSave.h"
#include "game/data/shop/SpinDataSave.h"

namespace game {

class SpinDatastageSave : public ItemDatastageSave<SpinDataSave> {
public:
    SpinDatastageSave() = default;
    SpinDatastageSave(const ItemsDatastageBase& root, engine::Ticks now) : targetTimeReset(now) {
        BuildFromCatalogue(root);
    }

    EnumDefine::ItemType itemType() const override { return EnumDefine::ItemType::Spin; }

    // The daily reset (see the class comment).
    void FinishLoadData(engine::Ticks now);

    engine::Ticks targetTimeReset = 0;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        visit("datastage", self.datastage);
        visit("targetTimeReset", self.targetTimeReset);
    }

protected:
    SpinDataSave Make(const ItemBaseData& entry) const override { return SpinDataSave(entry.id, 0, 0); }
};

}  // namespace game
