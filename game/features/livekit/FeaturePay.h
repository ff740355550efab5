#pragma once
// Paying a reward feature's price, and the dialog of a video the player stopped.
//
//     FeaturePay::Pay(price, false, "chestpage", [this] { Opened(); }, [this] { Failed(); });
//
// Pay runs PriceData::Buy. When no video is loaded the data layer has already shown "Ads is not
// ready now.": onNotReady runs (release a cover there) and onFail does not, so a failure
// dialog only ever follows an interrupted video or a price that could not be paid.
#include "game/data/economy/PriceData.h"

#include <functional>
#include <string>
#include <string_view>

namespace game::FeaturePay {

void Pay(const PriceData& price, bool isDiscount, std::string_view location, PriceData::Callback onComplete,
         PriceData::Callback onFail, PriceData::Callback onNotReady = {});
// The popup stack's confirm dialog: the title, the price's failure text, a "YES" that only
// closes and no "NO" button.
void ShowVideoFail(const std::string& title, const PriceData& price);

}  // namespace game::FeaturePay
