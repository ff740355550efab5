#pragma once
// A spin pack's saved state (only `id` of the owned-item fields is used): videos watched today
// and videos counted toward the pack's next grant.
#include "game/data/items/ItemSaveData.h"
#include "game/data/economy/SaturatingAdd.h"

namespace game {

class SpinDataSave : public ItemSaveData {
public:
    SpinDataSave() = default;
    SpinDataSave(EnumDefine::IDItem itemId, int amountWatchAd, int amountWatchBuyDone)
        : amountWatchAd(amountWatchAd), amountWatchBuyDone(amountWatchBuyDone) {
        id = itemId;
    }

    int AmountWatchAd() const { return amountWatchAd; }
    int AmountWatchBuyDone() const { return amountWatchBuyDone; }
    int AddAmountWatch(int value) { return amountWatchAd = SaturatingAdd(amountWatchAd, value); }
    int AddAmountWatchBuyDone(int value) { return amountWatchBuyDone = SaturatingAdd(amountWatchBuyDone, value); }
    void ResetAmountWatchAd() { amountWatchAd = 0; }
    void ResetAmountWatchBuyDone() { amountWatchBuyDone = 0; }

    int amountWatchAd = 0;
    int amountWatchBuyDone = 0;
};
ZX_RECORD_FIELDS(SpinDataSave, id, rank, amount, level, amountWatchAd, amountWatchBuyDone)

}  // namespace game
