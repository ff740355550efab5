#pragma once
// The saved state of one squad: its level (-1 locked, 0 or more unlocked) and its slots.
#include "engine/json/JsonRecord.h"
#include "game/data/items/EquipmentDatastageSave.h"

namespace game {

struct DesignPositionShopDataSave {
    DesignPositionShopDataSave() = default;
    DesignPositionShopDataSave(int squadId, int squadLevel, const EquipmentDatastageBase& slots)
        : id(squadId), level(squadLevel), equipmentDatastage(squadId, slots, squadLevel >= 0) {}

    int ID() const { return id; }
    int Level() const { return level; }
    bool Unlock() const { return level >= 0; }
    EquipmentDatastageSave& EquipmentDatastage() { return equipmentDatastage; }
    // Unlocks a locked squad (its slots are not refilled); an unlocked squad is unchanged.
    void Bought() {
        if (level < 0) level = 0;
    }

    int id = 0;
    int level = -1;
    EquipmentDatastageSave equipmentDatastage;
};
ZX_RECORD_FIELDS(DesignPositionShopDataSave, id, level, equipmentDatastage)

}  // namespace game
