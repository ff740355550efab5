#pragma once
// The difficulty-mode table, keyed by IDGameMode: {"datastage": [mode, ...]}. The small-tables
// asset holds it as "modesPlay"; its rows are authored in "Data/ModesPlayData". A mode without a
// row logs "Item {0} Not Exist." and answers nullptr.
#include "game/data/saves/DatastageBaseEnum.h"
#include "game/data/levels/ModePlayData.h"

#include <string_view>

namespace game {

class ModesPlayData : public DatastageBaseEnum<ModePlayData, EnumDefine::IDGameMode> {
public:
    static constexpr std::string_view kAssetPath = "Data/ModesPlayData";
};

}  // namespace game
