#pragma once
// Purchases of one shop entry since the last daily reset.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct BuyDalyInfo {
    BuyDalyInfo() = default;
    BuyDalyInfo(EnumDefine::IDItem id, int turnBuy) : id(id), turnBuy(turnBuy) {}

    EnumDefine::IDItem ID() const { return id; }
    int TurnBuy() const { return turnBuy; }
    // One more purchase, whatever `value` is; returns the count.
    int AddTurnBuy(int /*value*/) { return ++turnBuy; }
    void ResetTurnBuy() { turnBuy = 0; }

    EnumDefine::IDItem id = EnumDefine::IDItem::Coin;
    int turnBuy = 0;
};
ZX_RECORD_FIELDS(BuyDalyInfo, id, turnBuy)

}  // namespace game
