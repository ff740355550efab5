#pragma once
// The slots of the configuration root ("equipmentDatastage"), in order.
#include "game/data/saves/GSDatastageBase.h"
#include "game/data/items/EquipmentDataBase.h"

namespace game {

class EquipmentDatastageBase : public GSDatastageBase<EquipmentDataBase, int> {
public:
    // The first slot with that type and place; when none, a stand-in (id = the slot count, other
    // fields at their defaults) that is not added.
    EquipmentDataBase GetDataItem(EnumDefine::ItemType type, EnumDefine::IDDirect direct) const {
        for (const EquipmentDataBase& slot : datastage)
            if (slot.Compare(type, direct)) return slot;
        EquipmentDataBase standIn;
        standIn.id = static_cast<int>(datastage.size());
        return standIn;
    }
};

}  // namespace game
