#pragma once
// The stats of one level row, keyed by IDStats. The level tables hold all four stats.
#include "game/data/saves/DatastageBaseEnum.h"
#include "game/data/ships/StatsDefine.h"

namespace game {

class StatsesDefine : public DatastageBaseEnum<StatsDefine, EnumDefine::IDStats> {
public:
    // The value of the first entry with that stat; 0 (after the table's miss line) without one.
    float GetValue(EnumDefine::IDStats id) const {
        const StatsDefine* entry = GetItemData(id);
        return entry != nullptr ? entry->value : 0.0f;
    }
};

}  // namespace game
