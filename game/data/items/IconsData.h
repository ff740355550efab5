#pragma once
// The icons of one item by rank, in rank order; the last entry's rank is the highest rank the
// item can reach.
#include "engine/json/JsonRecord.h"
#include "game/data/items/IconData.h"

#include <vector>

namespace game {

struct IconsData {
    std::vector<IconData> datastage;

    // The first entry of that rank; a fresh empty entry (no icon, not stored) when none matches.
    IconData GetIconData(EnumDefine::IDRank id) const {
        for (const IconData& entry : datastage)
            if (entry.rank == id) return entry;
        return IconData{id, {}};
    }
};
ZX_RECORD_FIELDS(IconsData, datastage)

}  // namespace game
