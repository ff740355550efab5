/*
 * Runs the page of spin packs: its cards, their video progress and the way to the lucky wheel.
 * OnInitialize pairs cards with packs by position and sets each card up, and OnShow redraws them
 * all. The number of videos in a pack's price decides how its card looks and what a tap does: none
 * opens the wheel, one pays out after a single video, more fill a progress bar first. Each
 * finished video returns through OnBuyComplete, which updates the save record that UpdateView
 * draws from.
 */
#include "game/features/livekit/RefList.h"
#include "game/features/spinpacks/SpinPage.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/shop/SpinsDataBase.h"
#include "game/data/views/RewardsPanel.h"
#include "game/features/livekit/FeaturePay.h"
#include "game/features/livekit/FeatureTexts.h"
#include "game/features/livekit/GameRandom.h"
#include "game/features/wheels/LuckyWheelPage.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/home/dialogs/Glitch.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"

#include <fmt/format.h>

namespace game {

// ---------------------------------------------------------------- progress bar

void ProcessPanel::Initialize() {
    // Keeps the bar's rectangle and its size at this moment; without an image both stay as they
    // were.
    engine::Image* image = processImg_.Get();
    if (image == nullptr) return;
    if (auto* rect = image->rectTransform()) {
        processRect_ = rect;
        processBounds_ = rect->size();
    }
}

// Without an image the text is not updated either. Values are cut to whole numbers for the text,
// so 2 and 3 with "Ads" show "Ads 2/3" and fill about 0.67 of the bar.
void ProcessPanel::UpdateView(float current, float total, const std::string& description) {
    engine::Image* image = processImg_.Get();
    if (image == nullptr) return;
    if (engine::Text* text = processText_.Get())
        text->SetText(fmt::format("{} {}/{}", description, static_cast<int>(current), static_cast<int>(total)));
    // A total of zero gives an empty bar instead of a division by zero.
    if (processType_ == ProcessType::FillImage) image->SetFillAmount(total > 0.0f ? current / total : 0.0f);
    else engine::Log::Error("TODO: Process Base");
}

std::string ProcessPanel::Text() const {
    const engine::Text* text = processText_.Get();
    return text != nullptr ? text->text() : std::string();
}

float ProcessPanel::Fill() const {
    const engine::Image* image = processImg_.Get();
    return image != nullptr ? image->fillAmount() : 0.0f;
}

// ---------------------------------------------------------------- card

void SpinItem::SetButton(const std::string& text, const std::string& sprite) {
    // An empty text or sprite leaves that part of the button as it is, so UpdateView can change
    // the sprite alone.
    engine::Button* select = btnSelect();
    auto* button = select != nullptr ? select->gameObject().GetComponent<ButtonBase>() : nullptr;
    if (button == nullptr) return;
    if (!text.empty()) button->SetText(text);
    if (!sprite.empty()) button->SetSprite(sprite);
}

// Expects the pack and its save record to be set by the other Initialize first; without a pack
// only the page pointer is stored.
void SpinItem::Initialize(SpinPage* spinPage) {
    spinPage_ = spinPage;
    const SpinDataBase* pack = DataBase();
    if (pack == nullptr) return;
    RewardsPanel* rewards = rewardsPanel_.Get();
    ProcessPanel* process = processPanel_.Get();
    if (rewards != nullptr) rewards->Initialize(3);
    if (process != nullptr) process->Initialize();
    SetIcon(pack->IconDefault());
    SetName(FeatureTexts::Upper(pack->DisplayName()));
    if (engine::Text* contains = txtContainer_.Get()) contains->SetText(FeatureTexts::Upper(pack->DisplayContains()));
    if (engine::Image* background = imgBackground_.Get(); background != nullptr && !pack->Background().empty())
        background->SetSprite(pack->Background());
    // The number of videos one claim costs. It selects the layout: 0 shows neither panel, 1 shows
    // the rewards, 2 or more show the progress bar.
    const int videos = pack->Price().Amount();
    // The daily counter has a meaning only for cards that cost videos.
    if (engine::SceneObject* daily = goAmountEnable_.Get()) daily->SetActive(videos > 0);
    SetButton(videos != 0 ? "WATCH AD" : "SPIN", videos != 0 ? sprButtonWatchAd_ : sprButtonSpin_);
    if (videos <= 0) {
        SetButton("", sprButtonSpin_);
        if (rewards != nullptr) rewards->gameObject().SetActive(false);
        if (process != nullptr) process->gameObject().SetActive(false);
    } else if (videos == 1) {
        if (rewards != nullptr) {
            rewards->gameObject().SetActive(true);
            rewards->ShowRewards(pack->Rewards(), location, false, false);
        }
        if (process != nullptr) process->gameObject().SetActive(false);
    } else {
        if (rewards != nullptr) rewards->gameObject().SetActive(false);
        if (process != nullptr) process->gameObject().SetActive(true);
    }
    AddOnClickListener();
    UpdateView();
}

void SpinItem::UpdateView() {
    const SpinDataBase* pack = DataBase();
    const SpinDataSave* save = DataSave();
    if (pack == nullptr || save == nullptr) return;
    if (engine::Text* daily = txtAmountEnable_.Get())
        daily->SetText(fmt::format("{}/{}", save->AmountWatchAd(), pack->MaxWatchAdInDay()));
    const int videos = pack->Price().Amount();
    // The wheel card has no daily limit of its own, so its dot follows whether the wheel offers a
    // video spin.
    if (videos < 1) {
        notiGraphic_.SetState(LuckyWheelPage::VideoSpinAvailable());
        return;
    }
    // The limit counts videos, not finished packs: with 3 videos per pack and 6 a day, two packs
    // can be completed.
    const bool left = save->AmountWatchAd() < pack->MaxWatchAdInDay();
    SetButton("", left ? sprButtonWatchAd_ : sprButtonUnWatchAd_);
    // A card with a single video has no bar to update.
    if (videos >= 2)
        if (ProcessPanel* process = processPanel_.Get())
            process->UpdateView(static_cast<float>(save->AmountWatchBuyDone()), static_cast<float>(videos), "");
    notiGraphic_.SetState(left);
}

void SpinItem::ButtonSelect() {
    HomeServices::Click(true);
    const SpinDataBase* pack = DataBase();
    const SpinDataSave* save = DataSave();
    if (pack == nullptr || save == nullptr) return;
    // The free card pays nothing here; it leads to the wheel page, and the purchase steps below
    // are skipped.
    if (pack->Price().Amount() == 0) {
        if (Glitch* glitch = Glitch::Find()) glitch->Play();
        if (UIHomeManager* home = UIHomeManager::Current()) home->Show<LuckyWheelPage>({}, true);
        return;
    }
    // Checked before paying, so no video is shown that could not be counted today.
    if (save->AmountWatchAd() >= pack->MaxWatchAdInDay()) {
        HomeServices::Notify("You are out of use");
        return;
    }
    // The video can end after the card was destroyed; the callbacks then find the Ref empty and do
    // nothing.
    engine::Ref<SpinItem> self(*this);
    FeaturePay::Pay(
        pack->Price(), false, location,
        [self] {
            if (SpinItem* card = self.Get()) card->OnBuyComplete();
        },
        [self] {
            if (SpinItem* card = self.Get()) card->OnBuyFail();
        });
}

void SpinItem::OnBuyComplete() {
    const SpinDataBase* pack = DataBase();
    SpinDataSave* save = DataSave();
    if (pack == nullptr || save == nullptr) return;
    // One video raises two counters: the daily one, checked against the limit, and the one for the
    // current pack, which starts over after each claim.
    save->AddAmountWatch(1);
    // For a price of 3 videos, the first two only move the bar. The third makes the count equal
    // the price, so it goes back to 0 and the rewards are claimed. A price of 1 claims on every
    // video.
    if (save->AddAmountWatchBuyDone(1) == pack->Price().Amount()) {
        save->ResetAmountWatchBuyDone();
        pack->Rewards().GenererRewardsClaim(GameRandom::Source()).ClaimRewards(location, false);
    }
    UpdateView();
}

void SpinItem::OnBuyFail() {
    // Neither counter changes, so a failed video costs none of the day's uses.
    if (const SpinDataBase* pack = DataBase()) FeaturePay::ShowVideoFail("Fail", pack->Price());
    UpdateView();
}

// ---------------------------------------------------------------- page

std::vector<SpinItem*> SpinPage::Items() const { return LiveOf(items_); }

void SpinPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    ManagerData* data = ManagerData::Instance();
    const auto* packs = data != nullptr ? dynamic_cast<const SpinsDataBase*>(data->dataBase.GetItemDatastage(EnumDefine::ItemType::Spin)) : nullptr;
    // A missing data hub also leaves packs null, so data is not read in that case.
    if (packs == nullptr || data->dataSave == nullptr) return;
    const std::vector<SpinItem*> cards = Items();
    // Logged but not fatal: the cards past the last pack are simply not set up. Packs beyond the
    // last card get no card and no message.
    if (packs->datastage.size() < cards.size())
        engine::Log::Error("[SpinPage] {} cards but {} spin packs", cards.size(), packs->datastage.size());
    // The order of the cards in the template decides which pack each one shows.
    for (std::size_t i = 0; i < cards.size() && i < packs->datastage.size(); ++i) {
        const SpinDataBase& pack = packs->datastage[i];
        // The pack and record come first, because the second call reads them to choose the layout.
        // The card is given the address of the table's entry, so the table must stay in place
        // while the cards exist.
        cards[i]->Initialize(&pack, data->dataSave->GetItemData<SpinDataSave>(pack.id));
        cards[i]->Initialize(this);
    }
}

void SpinPage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    // Counts may have changed since the page was last open, so each showing draws the cards anew.
    for (SpinItem* card : Items()) card->UpdateView();
    HomeServices::ShowBars();
    if (TopPage* top = HomeServices::Top()) top->ChangeProfileToBack(false, std::nullopt);
}

}  // namespace game
