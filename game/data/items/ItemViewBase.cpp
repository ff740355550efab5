/*
 * Fills an item cell from two records: the catalogue record gives the icon and type, the owned
 * record the rank.
 */
#include "game/data/items/ItemViewBase.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/framework/helpers/GameHelper.h"

namespace game {

void ItemViewBase::UpdateView() {
    const ItemBaseData* item = DataBase();
    const ItemSaveData* owned = DataSave();
    if (item == nullptr || owned == nullptr) {
        engine::Log::Error("[ItemViewBase] {}: an item cell needs the item's record and its owned record",
                           gameObject().name());
        return;
    }
    SetIcon(item->IconRank(owned->Rank()));
    SetRectImage(item->Type(), kIconInset);
    SetActiveDebris(GameHelper::IsDebris(item->Type()));
    // Cleared on each refresh, so a cell shown again for another item keeps no marker from the
    // last one.
    SetActiveSelected(false);
    SetActiveEquiped(false);
    SetRank(owned->Rank());
}

}  // namespace game
