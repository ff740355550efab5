#pragma once
// The base of the item records that upgrade and evolve (ShipDataBase, SkillDataBase): an item
// record that answers the hangar's questions (IUpgradeEvovle).
#include "game/data/core/IUpgradeEvovle.h"
#include "game/data/items/ItemBaseData.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace game {

class UpgradeEvovleDataBase : public ItemBaseData, public IUpgradeEvovle {
public:
    using ItemBaseData::ItemBaseData;

protected:
    // The cap of a rank: the sum of increaseLevel over every evolve row (in list order, every
    // row counted) whose rank is at most `rank`, clamped to the number of level rows.
    template <class TEvolve>
    static int CapOfRank(const std::vector<TEvolve>& evolves, EnumDefine::IDRank rank, std::size_t levelRows) {
        long long sum = 0;
        for (const TEvolve& row : evolves)
            if (static_cast<int>(row.rank) <= static_cast<int>(rank)) sum += row.increaseLevel;
        sum = std::clamp<long long>(sum, 0, static_cast<long long>(levelRows));
        return static_cast<int>(sum);
    }
    // The first evolve row of exactly that rank, or nullptr.
    template <class TEvolve>
    static const TEvolve* EvolveOfRank(const std::vector<TEvolve>& evolves, EnumDefine::IDRank rank) {
        for (const TEvolve& row : evolves)
            if (row.rank == rank) return &row;
        return nullptr;
    }
};

}  // namespace game
