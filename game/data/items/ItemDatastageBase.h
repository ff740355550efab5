#pragma once
// One item catalogue as the configuration root sees it: the records of one item type, in
// authored order, whatever record class the catalogue holds. The typed catalogues are
// ItemDatastage<TRecord> (CurrenciesData, BoostersDataBase, ...).
//
//     const ItemDatastageBase* boosters = root.GetItemDatastage(ItemType::Booster);
//     for (std::size_t i = 0; i < boosters->Count(); ++i) Show(boosters->At(i));
#include "game/data/core/EnumDefine.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace engine {
class JsonCursor;
}

namespace game {

class ItemBaseData;

class ItemDatastageBase {
public:
    virtual ~ItemDatastageBase() = default;

    // Which type the records of this catalogue have.
    EnumDefine::ItemType ItemType() const { return itemType; }

    virtual std::size_t Count() const = 0;
    // The record at a position in authored order; `index` < Count().
    virtual ItemBaseData& At(std::size_t index) = 0;
    virtual const ItemBaseData& At(std::size_t index) const = 0;
    // The first record with that id, or nullptr after "Item {0} Not Exist.".
    virtual ItemBaseData* GetItemData(EnumDefine::IDItem id) = 0;
    virtual const ItemBaseData* GetItemData(EnumDefine::IDItem id) const = 0;

    // Reads the catalogue's authored JSON ({"idSheets", "nameSheet", "datastage", "itemType"});
    // `where` names the asset and position in error lines. False when it is not an object.
    virtual bool FillFromJson(const nlohmann::json& json, std::string_view where) = 0;
    // Reads the same straight from the text of the catalogue's object at the cursor, when that
    // text reads with no fault at all (engine/json/TextFill.h); false at anything else, the
    // catalogue then half read. A catalogue that cannot read text answers false, and the whole
    // asset is read through its document instead.
    virtual bool FillFromText(engine::JsonCursor& text) {
        (void)text;
        return false;
    }
    virtual nlohmann::ordered_json ToJson() const = 0;

    EnumDefine::ItemType itemType = EnumDefine::ItemType::None;

protected:
    ItemDatastageBase() = default;
    explicit ItemDatastageBase(EnumDefine::ItemType type) : itemType(type) {}
    ItemDatastageBase(const ItemDatastageBase&) = default;
    ItemDatastageBase& operator=(const ItemDatastageBase&) = default;
};

}  // namespace game
