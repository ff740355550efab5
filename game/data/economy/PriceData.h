#pragma once
// What something costs: an amount of an item (in practice Coin or Gem), a rewarded video, or
// an event. Authored inside the configuration tables (upgrade and evolve prices, squads,
// boosters, chests, shop entries); the JSON keys are the field names.
//
//     price.Buy([&] { Grant(); }, [&] { ShowFail(price.NotifyBuyFail()); }, nullptr,
//               false, "", "chestpage", false);
//
// Buy: an item price spends the amount (the discounted one when asked) when the owned amount
// covers it and calls onComplete, else onFail; a rewarded video is shown when one is ready and
// ends in onComplete (watched) or onFail (interrupted), each followed by the "videoAds" event;
// with no video ready the notice "Ads is not ready now." shows and onNotReaddy and onFail run;
// an event price always calls onFail. Every callback may be empty.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

class PriceData {
public:
    enum class PriceType : std::int32_t { Item = 0, Rewards_Video = 2, Event = 3 };
    using Callback = std::function<void()>;

    static constexpr std::string_view kNotReadyNotice = "Ads is not ready now.";
    static constexpr std::string_view kVideoPlacement = "Price";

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

    // The full price label: the amount behind the gem or coin sprite tag, "WATCH ADS", "EVENT".
    std::string PriceLocalize() const;
    // The discounted label: the whole amount a discounted purchase charges (AmountToPay(true)),
    // "FREE" for a video, "EVENT".
    std::string PriceDiscount() const;
    // What to tell a player who cannot pay: "You not enough {0} ({1}/{2})", "Your Need Complete
    // Process", "You Need Complete Event".
    std::string NotifyBuyFail() const;
    // The whole amount an item price charges: `amount`, or with the discount the discounted
    // amount rounded to the nearest whole number.
    int AmountToPay(bool isDiscount) const;
    // amount - discount * amount in single precision, before rounding (79.99999 for 200 at 0.6).
    float DiscountedPrice() const;

    void Buy(Callback onComplete, Callback onFail, bool isDiscount, std::string_view title, std::string_view location,
             bool isGamePlay) const;
    void Buy(Callback onComplete, Callback onFail, Callback onNotReaddy, bool isDiscount, std::string_view title,
             std::string_view location, bool isGamePlay) const;

    PriceType type = PriceType::Item;
    EnumDefine::IDItem idItem = EnumDefine::IDItem::Coin;
    int amount = 1;
    float discount = 0.0f;
    float timeCountdown = 0.0f;
};
ZX_RECORD_FIELDS(PriceData, type, idItem, amount, discount, timeCountdown)

}  // namespace game
