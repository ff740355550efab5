/*
 * Runs a wheel over the battle where a watched video turns the wheel directly, with no stored
 * balance of spins. Two saved values drive the video button: the videos left and, once they reach
 * zero, the time at which they refill. UpdateButtonSpinAds chooses between the count, the
 * countdown and the refill from these, and OnComplete refills and calls it again. ButtonSpinAds
 * takes the popup lock before the payment, and the lock stays on through the turn that RunSpin
 * starts.
 */
#include "game/features/livekit/RefList.h"
#include "game/features/wheels/SpinSinglePage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/data/saves/DataClock.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/shop/SpinSingleDatastageBase.h"
#include "game/features/livekit/FeaturePay.h"
#include "game/features/livekit/FeatureTexts.h"
#include "game/features/livekit/GameRandom.h"
#include "game/features/spinpacks/SpinPage.h"
#include "game/features/wheels/WheelBuild.h"
#include "game/features/wheels/WheelRules.h"
#include "game/features/wheels/WheelSlotItem.h"
#include "game/framework/widgets/ButtonCountdown.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/home/routing/HomeServices.h"
#include "game/match/screens/UIIngameManager.h"
#include "game/services/audio/SFXInGame.h"

#include <fmt/format.h>

namespace game {

namespace {

const SpinSingleDatastageBase* Catalogue() {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr) return nullptr;
    return dynamic_cast<const SpinSingleDatastageBase*>(data->dataBase.GetItemDatastage(EnumDefine::ItemType::SpinSingle));
}

SpinSingleDatastageSave* Save() {
    ManagerData* data = ManagerData::Instance();
    return data != nullptr && data->dataSave != nullptr ? &data->dataSave->spinSingleDatastage : nullptr;
}

const SmallsData* Smalls() {
    ManagerData* data = ManagerData::Instance();
    return data != nullptr ? &data->smallsData : nullptr;
}

void BattleClick() {
    if (SFXInGame* sfx = SFXInGame::Instance()) sfx->PlaySound(0);
}

}  // namespace

// The level, the hide time, the clock and the draw are gathered here and handed to WheelRules,
// which decides alone. A favourable answer still returns false when there is no battle manager or
// the page could not be shown.
bool SpinSinglePage::Offer(bool raisedToFive) {
    ManagerData* data = ManagerData::Instance();
    const SpinSingleDatastageSave* save = Save();
    if (data == nullptr || save == nullptr) return false;
    const int draw = GameRandom::Range(0, 10000);
    if (!WheelRules::OfferSingleSpin(raisedToFive, data->playerInfo.LevelUnlock(), save->TargetHideHour(), DataClock::Now(), draw))
        return false;
    UIIngameManager* battle = UIIngameManager::Instance();
    return battle != nullptr && battle->Show<SpinSinglePage>() != nullptr;
}

std::vector<SpinSingleItem*> SpinSinglePage::listItem() const { return LiveOf(listItem_); }

void SpinSinglePage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    Initialize();
    UpdateButtonSpinAds();
    if (ButtonBase* b = btnClose_.Get()) b->AddListener(this, &SpinSinglePage::ButtonClose);
    if (ButtonCountdown* b = btnAds_.Get()) b->AddListener(this, &SpinSinglePage::ButtonSpinAds);
    if (engine::Toggle* toggle = toggleHideHour_.Get()) {
        const SpinSingleDatastageSave* save = Save();
        // Set without notifying, and before the listener is added: otherwise showing the saved
        // state would run OnHideHour, which plays a click and saves the hide setting again with
        // the present time.
        toggle->SetIsOnWithoutNotify(save != nullptr && save->IsHideHour());
        engine::Ref<SpinSinglePage> self(*this);
        toggle->onValueChanged().AddListener(
            [self](bool value) {
                if (SpinSinglePage* page = self.Get()) page->OnHideHour(value);
            },
            *this);
    }
}

void SpinSinglePage::Initialize() {
    const SpinSingleDatastageBase* wheel = Catalogue();
    // An empty catalogue has to stop here because its size is the divisor below. Six entries give
    // a step of 60 degrees, eight give 45.
    if (wheel == nullptr || wheel->datastage.empty()) return;
    const float step = 360.0f / static_cast<float>(wheel->datastage.size());
    listItem_ = BuildWheel<SpinSingleItem>(*this, itemPrefab_, contents_.Get(), wheel->datastage, step);
}

// Static, so that payment and spin callbacks can release the lock after the page is gone.
void SpinSinglePage::Lock(bool locked) {
    if (HUDPopup* popups = HUDPopup::Instance()) popups->LockBehavior(locked);
}

// Changes only the sprite. A grey button still receives presses, so ButtonSpinAds makes its own
// tests.
void SpinSinglePage::ActiveButtonAds(bool active) {
    ButtonCountdown* button = btnAds_.Get();
    const SmallsData* smalls = Smalls();
    if (button != nullptr && smalls != nullptr) button->SetSprite(active ? smalls->sprButtonYellow : smalls->sprButtonNocor);
}

void SpinSinglePage::ActiveSpin(bool active) {
    isSpinning_ = active;
    const SpinSingleDatastageSave* save = Save();
    // When the wheel stops, the button turns yellow again only if videos are left; after the last
    // one it stays grey for the wait.
    ActiveButtonAds(!active && save != nullptr && save->RemainTime() > 0);
}

void SpinSinglePage::UpdateButtonSpinAds() {
    SpinSingleDatastageSave* save = Save();
    const SpinSingleDatastageBase* wheel = Catalogue();
    ButtonCountdown* button = btnAds_.Get();
    if (save == nullptr || wheel == nullptr) return;
    if (save->RemainTime() > 0) {
        if (button != nullptr) {
            // The first number is what is left, not what was watched: with three videos a period,
            // the label reads 2/3 after the first.
            button->SetTextTime(fmt::format("VIDEO WATCH: {}/{}", save->RemainTime(), wheel->RemainTime()));
            ActiveButtonAds(!isSpinning_);
        }
        return;
    }
    engine::Ticks left = 0;
    if (!GameHelper::IsTimeCountDown(save->TargetTime(), left)) {
        // No videos are left and the wait is over, so the count is refilled. OnComplete calls back
        // into this method, and the pair ends only because the refill lifts the count above zero;
        // the catalogue's RemainTime must therefore be positive.
        OnComplete();
        return;
    }
    OnTiktokButtonAds(left);
    ActiveButtonAds(false);
    if (button == nullptr) return;
    engine::Ref<SpinSinglePage> self(*this);
    button->Countdown(
        save->TargetTime(),
        [self](engine::Ticks ticks) {
            if (SpinSinglePage* page = self.Get()) page->OnTiktokButtonAds(ticks);
        },
        engine::kTicksPerSecond,
        [self] {
            if (SpinSinglePage* page = self.Get()) page->OnComplete();
        });
}

void SpinSinglePage::OnComplete() {
    SpinSingleDatastageSave* save = Save();
    const SpinSingleDatastageBase* wheel = Catalogue();
    if (save == nullptr || wheel == nullptr) return;
    // Adds instead of setting. It is reached when the count is zero, so the sum is one full
    // period.
    save->AddRemainTime(wheel->RemainTime());
    UpdateButtonSpinAds();
}

void SpinSinglePage::OnTiktokButtonAds(engine::Ticks ticks) {
    if (ButtonCountdown* button = btnAds_.Get())
        button->SetTextTime("Next Video In <size=120%>" + FeatureTexts::TimeOfDay(ticks) + "</size>");
}

void SpinSinglePage::ButtonSpinAds() {
    SpinSingleDatastageSave* save = Save();
    if (save == nullptr || save->RemainTime() <= 0 || isSpinning_) return;
    // Taken before the payment starts, so the lock already covers the time until the video is
    // over.
    Lock(true);
    engine::Ref<SpinSinglePage> self(*this);
    FeaturePay::Pay(
        freepsinPriceData_, false, location,
        [self] {
            SpinSingleDatastageSave* s = Save();
            const SpinSingleDatastageBase* wheel = Catalogue();
            if (s == nullptr) return;
            s->AddRemainTime(-1);
            // The target has to be saved before UpdateButtonSpinAds runs. Going from 1 video to 0
            // with an old, expired target would make that method refill the count at once and skip
            // the wait.
            if (s->RemainTime() == 0) s->SetTargetTime(GameHelper::ToTargetTimeReset(wheel != nullptr ? wheel->TimeReset() : 0.0f));
            if (SpinSinglePage* page = self.Get()) {
                page->UpdateButtonSpinAds();
                // Follows the button update because RunSpin then marks the wheel as spinning,
                // which greys the button even when videos are left.
                page->RunSpin();
            } else {
                // With no page there is no wheel to turn and no end callback to come, so the lock
                // is released here. The video has been counted all the same.
                Lock(false);
            }
        },
        [self] {
            Lock(false);
            if (SpinSinglePage* page = self.Get()) FeaturePay::ShowVideoFail("FAILED", page->freepsinPriceData_);
        },
        [] { Lock(false); });
}

void SpinSinglePage::RunSpin() {
    const SpinSingleDatastageBase* wheel = Catalogue();
    engine::RectTransform* disc = spin_.Get();
    if (wheel == nullptr || disc == nullptr) {
        // The lock was taken by ButtonSpinAds. Without a catalogue or disc no spin starts, so its
        // end callback cannot release it.
        Lock(false);
        return;
    }
    ActiveSpin(true);
    engine::Ref<SpinSinglePage> self(*this);
    spinner_.Run(world(), *disc, imgSelect_.Get(), WheelRates(wheel->datastage), WheelRewards(wheel->datastage), location, true,
                 [self] {
                     SpinSinglePage* page = self.Get();
                     if (page != nullptr) {
                         page->Hide();
                         page->ActiveSpin(false);
                     }
                     // Stands outside the test for the page, so the lock is released even if the
                     // page was destroyed while the wheel turned.
                     Lock(false);
                 });
}

void SpinSinglePage::OnHideHour(bool value) {
    BattleClick();
    // The time of the change is passed along with the value, so the hidden period is counted from
    // the press and not from when the page opened.
    if (SpinSingleDatastageSave* save = Save()) save->SetHideHour(value, DataClock::Now());
}

void SpinSinglePage::ButtonClose() {
    BattleClick();
    Hide();
}

void SpinSinglePage::ButtonBack() {
    HomeServices::Click();
    Hide();
    if (HUD* stack = Hud()) stack->Show<SpinPage>();
}

}  // namespace game
