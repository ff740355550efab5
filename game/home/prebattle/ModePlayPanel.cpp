/*
 * Builds one row per play mode from the shared data and keeps one of them selected. LoadItems has
 * to run before UpdateView, which locks or unlocks the rows for a level and then selects that
 * level's mode. This path and a tap on an unlocked row both end in OnSelectItem, which moves the
 * mark and tells the page; the page then reads the choice back through SelectedMode.
 */
#include "game/home/prebattle/ModePlayPanel.h"
#include "game/home/HomeCells.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/home/prebattle/PrebatlePage.h"
#include "game/home/routing/HomeServices.h"

#include <fmt/format.h>

namespace game {

void ModePlayItem::Initialize(ModePlayPanel* panel, const ModePlayData& data) {
    modePlayPanel_ = panel;
    // The item keeps its own copy of the row, which locking, lookup by mode and SelectedMode read
    // later.
    dataBase_ = data;
    if (engine::Text* name = txtName_.Get()) name->SetText(data.name);
    if (engine::Text* energy = txtEnergy_.Get()) energy->SetText(fmt::format("{}", data.enegyRequire));
    if (engine::Image* icon = imgIcon_.Get(); icon != nullptr && !data.icon.empty()) icon->SetSprite(data.icon);
    OnSelect(false);
}

// Run again for each level shown, so the old listener goes first and a row does not answer as both
// locked and open. With curMode 1, modes 0 and 1 can be chosen and mode 2 is locked.
void ModePlayItem::UpdateView(int curMode) {
    ButtonBase* button = btnSelect_.Get();
    if (button != nullptr) button->RemoveAllListener();
    locked_ = curMode < static_cast<int>(dataBase_.idMode);
    if (engine::SceneObject* lock = goLock_.Get()) lock->SetActive(locked_);
    if (button == nullptr) return;
    if (locked_) button->AddListener(this, &ModePlayItem::ButtonLock);
    else button->AddListener(this, &ModePlayItem::ButtonSelect);
}

void ModePlayItem::ButtonLock() {
    HomeServices::Click();
    HomeServices::Notify("Mode Play Is Locking");
}

void ModePlayItem::ButtonSelect() {
    HomeServices::Click();
    if (ModePlayPanel* panel = modePlayPanel_.Get()) panel->OnSelectItem(this);
}

void ModePlayItem::OnSelect(bool selected) {
    if (engine::SceneObject* mark = goSelected_.Get()) mark->SetActive(selected);
}

// The mark's own active state is the record, so an item without a mark reads as not selected.
bool ModePlayItem::Selected() const {
    const engine::SceneObject* mark = goSelected_.Get();
    return mark != nullptr && mark->activeSelf();
}

std::vector<ModePlayItem*> ModePlayPanel::listItem() const {
    std::vector<ModePlayItem*> items;
    // Keeps the order and length of the list, with null where an item is gone.
    for (const auto& ref : listItem_) items.push_back(ref.Get());
    return items;
}

void ModePlayPanel::LoadItems() {
    listItem_.clear();
    ManagerData* data = ManagerData::Instance();
    engine::RectTransform* parent = contents_.Get();
    if (data == nullptr || parent == nullptr) return;
    for (const ModePlayData& row : data->smallsData.modesPlay.datastage) {
        auto* item = HomeCells::Cell<ModePlayItem>(world(), itemPrefab_, parent->gameObject(), "ModePlayPanel");
        // Ends the loop instead of skipping the row, since the rows share one prefab; items
        // already made stay listed.
        if (item == nullptr) return;
        item->Initialize(this, row);
        listItem_.emplace_back(item);
    }
}

void ModePlayPanel::UpdateView(int level) {
    ItemsDatastageSave* save = HomeServices::Save();
    if (save == nullptr) return;
    // level counts from zero and the save from one: level 4 reads entry 5.
    const auto curMode = save->levelData.GetItemData(level + 1)->curMode;
    for (auto& ref : listItem_) {
        if (ModePlayItem* item = ref.Get()) item->UpdateView(static_cast<int>(curMode));
    }
    // Comes after the rows are updated, and reaches the page even when the mode is the same as
    // before, so its cost and rewards follow the new level.
    OnSelectItem(curMode);
}

void ModePlayPanel::OnSelectItem(EnumDefine::IDGameMode mode) {
    for (auto& ref : listItem_) {
        ModePlayItem* item = ref.Get();
        if (item != nullptr && item->DataBase().idMode == mode) {
            OnSelectItem(item);
            return;
        }
    }
}

void ModePlayPanel::OnSelectItem(ModePlayItem* item) {
    // The old mark goes off before the new one goes on, so choosing the same row again leaves it
    // marked. The page is told last because it asks for the new selection at once.
    if (ModePlayItem* previous = itemSelected_.Get()) previous->OnSelect(false);
    itemSelected_ = item;
    if (item != nullptr) item->OnSelect(true);
    if (PrebatlePage* page = prebatlePage_.Get()) page->OnSelectMode();
}

std::optional<ModePlayData> ModePlayPanel::SelectedMode() const {
    if (const ModePlayItem* item = itemSelected_.Get()) return item->DataBase();
    return std::nullopt;
}

}  // namespace game
