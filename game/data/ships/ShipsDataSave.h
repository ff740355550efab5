#pragma once
// The owned ships and drones. In test mode every one is unlocked. A section of the root save: {"datastage": [record, ...]}.
#include "game/data/ships/ShipDataSave.h"
#include "game/data/items/ItemDatastageSave.h"

namespace game {

class ShipsDataSave : public ItemDatastageSave<ShipDataSave> {
public:
    ShipsDataSave() = default;
    ShipsDataSave(const ItemsDatastageBase& root, bool testEnable) : testEnable_(testEnable) { BuildFromCatalogue(root); }

    EnumDefine::ItemType itemType() const override { return EnumDefine::ItemType::Ship; }

protected:
    ShipDataSave Make(const ItemBaseData& entry) const override {
        return ShipDataSave(entry.id, entry.rank, entry.amount, entry.level, testEnable_);
    }

private:
    bool testEnable_ = false;  // not saved
};

}  // namespace game
