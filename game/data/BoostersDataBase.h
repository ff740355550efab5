#pragma once
// Item catalogue: The boosters the player takes into a battle.
#include "game/data/BoosterDataBase.h"
#include "game/data/ItemDatastage.h"

namespace game {

class BoostersDataBase : public ItemDatastage<BoosterDataBase> {
public:
    BoostersDataBase() : ItemDatastage(EnumDefine::ItemType::Booster) {}
};

}  // namespace game
