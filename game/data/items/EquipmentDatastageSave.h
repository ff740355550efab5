#pragma once
// The slots of one squad ({"datastage": [...], "idDPS"}).
#include "game/data/saves/DatastageBase.h"
#include "game/data/items/EquipmentDataSave.h"
#include "game/data/items/EquipmentDatastageBase.h"

namespace game {

class EquipmentDatastageSave : public DatastageBase<EquipmentDataSave, int> {
public:
    EquipmentDatastageSave() = default;
    // One slot per slot configuration; each starts filled only when the squad starts unlocked.
    EquipmentDatastageSave(int squadId, const EquipmentDatastageBase& slots, bool squadUnlocked) : idDPS(squadId) {
        for (const EquipmentDataBase& slot : slots.datastage) {
            EquipmentDataSave save;
            save.id = slot.id;
            save.idDPS = squadId;
            save.isEquip = squadUnlocked && slot.isEquiped;
            save.idItem = slot.idItem;
            save.idDirect = slot.idDirect;
            save.itemType = slot.itemType;
            datastage.push_back(save);
        }
    }

    // The first slot with that type and place; when none, a new empty slot holding Coin is
    // appended (saved with the squad from then on) and answered.
    EquipmentDataSave& GetDataItem(EnumDefine::ItemType type, EnumDefine::IDDirect direct) {
        for (EquipmentDataSave& slot : datastage)
            if (slot.Compare(type, direct)) return slot;
        EquipmentDataSave slot;
        slot.id = static_cast<int>(datastage.size());
        slot.idDPS = idDPS;
        slot.idDirect = direct;
        slot.itemType = type;
        datastage.push_back(slot);
        return datastage.back();
    }
    // The first slot holding the item and equipped, or nullptr.
    EquipmentDataSave* IsEquiped(EnumDefine::IDItem item) {
        for (EquipmentDataSave& slot : datastage)
            if (slot.idItem == item && slot.isEquip) return &slot;
        return nullptr;
    }

    int idDPS = 0;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        visit("datastage", self.datastage);
        visit("idDPS", self.idDPS);
    }
};

}  // namespace game
