#pragma once
// Item catalogue: The random picks, each resolved to a real item when granted.
#include "game/data/economy/RandomItemDataBase.h"
#include "game/data/items/ItemDatastage.h"

namespace game {

class RandomItemDatastageBase : public ItemDatastage<RandomItemDataBase> {
public:
    RandomItemDatastageBase() : ItemDatastage(EnumDefine::ItemType::RandomItem) {}
};

}  // namespace game
