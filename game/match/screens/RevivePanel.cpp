/*
 * Offers the lost squad another life against a countdown and carries out the answer. OnShow pauses
 * the match, works out price and payment options from the revives already counted, then either
 * leaves for defeat at once or sets up the buttons and starts the clock. Both pay buttons stop the
 * clock first and end in ManagerGame::SetUpRevive with Hide, or in HideToDefeat. OnHide undoes the
 * pause, so the match runs again however the panel is closed.
 */
#include "game/match/screens/RevivePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/console/Logs.h"
#include "game/home/routing/InlineIcons.h"
#include "game/match/ManagerGame.h"
#include "game/match/screens/BattleTexts.h"
#include "game/match/screens/EndScreens.h"
#include "game/match/screens/UIIngameManager.h"
#include "game/services/ads/ManagerAds.h"
#include "game/services/ads/Mediation.h"

#include <cmath>

namespace game {

using IDItem = EnumDefine::IDItem;

// Revive 1 costs 10 gems, 2 costs 15 and 3 costs 20; 0 or 4 falls through to 25, so the result is
// always a usable price.
int RevivePanel::GetGemRevive(int timeRevive) {
    return timeRevive >= 1 && timeRevive <= 3 ? 5 * timeRevive + 5 : 25;
}

std::string RevivePanel::ReviveLine(int timeRevive) {
    return "REVIVE <color=#22a8e5>" + std::to_string(timeRevive) + "/3</color>";
}

void RevivePanel::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    // The gem price draws the gem inline, also in a battle entered without the home scene.
    InlineIcons::Install(world());
    if (btnReviveAds_) btnReviveAds_->AddListener(this, &RevivePanel::ButtonReviveAds);
    if (btnReviveGem_) btnReviveGem_->AddListener(this, &RevivePanel::ButtonReviveGem);
}

void RevivePanel::OnShow(FrameCallback onCompleted, bool instant) {
    ManagerGame* match = ManagerGame::Instance();
    if (match != nullptr) match->PauseGame(true);
    Frame::OnShow(std::move(onCompleted), instant);

    // The match holds the count so far, and this offer is one past it: a count of 1 shows "2/3"
    // and costs 15. With no match it is treated as the first revive.
    timeRevive_ = (match != nullptr ? match->countTimeRevive : 0) + 1;
    const int price = GetGemRevive(timeRevive_);
    ManagerData* data = ManagerData::Instance();
    const bool canGem = data != nullptr && data->dataSave != nullptr && data->dataSave->CheckEnought(IDItem::Gem, price);
    Mediation* mediation = Mediation::Instance();
    const bool canVideo = mediation != nullptr && mediation->HasRewardVideo();
    // Leaves before StartCountDown, so no clock can fire a second HideToDefeat while the panel is
    // closing.
    if (!canGem && !canVideo) {
        // Nothing to pay with: the defeat opens once this panel is gone (and time runs again).
        HideToDefeat();
        return;
    }

    if (ButtonBase* gem = btnReviveGem_.Get()) {
        gem->SetText("<sprite=\"icon_gem\" name=\"icon_gem\"> " + std::to_string(price));
        gem->SetState(canGem);
        if (data != nullptr) gem->SetSprite(canGem ? data->smallsData.sprButtonGreen : data->smallsData.sprButtonNocor);
    }
    SetVideoButton(canVideo);
    if (txtTimeRevive_) txtTimeRevive_->SetText(ReviveLine(timeRevive_));
    StartCountDown();

    ManagerEnemies* enemies = ManagerEnemies::Current();
    const float p = enemies != nullptr ? enemies->GetPercentProcess() : 0.0f;
    if (slider_) slider_->SetValueWithoutNotify(p);
    if (txtPercentProcess_) txtPercentProcess_->SetText(BattleTexts::Percent(p));
}

// Called on each opening that has a way to pay, and it reuses one endless pulse. The tween is
// built only when none is alive and the button is visible, then played or paused to match
// canVideo. The scale is put back to 1 first so that the beat swings between 1 and 1.08.
void RevivePanel::SetVideoButton(bool canVideo) {
    ButtonBase* video = btnReviveAds_.Get();
    if (video == nullptr) return;
    video->SetState(canVideo);
    if (ManagerData* data = ManagerData::Instance())
        video->SetSprite(canVideo ? data->smallsData.sprButtonYellow : data->smallsData.sprButtonNocor);
    if (!pulse_.IsAlive() && video->gameObject().activeInHierarchy()) {
        // The video button beats while a video can be watched.
        video->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        pulse_ = engine::DOScale(video->transform(), 1.08f, 0.45f)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetEase(engine::Ease::InOutSine)
                     .SetUpdate(true);
    }
    if (canVideo) {
        pulse_.Play();
    } else {
        pulse_.Pause();
    }
}

void RevivePanel::StartCountDown() {
    CountDownTime* count = countDownTime_.Get();
    if (count == nullptr) {
        Logs::LogError("[RevivePanel] No countdown: the offer waits for a button");
        return;
    }
    // The callbacks hold a Ref, not this, so a tick or an end that comes after the panel is
    // destroyed finds null and does nothing.
    engine::Ref<RevivePanel> self(*this);
    count->Initialize(
        kCountDownSeconds,
        [self] {
            if (RevivePanel* panel = self.Get()) panel->HideToDefeat();
        },
        [self](float left) {
            RevivePanel* panel = self.Get();
            if (panel == nullptr || !panel->txtTime_) return;
            // The tick delivers the share of time left, not seconds: 0.58 gives 2.9 and shows "3".
            // An exact half goes to the even number in the default rounding mode, so 0.5 gives 2.5
            // and shows "2".
            const double seconds = std::nearbyint(static_cast<double>(left) * kCountDownSeconds);
            panel->txtTime_->SetText(std::to_string(static_cast<int>(seconds)));
        },
        kCountDownSeconds, 0.1f);
    // Written by hand so that the label is right before the first tick arrives.
    if (txtTime_) txtTime_->SetText(std::to_string(static_cast<int>(kCountDownSeconds)));
    count->StartRun();
}

// The defeat panel opens from the completion callback, not next to Hide, so the two never overlap
// and OnHide has already lifted the pause. The callback captures nothing and so does not need the
// panel to be alive.
void RevivePanel::HideToDefeat() {
    Hide([] {
        if (UIIngameManager* stack = UIIngameManager::Instance()) stack->OnDEFEATED();
    });
}

void RevivePanel::ButtonReviveAds() {
    // The clock must stop before the video starts; otherwise it could run out behind the video and
    // open the defeat panel.
    if (countDownTime_) countDownTime_->StopRun();
    ManagerAds* ads = ManagerAds::Instance();
    if (ads == nullptr) {
        HideToDefeat();
        return;
    }
    engine::Ref<RevivePanel> self(*this);
    ads->ShowRewardVideo(
        "Revive",
        [self] {
            RevivePanel* panel = self.Get();
            if (panel == nullptr) return;
            panel->Hide();
            if (ManagerGame* match = ManagerGame::Instance()) match->SetUpRevive();
        },
        [self] {
            if (RevivePanel* panel = self.Get()) panel->HideToDefeat();
        });
}

void RevivePanel::ButtonReviveGem() {
    if (countDownTime_) countDownTime_->StopRun();
    const int price = GetGemRevive(timeRevive_);
    ManagerData* data = ManagerData::Instance();
    // The balance is checked again at the press and not taken from OnShow. The price comes from
    // timeRevive_, which OnShow fixed, so it equals the one on the button.
    if (data != nullptr && data->dataSave != nullptr && data->dataSave->CheckEnought(IDItem::Gem, price)) {
        // Spending is adding a negative amount: revive 2 adds -15.
        data->dataSave->AddItemSoftData(IDItem::Gem, -price, location, true);
        if (ManagerGame* match = ManagerGame::Instance()) match->SetUpRevive();
        Hide();
        return;
    }
    engine::Ref<RevivePanel> self(*this);
    const bool asked = EndScreens::ShowYesOnly("Fail", "Dont enought Gem", engine::Color{0, 0, 0, 0}, [self] {
        if (RevivePanel* panel = self.Get()) panel->HideToDefeat();
    });
    // If the message could not be shown, nothing would call back, and the panel would stay open
    // with its clock stopped and the match paused.
    if (!asked) HideToDefeat();
}

// Common to every way out. The pulse is only paused, not killed, so the next opening can play it
// again.
void RevivePanel::OnHide(FrameCallback onCompleted, bool instant) {
    if (countDownTime_) countDownTime_->StopRun();
    pulse_.Pause();
    if (ManagerGame* match = ManagerGame::Instance()) match->PauseGame(false);
    Frame::OnHide(std::move(onCompleted), instant);
}

void RevivePanel::OnDisable() {
    Frame::OnDisable();
    // Keeps the last second shown from appearing at the next opening. The text repeats
    // kCountDownSeconds by hand, so change both together.
    if (txtTime_) txtTime_->SetText("5");
}

}  // namespace game
