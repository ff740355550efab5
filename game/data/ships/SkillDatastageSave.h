#pragma once
// The owned skills. In test mode every one is unlocked. A section of the root save: {"datastage": [record, ...]}.
#include "game/data/ships/SkillDataSave.h"
#include "game/data/items/ItemDatastageSave.h"

namespace game {

class SkillDatastageSave : public ItemDatastageSave<SkillDataSave> {
public:
    SkillDatastageSave() = default;
    SkillDatastageSave(const ItemsDatastageBase& root, bool testEnable) : testEnable_(testEnable) { BuildFromCatalogue(root); }

    EnumDefine::ItemType itemType() const override { return EnumDefine::ItemType::Skill; }

protected:
    SkillDataSave Make(const ItemBaseData& entry) const override {
        return SkillDataSave(entry.id, entry.rank, entry.amount, entry.level, testEnable_);
    }

private:
    bool testEnable_ = false;  // not saved
};

}  // namespace game
