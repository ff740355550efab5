#pragma once
// The owned boosters. A section of the root save: {"datastage": [record, ...]}.
#include "game/data/BoosterDataSave.h"
#include "game/data/ItemDatastageSave.h"

namespace game {

class BoostersDataSave : public ItemDatastageSave<BoosterDataSave> {
public:
    BoostersDataSave() = default;
    explicit BoostersDataSave(const ItemsDatastageBase& root) { BuildFromCatalogue(root); }

    EnumDefine::ItemType itemType() const override { return EnumDefine::ItemType::Booster; }
};

}  // namespace game
