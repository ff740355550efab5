/*
 * Fills a reward cell from the configuration record alone, without the inset and owned rank of the
 * base version.
 */
#include "game/data/views/RewardItemOne.h"

#include "game/data/economy/RewardData.h"
#include "game/framework/helpers/GameHelper.h"

namespace game {

void RewardItemOne::UpdateView(const RewardData& rewardData) {
    const ItemBaseData* item = RewardRecord(rewardData);
    if (item == nullptr) return;
    // Passes the current save record back in, so only the configuration record changes.
    SetRecords(item, DataSave());
    SetIcon(item->IconDefault());
    SetActiveDebris(GameHelper::IsDebris(item->Type()));
    SetRank(item->Rank());
    SetAmount(AmountText(rewardData));
}

}  // namespace game
