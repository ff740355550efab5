#pragma once
// One day of the daily login (DailyLogin_1 ..): the day's rewards.
#include "game/data/items/ItemBaseData.h"
#include "game/data/economy/RewardsData.h"

namespace game {

class DailyLoginData : public ItemBaseData {
public:
    using ItemBaseData::ItemBaseData;
    const RewardsData& Rewards() const { return rewards; }

    RewardsData rewards;
};
ZX_RECORD_FIELDS(DailyLoginData, id, type, rank, level, amount, displayName, displayDescription, iconsData, rewards)

}  // namespace game
