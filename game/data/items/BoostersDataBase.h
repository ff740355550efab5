#pragma once
// Item catalogue: The boosters the player takes into a battle.
#include "game/data/items/BoosterDataBase.h"
#include "game/data/items/ItemDatastage.h"

namespace game {

class BoostersDataBase : public ItemDatastage<BoosterDataBase> {
public:
    BoostersDataBase() : ItemDatastage(EnumDefine::ItemType::Booster) {}
};

}  // namespace game
