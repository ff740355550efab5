#pragma once
// The lucky wheel on the home stack: ten slots 36 degrees apart under a pointer, the owned
// spins (the daily login hands them out) and one spin for a rewarded video every
// timeResetLuckyWheelAds seconds ("Next Video In <size=120%>00: 04: 59</size>" while it waits).
// A spin grants its slot as it starts; the lights play "Spin" while the wheel turns. Its back
// button leads to the spin packs page.
//
// Template fields: those of Frame, btnSpin, btnAds (a ButtonCountdown), spin (the turning
// disc), itemPrefab (slot template), contents (the slots' parent), spinAnim (a
// SkeletonGraphic), keyIdle, keySpin, txtAmountSpin, tfAmountSpin, imgSelect,
// btnSpinNotiGraphic, btnAdsNotiGraphic.
#include "engine/core/SceneObject.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/wheels/WheelSlotItem.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/widgets/ButtonCountdown.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "game/data/economy/PriceData.h"
#include "game/features/wheels/WheelSpinner.h"
#include "game/framework/pages/Frame.h"
#include "game/features/badges/BadgeFields.h"
#include "game/framework/badges/UNotiGraphic.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

class LuckyWheelPage : public Frame {
public:
    static constexpr std::string_view location = "luckywheelpage";
    static constexpr float kStep = 36.0f;
    // The event channel of the video spin's badges.
    static constexpr int kChannel = 4;

    LuckyWheelPage() : freepsinPriceData_(1, 0.0f) {}

    void Initialize();
    void RunSpin();
    void ActiveSpin(bool active);
    void ButtonSpin();
    void ButtonSpinAds();
    void ButtonBack();
    void UpdateView();
    void UpdateButtonSpinAds();
    void SetupButtonAds(bool active, engine::Ticks target);
    void OnTiktokButtonAds(engine::Ticks ticks);
    void PlayAnimAmountSpin();

    // No countdown to the next video spin runs (the one rule of the page, the spin pack card
    // and the spin badge).
    static bool VideoSpinAvailable();
    bool isSpinning() const { return isSpinning_; }
    const WheelSpinner& spinner() const { return spinner_; }
    std::vector<LuckyWheelItem*> listItem() const;
    ButtonCountdown* btnAds() const { return btnAds_.Get(); }
    engine::RectTransform* spin() const { return spin_.Get(); }
    bool SpinDot() const { return btnSpinNotiGraphic_.Active(); }
    bool AdsDot() const { return btnAdsNotiGraphic_.Active(); }

    ZX_BADGE_FIELDS(Frame, btnSpin_, btnAds_, spin_, itemPrefab_, contents_, spinAnim_, keyIdle_, keySpin_,
                    txtAmountSpin_, tfAmountSpin_, imgSelect_, btnSpinNotiGraphic_, btnAdsNotiGraphic_)

    ZX_FRAME_HOOKS(OnInitialize, OnShow, OnHide)

private:
    void EndSpin();
    void Lock(bool locked);

    bool isSpinning_ = false;
    PriceData freepsinPriceData_;
    WheelSpinner spinner_;
    std::vector<engine::Ref<LuckyWheelItem>> listItem_;
    engine::Ref<ButtonBase> btnSpin_;
    engine::Ref<ButtonCountdown> btnAds_;
    engine::Ref<engine::RectTransform> spin_;
    std::string itemPrefab_;
    engine::Ref<engine::RectTransform> contents_;
    engine::Ref<engine::SkeletonGraphic> spinAnim_;
    std::string keyIdle_;
    std::string keySpin_;
    engine::Ref<engine::Text> txtAmountSpin_;
    engine::Ref<engine::RectTransform> tfAmountSpin_;
    engine::Ref<engine::Image> imgSelect_;
    UNotiGraphic btnSpinNotiGraphic_;
    UNotiGraphic btnAdsNotiGraphic_;
    bool locked_ = false;
};

}  // namespace game
