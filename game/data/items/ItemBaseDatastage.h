#pragma once
// Item catalogue of plain item records: the general items (type None: XP, energy packs,
// in-battle boosters), and any item type whose own record class the game does not know yet.
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemDatastage.h"

namespace game {

class ItemBaseDatastage : public ItemDatastage<ItemBaseData> {
public:
    explicit ItemBaseDatastage(EnumDefine::ItemType type = EnumDefine::ItemType::None) : ItemDatastage(type) {}
};

}  // namespace game
