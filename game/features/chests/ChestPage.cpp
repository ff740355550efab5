/*
 * Builds the chest cards from templates, refreshes them whenever the page is shown and passes a
 * chosen card to the contents panel. OnInitialize makes the cards and connects the panels and the
 * back button; OnShow only refreshes what exists, so it relies on that earlier call. The cards sit
 * in two lists, one for Chest_Ultimate and one for the other chests. A choice arrives as a card or
 * as an id, and both ways end in RegisterContains.
 */
#include "game/features/livekit/RefList.h"
#include "game/features/chests/ChestPage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/data/shop/ChestsDataBase.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/features/chests/ChestItem.h"
#include "game/features/chests/ChestPanels.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"

namespace game {

using IDItem = EnumDefine::IDItem;

// The loops over this result dereference each pointer untested, so LiveOf has to leave out cards
// that are gone.
std::vector<ChestItem*> ChestPage::listChestNormal() const { return LiveOf(listChestNormal_); }
std::vector<ChestItem*> ChestPage::listChestUtimate() const { return LiveOf(listChestUtimate_); }

void ChestPage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    LoadChestNormal();
    LoadChestUtimate();
    if (OpenChestPanel* open = openChestPanel_.Get()) open->Initialize();
    if (ContainsChestPanel* contains = containsChest_.Get()) contains->Initialize(openChestPanel_.Get());
    if (ButtonBase* back = btnBack_.Get()) back->AddListener(this, &ChestPage::ButtonBack);
}

void ChestPage::OnRemove() {
    Frame::OnRemove();
    // Each card stops its own countdown here, so none runs on for a removed page.
    for (ChestItem* card : listChestNormal()) card->OnRemove();
    for (ChestItem* card : listChestUtimate()) card->OnRemove();
}

ChestItem* ChestPage::MakeCard(const std::string& prefab, engine::RectTransform* parent, IDItem id) {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || !data->dataSave || parent == nullptr) return nullptr;
    engine::SceneObject* copy = world().templates().Instantiate(prefab, &parent->gameObject());
    if (copy == nullptr) return nullptr;  // the template library named the missing template
    auto* card = copy->GetComponent<ChestItem>();
    if (card == nullptr) {
        engine::Log::Error("[ChestPage] template '{}' has no chest card", prefab);
        // The copy already hangs under the parent, so it is destroyed rather than left there as a
        // cell that no list knows.
        world().DestroyImmediate(*copy);
        return nullptr;
    }
    // Scale and active state are set outright, so the card doesn't depend on how the template was
    // stored.
    copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    copy->SetActive(true);
    card->Initialize(data->dataBase.GetItemData<ChestDataBase>(id), data->dataSave->GetItemData<ChestDataSave>(id));
    card->Initialize(this);
    return card;
}

void ChestPage::LoadChestNormal() {
    listChestNormal_.clear();
    ManagerData* data = ManagerData::Instance();
    // A missing manager, a missing table and a table of another kind all become null, so one test
    // covers them.
    const auto* chests = data != nullptr ? dynamic_cast<const ChestsDataBase*>(data->dataBase.GetItemDatastage(EnumDefine::ItemType::Chest)) : nullptr;
    if (chests == nullptr) return;
    for (const ChestDataBase& chest : chests->datastage) {
        // LoadChestUtimate makes this card from its own template under its own parent; without the
        // skip the chest would appear twice.
        if (chest.id == IDItem::Chest_Ultimate) continue;
        // A card that couldn't be made is left out, and the loop goes on with the next chest.
        if (ChestItem* card = MakeCard(chestNormalPrefab_, contentChestNormal_.Get(), chest.id)) listChestNormal_.emplace_back(card);
    }
}

void ChestPage::LoadChestUtimate() {
    listChestUtimate_.clear();
    if (ChestItem* card = MakeCard(chestUtimatePrefab_, contentChestUtimate_.Get(), IDItem::Chest_Ultimate))
        listChestUtimate_.emplace_back(card);
}

void ChestPage::UpdateUIChest() {
    for (ChestItem* card : listChestNormal()) card->UpdateView();
    for (ChestItem* card : listChestUtimate()) card->UpdateView();
}

void ChestPage::OnShow(FrameCallback onCompleted, bool instant) {
    // Both panels are closed before the frame shows, so the page opens on its cards even if a
    // panel was open when it was last left.
    if (ContainsChestPanel* contains = containsChest_.Get()) contains->Hide();
    if (OpenChestPanel* open = openChestPanel_.Get()) open->Hide();
    Frame::OnShow(std::move(onCompleted), instant);
    // The saves may have changed while the page was hidden; this also restarts the countdown of
    // each waiting chest.
    UpdateUIChest();
    HomeServices::ShowBars();
    if (TopPage* top = HomeServices::Top()) top->ChangeProfileToBack(false, std::nullopt);
}

void ChestPage::OnHide(FrameCallback onCompleted, bool instant) { Frame::OnHide(std::move(onCompleted), instant); }

void ChestPage::ButtonBack() {
    HomeServices::Click();
    Hide();
}

void ChestPage::OnSelectItem(ChestItem* chestItem) {
    if (ContainsChestPanel* contains = containsChest_.Get(); contains != nullptr && chestItem != nullptr)
        contains->RegisterContains(chestItem);
}

ChestItem* ChestPage::Card(IDItem id) const {
    // Searches the normal cards first, then the ultimate one. A card without a table entry is
    // passed over, and null means that no card has this id.
    for (ChestItem* card : listChestNormal())
        if (card->DataBase() != nullptr && card->DataBase()->id == id) return card;
    for (ChestItem* card : listChestUtimate())
        if (card->DataBase() != nullptr && card->DataBase()->id == id) return card;
    return nullptr;
}

void ChestPage::OnSelectItem(IDItem id) {
    // The selectItem link enters here; an id without a card changes nothing.
    if (ChestItem* card = Card(id)) OnSelectItem(card);
}

}  // namespace game
