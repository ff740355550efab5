#pragma once
// The campaign section of the root save ("levelData"): one record per level of the level table,
// keyed by level id. A lookup of a level without a record appends a fresh one and answers it.
#include "game/data/saves/DatastageBase.h"
#include "game/data/levels/LevelDataSave.h"
#include "game/data/levels/LevelDatastageBase.h"

namespace game {

class LevelDatastageSave : public DatastageBase<LevelDataSave, int> {
public:
    LevelDatastageSave() = default;
    explicit LevelDatastageSave(const LevelDatastageBase& levels) {
        for (const LevelData& level : levels.datastage) datastage.push_back(LevelDataSave::Fresh(level.id));
    }

    TableEntry<LevelDataSave> GetItemData(const int& id) override {
        if (LevelDataSave* found = FindEntry(datastage, id)) return TableEntry<LevelDataSave>::Stored(*found);
        datastage.push_back(LevelDataSave::Fresh(id));
        return TableEntry<LevelDataSave>::Stored(datastage.back());
    }
};

}  // namespace game
