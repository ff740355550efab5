#pragma once
// The base of the item records that upgrade and evolve (ShipDataBase, SkillDataBase): an item
// record that answers the hangar's questions (IUpgradeEvovle). EvolvingDataBase answers the
// evolve questions the same way for every such record, from the record's own evolve rows.
#include "game/data/core/IUpgradeEvovle.h"
#include "game/data/items/ItemBaseData.h"

#include <algorithm>
#include <cstddef>
#include <optional>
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

// The evolve answers of a record whose evolve rows are Self::EvolveRows() and whose level rows
// number Self::LevelRowCount(): the cap of a rank and the prices of the step into it.
template <class Self, class TEvolve>
class EvolvingDataBase : public UpgradeEvovleDataBase {
public:
    using UpgradeEvovleDataBase::UpgradeEvovleDataBase;

    int MaxLevelInRank(EnumDefine::IDRank rank) const override {
        return CapOfRank(self().EvolveRows(), rank, self().LevelRowCount());
    }
    std::optional<PriceData> GetGemPriceEvolve(EnumDefine::IDRank rank) const override {
        if (const TEvolve* row = EvolveRow(rank)) return row->gemPrice;
        return std::nullopt;
    }
    std::optional<PriceData> GetDebrisPriceEvolve(EnumDefine::IDRank rank) const override {
        if (const TEvolve* row = EvolveRow(rank)) return row->debrisPrice;
        return std::nullopt;
    }

protected:
    // The evolve row of exactly that rank, or nullptr.
    const TEvolve* EvolveRow(EnumDefine::IDRank rank) const { return EvolveOfRank(self().EvolveRows(), rank); }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace game
