#pragma once
// One battle-pass tier: the star total that opens it, its free and its premium reward.
#include "engine/json/JsonRecord.h"
#include "game/data/economy/RewardsData.h"

namespace game {

struct PassDataBase {
    int ID() const { return id; }
    int Require() const { return require; }
    bool CanClaim(int stars) const { return stars >= require; }
    bool CanClaimFree(int stars, bool claimed) const { return CanClaim(stars) && !claimed; }
    bool CanClaimBattle(int stars, bool bought, bool claimed) const { return CanClaim(stars) && bought && !claimed; }

    int id = 0;
    int require = 0;
    RewardsData rewardsFree;
    RewardsData rewardsBattle;
};
ZX_RECORD_FIELDS(PassDataBase, id, require, rewardsFree, rewardsBattle)

}  // namespace game
