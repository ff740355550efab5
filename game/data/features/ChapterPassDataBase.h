#pragma once
// One battle-pass chapter: its page background and title colour, the price of its premium
// track, and its tiers. `unlock` is authored and not read.
#include <string>
#include "engine/json/JsonRecord.h"
#include "engine/json/MathFields.h"
#include "game/data/features/PassDatastageBase.h"
#include "game/data/economy/PriceData.h"

namespace game {

struct ChapterPassDataBase {
    int ID() const { return id; }

    int id = 0;
    int unlock = -1;
    std::string displayName;
    std::string sprBackground;
    engine::Color colorBattlePass;
    PriceData priceData;
    PassDatastageBase passDatastage;
};
ZX_RECORD_FIELDS(ChapterPassDataBase, id, unlock, displayName, sprBackground, colorBattlePass, priceData, passDatastage)

}  // namespace game
