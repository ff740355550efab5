/*
 * Shows one shop section in a popup and reuses its cells between openings. Open shows the popup,
 * stores the close callback and fills the cells through ShopByItemID and LoadShop. The buttons and
 * the back key all end in ButtonClose, which passes the callback on to Hide. Cells are hidden
 * rather than destroyed when a section needs fewer of them.
 */
#include "game/features/shop/ShopPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/shop/ShopsDataBase.h"
#include "game/features/FeatureKitA.h"
#include "game/features/livekit/RefList.h"
#include "game/features/shop/ShopItem.h"
#include "game/features/shop/ShopPanel.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/home/routing/HomeServices.h"

namespace game {

ShopPopup* ShopPopup::Open(EnumDefine::IDItem typeShop, std::function<void()> onClosed) {
    HUDPopup* popups = HUDPopup::Instance();
    ShopPopup* popup = popups != nullptr ? popups->Show<ShopPopup>() : nullptr;
    if (popup == nullptr) {
        engine::Log::Error("[ShopPopup] no shop popup on the popup stack");
        return nullptr;
    }
    // Replaces any callback left from an earlier opening, even with an empty one.
    popup->OnCompalete(std::move(onClosed));
    popup->ShopByItemID(typeShop);
    return popup;
}

void ShopPopup::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    // The cell list starts empty, so the first LoadShop builds its cells from the template.
    lstShopItem_.clear();
    if (ButtonBase* back = btnBack_.Get()) back->AddListener(this, &ShopPopup::ButtonClose);
    if (ButtonBase* close = btnClose_.Get()) close->AddListener(this, &ShopPopup::ButtonClose);
}

bool ShopPopup::HasEntries(EnumDefine::IDItem typeShop) {
    const ShopsDataBase* shop = ShopTable();
    if (shop == nullptr) return false;
    for (const ShopDataBase& entry : shop->datastage)
        if (entry.ShopType() == typeShop) return true;
    return false;
}

// Passes the whole table on, since LoadShop picks out the section itself. Without a table the list
// is empty and existing cells are hidden.
void ShopPopup::ShopByItemID(EnumDefine::IDItem typeShop) {
    const ShopsDataBase* shop = ShopTable();
    std::vector<const ShopDataBase*> entries;
    if (shop != nullptr)
        for (const ShopDataBase& entry : shop->datastage) entries.push_back(&entry);
    LoadShop(entries, typeShop);
}

void ShopPopup::LoadShop(const std::vector<const ShopDataBase*>& entries, EnumDefine::IDItem typeShop) {
    std::vector<const ShopDataBase*> section;
    for (const ShopDataBase* entry : entries)
        if (entry->ShopType() == typeShop) section.push_back(entry);
    ItemsDatastageSave* save = FeatureKitA::Save();
    auto record = [save](const ShopDataBase* entry) {
        return save != nullptr ? save->GetItemData<ShopDataSave>(entry->id) : nullptr;
    };
    // Covers both the cells to reuse and those to add. With 3 cells and 5 entries it runs 5 times,
    // reusing 3 and creating 2; a later section of 2 entries again runs 5 times, filling 2 and
    // hiding 3.
    const std::size_t count = std::max(lstShopItem_.size(), section.size());
    for (std::size_t i = 0; i < count; ++i) {
        ShopItem* cell = i < lstShopItem_.size() ? lstShopItem_[i].Get() : nullptr;
        if (i < lstShopItem_.size() && cell == nullptr) continue;  // destroyed with its page
        if (cell != nullptr) {
            // A hidden cell keeps its old entry, which is why Cells() leaves hidden ones out.
            cell->gameObject().SetActive(i < section.size());
            if (i < section.size()) {
                // Entry before location, as the location overload reads the entry.
                cell->Initialize(section[i], record(section[i]));
                cell->Initialize(location);
            }
            continue;
        }
        // Reached only for an index past the existing cells, where section[i] is sure to exist.
        engine::RectTransform* parent = content_.Get();
        engine::SceneObject* object = parent != nullptr ? world().templates().Instantiate(prefShopItem_, &parent->gameObject()) : nullptr;
        cell = object != nullptr ? object->GetComponent<ShopItem>() : nullptr;
        if (cell == nullptr) {
            engine::Log::Error("[ShopPopup] the cell template '{}' does not build a ShopItem", prefShopItem_);
            // Gives up on the remaining entries, as they would use the same template and parent.
            return;
        }
        object->SetActive(true);
        cell->Initialize(section[i], record(section[i]));
        cell->Initialize(location);
        lstShopItem_.emplace_back(*cell);
    }
}

void ShopPopup::ButtonClose() {
    HomeServices::Click(false);
    // The callback belongs to the opening that gave it: it runs once.
    auto callback = std::move(callback_);
    // A moved-from std::function has no specified content, so it is emptied explicitly; otherwise
    // a second close might run the callback again.
    callback_ = nullptr;
    Hide(std::move(callback));
}

Frame* ShopPopup::OnBack() {
    ButtonClose();
    return this;
}

std::vector<ShopItem*> ShopPopup::Cells() const { return ShownOf(lstShopItem_); }

// Searches shown cells only, so an entry left in a hidden cell from an earlier section is not
// found.
ShopItem* ShopPopup::Cell(EnumDefine::IDItem id) const {
    for (ShopItem* cell : Cells())
        if (cell->DataBase() != nullptr && cell->DataBase()->id == id) return cell;
    return nullptr;
}

}  // namespace game
