/*
 * Wraps a price's purchase so that the failure callback stays silent once the price has reported
 * that it was not ready, and opens a dialog for real failures.
 */
#include "game/features/livekit/FeaturePay.h"

#include "game/framework/pages/HUDPopup.h"
#include "game/home/dialogs/ConfirmPage.h"

#include <memory>

namespace game::FeaturePay {

void Pay(const PriceData& price, bool isDiscount, std::string_view location, PriceData::Callback onComplete,
         PriceData::Callback onFail, PriceData::Callback onNotReady) {
    // The flag is shared because both callbacks outlive this scope if Buy stores them. Not-ready
    // sets it first, so a failure reported afterwards is swallowed.
    auto notReady = std::make_shared<bool>(false);
    price.Buy(
        std::move(onComplete),
        [notReady, onFail = std::move(onFail)] {
            if (!*notReady && onFail) onFail();
        },
        [notReady, onNotReady = std::move(onNotReady)] {
            *notReady = true;
            if (onNotReady) onNotReady();
        },
        isDiscount, "", location, false);
}

void ShowVideoFail(const std::string& title, const PriceData& price) {
    HUDPopup* popups = HUDPopup::Instance();
    ConfirmPage* dialog = popups != nullptr ? popups->Show<ConfirmPage>() : nullptr;
    if (dialog == nullptr) return;
    dialog->SetTitle(title)->SetContent(price.NotifyBuyFail())->SetButtonYes({}, "YES")->SetButtonNo(false, {}, "NO");
}

}  // namespace game::FeaturePay
