/*
 * Runs the mission page, whose tabs switch between panels that each hold the missions of one type.
 * A cell draws itself from the configuration and the save through MissionState::Of and caches the
 * resulting status, which the panel uses for sorting and for the claim-all button. Quest events
 * pass from the page through the panels to the cells of that quest type, while XP changes refresh
 * the daily panel and its reward track. A claim changes the save first and then redraws the cell
 * and its panel. Event listeners are added in OnInitialize and must be given back in OnRemove.
 */
#include "game/features/missions/MissionPage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/features/MissionsDataBase.h"
#include "game/data/views/RewardItem.h"
#include "game/features/FeatureKitA.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pages/MainCanvasScaler.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/BotPage.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

using MissionType = EnumDefine::MissionType;
using FeatureKitA::SetShown;
using FeatureKitA::SetText;

namespace {

const MissionsDataBase* MissionTable() {
    const ItemsDatastageBase* config = FeatureKitA::Config();
    return config != nullptr ? &config->missionsData : nullptr;
}

MissionsDataSave* MissionSaves() {
    ItemsDatastageSave* save = FeatureKitA::Save();
    return save != nullptr ? &save->missionsData : nullptr;
}

const SmallsData* Smalls() {
    // Initialized is asked first, so without a hub the result is null and Instance is not called.
    ManagerData* hub = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    return hub != nullptr ? &hub->smallsData : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- tab

void MissionTag::OnSelect(bool selected) {
    TagBase::OnSelect(selected);
    SetShown(goGlow_, selected);
}

// ---------------------------------------------------------------- cell

MissionDataSave* MissionItem::dataSave() const {
    MissionsDataSave* saves = MissionSaves();
    return saves != nullptr && dataBase_ != nullptr ? FindEntry(saves->datastage, dataBase_->id) : nullptr;
}

void MissionItem::Initialize(MissionPanel* panel, const MissionDataBase* mission) {
    missionPanel_ = panel;
    dataBase_ = mission;
    // This is the full width of the progress bar, for example 580 at a reference width of 1080. It
    // must be known before UpdateView, which sizes the bar from it.
    if (const engine::CanvasScaler* scaler = MainCanvasScaler::Find()) sizeX_ = scaler->referenceResolution().x - 500.0f;
    UpdateView();
    if (ButtonBase* claim = btnClaim_.Get()) {
        // Removing the listener before adding it keeps one registration when the same cell is
        // initialized again.
        claim->RemoveListener(this, &MissionItem::ButtonClaim);
        claim->AddListener(this, &MissionItem::ButtonClaim);
    }
}

void MissionItem::UpdateView() {
    const MissionDataSave* record = dataSave();
    if (dataBase_ == nullptr || record == nullptr) return;
    SetText(txtTitle_, FeatureKitA::Upper(dataBase_->displayName));
    const MissionState state = MissionState::Of(*dataBase_, *record);
    if (state.quest == nullptr) return;
    const int target = state.quest->targetValue;
    // A counter of 3 with a target of 4 gives 0.75. A target of zero or less shows a full bar and
    // avoids the division.
    const float fraction = target > 0 ? std::clamp(static_cast<float>(state.counter) / static_cast<float>(target), 0.0f, 1.0f)
                                      : 1.0f;
    SetProcessRect(fraction);
    // The text caps the counter at the target, so 12 of 10 reads "10/10".
    SetText(txtProcess_, fmt::format("{} {}/{}", FeatureKitA::Upper(state.quest->displayDescription), std::min(state.counter, target), target));
    status_ = state.status;
    if (engine::Image* button = imgButtonCliam_.Get()) {
        const std::string& sprite = status_ == MissionStatus::Claimable ? sprClaim_ : sprUnClaim_;
        // An empty sprite name leaves the button's current sprite in place.
        if (!sprite.empty()) button->SetSprite(sprite);
    }
    // The claim flag can stay true on a complete mission, so the red dot needs the second test.
    notiGraphic_.SetState(state.claim && !state.complete);
    // The cell has room for the first reward only; a claim still grants the quest's whole
    // rewardsData.
    const RewardData reward = state.quest->rewardsData.RewardFirstItem();
    if (const ItemsDatastageBase* config = FeatureKitA::Config()) {
        if (const ItemBaseData* item = const_cast<ItemsDatastageBase*>(config)->GetItemData(reward.idItem))
            FeatureKitA::SetSprite(imgIcon_, item->IconDefault());
    }
    SetText(txtAmountReward_, std::to_string(reward.amountMin));
}

void MissionItem::SetProcessRect(float fraction) {
    if (engine::RectTransform* bar = rectProcess_.Get()) {
        const engine::Vec2 size = bar->sizeDelta();
        // The bar is sized by what is missing from its full width: with sizeX_ 580 and a fraction
        // of 0.75 the delta is -(580 - 435) = -145, and a full bar has 0.
        bar->SetSizeDelta({-(sizeX_ - sizeX_ * fraction), size.y});
    }
}

std::string MissionItem::TitleText() const { return txtTitle_.Get() != nullptr ? txtTitle_.Get()->text() : std::string(); }
std::string MissionItem::ProcessText() const {
    return txtProcess_.Get() != nullptr ? txtProcess_.Get()->text() : std::string();
}

void MissionItem::ButtonClaim() {
    HomeServices::Click(true);
    // status_ dates from the last UpdateView. It only filters the press, since ClaimMission checks
    // the record again before granting.
    if (status_ == MissionStatus::Claimable) OnClaim();
}

void MissionItem::OnClaim() {
    MissionDataSave* record = dataSave();
    if (dataBase_ == nullptr || record == nullptr || missionPanel_ == nullptr) return;
    if (!ClaimMission(*dataBase_, *record, missionPanel_->location())) return;
    // The cell must refresh first, because the panel's update reads the cached status to sort the
    // cells and set the claim-all button.
    UpdateView();
    missionPanel_->UpdateView();
}

// ---------------------------------------------------------------- panels

std::vector<MissionItem*> MissionPanel::listItem() const {
    return FeatureKitA::Live(listItem_);
}

// Reads the order from the children of contents_, because listItem_ stays in load order while
// SortBy moves only the siblings. Children without a MissionItem are skipped.
std::vector<MissionItem*> MissionPanel::ShownOrder() const {
    std::vector<MissionItem*> out;
    engine::RectTransform* parent = contents_.Get();
    if (parent == nullptr) return out;
    for (std::size_t i = 0; i < parent->childCount(); ++i)
        if (MissionItem* cell = parent->GetChild(i).gameObject().GetComponent<MissionItem>()) out.push_back(cell);
    return out;
}

void MissionPanel::OnInitialize(MissionPage* page) {
    missionPage_ = page;
    Initialize();
    LoadMission();
}

void MissionPanel::LoadMission() {
    // Both containers refer to the same cells, so they are emptied and refilled together.
    listItem_.clear();
    dtnrMissions_.clear();
    const MissionsDataBase* missions = MissionTable();
    if (missions == nullptr) return;
    for (const MissionDataBase& mission : missions->datastage) {
        // A mission without quests has nothing to show or claim.
        if (mission.missionType != missionType_ || mission.quests.empty()) continue;
        auto* cell = FeatureKitA::SpawnCell<MissionItem>(*this, itemPrefab_, contents_.Get(), "MissionItem");
        if (cell == nullptr) return;
        // The cell keeps the address of this mission, so the configuration table must not be
        // rebuilt while the cells are in use.
        cell->Initialize(this, &mission);
        listItem_.emplace_back(cell);
        // Grouping by quest type lets a quest event refresh just the cells it concerns.
        dtnrMissions_[mission.questType].emplace_back(cell);
    }
}

void MissionPanel::OnShow(PanelCallback onComplete) {
    Panel::OnShow(std::move(onComplete));
    UpdateView();
}

// Works from the statuses the cells have cached and does not refresh the cells, so callers that
// changed a record must update its cell beforehand.
void MissionPanel::UpdateView() {
    if (missionPage_ != nullptr) missionPage_->UpdateButtonClaim(HasClaim());
    SortBy();
}

bool MissionPanel::HasClaim() const {
    for (const MissionItem* cell : listItem())
        if (cell->status() == MissionStatus::Claimable) return true;
    return false;
}

void MissionPanel::SortBy() {
    std::vector<MissionItem*> order = listItem();
    // The order follows the enum values: claimable (0), in progress (1), complete (2). Within one
    // status the lower id comes first.
    std::stable_sort(order.begin(), order.end(), [](const MissionItem* a, const MissionItem* b) {
        if (a->status() != b->status()) return static_cast<int>(a->status()) < static_cast<int>(b->status());
        return a->dataBase()->id < b->dataBase()->id;
    });
    // Moving each cell to the end in turn leaves the siblings in the sorted order.
    for (MissionItem* cell : order) cell->transform().SetAsLastSibling();
}

void MissionPanel::QuestUpdateView(const StructDefine::QuestUpdateValue& quest) {
    auto it = dtnrMissions_.find(quest.questType);
    // A quest type without cells here needs no redraw or sorting.
    if (it == dtnrMissions_.end()) return;
    for (const auto& ref : it->second)
        if (MissionItem* cell = ref.Get()) cell->UpdateView();
    UpdateView();
}

// Each cell claims at most one quest per press, so a mission whose next quest is already reached
// remains claimable afterwards. The loop runs over a separate list of pointers, so the sorting
// done by each claim does not disturb it.
void MissionPanel::ClaimAll() {
    for (MissionItem* cell : listItem())
        if (cell->status() == MissionStatus::Claimable) cell->OnClaim();
    UpdateView();
}

// ---------------------------------------------------------------- XP track

bool DailyMissionRewardItem::Claimable() const {
    // amountXP_ is the amount passed to the last UpdateView; ButtonSelect reads the owned amount
    // again before it grants anything.
    return dataBase_ != nullptr && dataSave_ != nullptr && !dataSave_->isClaimed && amountXP_ >= dataBase_->require;
}

// requireFront is the threshold of the tier before this one, where this cell's part of the line
// begins. The tier and record pointers are kept, so both must outlive the cell's use.
void DailyMissionRewardItem::Initialize(DailyMissionPanel* panel, const DailyMissionRewardsDataBase* tier,
                                        DailyMissionRewardsDataSave* save, int requireFront) {
    dailyMissionPanel_ = panel;
    dataBase_ = tier;
    dataSave_ = save;
    requireFront_ = requireFront;
    if (RewardItem* reward = reward_.Get(); reward != nullptr && tier != nullptr)
        reward->UpdateView(tier->rewardsData.RewardFirstItem());
    if (tier != nullptr) SetText(txtRequireXP_, std::to_string(tier->require));
    if (ButtonBase* select = btnSelect_.Get()) {
        select->RemoveListener(this, &DailyMissionRewardItem::ButtonSelect);
        select->AddListener(this, &DailyMissionRewardItem::ButtonSelect);
    }
    UpdateView(HomeServices::Owned(EnumDefine::IDItem::XP));
}

void DailyMissionRewardItem::UpdateView(int amountXP) {
    amountXP_ = amountXP;
    if (dataBase_ == nullptr || dataSave_ == nullptr) return;
    SetShown(goEquiped_, dataSave_->isClaimed);
    SetShown(goSelected_, Claimable());
    // The line fills between two thresholds: from 20 to 50, an amount of 35 gives (35 - 20) / 30 =
    // 0.5. Below 20 it is empty, and a span of zero or less counts as full.
    if (amountXP_ < requireFront_) FillLine(0.0f);
    else {
        const float span = static_cast<float>(dataBase_->require - requireFront_);
        FillLine(span > 0.0f ? std::clamp(static_cast<float>(amountXP_ - requireFront_) / span, 0.0f, 1.0f) : 1.0f);
    }
}

void DailyMissionRewardItem::FillLine(float fraction) {
    lineFraction_ = fraction;
    // The delta runs from -60 for an empty line through -30 at half to 0 when full.
    if (engine::RectTransform* line = rectLine_.Get()) line->SetSizeDelta({(fraction - 1.0f) * 60.0f, 0.0f});
}

void DailyMissionRewardItem::ButtonSelect() {
    HomeServices::Click();
    if (dataBase_ == nullptr || dataSave_ == nullptr) return;
    // The XP amount is only compared with the threshold; claiming a tier does not spend it here.
    if (HomeServices::Owned(EnumDefine::IDItem::XP) < dataBase_->require) {
        HomeServices::Notify("CLAIM NOT YET.");
        return;
    }
    if (dataSave_->isClaimed) {
        HomeServices::Notify("CLAIMED");
        return;
    }
    // The flag is set before the grant, because rewards can change the XP and so make the panel
    // redraw this cell, which must already read as claimed.
    dataSave_->isClaimed = true;
    dataBase_->rewardsData.GenererRewardsClaim().ClaimRewards(DailyMissionPanel::kLocation, false);
    UpdateView(HomeServices::Owned(EnumDefine::IDItem::XP));
}

std::vector<DailyMissionRewardItem*> DailyMissionPanel::listRewards() const {
    return FeatureKitA::Live(listRewards_);
}

void DailyMissionPanel::OnInitialize(MissionPage* page) {
    MissionPanel::OnInitialize(page);
    LoadRewards();
    // The token doubles as a guard, so a repeated OnInitialize does not register a second
    // listener.
    if (!itemToken_)
        itemToken_ = EventDispatcher::Instance()->AddListener<StructDefine::ItemChange>(
            [this](const StructDefine::ItemChange& change) { ItemChange(change); });
}

void DailyMissionPanel::LoadRewards() {
    listRewards_.clear();
    const MissionsDataBase* missions = MissionTable();
    MissionsDataSave* saves = MissionSaves();
    if (missions == nullptr || saves == nullptr) return;
    // Each tier starts where the one before it ended: thresholds 20 and 50 give the spans 0 to 20
    // and 20 to 50. This relies on the tiers being listed in ascending order.
    int previous = 0;
    for (const DailyMissionRewardsDataBase& tier : missions->dailyMissionRewards.datastage) {
        auto* cell = FeatureKitA::SpawnCell<DailyMissionRewardItem>(*this, rewardPrefab_, contentsRewards_.Get(),
                                                                    "DailyMissionRewardItem");
        if (cell == nullptr) return;
        // A tier without a saved record gets a null pointer; its cell then skips drawing the state
        // and ignores presses.
        cell->Initialize(this, &tier, FindEntry(saves->dailyMissionRewards.datastage, tier.id), previous);
        listRewards_.emplace_back(cell);
        previous = tier.require;
    }
}

void DailyMissionPanel::ItemChange(const StructDefine::ItemChange& change) {
    if (change.id == EnumDefine::IDItem::XP) UpdateView();
}

void DailyMissionPanel::UpdateView() {
    MissionPanel::UpdateView();
    // The amount is read once, so the XP text and the whole reward track show the same value.
    const int xp = HomeServices::Owned(EnumDefine::IDItem::XP);
    SetText(txtCurXP_, GameHelper::ToAmount(xp, true));
    for (DailyMissionRewardItem* cell : listRewards()) cell->UpdateView(xp);
}

void DailyMissionPanel::OnShow(PanelCallback onComplete) {
    MissionPanel::OnShow(std::move(onComplete));
    UpdateView();
}

void DailyMissionPanel::OnRemove() {
    MissionPanel::OnRemove();
    // Initialized is checked so that teardown does not ask for a dispatcher that is not there.
    // Clearing the token afterwards allows a later registration.
    if (itemToken_ && EventDispatcher::Initialized()) EventDispatcher::Instance()->RemoveListener(*itemToken_);
    itemToken_.reset();
}

// ---------------------------------------------------------------- page

void MissionPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    // The panels come before the tabs and the first selection, because showing a panel needs its
    // cells and its pointer back to the page.
    for (const auto& ref : missions_)
        if (MissionPanel* panel = ref.Get()) panel->OnInitialize(this);
    for (const auto& ref : listMissionTag_)
        if (MissionTag* tag = ref.Get()) tag->Initialize([this](TagBase<MissionType>* tab) { OnSelectMission(tab); });
    OnSelectMission(MissionType::DailyMission);
    if (ButtonBase* claimAll = btnClaimAll_.Get()) claimAll->AddListener(this, &MissionPage::ButtonClaimAll);
    if (!questToken_)
        questToken_ = EventDispatcher::Instance()->AddListener<StructDefine::QuestUpdateValue>(
            [this](const StructDefine::QuestUpdateValue& quest) { QuestUpdateView(quest); });
}

// Selects the first live tab of this type; without one, the tabs and panels stay as they are.
void MissionPage::OnSelectMission(MissionType type) {
    for (const auto& ref : listMissionTag_)
        if (MissionTag* tag = ref.Get(); tag != nullptr && tag->ID() == type) {
            OnSelectMission(tag);
            return;
        }
}

void MissionPage::OnSelectMission(TagBase<MissionType>* tab) {
    if (tab == nullptr) return;
    SetText(txtNameMission_, tab->ID() == MissionType::DailyMission ? "DAILY MISSION" : "ACHIEVEMENT");
    // OnSelect goes to each live tab, not just the old and the new one, so no other highlight can
    // remain on.
    for (const auto& ref : listMissionTag_) {
        MissionTag* tag = ref.Get();
        if (tag == nullptr) continue;
        if (tag == tab) tagSelected_ = tag;
        tag->OnSelect(tag == tab);
    }
    // Panels are matched by mission type. If none matches, they are all hidden and
    // missionSelected_ keeps its earlier value.
    for (const auto& ref : missions_) {
        MissionPanel* panel = ref.Get();
        if (panel == nullptr) continue;
        if (panel->missionType() == tab->ID()) {
            missionSelected_ = panel;
            panel->Show();
        } else {
            panel->Hide();
        }
    }
}

MissionPanel* MissionPage::Panel(MissionType type) const {
    for (const auto& ref : missions_)
        if (MissionPanel* panel = ref.Get(); panel != nullptr && panel->missionType() == type) return panel;
    return nullptr;
}

std::string MissionPage::Title() const {
    return txtNameMission_.Get() != nullptr ? txtNameMission_.Get()->text() : std::string();
}

void MissionPage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    HomeServices::ShowBars();
    if (TopPage* top = HomeServices::Top()) top->ChangeProfileToBack(false, std::nullopt);
    // Reopening the page keeps the chosen tab, so its panel is refreshed here for changes made in
    // the meantime.
    if (MissionPanel* panel = missionSelected_.Get()) panel->UpdateView();
}

void MissionPage::OnRemove() {
    Frame::OnRemove();
    // Passing the removal on is what lets the daily panel drop its own XP listener.
    for (const auto& ref : missions_)
        if (MissionPanel* panel = ref.Get()) panel->OnRemove();
    if (questToken_ && EventDispatcher::Initialized()) EventDispatcher::Instance()->RemoveListener(*questToken_);
    questToken_.reset();
}

void MissionPage::ButtonClaimAll() {
    HomeServices::Click();
    if (MissionPanel* panel = missionSelected_.Get()) panel->ClaimAll();
}

// Only the sprite changes and the button stays pressable; a press with nothing claimable grants
// nothing, as ClaimAll checks each cell. The flag is stored even when the button or its sprites
// are unavailable.
void MissionPage::UpdateButtonClaim(bool active) {
    claimAllActive_ = active;
    const SmallsData* smalls = Smalls();
    if (ButtonBase* claimAll = btnClaimAll_.Get(); claimAll != nullptr && smalls != nullptr) {
        const std::string& sprite = active ? smalls->sprButtonYellow : smalls->sprButtonNocor;
        if (!sprite.empty()) claimAll->SetSprite(sprite);
    }
}

// Hidden panels receive the event too, so their cells are current when their tab is chosen.
void MissionPage::QuestUpdateView(const StructDefine::QuestUpdateValue& quest) {
    for (const auto& ref : missions_)
        if (MissionPanel* panel = ref.Get()) panel->QuestUpdateView(quest);
}

}  // namespace game
