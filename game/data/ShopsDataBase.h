#pragma once
// Item catalogue: the shop entries, and the sale-pack queues (`weekQueues`), each a run of packs
// over `queueDay` days. Queues and packs are numbered from 1.
#include "game/data/ItemDatastage.h"
#include "game/data/ShopDataBase.h"
#include "game/data/ShopQueue.h"

namespace game {

class ShopsDataBase : public ItemDatastage<ShopDataBase> {
public:
    ShopsDataBase() : ItemDatastage(EnumDefine::ItemType::Shop) {}

    bool FillFromJson(const nlohmann::json& json, std::string_view where) override {
        return engine::FillFromJson(*this, json, where);
    }
    nlohmann::ordered_json ToJson() const override { return engine::ToJson(*this); }
    int QueueLength() const { return static_cast<int>(weekQueues.size()); }
    // The queue numbered `queue` (from 1), or nullptr.
    const ShopQueue* GetShopQueue(int queue) const {
        return queue < 1 || queue > QueueLength() ? nullptr : &weekQueues[static_cast<std::size_t>(queue - 1)];
    }

    std::vector<ShopQueue> weekQueues;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        ItemDatastage::ZxFields(self, visit);
        visit("weekQueues", self.weekQueues);
    }
};

}  // namespace game
