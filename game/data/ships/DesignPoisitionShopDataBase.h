#pragma once
// One squad of the hangar: its name, starting level (-1 locked), the stars that unlock it for
// free, the squad that must be unlocked before it can be bought, and its gem price.
#include <string>
#include "engine/json/JsonRecord.h"
#include "game/data/economy/PriceData.h"

namespace game {

struct DesignPoisitionShopDataBase {
    int ID() const { return id; }
    int dpsRequire() const { return ariportRequire; }

    int id = 0;
    std::string displayName;
    int level = -1;
    int starRequire = 0;
    int ariportRequire = 0;
    PriceData priceGem{EnumDefine::IDItem::Gem, 0};
};
ZX_RECORD_FIELDS(DesignPoisitionShopDataBase, id, displayName, level, starRequire, ariportRequire, priceGem)

}  // namespace game
