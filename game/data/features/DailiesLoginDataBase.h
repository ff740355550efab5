#pragma once
// Item catalogue: the daily-login days in order (day i is entry i). `Rookies` and
// `AfterRookies` are authored day lists that the game does not read.
#include "game/data/items/ItemDatastage.h"
#include "game/data/features/DailyLoginData.h"

namespace game {

class DailiesLoginDataBase : public ItemDatastage<DailyLoginData> {
public:
    DailiesLoginDataBase() : ItemDatastage(EnumDefine::ItemType::DailyLogin) {}

    bool FillFromJson(const nlohmann::json& json, std::string_view where) override {
        return engine::FillFromJson(*this, json, where);
    }
    bool FillFromText(engine::JsonCursor& text) override { return engine::TryFillFromJson(*this, text); }
    nlohmann::ordered_json ToJson() const override { return engine::ToJson(*this); }

    std::vector<DailyLoginData> Rookies;
    std::vector<DailyLoginData> AfterRookies;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        ItemDatastage::ZxFields(self, visit);
        visit("Rookies", self.Rookies);
        visit("AfterRookies", self.AfterRookies);
    }
};

}  // namespace game
