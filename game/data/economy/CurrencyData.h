#pragma once
// The record of a currency (Coin, Gem, Energy, Crystal). `rate` is authored but unused.
#include "game/data/items/ItemBaseData.h"

namespace game {

class CurrencyData : public ItemBaseData {
public:
    using ItemBaseData::ItemBaseData;

    float Rate() const { return rate; }
    CurrencyData& Initialize(EnumDefine::IDItem itemId) {
        id = itemId;
        return *this;
    }

    float rate = 1.0f;
};
ZX_RECORD_FIELDS(CurrencyData, id, type, rank, level, amount, displayName, displayDescription, iconsData, rate)

}  // namespace game
