#pragma once
// ItemViewDefine: the base of every cell that shows one item (a ship in the hangar, a booster
// before a battle, a chest, a shop entry, a reward, a skill in the battle overlay): the widget
// setters of ItemViewWidgets over one configuration record (TBase) and one saved record (TSave,
// may be absent). The records belong to the data hub's tables and live for the whole run.
//
//     class BoosterCell : public ItemViewDefine<BoosterDataBase, BoosterDataSave> {
//         void UpdateView() override { SetIcon(DataBase()->IconDefault()).SetAmount("3"); }
//         void ButtonSelect() override { ... }
//     };
//     cell->Initialize(&booster, saved);     // stores both records, then UpdateView
//
// Pages refresh a cell by calling Initialize again or UpdateView.
#include "game/data/views/ItemViewWidgets.h"

namespace game {

template <class TBase, class TSave>
class ItemViewDefine : public ItemViewWidgets {
public:
    using BaseRecord = TBase;
    using SaveRecord = TSave;

    const TBase* DataBase() const { return dataBase_; }
    TSave* DataSave() const { return dataSave_; }

    // Stores both records and calls UpdateView; returns the view.
    virtual ItemViewDefine& Initialize(const TBase* baseData, TSave* softData) {
        dataBase_ = baseData;
        dataSave_ = softData;
        UpdateView();
        return *this;
    }
    // The owner removes the cell from its list; nothing in the base.
    virtual ItemViewDefine& OnRemove() { return *this; }
    virtual void UpdateView() = 0;

protected:
    void SetRecords(const TBase* baseData, TSave* softData) {
        dataBase_ = baseData;
        dataSave_ = softData;
    }

private:
    const TBase* dataBase_ = nullptr;
    TSave* dataSave_ = nullptr;
};

}  // namespace game
