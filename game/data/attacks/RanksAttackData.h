#pragma once
// The attack table of one ship or drone ("Data/RanksAttack/Ship_01"): by rank, by attack level,
// the patterns that fire. The battle entity fires
//     table.GetAttackRank(rank).GetLevelAttack(level).attacks
// A ship needs levels 0 to rank + 5 and the super level 10 at every rank; a drone fires at level 0.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/attacks/RankAttackData.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct RanksAttackData {
    static constexpr std::string_view kFolder = "Data/RanksAttack/";
    static constexpr int kSuperLevel = 10;

    // "Data/RanksAttack/Ship_01" for a ship or drone item.
    static std::string AssetPath(EnumDefine::IDItem item) { return std::string(kFolder) + EnumNames::Text(item); }

    // The first row of that rank. Without one, logs "Rank Không tồn tại" and answers an empty row
    // (timeSuper 5, no levels).
    const RankAttackData& GetAttackRank(EnumDefine::IDRank rank) const;

    std::string idSheets;
    std::string nameSheet;
    EnumDefine::ShipType shipType = EnumDefine::ShipType::Ship;
    std::vector<RankAttackData> ranks;
};
ZX_RECORD_FIELDS(RanksAttackData, idSheets, nameSheet, shipType, ranks)

}  // namespace game
