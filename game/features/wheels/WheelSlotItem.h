#pragma once
// One slot picture of a prize wheel: the icon of the item of the slot's first reward and that
// reward's amount in short form. Tapping a slot does nothing.
//
// Template fields: those of the item cells (imgIcon, txtAmount, ...).
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/shop/LuckyWheelDataBase.h"
#include "game/data/shop/SpinSingleDataBase.h"
#include "game/data/views/ItemViewDefine.h"

namespace game {

// The icon and amount of a wheel slot's first reward (nothing for a slot without rewards).
void ShowWheelSlot(ItemViewWidgets& view, const RewardsData& rewards);

template <class TBase>
class WheelSlotItem : public ItemViewDefine<TBase, ItemSaveData> {
public:
    void UpdateView() override {
        if (const TBase* slot = this->DataBase()) ShowWheelSlot(*this, slot->GetRewardsData());
    }
    void ButtonSelect() override {}

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        ItemViewWidgets::ZxVisitComponentFields(visit);
    }
};

class LuckyWheelItem : public WheelSlotItem<LuckyWheelDataBase> {};
class SpinSingleItem : public WheelSlotItem<SpinSingleDataBase> {};

}  // namespace game
