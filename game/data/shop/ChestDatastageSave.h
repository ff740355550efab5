#pragma once
// The owned chests with their opening counts and countdowns. A section of the root save: {"datastage": [record, ...]}.
#include "game/data/shop/ChestDataSave.h"
#include "game/data/items/ItemDatastageSave.h"

namespace game {

class ChestDatastageSave : public ItemDatastageSave<ChestDataSave> {
public:
    ChestDatastageSave() = default;
    explicit ChestDatastageSave(const ItemsDatastageBase& root) { BuildFromCatalogue(root); }

    EnumDefine::ItemType itemType() const override { return EnumDefine::ItemType::Chest; }

protected:
    ChestDataSave Make(const ItemBaseData& entry) const override {
        return ChestDataSave(entry.id, entry.rank, entry.amount, entry.level, 0);
    }
};

}  // namespace game
