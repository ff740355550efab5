/*
 * Reads the game's configuration asset into typed tables and item catalogues, then answers lookups
 * by item id or item type. Load tries FillFromText first, a strict pass straight over the text,
 * and falls back to FillFromJson, which logs faults and keeps what it can. Both ask the registry
 * for a catalogue of the right class before filling it. LoadData must run after either one,
 * because lookups by id go through the dictItem index it builds, while lookups by type walk the
 * catalogue list itself.
 */
#include "game/data/items/ItemsDatastageBase.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/json/TextFill.h"
#include "engine/log/Log.h"
#include "game/data/items/ItemBaseData.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace game {

using IDItem = EnumDefine::IDItem;
using ItemType = EnumDefine::ItemType;

ItemsDatastageBase ItemsDatastageBase::Load(engine::AssetDatabase& assets, const ItemCatalogueRegistry& registry,
                                            std::string_view assetPath) {
    ItemsDatastageBase root;
    // The records hold everything the game reads: filled straight from the 4 MB text, no tree
    // several times its size is built, nor taken apart afterwards.
    if (const std::optional<std::string> text = assets.ReadJsonText(assetPath);
        text && root.FillFromText(*text, registry)) {
        assets.ForgetJson(assetPath);
        root.LoadData();
        return root;
    }
    // Something in the text the direct way does not take in: the document way reads it and
    // says what is wrong, as it always has.
    engine::Log::Debug("[ItemsData] {}: read through its document", assetPath);
    // The failed attempt may have filled some sections already. A new root keeps those rows out of
    // the second reading, where a key missing from the document leaves its table as it stands.
    root = ItemsDatastageBase();
    // With no document to read, the root stays empty and is still returned; lookups on it then log
    // and give nullptr.
    if (const nlohmann::json* json = assets.LoadJson(assetPath)) root.FillFromJson(*json, assetPath, registry);
    // The parsed catalogue (a tree several times the size of its file) would only sit in
    // memory for the rest of the run.
    assets.ForgetJson(assetPath);
    root.LoadData();
    return root;
}

namespace {

// The "itemType" of the catalogue object at the cursor, looked up ahead of its fields (the
// asset lists it after the rows): the raw number, or nullopt when FillFromJson would skip the
// catalogue with an error. The cursor is left after the object.
std::optional<std::int64_t> CatalogueTypeAhead(engine::JsonCursor& in) {
    if (!in.Open('{')) return std::nullopt;
    std::optional<std::int64_t> type;
    // An object without fields has no itemType either, so it ends the direct reading.
    if (in.CloseEmpty('}')) return std::nullopt;
    std::string scratch;
    for (bool more = true; more;) {
        std::string_view key;
        if (!in.Key(key, scratch)) return std::nullopt;
        if (key == "itemType") {
            nlohmann::json value;
            // A second itemType in the same object gives up as well, as does one that is not an
            // integer; the choice is then left to the document reading.
            if (type || !in.Value(value) || !value.is_number_integer()) return std::nullopt;
            type = value.get<std::int64_t>();
        } else if (!in.Skip()) {
            return std::nullopt;
        }
        if (!in.Next('}', more)) return std::nullopt;
    }
    return type;
}

}  // namespace

// Stops with false at the first thing it does not take in and logs nothing, since the document
// reading reports the details. Whatever was read up to then stays in the object, so after false
// the caller must discard the root, as Load does.
bool ItemsDatastageBase::FillFromText(std::string_view text, const ItemCatalogueRegistry& registry) {
    engine::JsonCursor in(text);
    if (!in.Begin() || !in.Open('{')) return false;
    const auto catalogues = [&] {
        if (!in.Open('[')) return false;
        itemDatastageBase.clear();
        if (in.CloseEmpty(']')) return true;
        for (bool more = true; more;) {
            const char* const start = in.Where();
            const std::optional<std::int64_t> raw = CatalogueTypeAhead(in);
            // Checked on the 64-bit number, before the cast can wrap it: 4294967297 would turn
            // into 1 and might pass as a real item type.
            if (!raw || !std::in_range<std::int32_t>(*raw)) return false;
            const auto itemType = static_cast<ItemType>(static_cast<std::int32_t>(*raw));
            if (!EnumNames::IsMember(itemType)) return false;
            // The look ahead left the cursor behind the object. Going back to its start lets the
            // catalogue read all of its own fields, rows included.
            in.Rewind(start);
            std::unique_ptr<ItemDatastageBase> catalogue = registry.Create(itemType);
            // A catalogue class that does not override FillFromText answers false here, which
            // sends the whole asset to the document reading.
            if (!catalogue->FillFromText(in)) return false;
            catalogue->itemType = itemType;
            itemDatastageBase.push_back(std::move(catalogue));
            if (!in.Next(']', more)) return false;
        }
        return true;
    };
    if (!in.CloseEmpty('}')) {
        // Each section once: the document keeps a repeated key's last value alone.
        std::bitset<11> seen;
        std::string scratch;
        for (bool more = true; more;) {
            std::string_view key;
            if (!in.Key(key, scratch)) return false;
            // Starts at 11, one past the last section number, meaning that no name has matched
            // yet. A key still at 11 after all the names below is unknown: its value is skipped,
            // and it may appear more than once.
            std::size_t section = seen.size();
            bool read = false;
            const auto table = [&](std::size_t n, std::string_view name, auto& value) {
                // Returns at once unless this name is the key, so the calls below work like a
                // switch over strings and the value at the cursor is read just once.
                if (section != seen.size() || key != name) return;
                section = n;
                read = engine::TryFillFromJson(value, in);
            };
            table(0, "levelData", levelData);
            table(1, "levelsRewardsData", levelsRewardsData);
            table(2, "dataBossBattles", dataBossBattles);
            table(3, "missionsData", missionsData);
            table(4, "equipmentDatastage", equipmentDatastage);
            table(5, "battlePassDatastage", battlePassDatastage);
            table(6, "endlessRankDatastage", endlessRankDatastage);
            table(7, "endlessRoundsDatastage", endlessRoundsDatastage);
            table(8, "onlineRewardsDatastage", onlineRewardsDatastage);
            table(9, "designPositionShipDatastage", designPositionShipDatastage);
            if (section == seen.size() && key == "itemDatastageBase") {
                section = 10;
                read = catalogues();
            }
            if (section == seen.size()) read = in.Skip();
            else if (seen[section]) return false;
            else seen.set(section);
            if (!read || !in.Next('}', more)) return false;
        }
    }
    return in.Finish();
}

// False only when the root is not an object. Faults further down are logged, the rest is still
// read and the result is true, so true does not mean that everything was taken in.
bool ItemsDatastageBase::FillFromJson(const nlohmann::json& json, std::string_view where,
                                      const ItemCatalogueRegistry& registry) {
    if (!json.is_object()) {
        engine::Log::Error("[ItemsData] {}: expected an object but found {}; no item was read", where,
                           json.type_name());
        return false;
    }
    // The battle tables: a missing key keeps the empty table, broken fields are logged.
    const std::string file(where);
    if (auto it = json.find("levelData"); it != json.end()) engine::FillFromJson(levelData, *it, file + " levelData");
    if (auto it = json.find("levelsRewardsData"); it != json.end())
        engine::FillFromJson(levelsRewardsData, *it, file + " levelsRewardsData");
    if (auto it = json.find("dataBossBattles"); it != json.end())
        engine::FillFromJson(dataBossBattles, *it, file + " dataBossBattles");
    auto fillTable = [&](auto& table, const char* key) {
        if (auto it = json.find(key); it != json.end()) engine::FillFromJson(table, *it, file + " " + key);
    };
    fillTable(missionsData, "missionsData");
    fillTable(equipmentDatastage, "equipmentDatastage");
    fillTable(battlePassDatastage, "battlePassDatastage");
    fillTable(endlessRankDatastage, "endlessRankDatastage");
    fillTable(endlessRoundsDatastage, "endlessRoundsDatastage");
    fillTable(onlineRewardsDatastage, "onlineRewardsDatastage");
    fillTable(designPositionShipDatastage, "designPositionShipDatastage");

    auto list = json.find("itemDatastageBase");
    if (list == json.end()) return true;  // missing: keeps the (empty) default
    if (!list->is_array()) {
        engine::Log::Error("[ItemsData] {}: field 'itemDatastageBase' should be an array but is {}", where,
                           list->type_name());
        return true;
    }
    itemDatastageBase.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        // Uses the position in the asset, which runs ahead of the position in the member list once
        // an entry has been skipped.
        const std::string at = fmt::format("{} itemDatastageBase[{}]", where, i);
        // For anything but an object the iterator is just end(). The test below asks is_object()
        // first, so it is never dereferenced in that case.
        auto type = entry.is_object() ? entry.find("itemType") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_number_integer()) {
            engine::Log::Error("[ItemsData] {}: a catalogue needs an integer 'itemType'; skipped", at);
            continue;
        }
        const auto raw = type->get<std::int64_t>();
        const auto itemType = static_cast<ItemType>(static_cast<std::int32_t>(raw));
        // The cast above may already have wrapped a large number, so the range of raw is tested
        // first and itemType counts only if that holds.
        if (!std::in_range<std::int32_t>(raw) || !EnumNames::IsMember(itemType)) {
            engine::Log::Error("[ItemsData] {}: 'itemType' {} is not an item type; skipped", at, raw);
            continue;
        }
        std::unique_ptr<ItemDatastageBase> catalogue = registry.Create(itemType);
        // The result is not tested: a catalogue that could not be filled has its faults logged and
        // still takes its place in the list.
        catalogue->FillFromJson(entry, at);
        // Set after the fill, because itemType is also one of the fields the fill reads; the type
        // used to choose the class has the last word.
        catalogue->itemType = itemType;
        itemDatastageBase.push_back(std::move(catalogue));
    }
    return true;
}

nlohmann::ordered_json ItemsDatastageBase::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // The list must be complete before the next key is added to out: ordered_json keeps its
    // members in a vector, so a new key can move them and leave this reference dangling.
    nlohmann::ordered_json& list = out["itemDatastageBase"] = nlohmann::ordered_json::array();
    for (const auto& catalogue : itemDatastageBase) list.push_back(catalogue->ToJson());
    out["levelData"] = engine::ToJson(levelData);
    out["levelsRewardsData"] = engine::ToJson(levelsRewardsData);
    out["dataBossBattles"] = engine::ToJson(dataBossBattles);
    out["missionsData"] = engine::ToJson(missionsData);
    out["equipmentDatastage"] = engine::ToJson(equipmentDatastage);
    out["battlePassDatastage"] = engine::ToJson(battlePassDatastage);
    out["endlessRankDatastage"] = engine::ToJson(endlessRankDatastage);
    out["endlessRoundsDatastage"] = engine::ToJson(endlessRoundsDatastage);
    out["onlineRewardsDatastage"] = engine::ToJson(onlineRewardsDatastage);
    out["designPositionShipDatastage"] = engine::ToJson(designPositionShipDatastage);
    return out;
}

// Indexes every record by id, in catalogue and row order. The first record with an id wins; a
// later one is logged and stays in its catalogue, but is not found by id. Expects an empty
// dictItem: a second call on the same root would report each record as a duplicate.
ItemsDatastageBase& ItemsDatastageBase::LoadData() {
    for (std::size_t c = 0; c < itemDatastageBase.size(); ++c) {
        const ItemDatastageBase& catalogue = *itemDatastageBase[c];
        for (std::size_t r = 0; r < catalogue.Count(); ++r) {
            const ItemBaseData& record = catalogue.At(r);
            // A Slot holds positions instead of an address, so it stays right when the root is
            // moved. Inserting or removing earlier rows or catalogues would make it name another
            // record.
            auto [it, added] = dictItem.try_emplace(record.id, Slot{c, r});
            if (!added) {
                // Cannot be null here: the slot already in the index was made earlier in this same
                // pass, from a row that is still in place.
                const ItemBaseData* first = Find(record.id);
                engine::Log::Error("[ItemsData] Item {} Exist At {}-{}", EnumNames::Text(record.id),
                                   EnumNames::Text(first->type), EnumNames::Text(first->id));
            }
        }
    }
    return *this;
}

// The silent lookup, which LoadData uses too. Both positions are checked against the current
// sizes, so a slot left behind by a shortened list gives nullptr instead of reading past the end.
const ItemBaseData* ItemsDatastageBase::Find(IDItem id) const {
    auto it = dictItem.find(id);
    if (it == dictItem.end()) return nullptr;
    const Slot& slot = it->second;
    if (slot.catalogue >= itemDatastageBase.size()) return nullptr;
    const ItemDatastageBase& catalogue = *itemDatastageBase[slot.catalogue];
    if (slot.row >= catalogue.Count()) return nullptr;
    return &catalogue.At(slot.row);
}

const ItemBaseData* ItemsDatastageBase::GetItemData(IDItem id) const {
    const ItemBaseData* record = Find(id);
    if (record == nullptr) engine::Log::Error("[ItemsData] Item Data Base {} not yet!", EnumNames::Text(id));
    return record;
}

ItemBaseData* ItemsDatastageBase::GetItemData(IDItem id) {
    // Dropping const is sound because this object is not const and the catalogues it owns were
    // created as non-const objects.
    return const_cast<ItemBaseData*>(std::as_const(*this).GetItemData(id));
}

const ItemDatastageBase* ItemsDatastageBase::GetItemDatastage(ItemType type) const {
    // A plain walk in asset order: if a type is listed twice, the first catalogue answers, though
    // records of the later one can still be found by id.
    for (const auto& catalogue : itemDatastageBase)
        if (catalogue->itemType == type) return catalogue.get();
    engine::Log::Error("[ItemsData] Item Data Base {} not yet!", EnumNames::Text(type));
    return nullptr;
}

ItemDatastageBase* ItemsDatastageBase::GetItemDatastage(ItemType type) {
    return const_cast<ItemDatastageBase*>(std::as_const(*this).GetItemDatastage(type));
}

}  // namespace game
