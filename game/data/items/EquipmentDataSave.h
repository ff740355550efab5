#pragma once
// One slot of one squad: where it sits, what fits, and the item in it (`isEquip`: an item sits
// there).
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct EquipmentDataSave {
    int ID() const { return id; }
    bool Compare(EnumDefine::ItemType type, EnumDefine::IDDirect direct) const {
        return itemType == type && idDirect == direct;
    }
    void SetEquipment(bool equip, EnumDefine::IDItem item) {
        isEquip = equip;
        idItem = item;
    }

    int id = 0;
    int idDPS = 0;
    bool isEquip = false;
    EnumDefine::IDItem idItem = EnumDefine::IDItem::Coin;
    EnumDefine::IDDirect idDirect = EnumDefine::IDDirect::Up;
    EnumDefine::ItemType itemType = EnumDefine::ItemType::Currency;
};
ZX_RECORD_FIELDS(EquipmentDataSave, id, idDPS, isEquip, idItem, idDirect, itemType)

}  // namespace game
