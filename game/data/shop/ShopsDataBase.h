#pragma once
// Item catalogue: the shop entries, and the sale-pack queues (`weekQueues`), each a run of packs
// over `queueDay` days. Queues and packs are numbered from 1. The entries of the sale sections
// carry the pack fields too; they are kept as sale packs beside the plain entries.
#include "game/data/items/ItemDatastage.h"
#include "game/data/shop/ShopDataBase.h"
#include "game/data/shop/ShopQueue.h"

namespace game {

class ShopsDataBase : public ItemDatastage<ShopDataBase> {
public:
    ShopsDataBase() : ItemDatastage(EnumDefine::ItemType::Shop) {}

    // Also reads the sale-pack fields of the entries that carry them (see SalePack).
    bool FillFromJson(const nlohmann::json& json, std::string_view where) override;
    bool FillFromText(engine::JsonCursor& text) override;
    nlohmann::ordered_json ToJson() const override { return engine::ToJson(*this); }
    int QueueLength() const { return static_cast<int>(weekQueues.size()); }
    // The queue numbered `queue` (from 1), or nullptr.
    const ShopQueue* GetShopQueue(int queue) const {
        return queue < 1 || queue > QueueLength() ? nullptr : &weekQueues[static_cast<std::size_t>(queue - 1)];
    }

    // The entry as a sale pack (with its sale time and reward split), or nullptr for an entry
    // authored without a "saleTime".
    const LocalShopDataBase* SalePack(EnumDefine::IDItem id) const;

    std::vector<ShopQueue> weekQueues;
    std::vector<LocalShopDataBase> salePacks;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        ItemDatastage::ZxFields(self, visit);
        visit("weekQueues", self.weekQueues);
    }
};

}  // namespace game
