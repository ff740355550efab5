/*
 * Shows one chapter of the Campaign pass at a time as a column of tier cells, with a free and a
 * premium reward per tier, and sells the chapter's premium side. The three-argument UpdateView
 * stores stars, configuration and save record; the one-argument version then draws a chapter from
 * them, and paging, showing and buying all go back through it. Cells are pooled and rebound to the
 * chapter's tiers, and they write claims straight into the save entries. A purchase starts at the
 * banner or in the activation popup, and both end in the page's BuyComplete.
 */
#include "game/features/pass/BattlePassPage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/views/RewardItem.h"
#include "game/features/FeatureKitA.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/home/campaign/CampaignPage.h"
#include "game/home/dialogs/ConfirmPage.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace game {

using FeatureKitA::SetShown;
using FeatureKitA::SetText;

namespace {

// True as soon as one tier has a free or premium reward to claim. A tier without a save entry
// counts as unclaimed on both sides, so it can still raise a dot.
bool ChapterHasClaim(const ChapterPassDataBase& chapter, ChapterPassDataSave& chapterSave, int stars) {
    for (const PassDataBase& tier : chapter.passDatastage.datastage) {
        const PassDataSave* tierSave = FindEntry(chapterSave.pds.datastage, tier.id);
        const bool cf = tierSave != nullptr && tierSave->cf;
        const bool cb = tierSave != nullptr && tierSave->cb;
        if (tier.CanClaimFree(stars, cf) || tier.CanClaimBattle(stars, chapterSave.bought, cb)) return true;
    }
    return false;
}

// "ACTIVATE {0} NOW", then on a second line, in yellow at 60 % of the text's size, "AND GET BONUS
// 100" and the gem icon. Our text markup takes colours as #rrggbb and sizes in pixels.
std::string ActivationText(const std::string& chapterName, const engine::Text* text) {
    // A 36 pixel text, also the fallback without a text object, gives 21.6, rounded to 22. The
    // lower bound keeps the size tag at 1 or more.
    const int size = std::max(1, static_cast<int>(std::lround((text != nullptr ? text->fontSize() : 36) * 0.6)));
    return fmt::format("ACTIVATE {} NOW \n <color=#ffff00><size={}>AND GET BONUS 100 "
                       "<sprite=\"icon_gem\" name=\"icon_gem\"></size></color>",
                       FeatureKitA::Upper(chapterName), size);
}

ChapterPassDataSave* FindChapterSave(BattlePassDataSave* record, int id) {
    return record != nullptr ? FindEntry(record->cpds.datastage, id) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- rules

int BattlePass::MaxBattlePass(const BattlePassDataBase& pass, int stars) {
    // Returns the first chapter whose last tier needs at least the owned stars, so the last tier
    // must be the most demanding one. With last tiers at 30, 60 and 90, 30 stars give index 0, 45
    // give 1, and 100 match nothing and fall back to the last index, 2. Chapters without tiers are
    // passed over, and a pass without chapters gives 0.
    const auto& chapters = pass.chapterpassDatastage.datastage;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const auto& tiers = chapters[i].passDatastage.datastage;
        if (!tiers.empty() && tiers.back().require >= stars) return static_cast<int>(i);
    }
    return std::max(0, static_cast<int>(chapters.size()) - 1);
}

bool BattlePass::HasClaimIn(const BattlePassDataBase& pass, BattlePassDataSave& record, int stars, int from, int to) {
    const auto& chapters = pass.chapterpassDatastage.datastage;
    // Both bounds are inclusive and clamped to the existing chapters, so callers may pass indexes
    // outside the list. An empty range gives false, and a chapter without a save entry is skipped.
    const int last = std::min(to, static_cast<int>(chapters.size()) - 1);
    for (int i = std::max(0, from); i <= last; ++i) {
        const ChapterPassDataBase& chapter = chapters[static_cast<std::size_t>(i)];
        if (ChapterPassDataSave* chapterSave = FindChapterSave(&record, chapter.id))
            if (ChapterHasClaim(chapter, *chapterSave, stars)) return true;
    }
    return false;
}

// Shared by the banner and the popup. The failure callback captures a copy of the price, so it
// does not depend on the chapter still being there when it runs. A failed item price leads to the
// get-more dialog and a failed video to the video message; other price types show nothing from
// here.
void BuyChapterPremium(const ChapterPassDataBase& chapter, std::function<void()> onBought) {
    const PriceData& price = chapter.priceData;
    price.Buy(std::move(onBought),
              [price] {
                  if (price.type == PriceData::PriceType::Item) ConfirmPage::ShowGetMore(price.NotifyBuyFail(), price.idItem);
                  else if (price.type == PriceData::PriceType::Rewards_Video) FeatureKitA::ShowVideoFailed("FAILED", price);
              },
              false, "BattlePass", BattlePassPage::location, false);
}

// ---------------------------------------------------------------- parts

void BattlePassRequireItem::SetRequire(int amount) { SetText(txtAmount_, std::to_string(amount)); }
void BattlePassRequireItem::SetActiveCircle(bool active) { SetShown(goCircle_, active); }

// Only the first reward of the set is shown, with its minimum amount, so a set with several
// rewards or a range grants more than the cell displays.
void BattlePassRewardsItem::UpdateRewards(const RewardsData& rewards) {
    const RewardData first = rewards.RewardFirstItem();
    if (RewardItem* cell = rewardsItem_.Get()) cell->UpdateView(first);
    SetText(txtAmount_, "x" + GameHelper::ToAmount(first.amountMin, false));
}

std::string BattlePassRewardsItem::AmountText() const {
    return txtAmount_.Get() != nullptr ? txtAmount_.Get()->text() : std::string();
}

// The three state setters also remember their flag, so the state is kept even when the template
// has no object to show for it.
void BattlePassRewardsItem::SetActiveIsLock(bool active) {
    locked_ = active;
    SetShown(goIsLock_, active);
}
void BattlePassRewardsItem::SetActiveIsClaim(bool active) {
    claimable_ = active;
    SetShown(goIsClaim_, active);
}
void BattlePassRewardsItem::SetActiveIsClaimed(bool active) {
    claimed_ = active;
    SetShown(goIsClaimed_, active);
}

// ---------------------------------------------------------------- tier cell

void BattlePassItem::Initialize(BattlePassPage* page) {
    // The listeners are added without removing earlier ones, so this must run once per cell;
    // MakeCell does so right after spawning. Rebinding a pooled cell to another tier goes through
    // UpdateView instead.
    battlePassPage_ = page;
    if (BattlePassRewardsItem* free = rewardFree_.Get(); free != nullptr && free->BtnClaim() != nullptr)
        free->BtnClaim()->AddListener(this, &BattlePassItem::ButtonClaimRewardsFree);
    if (BattlePassRewardsItem* premium = rewardBattle_.Get(); premium != nullptr && premium->BtnClaim() != nullptr)
        premium->BtnClaim()->AddListener(this, &BattlePassItem::ButtonClaimRewardsBattle);
}

// The cell keeps the tier and save pointers, because a later claim writes its flag through them.
// The star count is a snapshot, so the claim checks use the value of the last refresh.
void BattlePassItem::UpdateView(bool bought, int stars, const PassDataBase* tier, PassDataSave* tierSave) {
    bought_ = bought;
    collected_ = stars;
    dataBase_ = tier;
    dataSave_ = tierSave;
    UpdateView();
}

void BattlePassItem::UpdateView() {
    if (dataBase_ == nullptr || dataSave_ == nullptr) return;
    // Means only that the tier's stars are reached, whether or not anything was claimed or bought.
    // LoadItem relies on this to find the furthest tier reached.
    canClaim_ = collected_ >= dataBase_->require;
    if (BattlePassRequireItem* require = require_.Get()) {
        require->SetActiveCircle(canClaim_);
        require->SetRequire(dataBase_->require);
    }
    if (BattlePassRewardsItem* free = rewardFree_.Get()) {
        free->SetActiveIsLock(false);
        free->SetActiveIsClaim(canClaim_ && !dataSave_->cf);
        free->SetActiveIsClaimed(dataSave_->cf);
        free->UpdateRewards(dataBase_->rewardsFree);
    }
    if (BattlePassRewardsItem* premium = rewardBattle_.Get()) {
        premium->SetActiveIsLock(!bought_);
        // The claim mark ignores the purchase: with 20 stars on a tier needing 10 in an unbought
        // chapter, lock and claim mark are both on.
        premium->SetActiveIsClaim(canClaim_ && !dataSave_->cb);
        premium->SetActiveIsClaimed(dataSave_->cb);
        premium->UpdateRewards(dataBase_->rewardsBattle);
    }
}

void BattlePassItem::ButtonClaimRewardsFree() {
    HomeServices::Click();
    OnClaimRewardsFree();
}

void BattlePassItem::OnClaimRewardsFree() {
    if (dataBase_ == nullptr || dataSave_ == nullptr || !dataBase_->CanClaimFree(collected_, dataSave_->cf)) return;
    // The flag is set before the reward is granted, so a second call during the grant is turned
    // away by the check above.
    dataSave_->cf = true;
    dataBase_->rewardsFree.GenererRewardsClaim().ClaimRewards(BattlePassPage::location, false);
    UpdateView();
    EventDispatcher::Instance()->Dispatch(BattlePass::kBadgeChannel);
}

void BattlePassItem::ButtonClaimRewardsBattle() {
    HomeServices::Click();
    OnClaimRewardsBattle();
}

void BattlePassItem::OnClaimRewardsBattle() {
    if (dataBase_ == nullptr || dataSave_ == nullptr) return;
    // The purchase is checked before the stars, so tapping a premium reward in an unbought chapter
    // opens the popup even when the tier is not reached yet.
    if (!bought_) {
        if (battlePassPage_ != nullptr) battlePassPage_->BuyOnPageActive();
        return;
    }
    if (!dataBase_->CanClaim(collected_) || dataSave_->cb) return;
    dataSave_->cb = true;
    dataBase_->rewardsBattle.GenererRewardsClaim().ClaimRewards(BattlePassPage::location, false);
    UpdateView();
    EventDispatcher::Instance()->Dispatch(BattlePass::kBadgeChannel);
}

// ---------------------------------------------------------------- page

std::vector<BattlePassItem*> BattlePassPage::listItem() const {
    return FeatureKitA::Live(listItem_);
}

void BattlePassPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    CreateItem();
    ItemsDatastageSave* save = FeatureKitA::Save();
    const ItemsDatastageBase* config = FeatureKitA::Config();
    // Without a save the page counts zero stars. The record is then null as well, so UpdateView
    // stores the values and returns without drawing.
    const int stars = save != nullptr ? HomeServices::StarCollected(*save) : 0;
    const BattlePassDataBase* pass =
        config != nullptr ? FindEntry(config->battlePassDatastage.datastage, EnumDefine::IDBattlePass::Campaign) : nullptr;
    BattlePassDataSave* record =
        save != nullptr ? FindEntry(save->battlePassDatastage.datastage, EnumDefine::IDBattlePass::Campaign) : nullptr;
    UpdateView(stars, pass, record);
    if (ButtonBase* b = btnBuyBattle_.Get()) b->AddListener(this, &BattlePassPage::BuyOnBanner);
    if (ButtonBase* b = btnPrev_.Get()) b->AddListener(this, &BattlePassPage::ButtonPrev);
    if (ButtonBase* b = btnNext_.Get()) b->AddListener(this, &BattlePassPage::ButtonNext);
}

// Appends a cell to the pool and places it for that slot, so index must equal the pool's current
// size.
BattlePassItem* BattlePassPage::MakeCell(int index) {
    auto* cell = FeatureKitA::SpawnCell<BattlePassItem>(*this, itemPrefab_, contents_.Get(), "BattlePassItem");
    if (cell == nullptr) return nullptr;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&cell->transform())) {
        const float h = rect->sizeDelta().y;
        // The first cell with a positive height sets the row height used for all later positions
        // and for the content size.
        if (cellHeight_ <= 0.0f) cellHeight_ = h;
        rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect->SetPivot({0.5f, 0.5f});
        // Rows stack upward from the bottom edge, and the position is the cell's centre. With
        // bottom padding 20, height 100 and spacing 10, index 0 sits at 70 and index 2 at 20 + 50
        // + 220 = 290.
        rect->SetAnchoredPosition({0.0f, paddingBot_ + h / 2.0f + (cellHeight_ + spacing_.y) * static_cast<float>(index)});
    }
    cell->Initialize(this);
    listItem_.emplace_back(cell);
    return cell;
}

void BattlePassPage::CreateItem() {
    // Fills the pool up to ten cells. Starting at the current size means a repeated call adds only
    // what is lacking, and a failed spawn ends the loop. Chapters with more tiers get extra cells
    // in LoadItem.
    for (int i = static_cast<int>(listItem_.size()); i < 10; ++i)
        if (MakeCell(i) == nullptr) return;
}

void BattlePassPage::UpdateView(int stars, const BattlePassDataBase* pass, BattlePassDataSave* record) {
    collected_ = stars;
    dataBase_ = pass;
    dataSave_ = record;
    if (pass == nullptr || record == nullptr) return;
    SetText(txtTitleBattle_, FeatureKitA::Upper(pass->displayName));
    // The first chapter drawn is the one the save record holds in cc, not the furthest one the
    // stars reach.
    UpdateView(record->cc);
}

const ChapterPassDataBase* BattlePassPage::CurrentChapter() const {
    if (dataBase_ == nullptr || dataSave_ == nullptr) return nullptr;
    // curBattle_ is a position, while chapters are looked up by id. The save record translates one
    // into the other, and CurrentChapterSave uses the same translation, so configuration and save
    // entry belong to the same chapter.
    return FindEntry(dataBase_->chapterpassDatastage.datastage, dataSave_->IDChapterIndex(curBattle_));
}

ChapterPassDataSave* BattlePassPage::CurrentChapterSave() const {
    return dataSave_ != nullptr ? FindChapterSave(dataSave_, dataSave_->IDChapterIndex(curBattle_)) : nullptr;
}

void BattlePassPage::UpdateView(int chapterIndex) {
    // The limit is recomputed from the stored stars on every draw, because the Next button below
    // and ButtonNext compare against it.
    MaxBattlePass();
    // Must be set before the two lookups, which read it.
    curBattle_ = chapterIndex;
    const ChapterPassDataBase* chapter = CurrentChapter();
    ChapterPassDataSave* chapterSave = CurrentChapterSave();
    if (chapter == nullptr || chapterSave == nullptr) return;
    SetText(txtTitleChapter_, FeatureKitA::Upper(chapter->displayName));
    SetText(txtTitleActive_, ActivationText(chapter->displayName, txtTitleActive_.Get()));
    FeatureKitA::SetSprite(imgBackground_, chapter->sprBackground);
    if (engine::Text* title = txtTitleBattle_.Get()) title->SetColor(chapter->colorBattlePass);
    SetShown(btnPrev_, chapterIndex > 0);
    SetShown(btnNext_, chapterIndex < maxBattle_);
    ActiveBattlePass(chapterSave->bought);
    // The banner's button says what the activation costs before it is taken.
    if (ButtonBase* buy = btnBuyBattle_.Get()) buy->SetText("ACTIVATE\n" + chapter->priceData.PriceLocalize());
    LoadItem(*chapter, *chapterSave);
    // The arrow dots leave out the chapter on screen. With five chapters and index 1 shown, the
    // left dot covers index 0 and the right dot covers 2 to 4, including chapters that Next cannot
    // reach yet.
    notiGraphicRewardPrev_.SetState(HasClaimPrev(chapterIndex - 1));
    notiGraphicRewardNext_.SetState(HasClaimNext(chapterIndex + 1));
}

bool BattlePassPage::PrevShown() const { return btnPrev_.Get() != nullptr && btnPrev_.Get()->gameObject().activeSelf(); }
bool BattlePassPage::NextShown() const { return btnNext_.Get() != nullptr && btnNext_.Get()->gameObject().activeSelf(); }

void BattlePassPage::MaxBattlePass() { maxBattle_ = dataBase_ != nullptr ? BattlePass::MaxBattlePass(*dataBase_, collected_) : 0; }

// Once bought, the list takes the full area and the banner moves down by its own height. Otherwise
// the list is 150 units shorter and 75 higher, which with a centred pivot keeps its top edge in
// place and leaves the 150 units at the bottom for the banner.
void BattlePassPage::ActiveBattlePass(bool bought) {
    engine::RectTransform* detail = rectDetail_.Get();
    engine::RectTransform* banner = rectActive_.Get();
    if (bought) {
        if (detail != nullptr) {
            detail->SetSizeDelta({0.0f, 0.0f});
            detail->SetAnchoredPosition({0.0f, 0.0f});
        }
        if (banner != nullptr) banner->SetAnchoredPosition({0.0f, -banner->sizeDelta().y});
    } else {
        if (detail != nullptr) {
            detail->SetSizeDelta({0.0f, -150.0f});
            detail->SetAnchoredPosition({0.0f, 75.0f});
        }
        if (banner != nullptr) banner->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void BattlePassPage::LoadItem(const ChapterPassDataBase& chapter, ChapterPassDataSave& chapterSave) {
    const auto& tiers = chapter.passDatastage.datastage;
    const int n = static_cast<int>(tiers.size());
    // The loop covers the larger of tier count and pool size, so it both fills the needed cells
    // and hides those left over from a longer chapter.
    const int count = std::max(n, static_cast<int>(listItem_.size()));
    if (engine::RectTransform* content = contents_.Get()) {
        // With paddings of 20 each, height 100 and spacing 10, ten tiers give 40 + 1100 = 1140.
        content->SetSizeDelta({content->sizeDelta().x, paddingBot_ + paddingTop_ + (cellHeight_ + spacing_.y) * static_cast<float>(n)});
    }
    for (int i = 0; i < count; ++i) {
        if (i < n) {
            // Tiers beyond the pool get a new cell on the spot. Since i rises one at a time, the
            // new cell lands in slot i of the pool.
            BattlePassItem* cell = i < static_cast<int>(listItem_.size()) ? listItem_[static_cast<std::size_t>(i)].Get() : MakeCell(i);
            if (cell == nullptr) continue;
            cell->gameObject().SetActive(true);
            const PassDataBase& tier = tiers[static_cast<std::size_t>(i)];
            cell->UpdateView(chapterSave.bought, collected_, &tier, FindEntry(chapterSave.pds.datastage, tier.id));
        } else if (BattlePassItem* cell = listItem_[static_cast<std::size_t>(i)].Get()) {
            cell->gameObject().SetActive(false);
        }
    }
    // Looks for the reached tier with the highest requirement, starting from the first cell. For
    // tiers at 10, 20 and 30, 25 stars focus the second, while 5 stars reach none and leave the
    // first. On equal requirements the later cell wins, and claimed tiers count too.
    BattlePassItem* focus = listItem_.empty() ? nullptr : listItem_.front().Get();
    for (int i = 1; i < n && i < static_cast<int>(listItem_.size()); ++i) {
        BattlePassItem* cell = listItem_[static_cast<std::size_t>(i)].Get();
        if (cell == nullptr || focus == nullptr || !cell->CanClaim() || cell->DataBase() == nullptr || focus->DataBase() == nullptr)
            continue;
        if (cell->DataBase()->require >= focus->DataBase()->require) focus = cell;
    }
    focus_ = focus;
    if (focus != nullptr) FocusAtScroll(dynamic_cast<engine::RectTransform*>(&focus->transform()));
}

void BattlePassPage::FocusAtScroll(engine::RectTransform* rect) {
    // Stops a pending delay or a running scroll first, so paging quickly does not leave two
    // animations pulling at the same view.
    twennScrollItem_.Kill();
    engine::TweenManager* tweens = engine::TweenSystem::Of(world());
    if (rect == nullptr || tweens == nullptr || scrollItem_.Get() == nullptr) return;
    engine::Ref<engine::ScrollRect> scroll = scrollItem_;
    engine::Ref<engine::RectTransform> target(*rect);
    engine::Ref<BattlePassPage> self(*this);
    twennScrollItem_ = tweens->DelayedCall(
        0.3f,
        [scroll, target, self, tweens] {
            engine::ScrollRect* view = scroll.Get();
            engine::RectTransform* cell = target.Get();
            BattlePassPage* page = self.Get();
            if (view == nullptr || cell == nullptr || page == nullptr) return;
            // The target position is worked out after the delay, so it uses the view and cell
            // sizes of that moment rather than those of the call.
            const float end = GameHelper::GetVerticalNormalizedPositionAt(*view, *cell);
            // The scroll tween takes over the handle of the finished delay, so one Kill stops
            // whichever stage is active.
            page->twennScrollItem_ = tweens
                                         ->To<float>([scroll] { return scroll.Get() != nullptr ? scroll.Get()->verticalNormalizedPosition() : 0.0f; },
                                                     [scroll](const float& v) {
                                                         if (engine::ScrollRect* s = scroll.Get()) s->SetVerticalNormalizedPosition(v);
                                                     },
                                                     end, 0.5f)
                                         .SetUpdate(true);
        },
        true);
}

bool BattlePassPage::HasClaimPrev(int index) const {
    // The caller passes the shown index minus one, so the first chapter arrives here as -1 and has
    // nothing before it.
    if (index < 0 || dataBase_ == nullptr || dataSave_ == nullptr) return false;
    return BattlePass::HasClaimIn(*dataBase_, *dataSave_, collected_, 0, index);
}

bool BattlePassPage::HasClaimNext(int index) const {
    if (dataBase_ == nullptr || dataSave_ == nullptr) return false;
    const int last = static_cast<int>(dataBase_->chapterpassDatastage.datastage.size()) - 1;
    // On the last chapter the index is one past the end, which means no dot.
    if (index > last) return false;
    return BattlePass::HasClaimIn(*dataBase_, *dataSave_, collected_, index, last);
}

void BattlePassPage::BuyOnBanner() {
    HomeServices::Click();
    const ChapterPassDataBase* chapter = CurrentChapter();
    const ChapterPassDataSave* chapterSave = CurrentChapterSave();
    // A chapter already bought stops here, before any price is charged.
    if (chapter == nullptr || chapterSave == nullptr || chapterSave->bought) return;
    // The purchase may finish after the page is gone, so the callback holds a Ref and checks it.
    engine::Ref<BattlePassPage> self(*this);
    BuyChapterPremium(*chapter, [self] {
        if (BattlePassPage* page = self.Get()) page->BuyComplete();
    });
}

// Reached from a locked premium reward. The popup receives the chapter and a callback into this
// page, so the popup handles the payment while the save is changed here.
void BattlePassPage::BuyOnPageActive() {
    const ChapterPassDataBase* chapter = CurrentChapter();
    HUDPopup* popups = HUDPopup::Instance();
    auto* popup = popups != nullptr ? popups->Show<BattlePassActivePage>() : nullptr;
    if (popup == nullptr) return;
    engine::Ref<BattlePassPage> self(*this);
    popup->BuyChapter(chapter, [self] {
        if (BattlePassPage* page = self.Get()) page->BuyComplete();
    });
}

void BattlePassPage::BuyComplete() {
    ChapterPassDataSave* chapterSave = CurrentChapterSave();
    // A chapter is activated once: its bonus gems come with the first activation only.
    if (chapterSave == nullptr || chapterSave->bought) return;
    // The flag is set before the redraw, which reads it to unlock the premium cells and move the
    // banner away, and before the bonus, so a repeated callback grants nothing more.
    chapterSave->bought = true;
    UpdateView(curBattle_);
    RewardsData bonus;
    bonus.datastage.emplace_back(EnumDefine::IDItem::Gem, BattlePass::kActivationGems);
    bonus.ClaimRewards(location, false);
}

void BattlePassPage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    if (UIHomeManager* home = UIHomeManager::Current()) {
        if (BotPage* bot = home->GetFrame<BotPage>(); bot != nullptr && bot->Showed()) bot->Hide();
        // The top bar's back button is tied to this page while it is shown; OnHide removes it with
        // an equally built callback, so the two must name the same method.
        if (TopPage* top = home->Show<TopPage>()) top->ChangeProfileToBack(true, BackCallback::Of(this, &BattlePassPage::ButtonBack));
    }
    // Redraws the chapter last viewed with the stars already stored; the stars are not counted
    // again here.
    UpdateView(curBattle_);
}

void BattlePassPage::OnHide(FrameCallback onCompleted, bool instant) {
    Frame::OnHide(std::move(onCompleted), instant);
    if (UIHomeManager* home = UIHomeManager::Current())
        if (TopPage* top = home->Show<TopPage>()) top->RemoveListerButtonBack(BackCallback::Of(this, &BattlePassPage::ButtonBack));
}

void BattlePassPage::OnRemove() {
    // Stops the delayed scroll or its tween before the base class tears the page down.
    twennScrollItem_.Kill();
    Frame::OnRemove();
}

Frame* BattlePassPage::OnBack() {
    ButtonBack();
    return this;
}

void BattlePassPage::ButtonBack() {
    HomeServices::Click();
    Hide();
    // Leaving always leads to the campaign page, whether by the top bar's button or the back
    // action, since both come through here.
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show<CampaignPage>();
}

void BattlePassPage::ButtonPrev() {
    HomeServices::Click();
    if (curBattle_ > 0) UpdateView(curBattle_ - 1);
}

void BattlePassPage::ButtonNext() {
    HomeServices::Click();
    // Paging stops at the chapter the stars have reached, not at the last configured one. The
    // check is repeated here, so it holds even if the button is still visible.
    if (curBattle_ < maxBattle_) UpdateView(curBattle_ + 1);
}

// ---------------------------------------------------------------- activation popup

void BattlePassActivePage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (ButtonBase* b = btnClose_.Get()) b->AddListener(this, &BattlePassActivePage::ButtonBack);
    if (ButtonBase* b = btnBuyBattle_.Get()) b->AddListener(this, &BattlePassActivePage::ButtonBuy);
}

// Has to be called after each Show, since it supplies both the chapter to sell and the action to
// run on success. With a null chapter the price text stays as it was and ButtonBuy does nothing.
void BattlePassActivePage::BuyChapter(const ChapterPassDataBase* chapter, std::function<void()> buyComplete) {
    dataBase_ = chapter;
    buyComplete_ = std::move(buyComplete);
    if (chapter != nullptr) SetText(txtPrice_, chapter->priceData.PriceLocalize());
}

void BattlePassActivePage::ButtonBuy() {
    HomeServices::Click();
    if (dataBase_ == nullptr) return;
    engine::Ref<BattlePassActivePage> self(*this);
    BuyChapterPremium(*dataBase_, [self] {
        if (BattlePassActivePage* popup = self.Get()) popup->BuyComplete();
    });
}

void BattlePassActivePage::BuyComplete() {
    // Calls a copy, so the function stays alive even if the call leads to buyComplete_ being
    // replaced. The page is updated first and the popup hides afterwards.
    if (auto done = buyComplete_) done();
    Hide();
}

void BattlePassActivePage::ButtonBack() {
    HomeServices::Click();
    Hide();
}

Frame* BattlePassActivePage::OnBack() {
    ButtonBack();
    return this;
}

}  // namespace game
