#pragma once
// Item catalogue: The debris of ships and drones, and the golden ship and drone debris.
#include "game/data/ships/ShipDebrisDataBase.h"
#include "game/data/items/ItemDatastage.h"

namespace game {

class ShipsDebrisDataBase : public ItemDatastage<ShipDebrisDataBase> {
public:
    ShipsDebrisDataBase() : ItemDatastage(EnumDefine::ItemType::Ship_Debris) {}
};

}  // namespace game
