#pragma once
// One slot every squad has: where it sits, what fits, the item it starts with (filled when
// `isEquiped`) and the campaign level from which it can be used.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct EquipmentDataBase {
    int ID() const { return id; }
    bool Unlock(int playerLevel) const { return playerLevel >= levelUnlock; }
    bool Compare(EnumDefine::ItemType type, EnumDefine::IDDirect direct) const { return itemType == type && idDirect == direct; }

    int id = 0;
    bool isEquiped = false;
    EnumDefine::IDDirect idDirect = EnumDefine::IDDirect::Up;
    EnumDefine::ItemType itemType = EnumDefine::ItemType::Currency;
    EnumDefine::IDItem idItem = EnumDefine::IDItem::Coin;
    int levelUnlock = 0;
};
ZX_RECORD_FIELDS(EquipmentDataBase, id, isEquiped, idDirect, itemType, idItem, levelUnlock)

}  // namespace game
