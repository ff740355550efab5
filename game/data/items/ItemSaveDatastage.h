#pragma once
// The owned general items (the catalogue of type None). A section of the root save: {"datastage": [record, ...]}.
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemDatastageSave.h"

namespace game {

class ItemSaveDatastage : public ItemDatastageSave<ItemSaveData> {
public:
    ItemSaveDatastage() = default;
    explicit ItemSaveDatastage(const ItemsDatastageBase& root) { BuildFromCatalogue(root); }

    EnumDefine::ItemType itemType() const override { return EnumDefine::ItemType::None; }
};

}  // namespace game
