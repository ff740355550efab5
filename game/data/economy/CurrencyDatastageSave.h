#pragma once
// The owned currencies. A section of the root save: {"datastage": [record, ...]}.
#include "game/data/economy/CurrencyDataSave.h"
#include "game/data/items/ItemDatastageSave.h"

namespace game {

class CurrencyDatastageSave : public ItemDatastageSave<CurrencyDataSave> {
public:
    CurrencyDatastageSave() = default;
    CurrencyDatastageSave(const ItemsDatastageBase& root, bool testEnable) : testEnable_(testEnable) { BuildFromCatalogue(root); }

    EnumDefine::ItemType itemType() const override { return EnumDefine::ItemType::Currency; }

protected:
    CurrencyDataSave Make(const ItemBaseData& entry) const override {
        return CurrencyDataSave(entry.id, entry.rank, entry.amount, entry.level, testEnable_);
    }

private:
    bool testEnable_ = false;  // not saved
};

}  // namespace game
