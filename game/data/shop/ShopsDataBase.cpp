/*
 * Fills the shop catalogue by going over the same JSON twice: once for the plain entries and
 * queues, then again for the rows with a "saleTime", read as sale packs. Both readers rebuild the
 * pack list, and SalePack searches it by id.
 */
#include "game/data/shop/ShopsDataBase.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {

bool ShopsDataBase::FillFromJson(const nlohmann::json& json, std::string_view where) {
    const bool ok = engine::FillFromJson(*this, json, where);
    // Drops the packs of an earlier fill, which would otherwise stay beside the new ones.
    salePacks.clear();
    const auto rows = json.find("datastage");
    if (rows == json.end() || !rows->is_array()) return ok;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        if (!row.is_object() || !row.contains("saleTime")) continue;
        LocalShopDataBase pack;
        // The row's own result is not used: the pack is kept, and the return value speaks for the
        // first pass.
        engine::FillFromJson(pack, row, std::string(where) + " datastage[" + std::to_string(i) + "]");
        salePacks.push_back(std::move(pack));
    }
    return ok;
}

bool ShopsDataBase::FillFromText(engine::JsonCursor& text) {
    // Taken before the cursor moves, so that start and the later position enclose exactly the text
    // just read.
    const char* const start = text.Where();
    if (!engine::TryFillFromJson(*this, text)) return false;
    // The sale packs are the entries read again as packs: the catalogue is a few kilobytes, so
    // its own small document serves, read as FillFromJson reads it.
    nlohmann::json json;
    if (!engine::JsonCursor(std::string_view(start, static_cast<std::size_t>(text.Where() - start))).Read(json))
        return false;
    salePacks.clear();
    const auto rows = json.find("datastage");
    if (rows == json.end() || !rows->is_array()) return true;
    for (const nlohmann::json& row : *rows) {
        if (!row.is_object() || !row.contains("saleTime")) continue;
        LocalShopDataBase pack;
        if (!engine::TryFillFromJson(pack, row)) return false;
        salePacks.push_back(std::move(pack));
    }
    return true;
}

// The first match wins. The pointer leads into salePacks, so the next fill invalidates it.
const LocalShopDataBase* ShopsDataBase::SalePack(EnumDefine::IDItem id) const {
    for (const LocalShopDataBase& pack : salePacks)
        if (pack.id == id) return &pack;
    return nullptr;
}

}  // namespace game
