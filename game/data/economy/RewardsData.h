#pragma once
// A reward list: {"datastage": [reward, ...]}.
//
//     RewardsData claim = level.rewards.GenererRewardsClaim();   // rolled and merged by item
//     claim.ClaimRewards("VictoriaPanel", true);                  // granted in list order
//
//     RewardsData doubled = authored.Copy();                      // multiply copies, never the
//     doubled.MutiRewards(2);                                     // authored lists
//
// Add merges a reward into the first entry of the same item (adding amountMin), else appends a
// copy of it. Every operation that answers a list answers a new one.
#include "engine/json/JsonRecord.h"
#include "game/data/economy/RewardData.h"

#include <string_view>
#include <utility>
#include <vector>

namespace game {

class RewardsData {
public:
    RewardsData() = default;
    explicit RewardsData(std::vector<RewardData> list) : datastage(std::move(list)) {}

    const std::vector<RewardData>& Datastage() const { return datastage; }
    const std::vector<RewardData>& GetRewardDatastage() const { return datastage; }

    // Merges one reward (see the class comment); returns this list.
    RewardsData& Add(const RewardData& item);
    // Merges every entry of another list in its order.
    RewardsData& Add(const RewardsData& items);

    // A new list of the Copy of every entry, in order, unmerged.
    RewardsData Copy() const;
    // The claim version: every entry's claim version merged into a new list by item.
    RewardsData GenererRewardsClaim(const RewardData::RandomRange& random) const;
    RewardsData GenererRewardsClaim() const;
    // Grants every entry in list order (no roll, no merge): callers pass a claim version.
    void ClaimRewards(std::string_view location, bool isGamePlay) const;
    // Multiplies both bounds of every entry, in place.
    void MutiRewards(int muti);

    // amountMin of the first entry, 0 for an empty list.
    int AmountFirstItem() const { return datastage.empty() ? 0 : datastage.front().amountMin; }
    // The first entry, or the default reward (None, Coin, 0, 0) for an empty list.
    RewardData RewardFirstItem() const { return datastage.empty() ? RewardData::Default() : datastage.front(); }

    std::vector<RewardData> datastage;
};
ZX_RECORD_FIELDS(RewardsData, datastage)

}  // namespace game
