/*
 * Describes the lucky-wheel catalogue to the JSON code through one field list, ZxFields, which the
 * readers and the writer share.
 */
#pragma once
// Item catalogue: the lucky-wheel slots in wheel order, and the wait between two video spins.
#include "game/data/items/ItemDatastage.h"
#include "game/data/shop/LuckyWheelDataBase.h"

namespace game {

class LuckyWheelDatastageBase : public ItemDatastage<LuckyWheelDataBase> {
public:
    LuckyWheelDatastageBase() : ItemDatastage(EnumDefine::ItemType::LuckyWheel) {}

    bool FillFromJson(const nlohmann::json& json, std::string_view where) override {
        return engine::FillFromJson(*this, json, where);
    }
    bool FillFromText(engine::JsonCursor& text) override { return engine::TryFillFromJson(*this, text); }
    nlohmann::ordered_json ToJson() const override { return engine::ToJson(*this); }
    float TimeResetLuckyWheelAds() const { return timeResetLuckyWheelAds; }

    float timeResetLuckyWheelAds = 300.0f;

    // Self is deduced, so the same list serves a const catalogue being written and a mutable one
    // being filled.
    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        // This function hides the base one, so without this call the base's fields would not be
        // visited.
        ItemDatastage::ZxFields(self, visit);
        visit("timeResetLuckyWheelAds", self.timeResetLuckyWheelAds);
    }
};

}  // namespace game
