#pragma once
// The shop entries' rewarded-video uses (5 in a fresh save) and refill times. A section of the root save: {"datastage": [record, ...]}.
#include "game/data/shop/ShopDataSave.h"
#include "game/data/items/ItemDatastageSave.h"

namespace game {

class ShopDatastageSave : public ItemDatastageSave<ShopDataSave> {
public:
    static constexpr int kFreshRemainTime = 5;

    ShopDatastageSave() = default;
    explicit ShopDatastageSave(const ItemsDatastageBase& root) { BuildFromCatalogue(root); }

    EnumDefine::ItemType itemType() const override { return EnumDefine::ItemType::Shop; }

protected:
    ShopDataSave Make(const ItemBaseData& entry) const override {
        return ShopDataSave(entry.id, entry.rank, entry.amount, entry.level, kFreshRemainTime);
    }
};

}  // namespace game
