#pragma once
// The text colour of each rank D to S, keyed by IDRank.
#include "game/data/DatastageBaseEnum.h"
#include "game/data/ColorRankData.h"

namespace game {

class ColorRankDatastage : public DatastageBaseEnum<ColorRankData, EnumDefine::IDRank> {};

}  // namespace game
