/*
 * Turns a reward into a filled item cell. UpdateView with a reward finds the configuration and
 * owned records, stores them in the base, and then drives the inherited widget setters.
 * RewardRecord and AmountText are shared with derived cells that fill themselves differently.
 */
#include "game/data/views/RewardItem.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/economy/RewardData.h"
#include "game/framework/helpers/GameHelper.h"

namespace game {

ItemViewDefine<ItemBaseData, ItemSaveData>& RewardItem::Initialize(const ItemBaseData* baseData,
                                                                   ItemSaveData* softData) {
    // The cast gives null when the object has a plain transform, so myRect can be null.
    myRect_ = dynamic_cast<engine::RectTransform*>(&transform());
    // The base calls the UpdateView without arguments, which is empty here: the records are
    // stored, but nothing is drawn until a reward is passed.
    return ItemViewDefine::Initialize(baseData, softData);
}

engine::RectTransform* RewardItem::myRect() const { return myRect_.Get(); }

std::string RewardItem::AmountText(const RewardData& rewardData) {
    const std::string low = GameHelper::ToAmount(rewardData.AmountMin(), true);
    // Only Magic rewards show a range; for other types the maximum is not read.
    if (rewardData.RewardType() == EnumDefine::RewardType::Magic)
        return low + "-" + GameHelper::ToAmount(rewardData.AmountMax(), true);
    return low;
}

const ItemBaseData* RewardItem::RewardRecord(const RewardData& rewardData) const {
    const ItemBaseData* item = rewardData.GetDataBase();
    if (item == nullptr)
        engine::Log::Error("[RewardItem] {}: reward item {} has no configuration record", gameObject().name(),
                           EnumNames::Text(rewardData.IDItem()));
    return item;
}

void RewardItem::UpdateView(const RewardData& rewardData) {
    const ItemBaseData* item = RewardRecord(rewardData);
    // Leaves before SetRecords, so the cell's earlier records and widgets still match each other.
    if (item == nullptr) return;
    ItemSaveData* owned = rewardData.GetDataSave();
    SetRecords(item, owned);
    SetRectImage(item->Type(), kIconInset);
    SetActiveDebris(GameHelper::IsDebris(item->Type()));
    // One rank feeds both the border and the icon, so they agree: an item configured as D but
    // owned at S shows S in both.
    const EnumDefine::IDRank rank = owned != nullptr ? owned->Rank() : item->Rank();
    SetRank(rank);
    SetIcon(item->IconRank(rank));
    SetAmount(AmountText(rewardData));
}

}  // namespace game
