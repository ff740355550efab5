/*
 * Builds, merges, scales and grants reward lists. Claim versions are built entry by entry into a
 * new list, whereas MutiRewards changes the list it is called on.
 */
#include "game/data/economy/RewardsData.h"

namespace game {

RewardsData& RewardsData::Add(const RewardData& item) {
    for (RewardData& entry : datastage) {
        if (entry.idItem == item.idItem) {
            // Only amountMin is summed; the existing entry keeps its type and amountMax.
            entry.amountMin += item.amountMin;
            return *this;
        }
    }
    datastage.push_back(item);
    return *this;
}

RewardsData& RewardsData::Add(const RewardsData& items) {
    for (const RewardData& item : items.datastage) Add(item);
    return *this;
}

RewardsData RewardsData::Copy() const {
    RewardsData copy;
    copy.datastage.reserve(datastage.size());
    for (const RewardData& entry : datastage) copy.datastage.push_back(entry.Copy());
    return copy;
}

RewardsData RewardsData::GenererRewardsClaim(const RewardData::RandomRange& random) const {
    RewardsData claim;
    // Merging follows the roll because a random pick has its real item only then: a pick resolved
    // to 5 Coin joins an earlier 10 Coin as one entry of 15.
    for (const RewardData& entry : datastage) claim.Add(entry.GenererRewardClaim(random));
    return claim;
}

RewardsData RewardsData::GenererRewardsClaim() const {
    RewardsData claim;
    for (const RewardData& entry : datastage) claim.Add(entry.GenererRewardClaim());
    return claim;
}

void RewardsData::ClaimRewards(std::string_view location, bool isGamePlay) const {
    for (const RewardData& entry : datastage) entry.ClaimReward(location, isGamePlay);
}

void RewardsData::MutiRewards(int muti) {
    for (RewardData& entry : datastage) entry.MutiAmount(muti);
}

}  // namespace game
