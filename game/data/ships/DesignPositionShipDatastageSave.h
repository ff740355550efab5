#pragma once
// The squads section of the root save ("dpsDatastage"): every squad with its slots, and the
// squad chosen in the hangar.
#include "game/data/saves/DatastageBase.h"
#include "game/data/ships/DesignPositionShipDatastageBase.h"
#include "game/data/ships/DesignPositionShopDataSave.h"
#include "game/data/items/EquipmentDatastageBase.h"

namespace game {

class DesignPositionShipDatastageSave : public DatastageBase<DesignPositionShopDataSave, int> {
public:
    DesignPositionShipDatastageSave() = default;
    // One squad per squad configuration, in order; the first is selected (0 without squads).
    DesignPositionShipDatastageSave(const DesignPositionShipDatastageBase& squads, const EquipmentDatastageBase& slots) {
        if (!squads.datastage.empty()) idSelected = squads.datastage.front().id;
        for (const DesignPoisitionShopDataBase& squad : squads.datastage) datastage.emplace_back(squad.id, squad.level, slots);
    }

    int IdSelected() const { return idSelected; }
    void SetIDSelected(int id) { idSelected = id; }

    // The first equipped slot holding the item over all squads in order, or nullptr. The hangar
    // keeps an item in at most one slot.
    EquipmentDataSave* IsEquiped(EnumDefine::IDItem item) {
        for (DesignPositionShopDataSave& squad : datastage)
            if (EquipmentDataSave* slot = squad.equipmentDatastage.IsEquiped(item)) return slot;
        return nullptr;
    }

    int idSelected = 0;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        visit("datastage", self.datastage);
        visit("idSelected", self.idSelected);
    }
};

}  // namespace game
