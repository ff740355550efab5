/*
 * Describes the single-spin catalogue to the JSON code: the readers and the writer share the field
 * list in ZxFields, so a new setting has to be added there to be loaded and saved.
 */
#pragma once
// Item catalogue: the single-spin slots, the videos per period and the wait after the period's
// last video (seconds).
#include "game/data/items/ItemDatastage.h"
#include "game/data/shop/SpinSingleDataBase.h"

namespace game {

class SpinSingleDatastageBase : public ItemDatastage<SpinSingleDataBase> {
public:
    SpinSingleDatastageBase() : ItemDatastage(EnumDefine::ItemType::SpinSingle) {}

    bool FillFromJson(const nlohmann::json& json, std::string_view where) override {
        return engine::FillFromJson(*this, json, where);
    }
    bool FillFromText(engine::JsonCursor& text) override { return engine::TryFillFromJson(*this, text); }
    nlohmann::ordered_json ToJson() const override { return engine::ToJson(*this); }
    int RemainTime() const { return remainTime; }
    float TimeReset() const { return timeReset; }

    int remainTime = 10;
    float timeReset = 0.0f;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        // Visits the base catalogue's fields before the two wheel settings; this function hides
        // the base one, so they would be left out without the call.
        ItemDatastage::ZxFields(self, visit);
        visit("remainTime", self.remainTime);
        visit("timeReset", self.timeReset);
    }
};

}  // namespace game
