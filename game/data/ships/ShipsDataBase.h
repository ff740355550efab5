/*
 * The three JSON overrides hand the engine's functions *this as a ShipsDataBase, so this type's
 * ZxFields, with its extra flag, applies.
 */
#pragma once
// Item catalogue: the ships and drones. isGSUpgrade is authored and not read.
#include "game/data/items/ItemDatastage.h"
#include "game/data/ships/ShipDataBase.h"

namespace game {

class ShipsDataBase : public ItemDatastage<ShipDataBase> {
public:
    ShipsDataBase() : ItemDatastage(EnumDefine::ItemType::Ship) {}

    bool FillFromJson(const nlohmann::json& json, std::string_view where) override {
        return engine::FillFromJson(*this, json, where);
    }
    bool FillFromText(engine::JsonCursor& text) override { return engine::TryFillFromJson(*this, text); }
    nlohmann::ordered_json ToJson() const override { return engine::ToJson(*this); }

    bool isGSUpgrade = true;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        // Visits the table's inherited fields ahead of the flag; without this call they would drop
        // out of this type's field list.
        ItemDatastage::ZxFields(self, visit);
        visit("isGSUpgrade", self.isGSUpgrade);
    }
};

}  // namespace game
