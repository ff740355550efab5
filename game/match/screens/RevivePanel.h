#pragma once
// The revive panel: opens when the squad is lost with revives left. It freezes the battle and
// offers, for 5 s of real time, revive n (1 to 3) for 5n + 5 gems or for a rewarded video; a
// decline, a failed video or the end of the countdown leads to the defeat panel.
//
//     UIIngameManager::Instance()->OnRevive();    // what a death without lives opens
//
// Template fields: those of Frame, btnBackgrounds, btnReviveAds, btnReviveGem (buttons),
// countDownTime (a CountDownTimeUnScale), txtTime, txtTimeRevive, txtPercentProcess (texts),
// slider (progress; all child paths).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/timers/CountDownTime.h"
#include "game/framework/pages/Frame.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class RevivePanel : public Frame {
public:
    static constexpr const char* location = "RevivePanel";
    static constexpr float kCountDownSeconds = 5.0f;

    // 5n + 5 gems for revive n of 1 to 3, 25 for any other.
    static int GetGemRevive(int timeRevive);
    // "REVIVE <color=#22a8e5>{n}/3</color>".
    static std::string ReviveLine(int timeRevive);

    void ButtonReviveAds();
    void ButtonReviveGem();

    int timeRevive() const { return timeRevive_; }

    ZX_COMPONENT_FIELDS(Frame, btnBackgrounds_, btnReviveAds_, btnReviveGem_, countDownTime_, txtTime_,
                        txtTimeRevive_, txtPercentProcess_, slider_)

protected:
    void OnInitialize(HUD* hud) override;
    void OnShow(FrameCallback onCompleted, bool instant) override;
    void OnHide(FrameCallback onCompleted, bool instant) override;
    void OnDisable() override;

private:
    // Hides the panel, and once it is hidden opens the defeat panel.
    void HideToDefeat();
    void StartCountDown();
    void SetVideoButton(bool canVideo);

    engine::Ref<ButtonBase> btnBackgrounds_, btnReviveAds_, btnReviveGem_;
    engine::Ref<CountDownTime> countDownTime_;
    engine::Ref<engine::Text> txtTime_, txtTimeRevive_, txtPercentProcess_;
    engine::Ref<engine::Slider> slider_;
    int timeRevive_ = 1;
    engine::Tween pulse_;
};

}  // namespace game
