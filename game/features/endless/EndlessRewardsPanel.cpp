/*
 * Builds two lists of reward cells, ranks and rounds, from the endless configuration and lets tabs
 * switch between them. Initialize fills both lists and wires the tabs. A cell keeps a lookup into
 * the save rather than a copied flag, so a later UpdateView on the panel runs down through the
 * lists and reads the claimed state again. Showing the panel registers a back handler on the top
 * page, and hiding it removes that handler. Both ways of choosing a tab end in one overload, which
 * changes the highlight, the title and the visible list together.
 */
#include "game/features/endless/EndlessRewardsPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/views/RewardsPanel.h"
#include "game/features/FeatureKitA.h"
#include "game/home/routing/BackStack.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"

#include <fmt/format.h>

namespace game {

using IDEndlessRewards = EnumDefine::IDEndlessRewards;

namespace {
constexpr std::string_view kLocation = "endlessrewardspanel";
}

void EndlessTag::Initialize(SelectCallback callBack) {
    TagBase::Initialize(std::move(callBack));
    uNoti_.SetState(false);
}

// ---------------------------------------------------------------- entries

void EndlessRewardsEntry::Initialize(const RewardsData& rewards, ClaimedLookup claimed) {
    // The lookup has to be stored before the UpdateView at the end, which already calls it to draw
    // the claimed mark.
    claimed_ = std::move(claimed);
    if (RewardsPanel* panel = rewardsPanel_.Get()) {
        panel->Initialize(3);
        panel->ShowRewards(rewards, kLocation, false, false);
    }
    UpdateView();
}

// The empty function is tested before the call, so an entry that was not initialized yet shows as
// unclaimed.
void EndlessRewardsEntry::UpdateView() { FeatureKitA::SetShown(goClaimed_, claimed_ && claimed_()); }

bool EndlessRewardsEntry::ClaimedShown() const { return goClaimed_.Get() != nullptr && goClaimed_.Get()->activeSelf(); }

void EndlessRewardsRankItem::SetIcon(const std::string& sprite) { FeatureKitA::SetSprite(imgIcon_, sprite); }
void EndlessRewardsRoundItem::SetName(const std::string& text) { FeatureKitA::SetText(txtName_, text); }

// ---------------------------------------------------------------- lists

std::vector<EndlessRewardsEntry*> EndlessRewardsList::listItems() const {
    return FeatureKitA::Live(listItems_);
}

void EndlessRewardsList::UpdateView() {
    for (EndlessRewardsEntry* entry : listItems()) entry->UpdateView();
}

// Records the spawned cell as its base type, which is how the list's UpdateView reaches rank and
// round cells alike. A null cell is handed back unrecorded, and the loaders stop there.
template <class Item>
Item* EndlessRewardsList::MakeItem(const char* kind) {
    auto* item = FeatureKitA::SpawnCell<Item>(*this, itemPrefab_, contents_.Get(), kind);
    if (item != nullptr) listItems_.emplace_back(static_cast<EndlessRewardsEntry*>(item));
    return item;
}

// The list is built while the panel starts up and then hidden; choosing a tab later only shows or
// hides it and rebuilds nothing.
void EndlessRewardsRankPanel::Initialize() {
    EndlessRewardsList::Initialize();
    LoadItem();
    Hide();
}

void EndlessRewardsRankPanel::LoadItem() {
    Clear();
    const ItemsDatastageBase* config = FeatureKitA::Config();
    ItemsDatastageSave* save = FeatureKitA::Save();
    if (config == nullptr || save == nullptr) return;
    // The lookups below capture this reference, so the save object must stay where it is for as
    // long as the cells can be refreshed.
    EndlessRankDatastageSave& claims = save->endlessDatastage.rankDatastage;
    // Every rank gets its claim record first, so no record moves once entries read them.
    for (const EndlessRankDataBase& rank : config->endlessRankDatastage.datastage) claims.GetItemData(rank.id);
    for (const EndlessRankDataBase& rank : config->endlessRankDatastage.datastage) {
        auto* item = MakeItem<EndlessRewardsRankItem>("EndlessRewardsRankItem");
        if (item == nullptr) return;
        item->SetIcon(rank.sprIcon);
        // The id is copied into the lookup, which then searches by id on each call; an id without
        // a record reads as unclaimed.
        const EnumDefine::IDRankEndless id = rank.id;
        item->Initialize(rank.rewardsData, [&claims, id] {
            const EndlessRankDataSave* record = FindEntry(claims.datastage, id);
            return record != nullptr && record->isClaimed;
        });
    }
}

void EndlessRewardsRoundPanel::Initialize() {
    EndlessRewardsList::Initialize();
    LoadItem();
    Hide();
}

void EndlessRewardsRoundPanel::LoadItem() {
    Clear();
    const ItemsDatastageBase* config = FeatureKitA::Config();
    ItemsDatastageSave* save = FeatureKitA::Save();
    if (config == nullptr || save == nullptr) return;
    EndlessRoundsDatastageSave& claims = save->endlessDatastage.roundsDatastage;
    // This separate first pass settles the round records before a lookup exists, for the same
    // reason as in the rank list.
    for (const EndlessRoundDataBase& round : config->endlessRoundsDatastage.datastage) claims.GetItemData(round.id);
    for (const EndlessRoundDataBase& round : config->endlessRoundsDatastage.datastage) {
        auto* item = MakeItem<EndlessRewardsRoundItem>("EndlessRewardsRoundItem");
        if (item == nullptr) return;
        // A threshold of 10 gives the name "ROUND 10".
        item->SetName(fmt::format("ROUND {}", round.requireWave));
        const int id = round.id;
        item->Initialize(round.rewardsData, [&claims, id] {
            const EndlessRoundDataSave* record = FindEntry(claims.datastage, id);
            return record != nullptr && record->isClaimed;
        });
    }
}

// ---------------------------------------------------------------- panel

void EndlessRewardsPanel::Initialize() {
    Panel::Initialize();
    if (EndlessRewardsRankPanel* rank = rewardsRankPanel_.Get()) rank->Initialize();
    if (EndlessRewardsRoundPanel* round = rewardsRoundPanel_.Get()) round->Initialize();
    // The tabs keep a callback holding this panel's address, so they must not report a selection
    // after the panel has gone.
    for (const auto& ref : endlessTags_)
        if (EndlessTag* tag = ref.Get()) tag->Initialize([this](TagBase<IDEndlessRewards>* tab) { OnSelectTag(tab); });
    Hide();
}

void EndlessRewardsPanel::UpdateView() {
    if (EndlessRewardsRankPanel* rank = rewardsRankPanel_.Get()) rank->UpdateView();
    if (EndlessRewardsRoundPanel* round = rewardsRoundPanel_.Get()) round->UpdateView();
}

void EndlessRewardsPanel::OnShow(PanelCallback onComplete) {
    Panel::OnShow(std::move(onComplete));
    if (UIHomeManager* home = UIHomeManager::Current())
        if (TopPage* top = home->Show<TopPage>()) top->AddListerButtonBack(BackCallback::Of(this, &EndlessRewardsPanel::ButtonBack));
    OnSelectTag(IDEndlessRewards::Rank);
}

void EndlessRewardsPanel::OnHide(PanelCallback onComplete) {
    Panel::OnHide(std::move(onComplete));
    if (TopPage* top = HomeServices::Top()) top->RemoveListerButtonBack(BackCallback::Of(this, &EndlessRewardsPanel::ButtonBack));
}

// Selects the first live tab with this id; when there is none, the current selection stays as it
// is.
void EndlessRewardsPanel::OnSelectTag(IDEndlessRewards id) {
    for (const auto& ref : endlessTags_)
        if (EndlessTag* tag = ref.Get(); tag != nullptr && tag->ID() == id) {
            OnSelectTag(tag);
            return;
        }
}

void EndlessRewardsPanel::OnSelectTag(TagBase<IDEndlessRewards>* tab) {
    if (tab == nullptr) return;
    // The old tab is switched off before the new one is switched on. In this order, pressing the
    // tab that is already selected leaves it highlighted.
    if (EndlessTag* previous = itemSelect_.Get()) previous->OnSelect(false);
    tab->OnSelect(true);
    itemSelect_ = dynamic_cast<EndlessTag*>(tab);
    // Ids other than Round are treated as rank, for the title as well as for the list shown.
    const bool round = tab->ID() == IDEndlessRewards::Round;
    FeatureKitA::SetText(txtName_, round ? "ROUND" : "RANK");
    if (EndlessRewardsRankPanel* rank = rewardsRankPanel_.Get()) {
        if (round) rank->Hide();
        else rank->Show();
    }
    if (EndlessRewardsRoundPanel* rounds = rewardsRoundPanel_.Get()) {
        if (round) rounds->Show();
        else rounds->Hide();
    }
}

std::string EndlessRewardsPanel::Title() const { return txtName_.Get() != nullptr ? txtName_.Get()->text() : std::string(); }

void EndlessRewardsPanel::ButtonBack() {
    HomeServices::Click();
    Hide();
}

}  // namespace game
