/*
 * Answers locked unless the save holds an unlocked record for the ship, so a missing hub, save or
 * record also counts as locked.
 */
#include "game/data/ShipLockedCondition.h"

#include "game/data/ItemSaveData.h"
#include "game/data/ItemsDatastageSave.h"
#include "game/data/ManagerData.h"

namespace game {

bool ShipLockedCondition::IsLocked() const {
    ManagerData* hub = ManagerData::Instance();
    if (hub == nullptr || hub->dataSave == nullptr) return true;
    const ItemSaveData* save = hub->dataSave->GetItemData(ship);
    return save == nullptr || !save->IsUnlock();
}

}  // namespace game
