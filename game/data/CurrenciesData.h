#pragma once
// Item catalogue: The currencies: Coin, Gem, Energy and Crystal.
#include "game/data/CurrencyData.h"
#include "game/data/ItemDatastage.h"

namespace game {

class CurrenciesData : public ItemDatastage<CurrencyData> {
public:
    CurrenciesData() : ItemDatastage(EnumDefine::ItemType::Currency) {}
};

}  // namespace game
