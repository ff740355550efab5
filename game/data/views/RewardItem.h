#pragma once
// RewardItem: the cell that shows one reward (RewardData): the item's icon and rank, the debris
// marker, and the amount in the short form ("999", "1K"; "5-10" for a reward rolled when it is
// claimed). The rank is the owned rank when the player owns a record of the item, else the
// item's configured rank (random picks, for example).
//
//     cell->UpdateView(reward);        // sets DataBase/DataSave from the reward, then fills
//
// A reward whose item has no configuration record logs one line and leaves the cell as it is.
#include "engine/core/Ref.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/views/ItemViewDefine.h"

#include <string>

namespace engine {
class RectTransform;
}

namespace game {

class RewardData;

class RewardItem : public ItemViewDefine<ItemBaseData, ItemSaveData> {
public:
    static constexpr engine::Vec2 kIconInset{20.0f, 20.0f};

    // Takes the cell's own rectangle, then the base Initialize.
    ItemViewDefine& Initialize(const ItemBaseData* baseData, ItemSaveData* softData) override;
    void UpdateView() override {}
    void ButtonSelect() override {}
    virtual void UpdateView(const RewardData& rewardData);

    engine::RectTransform* myRect() const;

    // "{amountMin}" for a fixed reward, "{amountMin}-{amountMax}" for a rolled one, each in the
    // short form.
    static std::string AmountText(const RewardData& rewardData);

protected:
    // The reward's configuration record (nullptr after one error line naming the item).
    const ItemBaseData* RewardRecord(const RewardData& rewardData) const;

private:
    engine::Ref<engine::RectTransform> myRect_;
};

}  // namespace game
