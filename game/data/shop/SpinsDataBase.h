#pragma once
// Item catalogue: the spin packs, in card order.
#include "game/data/items/ItemDatastage.h"
#include "game/data/shop/SpinDataBase.h"

namespace game {

class SpinsDataBase : public ItemDatastage<SpinDataBase> {
public:
    SpinsDataBase() : ItemDatastage(EnumDefine::ItemType::Spin) {}
};

}  // namespace game
