#pragma once
// What something costs: an amount of an item (in practice Coin or Gem), a rewarded video, or
// an event. Authored inside the configuration tables (upgrade and evolve prices, squads,
// boosters); the JSON keys are the field names.
//
// This header carries the record's fields; paying a price (Buy) and its labels belong to the
// economy code, which owns the full class under this same name.
#include "engine/json/JsonRecord.h"
#include "game/data/EnumDefine.h"

namespace game {

class PriceData {
public:
    enum class PriceType : std::int32_t { Item = 0, Rewards_Video = 2, Event = 3 };

    PriceData() = default;
    PriceData(EnumDefine::IDItem idItem, int amount, float discount = 0.0f, float timeCountdown = 0.0f)
        : idItem(idItem), amount(amount), discount(discount), timeCountdown(timeCountdown) {}
    PriceData(int amount, float timeCountdown)
        : type(PriceType::Rewards_Video), amount(amount), timeCountdown(timeCountdown) {}

    PriceType Type() const { return type; }
    EnumDefine::IDItem IdItem() const { return idItem; }
    int Amount() const { return amount; }
    float Discount() const { return discount; }
    float TimeCountdown() const { return timeCountdown; }

    PriceType type = PriceType::Item;
    EnumDefine::IDItem idItem = EnumDefine::IDItem::Coin;
    int amount = 1;
    float discount = 0.0f;
    float timeCountdown = 0.0f;
};
ZX_RECORD_FIELDS(PriceData, type, idItem, amount, discount, timeCountdown)

}  // namespace game
