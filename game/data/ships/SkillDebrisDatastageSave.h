#pragma once
// The owned skill debris. A section of the root save: {"datastage": [record, ...]}.
#include "game/data/ships/SkillDebrisDataSave.h"
#include "game/data/items/ItemDatastageSave.h"

namespace game {

class SkillDebrisDatastageSave : public ItemDatastageSave<SkillDebrisDataSave> {
public:
    SkillDebrisDatastageSave() = default;
    explicit SkillDebrisDatastageSave(const ItemsDatastageBase& root) { BuildFromCatalogue(root); }

    EnumDefine::ItemType itemType() const override { return EnumDefine::ItemType::Skill_Debris; }
};

}  // namespace game
