#pragma once
// One sale-pack queue: its packs in order and its length in days. Packs are numbered from 1.
#include "engine/json/JsonRecord.h"
#include "game/data/shop/LocalShopDataBase.h"

#include <vector>

namespace game {

struct ShopQueue {
    int QueueLength() const { return static_cast<int>(queues.size()); }
    int QueueDay() const { return queueDay; }
    // The pack numbered `pack` (from 1), or nullptr.
    const LocalShopDataBase* GetShopData(int pack) const {
        return pack < 1 || pack > QueueLength() ? nullptr : &queues[static_cast<std::size_t>(pack - 1)];
    }

    std::vector<LocalShopDataBase> queues;
    int queueDay = 0;
};
ZX_RECORD_FIELDS(ShopQueue, queues, queueDay)

}  // namespace game
