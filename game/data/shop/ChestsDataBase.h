#pragma once
// Item catalogue: the chests, in display order.
#include "game/data/items/ItemDatastage.h"
#include "game/data/shop/ChestDataBase.h"

namespace game {

class ChestsDataBase : public ItemDatastage<ChestDataBase> {
public:
    ChestsDataBase() : ItemDatastage(EnumDefine::ItemType::Chest) {}
};

}  // namespace game
