#pragma once
// Item catalogue: The stat items.
#include "game/data/StatsDataBase.h"
#include "game/data/ItemDatastage.h"

namespace game {

class StatsesDataBase : public ItemDatastage<StatsDataBase> {
public:
    StatsesDataBase() : ItemDatastage(EnumDefine::ItemType::Stats) {}
};

}  // namespace game
