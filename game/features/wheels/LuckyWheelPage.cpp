/*
 * Runs a wheel page whose turns are paid from a saved spin count, while a rewarded video adds to
 * that count instead of turning the wheel. ButtonSpin takes one spin and calls RunSpin; the
 * success callback of ButtonSpinAds adds one and starts the wait for the next video. The widgets
 * are redrawn from the save, so UpdateView and UpdateButtonSpinAds have to follow a change to it.
 * isSpinning_ and the popup lock are held from RunSpin until EndSpin, which the spinner's
 * completion or OnHide reaches.
 */
#include "game/features/livekit/RefList.h"
#include "game/features/wheels/LuckyWheelPage.h"

#include "engine/core/SceneObject.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/shop/LuckyWheelDatastageBase.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/saves/DataClock.h"
#include "game/features/livekit/FeaturePay.h"
#include "game/features/livekit/FeatureTexts.h"
#include "game/features/spinpacks/SpinPage.h"
#include "game/features/wheels/WheelBuild.h"
#include "game/features/wheels/WheelSlotItem.h"
#include "game/framework/widgets/ButtonCountdown.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/home/routing/BackStack.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"

#include <cmath>
#include <string>

namespace game {

namespace {

// The cast gives null both for a missing entry and for one of another type, so callers test the
// result. Only that case is logged; a missing ManagerData returns null quietly.
const LuckyWheelDatastageBase* Catalogue() {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr) return nullptr;
    const auto* wheel = dynamic_cast<const LuckyWheelDatastageBase*>(data->dataBase.GetItemDatastage(EnumDefine::ItemType::LuckyWheel));
    if (wheel == nullptr) engine::Log::Error("[LuckyWheelPage] the lucky-wheel catalogue is missing or of another kind");
    return wheel;
}

LuckyWheelDataSave* Save() {
    ItemsDatastageSave* save = HomeServices::Save();
    return save != nullptr ? &save->luckyWheelData : nullptr;
}

const SmallsData* Smalls() {
    ManagerData* data = ManagerData::Instance();
    return data != nullptr ? &data->smallsData : nullptr;
}

}  // namespace

// The remaining time is an output the check needs and is dropped here. Without a save no countdown
// can be running, so the answer is true.
bool LuckyWheelPage::VideoSpinAvailable() {
    const LuckyWheelDataSave* save = Save();
    engine::Ticks left = 0;
    return save == nullptr || !GameHelper::IsTimeCountDown(save->TargetTimeResetLuckyWheelAds(), left);
}

std::vector<LuckyWheelItem*> LuckyWheelPage::listItem() const { return LiveOf(listItem_); }

void LuckyWheelPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    Initialize();
    // The target time comes from the save, so a wait that is still running is picked up again when
    // the page is created.
    UpdateButtonSpinAds();
    if (ButtonBase* b = btnSpin_.Get()) b->AddListener(this, &LuckyWheelPage::ButtonSpin);
    if (ButtonCountdown* b = btnAds_.Get()) b->AddListener(this, &LuckyWheelPage::ButtonSpinAds);
}

void LuckyWheelPage::Initialize() {
    // The step is fixed, not derived from the catalogue: ten entries times 36 degrees make the
    // full 360, so a change in the number of entries needs a new kStep.
    if (const LuckyWheelDatastageBase* wheel = Catalogue())
        listItem_ = BuildWheel<LuckyWheelItem>(*this, itemPrefab_, contents_.Get(), wheel->datastage, kStep);
}

void LuckyWheelPage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    ActiveSpin(false);
    UpdateView();
    if (UIHomeManager* home = UIHomeManager::Current()) {
        home->Hide<BotPage>();
        home->Show<TopPage>();
    }
    // OnHide builds its callback from the same object and method to name the listener it removes,
    // so the two must stay in step.
    if (TopPage* top = HomeServices::Top()) top->ChangeProfileToBack(true, BackCallback::Of(this, &LuckyWheelPage::ButtonBack));
}

void LuckyWheelPage::OnHide(FrameCallback onCompleted, bool instant) {
    Frame::OnHide(std::move(onCompleted), instant);
    // A spin cut short by leaving has paid out already; the wheel only stops showing it.
    if (isSpinning_) EndSpin();
    HomeServices::ShowBars();
    if (TopPage* top = HomeServices::Top()) {
        top->RemoveListerButtonBack(BackCallback::Of(this, &LuckyWheelPage::ButtonBack));
        top->ChangeProfileToBack(false, std::nullopt);
    }
}

// locked_ records that this page took the popup lock, which lets EndSpin release it only when it
// was taken here.
void LuckyWheelPage::Lock(bool locked) {
    locked_ = locked;
    if (HUDPopup* popups = HUDPopup::Instance()) popups->LockBehavior(locked);
}

void LuckyWheelPage::ActiveSpin(bool active) {
    isSpinning_ = active;
    if (engine::SkeletonGraphic* lights = spinAnim_.Get()) {
        // A time scale of 0 freezes the lights while the wheel rests. It is set even when the
        // skeleton lacks the wanted animation, in which case the current one stays.
        lights->SetTimeScale(active ? 1.0f : 0.0f);
        const std::string& key = active ? keySpin_ : keyIdle_;
        if (lights->HasAnimation(key)) lights->SetAnimation(key, true);
    }
}

// Neither the spin count nor isSpinning_ is tested here; the caller has to do both first, as
// ButtonSpin does.
void LuckyWheelPage::RunSpin() {
    const LuckyWheelDatastageBase* wheel = Catalogue();
    engine::RectTransform* disc = spin_.Get();
    if (wheel == nullptr || disc == nullptr) return;
    Lock(true);
    ActiveSpin(true);
    // The callback holds a reference that it tests when it runs, because the page may be gone
    // before the wheel stops.
    engine::Ref<LuckyWheelPage> self(*this);
    spinner_.Run(world(), *disc, imgSelect_.Get(), WheelRates(wheel->datastage), WheelRewards(wheel->datastage), location, false,
                 [self] {
                     if (LuckyWheelPage* page = self.Get()) page->EndSpin();
                 });
}

// Serves both the normal end and a page left in mid-turn, so it stops the spinner itself before
// the lights go idle.
void LuckyWheelPage::EndSpin() {
    spinner_.Kill();
    ActiveSpin(false);
    if (locked_) Lock(false);
}

void LuckyWheelPage::UpdateView() {
    const LuckyWheelDataSave* save = Save();
    const int owned = save != nullptr ? save->AmountLuckyWheel() : 0;
    if (engine::Text* amount = txtAmountSpin_.Get()) amount->SetText(std::to_string(owned));
    btnSpinNotiGraphic_.SetState(owned >= 1);
    if (ButtonBase* button = btnSpin_.Get(); button != nullptr && Smalls() != nullptr)
        button->SetSprite(owned >= 1 ? Smalls()->sprButtonGreen : Smalls()->sprButtonNocor);
}

// The count is tested before the running wheel, which decides the message for a second press
// during a turn. With 1 spin owned the first press leaves 0, so the second reports that the spins
// have run out; with 2 owned it reports that the wheel is running.
void LuckyWheelPage::ButtonSpin() {
    HomeServices::Click();
    LuckyWheelDataSave* save = Save();
    if (save == nullptr || save->AmountLuckyWheel() < 1) {
        HomeServices::Notify("YOU HAVE RUN OUT OF THE AMOUNT OF SPINNING TIMES");
        return;
    }
    if (isSpinning_) {
        HomeServices::Notify("LUCKY WHEEL RUNNING");
        return;
    }
    save->AddAmountLuckyWheel(-1);
    RunSpin();
    // Comes after the count was reduced, so the number, the dot and the button colour show what is
    // left.
    UpdateView();
    PlayAnimAmountSpin();
}

void LuckyWheelPage::UpdateButtonSpinAds() {
    const LuckyWheelDataSave* save = Save();
    SetupButtonAds(VideoSpinAvailable(), save != nullptr ? save->TargetTimeResetLuckyWheelAds() : 0);
}

void LuckyWheelPage::SetupButtonAds(bool active, engine::Ticks target) {
    ButtonCountdown* button = btnAds_.Get();
    btnAdsNotiGraphic_.SetState(active);
    if (button == nullptr) return;
    const SmallsData* smalls = Smalls();
    if (active) {
        button->SetTextTime("");
        if (smalls != nullptr) button->SetSprite(smalls->sprButtonYellow);
        return;
    }
    // Fills the label at once instead of leaving it to the countdown's first tick.
    OnTiktokButtonAds(GameHelper::ToTimeReset(target));
    if (smalls != nullptr) button->SetSprite(smalls->sprButtonNocor);
    engine::Ref<LuckyWheelPage> self(*this);
    button->Countdown(
        target,
        [self](engine::Ticks ticks) {
            if (LuckyWheelPage* page = self.Get()) page->OnTiktokButtonAds(ticks);
        },
        engine::kTicksPerSecond,
        [self] {
            // Passing true takes the early return above, so the target of 0 is not read and no new
            // countdown starts.
            if (LuckyWheelPage* page = self.Get()) page->SetupButtonAds(true, 0);
            // Sent even when the page is gone, since the badges on this channel depend on the
            // countdown and not on the page.
            if (EventDispatcher* bus = EventDispatcher::Instance()) bus->Dispatch(kChannel);
        });
}

void LuckyWheelPage::OnTiktokButtonAds(engine::Ticks ticks) {
    if (ButtonCountdown* button = btnAds_.Get())
        button->SetTextTime("Next Video In <size=120%>" + FeatureTexts::TimeOfDay(ticks) + "</size>");
}

void LuckyWheelPage::ButtonSpinAds() {
    if (!VideoSpinAvailable() || isSpinning_) return;
    engine::Ref<LuckyWheelPage> self(*this);
    FeaturePay::Pay(
        freepsinPriceData_, false, location,
        [self] {
            // The page is needed only for the redraw. The spin and the new wait go to the save
            // even if it was destroyed during the video.
            LuckyWheelPage* page = self.Get();
            LuckyWheelDataSave* save = Save();
            const LuckyWheelDatastageBase* wheel = Catalogue();
            if (save == nullptr) return;
            save->AddAmountLuckyWheel(1);
            // The wait runs from the latest time seen, so a clock set back does not shorten it.
            const float wait = wheel != nullptr ? wheel->TimeResetLuckyWheelAds() : 300.0f;
            // The product is formed in double and rounded, because a float cannot hold large tick
            // counts exactly. Without a catalogue the wait is 300 seconds, or five minutes.
            save->SetTargetTimeResetLuckyWheelAds(
                DataClock::ClaimTime() +
                static_cast<engine::Ticks>(std::llround(static_cast<double>(wait) * engine::kTicksPerSecond)));
            if (page != nullptr) {
                // Must follow the new target time: it reads the save again, and with the old
                // target it would show the button as ready.
                page->UpdateButtonSpinAds();
                page->UpdateView();
                page->PlayAnimAmountSpin();
            }
            if (EventDispatcher* bus = EventDispatcher::Instance()) bus->Dispatch(kChannel);
        },
        [self] {
            if (LuckyWheelPage* page = self.Get()) FeaturePay::ShowVideoFail("FAILED", page->freepsinPriceData_);
        });
}

void LuckyWheelPage::PlayAnimAmountSpin() {
    engine::RectTransform* pulse = tfAmountSpin_.Get();
    if (pulse == nullptr) return;
    // A pulse still running is stopped first, so quick presses do not leave two tweens working on
    // the same scale.
    engine::DOKill(*pulse);
    engine::Ref<engine::RectTransform> ref(*pulse);
    // Three yoyo loops go 1.0 to 1.2, back to 1.0, and again to 1.2, so the pulse ends enlarged.
    // The follow-up tween brings it back to 1.0, for about 0.4 seconds in all; an even loop count
    // would not need it.
    engine::DOScale(*pulse, 1.2f, 0.1f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(3, engine::LoopType::Yoyo)
        .OnComplete([ref] {
            if (engine::RectTransform* t = ref.Get()) engine::DOScale(*t, 1.0f, 0.1f).SetEase(engine::Ease::OutQuad);
        });
}

void LuckyWheelPage::ButtonBack() {
    HomeServices::Click();
    Hide();
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show<SpinPage>();
}

}  // namespace game
