#pragma once
// The level reward table of the configuration root ("levelsRewardsData"), keyed by level id (the
// numbering of the level table). A missing id logs "Item {0} Not Exist." and answers nullptr.
#include "game/data/saves/GSDatastageBase.h"
#include "game/data/levels/LevelRewardsDataBase.h"

namespace game {

class LevelsRewardsDatastageBase : public GSDatastageBase<LevelRewardsDataBase, int> {};

}  // namespace game
