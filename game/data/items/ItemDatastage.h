#pragma once
// A typed item catalogue: an authored keyed list of TRecord (an ItemBaseData kind) for one item
// type. Concrete catalogues name their record class and type:
//
//     class CurrenciesData : public ItemDatastage<CurrencyData> {
//     public:
//         CurrenciesData() : ItemDatastage(EnumDefine::ItemType::Currency) {}
//     };
//
// A catalogue that adds authored fields declares its own ZxFields (ItemDatastage::ZxFields
// first) and overrides FillFromJson, FillFromText and ToJson to read and write itself as its own
// class.
#include "engine/json/JsonRecord.h"
#include "engine/json/TextFill.h"
#include "game/data/saves/GSDatastageBaseEnum.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemDatastageBase.h"

#include <concepts>
#include <cstddef>

namespace game {

template <class TRecord>
    requires std::derived_from<TRecord, ItemBaseData>
class ItemDatastage : public ItemDatastageBase, public GSDatastageBaseEnum<TRecord, EnumDefine::IDItem> {
    using Table = GSDatastageBaseEnum<TRecord, EnumDefine::IDItem>;

public:
    using Record = TRecord;

    explicit ItemDatastage(EnumDefine::ItemType type) : ItemDatastageBase(type) {}

    std::size_t Count() const override { return this->datastage.size(); }
    TRecord& At(std::size_t index) override { return this->datastage[index]; }
    const TRecord& At(std::size_t index) const override { return this->datastage[index]; }
    TRecord* GetItemData(EnumDefine::IDItem id) override { return Table::GetItemData(id); }
    const TRecord* GetItemData(EnumDefine::IDItem id) const override { return Table::GetItemData(id); }

    bool FillFromJson(const nlohmann::json& json, std::string_view where) override {
        return engine::FillFromJson(*this, json, where);
    }
    bool FillFromText(engine::JsonCursor& text) override { return engine::TryFillFromJson(*this, text); }
    nlohmann::ordered_json ToJson() const override { return engine::ToJson(*this); }

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        Table::ZxFields(self, visit);
        visit("itemType", self.itemType);
    }
};

}  // namespace game
