#pragma once
// The shop's daily buy counts, saved on its own under "BuyShopDataInfo":
// {"keyLevel": "BuyShopDataInfo", "timeOrigin": ticks, "data": [{"id", "turnBuy"}, ...]}.
// After loading, a day of the month other than that of `timeOrigin` zeroes every count and sets
// `timeOrigin` to now.
#include "engine/json/JsonRecord.h"
#include "engine/time/Clock.h"
#include "game/data/shop/BuyDalyInfo.h"
#include "game/data/saves/DataClock.h"
#include "game/data/core/IDataSave.h"

#include <string>
#include <vector>

namespace game {

class BuyShopDataInfo : public IDataSave {
public:
    static constexpr const char* kKey = "BuyShopDataInfo";

    BuyShopDataInfo() : timeOrigin(DataClock::Now()) {}

    // The key is fixed: a stored keyLevel is read back but never moves the record elsewhere.
    std::string KeySave() const override { return kKey; }
    void FinishLoadData() override { FinishLoadData(DataClock::Now()); }
    void FinishLoadData(engine::Ticks now) {
        if (DataClock::DayOfMonth(timeOrigin) == DataClock::DayOfMonth(now)) return;
        if (!DataClock::DailyResetAllowed(now)) return;
        for (BuyDalyInfo& info : data) info.ResetTurnBuy();
        timeOrigin = now;
    }

    // True when the entry has no count yet or fewer than numberMax purchases.
    bool CheckCanBuyMore(EnumDefine::IDItem id, int numberMax) const {
        for (const BuyDalyInfo& info : data)
            if (info.id == id) return info.turnBuy < numberMax;
        return true;
    }
    // One more purchase of the entry (its count starts at 1).
    void AddTurnBuy(EnumDefine::IDItem id, int value) {
        for (BuyDalyInfo& info : data)
            if (info.id == id) {
                info.AddTurnBuy(value);
                return;
            }
        data.emplace_back(id, 1);
    }
    std::vector<BuyDalyInfo>& Data() { return data; }

    std::string keyLevel = kKey;
    engine::Ticks timeOrigin = 0;
    std::vector<BuyDalyInfo> data;
};
ZX_RECORD_FIELDS(BuyShopDataInfo, keyLevel, timeOrigin, data)

}  // namespace game
