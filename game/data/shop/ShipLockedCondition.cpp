/*
 * Looks the ship up in the current save; a missing hub, save or record counts as locked, so the
 * condition holds until ownership is known.
 */
#include "game/data/shop/ShipLockedCondition.h"

#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"

namespace game {

bool ShipLockedCondition::IsLocked() const {
    ManagerData* hub = ManagerData::Instance();
    if (hub == nullptr || hub->dataSave == nullptr) return true;
    const ItemSaveData* save = hub->dataSave->GetItemData(ship);
    return save == nullptr || !save->IsUnlock();
}

}  // namespace game
