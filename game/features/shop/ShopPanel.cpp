/*
 * Builds and shows the cells of one shop section, and gives the rest of the shop access to its
 * table. Initialize pairs each entry with its save record, spawns a cell for it and leaves the
 * panel hidden until OnSelected(true). Lookups go through the cells that still exist.
 */
#include "game/features/shop/ShopPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/shop/ShopsDataBase.h"
#include "game/data/shop/ShopDataBase.h"
#include "game/features/FeatureKitA.h"
#include "game/features/livekit/RefList.h"
#include "game/features/shop/ShopItem.h"

namespace game {

const ShopsDataBase* ShopTable() {
    const ItemsDatastageBase* config = FeatureKitA::Config();
    // Also nullptr when the Shop data is of another type.
    return config != nullptr ? dynamic_cast<const ShopsDataBase*>(config->GetItemDatastage(EnumDefine::ItemType::Shop)) : nullptr;
}

// Each call appends new cells to cells_ without removing earlier ones, so a panel is meant to be
// filled once.
void ShopPanel::Initialize(const std::vector<const ShopDataBase*>& entries) {
    datastageBase_ = entries;
    ItemsDatastageSave* save = FeatureKitA::Save();
    for (const ShopDataBase* entry : entries) {
        ShopDataSave* record = save != nullptr ? save->GetItemData<ShopDataSave>(entry->id) : nullptr;
        ShopItem* cell = FeatureKitA::SpawnCell<ShopItem>(*this, itemPrefab_, contents_.Get(), "ShopItem");
        if (cell == nullptr) continue;
        // The order matters: the location overload reads the entry set here, and UpdateView needs
        // both the entry and its record.
        cell->Initialize(entry, record);
        cell->Initialize(location());
        cell->UpdateView();
        cells_.emplace_back(*cell);
    }
    OnSelected(false);
}

void ShopPanel::OnSelected(bool selected) {
    if (selected) Show();
    else Hide();
}

std::vector<ShopItem*> ShopPanel::Cells() const { return LiveOf(cells_); }

ShopItem* ShopPanel::Cell(EnumDefine::IDItem id) const {
    for (ShopItem* cell : Cells())
        if (cell->DataBase() != nullptr && cell->DataBase()->id == id) return cell;
    return nullptr;
}

void ShopTag::OnSelect(bool selected) {
    TagBase<EnumDefine::IDItem>::OnSelect(selected);
    if (engine::SceneObject* glow = goGlow_.Get()) glow->SetActive(selected);
}

}  // namespace game
