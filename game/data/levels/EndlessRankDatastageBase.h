#pragma once
// The endless ranks of the configuration root ("endlessRankDatastage"), in order.
#include "game/data/saves/GSDatastageBaseEnum.h"
#include "game/data/levels/EndlessRankDataBase.h"

namespace game {

class EndlessRankDatastageBase : public GSDatastageBaseEnum<EndlessRankDataBase, EnumDefine::IDRankEndless> {
public:
    // The rank after curRank in table order; the last rank gives itself; a rank not in the table
    // gives the first (Rookie for an empty table).
    EnumDefine::IDRankEndless IDRankNext(EnumDefine::IDRankEndless curRank) const {
        for (std::size_t i = 0; i < datastage.size(); ++i)
            if (datastage[i].id == curRank) return datastage[i + 1 < datastage.size() ? i + 1 : i].id;
        return datastage.empty() ? EnumDefine::IDRankEndless{} : datastage.front().id;
    }
};

}  // namespace game
