#pragma once
// The owned boosters. A section of the root save: {"datastage": [record, ...]}.
#include "game/data/items/BoosterDataSave.h"
#include "game/data/items/ItemDatastageSave.h"

namespace game {

class BoostersDataSave : public ItemDatastageSave<BoosterDataSave> {
public:
    BoostersDataSave() = default;
    explicit BoostersDataSave(const ItemsDatastageBase& root) { BuildFromCatalogue(root); }

    EnumDefine::ItemType itemType() const override { return EnumDefine::ItemType::Booster; }
};

}  // namespace game
