/*
 * Builds a row of boosters from the catalogue and tracks which ones the player has picked. A tap
 * goes to the item, which settles its own state, and then to the panel, which unpicks others of
 * the same type. Item change events redraw the matching item, and a redraw also resets its pick.
 * The pick flag lives in each item; the panel keeps no list of picks and gathers them when asked.
 */
#include "game/home/prebattle/BoostersPanel.h"
#include "game/home/HomeCells.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/items/BoosterDataBase.h"
#include "game/data/items/ItemDatastageBase.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/home/prebattle/BattleStart.h"
#include "game/home/routing/HomeServices.h"
#include "game/match/FeatureLinks.h"

#include <algorithm>
#include <string>

namespace game {

using IDItem = EnumDefine::IDItem;

void ItemBooster::Initialize(BoostersPanel* panel, const BoosterDataBase& data) {
    boostersPanel_ = panel;
    id_ = data.id;
    boosterType_ = data.boosterType;
    if (engine::Image* icon = imgIcon_.Get()) icon->SetSprite(data.IconDefault());
    if (engine::Text* name = txtName_.Get()) name->SetText(data.DisplayName());
    if (ButtonBase* button = btnSelect_.Get()) {
        // Removing before adding keeps one click listener if Initialize runs again; with two, a
        // single tap would pick and unpick.
        button->RemoveListener(this, &ItemBooster::ButtonSelect);
        button->AddListener(this, &ItemBooster::ButtonSelect);
    }
    UpdateView();
    if (EventDispatcher* bus = EventDispatcher::Instance()) bus->AddListener<StructDefine::ItemChange>(this, &ItemBooster::OnItemChange);
}

void ItemBooster::OnRemove() {
    // Checked first so that Instance() is not called when no dispatcher exists, as can happen
    // during shutdown.
    if (EventDispatcher::Initialized()) {
        EventDispatcher::Instance()->RemoveListener<StructDefine::ItemChange>(this, &ItemBooster::OnItemChange);
    }
}

int ItemBooster::Owned() const { return HomeServices::Owned(id_); }

void ItemBooster::OnItemChange(const StructDefine::ItemChange& change) {
    // Changes to other items are ignored, since a redraw here would drop this booster's pick for
    // nothing.
    if (change.id == id_) UpdateView();
}

void ItemBooster::UpdateView() {
    isSelect_ = false;
    if (engine::SceneObject* mark = goSelected_.Get()) mark->SetActive(false);
    const int owned = Owned();
    if (engine::Text* price = txtPrice_.Get()) price->SetText(std::to_string(owned));
    ButtonBase* button = btnSelect_.Get();
    if (button == nullptr) return;
    // The button follows the amount: 0 owned shows "BUY", 1 or more shows "PICK". An empty sprite
    // name leaves the current picture in place.
    if (owned <= 0) {
        if (!sprBuy_.empty()) button->SetSprite(sprBuy_);
        button->SetText("BUY");
    } else {
        if (!sprSelect_.empty()) button->SetSprite(sprSelect_);
        button->SetText("PICK");
    }
}

void ItemBooster::ButtonSelect() {
    HomeServices::Click();
    OnSelect(!isSelect_);
    // The panel is told after OnSelect because it reads the resulting state. If the pick was
    // refused for lack of stock, IsSelect() is still false and the other picks stay.
    if (BoostersPanel* panel = boostersPanel_.Get()) panel->OnSelectItem(this);
}

void ItemBooster::OnSelect(bool select) {
    // With none owned, a request to pick opens the shop popup if the shop has entries for this id,
    // otherwise the get-more offer. A request to unpick just redraws, which clears the flag and
    // the mark.
    if (Owned() <= 0) {
        if (!select) UpdateView();
        else if (FeatureLinks::ShopHasEntries(id_)) FeatureLinks::OpenShopPopup(id_);  // stays unpicked
        else OfferMore(id_, 1);
        return;
    }
    isSelect_ = select;
    if (engine::SceneObject* mark = goSelected_.Get()) mark->SetActive(select);
    if (ButtonBase* button = btnSelect_.Get()) {
        const std::string& sprite = select ? sprUnSelect_ : sprSelect_;
        if (!sprite.empty()) button->SetSprite(sprite);
        button->SetText(select ? "UNPICK" : "PICK");
    }
}

// Entries can be null where an item no longer exists, so callers must check them.
std::vector<ItemBooster*> BoostersPanel::listItem() const {
    std::vector<ItemBooster*> items;
    for (const auto& ref : listItem_) items.push_back(ref.Get());
    return items;
}

void BoostersPanel::GenererRewards() {
    // A repeated Initialize must not add a second set of items to the same parent.
    if (built_) return;
    built_ = true;
    ManagerData* data = ManagerData::Instance();
    engine::RectTransform* parent = contents_.Get();
    const ItemDatastageBase* catalogue = data != nullptr ? data->dataBase.GetItemDatastage(EnumDefine::ItemType::Booster) : nullptr;
    if (catalogue == nullptr || parent == nullptr) return;
    for (std::size_t i = 0; i < catalogue->Count(); ++i) {
        const auto* booster = dynamic_cast<const BoosterDataBase*>(&catalogue->At(i));
        // Catalogue entries that are not BoosterDataBase are skipped, as an item needs the booster
        // type for the one-per-type rule.
        if (booster == nullptr) continue;
        auto* item = HomeCells::Cell<ItemBooster>(world(), itemPrefab_, parent->gameObject(), "BoostersPanel");
        if (item == nullptr) return;
        item->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        item->Initialize(this, *booster);
        listItem_.emplace_back(item);
    }
}

void BoostersPanel::UpdateView() {
    for (ItemBooster* item : HomeCells::Live(listItem_)) item->UpdateView();
}

void BoostersPanel::OnRemove() {
    for (ItemBooster* item : HomeCells::Live(listItem_)) item->OnRemove();
}

// Keeps one pick per type. With A picked and B of the same type tapped, B is already selected on
// arrival, so A gets OnSelect(false); a booster of another type is untouched. Calling OnSelect
// rather than ButtonSelect avoids another click and a call back into this method.
void BoostersPanel::OnSelectItem(ItemBooster* item) {
    if (item == nullptr || !item->IsSelect()) return;
    for (auto& ref : listItem_) {
        ItemBooster* other = ref.Get();
        if (other != nullptr && other->boosterId() != item->boosterId() && other->boosterType() == item->boosterType()) other->OnSelect(false);
    }
}

// The order is that of the row, not of the taps: picking the third item and then the first returns
// first, third.
std::vector<IDItem> BoostersPanel::GetIDBooster() const {
    std::vector<IDItem> picked;
    for (const auto& ref : listItem_) {
        const ItemBooster* item = ref.Get();
        if (item != nullptr && item->IsSelect()) picked.push_back(item->boosterId());
    }
    return picked;
}

}  // namespace game
