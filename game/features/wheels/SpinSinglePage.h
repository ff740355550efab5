#pragma once
// The single spin on the battle stack, offered after some campaign wins: six slots, each spin
// one rewarded video ("VIDEO WATCH: {0}/{1}" of the period's videos; after the last one
// "Next Video In <size=120%>hh: mm: ss</size>" until the count refills), and a toggle that hides
// the offer for an hour. A spin grants its slot as it starts; the wheel turns on unscaled time,
// so a paused battle does not stop it, and the page closes when it ends.
//
//     SpinSinglePage::Offer(raisedToFive);   // after a campaign win (ManagerGame::UpdateLevel)
//
// Template fields: those of Frame, btnClose, imgSelect, toggleHideHour (may be absent), btnAds
// (a ButtonCountdown), spin (the turning disc), itemPrefab (slot template), contents.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/features/wheels/WheelSlotItem.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/widgets/ButtonCountdown.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/time/Clock.h"
#include "game/data/economy/PriceData.h"
#include "game/features/wheels/WheelSpinner.h"
#include "game/framework/pages/Frame.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ButtonBase;
class ButtonCountdown;
class SpinSingleItem;

class SpinSinglePage : public Frame {
public:
    static constexpr std::string_view location = "spinsinglepage";

    SpinSinglePage() : freepsinPriceData_(1, 0.0f) {}

    // The offer after a campaign win (see WheelRules::OfferSingleSpin): shows the page on the
    // battle stack when due; true when it did.
    static bool Offer(bool raisedToFive);

    void Initialize();
    void RunSpin();
    void ActiveSpin(bool active);
    void ActiveButtonAds(bool active);
    void ButtonSpinAds();
    void ButtonClose();
    void ButtonBack();
    void OnHideHour(bool value);
    void UpdateButtonSpinAds();
    void OnComplete();
    void OnTiktokButtonAds(engine::Ticks ticks);
    void UpdateView() {}

    bool isSpinning() const { return isSpinning_; }
    const WheelSpinner& spinner() const { return spinner_; }
    std::vector<SpinSingleItem*> listItem() const;
    ButtonCountdown* btnAds() const { return btnAds_.Get(); }
    engine::RectTransform* spin() const { return spin_.Get(); }

    ZX_COMPONENT_FIELDS(Frame, btnClose_, imgSelect_, toggleHideHour_, btnAds_, spin_, itemPrefab_, contents_)

protected:
    void OnInitialize(HUD* hud) override;

private:
    static void Lock(bool locked);

    bool isSpinning_ = false;
    PriceData freepsinPriceData_;
    WheelSpinner spinner_;
    std::vector<engine::Ref<SpinSingleItem>> listItem_;
    engine::Ref<ButtonBase> btnClose_;
    engine::Ref<engine::Image> imgSelect_;
    engine::Ref<engine::Toggle> toggleHideHour_;
    engine::Ref<ButtonCountdown> btnAds_;
    engine::Ref<engine::RectTransform> spin_;
    std::string itemPrefab_;
    engine::Ref<engine::RectTransform> contents_;
};

}  // namespace game
