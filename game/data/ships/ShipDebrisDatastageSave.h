#pragma once
// The owned ship and drone debris. A section of the root save: {"datastage": [record, ...]}.
#include "game/data/ships/ShipDebrisDataSave.h"
#include "game/data/items/ItemDatastageSave.h"

namespace game {

class ShipDebrisDatastageSave : public ItemDatastageSave<ShipDebrisDataSave> {
public:
    ShipDebrisDatastageSave() = default;
    explicit ShipDebrisDatastageSave(const ItemsDatastageBase& root) { BuildFromCatalogue(root); }

    EnumDefine::ItemType itemType() const override { return EnumDefine::ItemType::Ship_Debris; }
};

}  // namespace game
