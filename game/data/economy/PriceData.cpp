/*
 * Turns a price record into label texts, a refusal message and the payment itself, each chosen by
 * the price type. AmountToPay is where the discount becomes a whole number, so the discounted
 * label and the charge agree. An item payment is settled inside Buy through the owned record held
 * by ManagerData, while a video payment ends when the ad service calls the closure it was given.
 */
#include "game/data/economy/PriceData.h"

#include "engine/log/CompositeFormat.h"
#include "game/data/core/IMatchState.h"
#include "game/data/core/INoticeBoard.h"
#include "game/data/core/IRewardVideo.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/services/analytics/EventLogVideoAds.h"
#include "game/services/analytics/Tracking.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

std::string SpriteTag(EnumDefine::IDItem id, std::string_view value) {
    const char* sprite = id == EnumDefine::IDItem::Gem ? "icon_gem" : "icon_coin";
    return fmt::format("<sprite=\"{0}\" name=\"{0}\">{1}", sprite, value);
}

void SendVideoEvent(bool rewarded, bool isGamePlay) {
    auto [gameMode, level] = IMatchState::ModeAndLevel(isGamePlay);
    if (Tracking* tracking = Tracking::Instance())
        tracking->LogEvent(EventLogVideoAds("x2Rewards", "victoria", rewarded ? "finish" : "interupt", gameMode, level));
}

void Call(const PriceData::Callback& callback) {
    if (callback) callback();
}

}  // namespace

std::string PriceData::PriceLocalize() const {
    switch (type) {
        case PriceType::Item: return SpriteTag(idItem, std::to_string(amount));
        case PriceType::Rewards_Video: return "WATCH ADS";
        case PriceType::Event: return "EVENT";
    }
    // Reached only when `type` holds a number outside the enumerators, such as 1, which they skip.
    return "Fail";
}

std::string PriceData::PriceDiscount() const {
    switch (type) {
        case PriceType::Item: return SpriteTag(idItem, std::to_string(AmountToPay(true)));
        case PriceType::Rewards_Video: return "FREE";
        case PriceType::Event: return "EVENT";
    }
    return "Fail";
}

std::string PriceData::NotifyBuyFail() const {
    switch (type) {
        case PriceType::Item: {
            std::string name;
            int owned = 0;
            // Each lookup may come back empty; the message then keeps an empty name or an owned
            // count of 0.
            if (ManagerData* hub = ManagerData::Instance()) {
                if (const ItemBaseData* entry = hub->dataBase.GetItemData(idItem)) name = entry->DisplayName();
                if (hub->dataSave != nullptr)
                    if (const ItemSaveData* save = hub->dataSave->GetItemData(idItem)) owned = save->Amount();
            }
            return engine::Compose("You not enough {0} ({1}/{2})", name, owned, amount);
        }
        case PriceType::Rewards_Video: return "Your Need Complete Process";
        case PriceType::Event: return "You Need Complete Event";
    }
    return {};
}

float PriceData::DiscountedPrice() const {
    const float full = static_cast<float>(amount);
    return full - discount * full;
}

int PriceData::AmountToPay(bool isDiscount) const {
    if (!isDiscount) return amount;
    // Rounding matters because single precision can land just under the whole number: 200 at 0.6
    // gives 79.99999, charged as 80 where a plain cast would give 79. Halves round up for positive
    // prices, so 5 at 0.5 costs 3.
    return static_cast<int>(std::lround(DiscountedPrice()));
}

void PriceData::Buy(Callback onComplete, Callback onFail, bool isDiscount, std::string_view title,
                    std::string_view location, bool isGamePlay) const {
    // The nullptr becomes an empty onNotReaddy, which Call skips; a missing video still shows the
    // notice and runs onFail.
    Buy(std::move(onComplete), std::move(onFail), nullptr, isDiscount, title, location, isGamePlay);
}

void PriceData::Buy(Callback onComplete, Callback onFail, Callback onNotReaddy, bool isDiscount,
                    std::string_view /*title*/, std::string_view location, bool isGamePlay) const {
    switch (type) {
        case PriceType::Item: {
            ManagerData* hub = ManagerData::Instance();
            ItemSaveData* save = hub == nullptr || hub->dataSave == nullptr ? nullptr : hub->dataSave->GetItemData(idItem);
            const int price = AmountToPay(isDiscount);
            if (save != nullptr && save->CheckEnought(price)) {
                // The payment is taken before onComplete runs, so anything granted there is added
                // to the already reduced total.
                save->AddAmount(-price, location, false);
                Call(onComplete);
            } else {
                Call(onFail);
            }
            return;
        }
        case PriceType::Rewards_Video: {
            IRewardVideo* ads = IRewardVideo::Find();
            if (ads == nullptr || !ads->HasRewardVideo()) {
                // Both callbacks run on this path, so an action passed as both would happen twice.
                Call(onNotReaddy);
                INoticeBoard::Show(kNotReadyNotice);
                Call(onFail);
                return;
            }
            // The callbacks are captured by value and `this` is not captured, so the closure stays
            // valid if the video closes after Buy has returned or the price record is gone.
            ads->ShowRewardVideo(kVideoPlacement, [onComplete, onFail, isGamePlay](bool rewarded) {
                if (rewarded) Call(onComplete);
                else Call(onFail);
                SendVideoEvent(rewarded, isGamePlay);
            });
            return;
        }
        case PriceType::Event: break;
    }
    Call(onFail);
}

}  // namespace game
