#pragma once
// The small-tables asset "Data/SmallsData": the difficulty modes, the colour and border of each
// rank, the tutorial talk texts, the levels each rank adds, the daily victory double-reward
// videos and the shared button sprites. Loaded once by the data hub.
#include "engine/json/JsonRecord.h"
#include "game/data/items/BorderRankDatastage.h"
#include "game/data/items/ColorRankDatastage.h"
#include "game/data/ships/InscreaseLevelInRankDatastage.h"
#include "game/data/levels/ModesPlayData.h"
#include "game/data/features/TutorialDatastage.h"

#include <string>
#include <string_view>

namespace game {

struct SmallsData {
    static constexpr std::string_view kAssetPath = "Data/SmallsData";

    int TotalRewardVideoVictoria() const { return totalRewardVideoVictoria; }
    // The levels the ranks up to `id` add / the ranks below `id` add.
    int TotalLevelInRank(EnumDefine::IDRank id) const {
        int sum = 0;
        for (const IncreaseLevelInRankData& row : inscreaseLevelInRank.datastage)
            if (static_cast<int>(row.id) <= static_cast<int>(id)) sum += row.inscrease;
        return sum;
    }
    int StartLevelInRank(EnumDefine::IDRank id) const {
        int sum = 0;
        for (const IncreaseLevelInRankData& row : inscreaseLevelInRank.datastage)
            if (static_cast<int>(row.id) < static_cast<int>(id)) sum += row.inscrease;
        return sum;
    }

    ModesPlayData modesPlay;
    ColorRankDatastage colorRank;
    BorderRankDatastage borderRank;
    TutorialDatastage tutorial;
    InscreaseLevelInRankDatastage inscreaseLevelInRank;
    int totalRewardVideoVictoria = 10;
    std::string sprButtonRed;
    std::string sprButtonGreen;
    std::string sprButtonYellow;
    std::string sprButtonBlue;
    std::string sprButtonNocor;
};
ZX_RECORD_FIELDS(SmallsData, modesPlay, colorRank, borderRank, tutorial, inscreaseLevelInRank, totalRewardVideoVictoria,
                 sprButtonRed, sprButtonGreen, sprButtonYellow, sprButtonBlue, sprButtonNocor)

}  // namespace game
