/*
 * Looks a reward up in the data hub, settles it into a claim version and grants it. Settling only
 * reads the catalogue and returns a new reward; granting is the step that changes owned amounts,
 * and it uses idItem and amountMin as they stand. A random or Magic reward therefore has to be
 * settled first.
 */
#include "game/data/economy/RewardData.h"

#include "game/data/core/ICollectedItems.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/economy/RandomItemDataBase.h"
#include "game/framework/helpers/GameHelper.h"

#include <random>

namespace game {

const ItemBaseData* RewardData::GetDataBase() const {
    ManagerData* hub = ManagerData::Instance();
    return hub == nullptr ? nullptr : hub->dataBase.GetItemData(idItem);
}

ItemSaveData* RewardData::GetDataSave() const {
    ManagerData* hub = ManagerData::Instance();
    return hub == nullptr || hub->dataSave == nullptr ? nullptr : hub->dataSave->GetItemData(idItem);
}

RewardData RewardData::GenererRewardClaim(const RandomRange& random) const {
    EnumDefine::IDItem id = idItem;
    int amount = amountMin;
    ManagerData* hub = ManagerData::Instance();
    // A found entry implies the hub exists, so hub is used below without its own check.
    if (const ItemBaseData* entry = GetDataBase(); entry != nullptr && entry->type == EnumDefine::ItemType::RandomItem) {
        if (const auto* pick = dynamic_cast<const RandomItemDataBase*>(entry))
            id = pick->GenererIDitem(hub->dataBase, random);
    }
    // With bounds 5 and 8 the result is 5, 6 or 7. Equal or reversed bounds keep amountMin and
    // never reach the random source.
    if (rewardType == EnumDefine::RewardType::Magic && amountMax > amountMin) amount = random(amountMin, amountMax);
    return RewardData(id, amount);
}

RewardData RewardData::GenererRewardClaim() const {
    return GenererRewardClaim([](int lo, int hi) {
        // The distribution includes both ends, hence hi - 1; lo must be below hi, which the
        // caller's bounds check ensures.
        return std::uniform_int_distribution<int>(lo, hi - 1)(GameHelper::Random());
    });
}

void RewardData::ClaimReward(std::string_view location, bool isGamePlay) const {
    if (ICollectedItems* effect = ICollectedItems::Find()) effect->AddCollect(*this, 0.0f, 0.0f);
    ManagerData* hub = ManagerData::Instance();
    if (hub == nullptr || hub->dataSave == nullptr) return;
    hub->dataSave->AddItemSoftData(idItem, amountMin, location, isGamePlay);
}

}  // namespace game
