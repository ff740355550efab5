/*
 * Lays the saved item records out as a row of cells and keeps each cell tied to its record.
 * LoadType does the work for the three item types, which share one cell list and pass a running
 * start position along. Cells are filled when the page is initialized; later shows only make the
 * existing cells read their records again, so a record added in between gets no cell until
 * InitializeItem runs again.
 */
#include "game/home/settings/StoragePage.h"
#include "game/home/HomeCells.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/home/routing/HomeServices.h"

#include <algorithm>

namespace game {

using ItemType = EnumDefine::ItemType;

EnumDefine::IDItem StorageItem::itemId() const { return dataSave_ != nullptr ? dataSave_->id : EnumDefine::IDItem::None; }

std::string StorageItem::AmountText() const {
    return GameHelper::ToAmount(dataSave_ != nullptr ? dataSave_->amount : 0, true);
}

// The cell keeps both pointers rather than copies, which is how a later UpdateView sees new ranks
// and amounts. The row and the record must therefore outlive the cell's use of them.
void StorageItem::Initialize(const ItemBaseData* dataBase, ItemSaveData* dataSave) {
    dataBase_ = dataBase;
    dataSave_ = dataSave;
    UpdateView();
    // The debris mark is chosen by id order, not by item type: ids below Chest_1 show it, so
    // reordering that enum changes which cells carry the mark.
    if (engine::SceneObject* debris = goDebris_.Get()) debris->SetActive(dataSave != nullptr && dataSave->id < EnumDefine::IDItem::Chest_1);
}

void StorageItem::UpdateView() {
    if (dataSave_ == nullptr) return;
    if (engine::Text* rank = txtRank_.Get()) rank->SetText(std::string(EnumNames::Text(dataSave_->rank)));
    if (engine::Image* icon = imgIcon_.Get(); icon != nullptr && dataBase_ != nullptr) {
        const std::string sprite = dataBase_->IconRank(dataSave_->rank);
        // An item without a picture for its rank falls back to its default icon.
        icon->SetSprite(sprite.empty() ? dataBase_->IconDefault() : sprite);
    }
    if (engine::Text* amount = txtAmount_.Get()) amount->SetText(AmountText());
}

void StoragePage::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    InitializeItem();
    if (ButtonBase* back = btnBack_.Get()) back->AddListener(this, &StoragePage::ButtonBack);
}

void StoragePage::InitializeItem() {
    // The order matters because each load starts where the last ended: with 5 debris and 2 chests,
    // chests take positions 5 and 6 and boosters start at 7.
    int position = LoadShipDebris(0);
    position += LoadChest(position);
    LoadBooster(position);
}

int StoragePage::LoadShipDebris(int first) { return LoadType(ItemType::Ship_Debris, first); }
int StoragePage::LoadChest(int first) { return LoadType(ItemType::Chest, first); }
int StoragePage::LoadBooster(int first) { return LoadType(ItemType::Booster, first); }

int StoragePage::LoadType(ItemType type, int first) {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || !data->dataSave) return 0;
    const std::vector<ItemSaveData*> records = data->dataSave->GetItemDatastage(type);
    const int count = static_cast<int>(records.size());
    // Running to the end of the list lets leftovers be hidden. With 10 cells, first 5 and count 2,
    // cells 5 and 6 are filled and 7 to 9 hidden; the next type reactivates those it needs. With
    // only 5 cells, the end is 7 and two are created.
    const int end = std::max(static_cast<int>(listItem_.size()), first + count);
    engine::RectTransform* parent = contents_.Get();
    for (int k = first; k < end; ++k) {
        const int i = k - first;
        StorageItem* cell = k < static_cast<int>(listItem_.size()) ? listItem_[k].Get() : nullptr;
        if (i >= count) {
            if (cell != nullptr) cell->gameObject().SetActive(false);
            continue;
        }
        const ItemBaseData* row = data->dataBase.GetItemData(records[i]->id);
        if (cell == nullptr && k >= static_cast<int>(listItem_.size())) {
            // Stopping early returns the number laid out so far, so the next type starts right
            // after the last filled cell.
            if (parent == nullptr) return i;
            cell = HomeCells::Cell<StorageItem>(world(), itemPrefab_, parent->gameObject(), "StoragePage");
            if (cell == nullptr) return i;
            listItem_.emplace_back(cell);
        }
        // A slot inside the list whose Ref yields nothing is passed over, not refilled. It still
        // counts in the result, so later types keep their positions.
        if (cell == nullptr) continue;
        cell->Initialize(row, records[i]);
        cell->gameObject().SetActive(true);
    }
    return count;
}

void StoragePage::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    UpdateView();
}

void StoragePage::UpdateView() {
    for (auto& ref : listItem_) {
        if (StorageItem* cell = ref.Get()) cell->UpdateView();
    }
}

std::vector<StorageItem*> StoragePage::ShownCells() const {
    std::vector<StorageItem*> shown;
    for (const auto& ref : listItem_) {
        StorageItem* cell = ref.Get();
        // Inactive cells are the leftovers LoadType hid; they stay in the list for reuse and must
        // not be reported.
        if (cell != nullptr && cell->gameObject().activeSelf()) shown.push_back(cell);
    }
    return shown;
}

Frame* StoragePage::OnBack() {
    ButtonBack();
    return this;
}

void StoragePage::ButtonBack() {
    HomeServices::Click(true);
    Hide();
}

}  // namespace game
