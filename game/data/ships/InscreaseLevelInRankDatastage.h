#pragma once
// The levels each rank adds, keyed by IDRank.
#include "game/data/saves/DatastageBaseEnum.h"
#include "game/data/ships/IncreaseLevelInRankData.h"

namespace game {

class InscreaseLevelInRankDatastage : public DatastageBaseEnum<IncreaseLevelInRankData, EnumDefine::IDRank> {};

}  // namespace game
