#pragma once
// Item catalogue: The currencies: Coin, Gem, Energy and Crystal.
#include "game/data/economy/CurrencyData.h"
#include "game/data/items/ItemDatastage.h"

namespace game {

class CurrenciesData : public ItemDatastage<CurrencyData> {
public:
    CurrenciesData() : ItemDatastage(EnumDefine::ItemType::Currency) {}
};

}  // namespace game
