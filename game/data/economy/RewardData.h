#pragma once
// One reward: an item and an amount, fixed (None: amountMin) or rolled when claimed (Magic:
// amountMin up to amountMax, exclusive). Authored inside many tables (level and mode rewards,
// boss battles, endless ranks and rounds, daily login, missions, battle pass, wheels, shop,
// online rewards) and built at run time for what a battle earns.
//
//     RewardData claim = reward.GenererRewardClaim();      // random pick resolved, amount rolled
//     claim.ClaimReward("VictoriaPanel", true);             // granted to the owned items
//
// A reward is a plain value: lists hold their own copies, so changing a list never changes
// the reward it was made from, nor an authored list.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

#include <functional>
#include <string_view>

namespace game {

class ItemBaseData;
class ItemSaveData;

class RewardData {
public:
    // A uniform integer in [minInclusive, maxExclusive): the injectable random source.
    using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

    RewardData() = default;
    RewardData(EnumDefine::IDItem idItem, int amountMin, EnumDefine::RewardType rewardType = EnumDefine::RewardType::None,
               int amountMax = 0)
        : rewardType(rewardType), idItem(idItem), amountMin(amountMin), amountMax(amountMax) {}

    // None, Coin, 0, 0 (a new value on each call).
    static RewardData Default() { return RewardData(); }

    EnumDefine::RewardType RewardType() const { return rewardType; }
    EnumDefine::IDItem IDItem() const { return idItem; }
    int AmountMin() const { return amountMin; }
    int AmountMax() const { return amountMax; }

    // The item's catalogue record / owned record from the data hub; nullptr when there is none.
    const ItemBaseData* GetDataBase() const;
    ItemSaveData* GetDataSave() const;

    // The claim version: a random pick resolved to a concrete item, a Magic amount rolled in
    // [amountMin, amountMax) (equal bounds give amountMin); type None, amountMax 0.
    RewardData GenererRewardClaim(const RandomRange& random) const;
    RewardData GenererRewardClaim() const;  // on the game's random source

    // Grants amountMin of the item as it is (no roll): the fly-icon effect, then the owned
    // item's AddAmount. An item without an owned record is skipped.
    void ClaimReward(std::string_view location, bool isGamePlay) const;

    bool Compare(const RewardData& data) const { return idItem == data.idItem && rewardType == data.rewardType; }
    // The same item and amountMin, type None, amountMax 0.
    RewardData Copy() const { return RewardData(idItem, amountMin); }

    int AddAmountMin(int value) { return amountMin += value; }
    int AddAmountMax(int value) { return amountMax += value; }
    void AddAmount(int value) { amountMin += value; }
    void SetAmount(int value) { amountMin = value; }
    void MutiAmount(int value) {
        amountMin *= value;
        amountMax *= value;
    }

    EnumDefine::RewardType rewardType = EnumDefine::RewardType::None;
    EnumDefine::IDItem idItem = EnumDefine::IDItem::Coin;
    int amountMin = 0;
    int amountMax = 0;
};
ZX_RECORD_FIELDS(RewardData, rewardType, idItem, amountMin, amountMax)

}  // namespace game
