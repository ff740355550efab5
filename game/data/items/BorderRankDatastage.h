#pragma once
// The border sprite of each rank D to S, keyed by IDRank.
#include "game/data/saves/DatastageBaseEnum.h"
#include "game/data/items/BorderRankData.h"

namespace game {

class BorderRankDatastage : public DatastageBaseEnum<BorderRankData, EnumDefine::IDRank> {};

}  // namespace game
