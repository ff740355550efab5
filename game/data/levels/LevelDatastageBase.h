#pragma once
// The level table of the configuration root ("levelData"): the tutorial level (id 0) and the
// campaign levels (id = level index + 1), looked up by id. A missing id logs
// "Item {0} Not Exist." and answers nullptr.
#include "game/data/saves/GSDatastageBase.h"
#include "game/data/levels/LevelData.h"

namespace game {

class LevelDatastageBase : public GSDatastageBase<LevelData, int> {
public:
    static constexpr int kTutorialLevelId = 0;

    // The level a campaign index selects (-1: the tutorial level).
    const LevelData* GetLevelByIndex(int levelIndex) const { return GetItemData(levelIndex + 1); }
};

}  // namespace game
