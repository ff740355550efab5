#pragma once
// The text colour of each rank D to S, keyed by IDRank.
#include "game/data/saves/DatastageBaseEnum.h"
#include "game/data/items/ColorRankData.h"

namespace game {

class ColorRankDatastage : public DatastageBaseEnum<ColorRankData, EnumDefine::IDRank> {};

}  // namespace game
