#pragma once
// Item catalogue: The stat items.
#include "game/data/ships/StatsDataBase.h"
#include "game/data/items/ItemDatastage.h"

namespace game {

class StatsesDataBase : public ItemDatastage<StatsDataBase> {
public:
    StatsesDataBase() : ItemDatastage(EnumDefine::ItemType::Stats) {}
};

}  // namespace game
