#include "game/data/shop/ShopsDataBase.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {

bool ShopsDataBase::FillFromJson(const nlohmann::json& json, std::string_view where) {
    const bool ok = engine::FillFromJson(*this, json, where);
    salePacks.clear();
    const auto rows = json.find("datastage");
    if (rows == json.end() || !rows->is_array()) return ok;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        if (!row.is_object() || !row.contains("saleTime")) continue;
        LocalShopDataBase pack;
        engine::FillFromJson(pack, row, std::string(where) + " datastage[" + std::to_string(i) + "]");
        salePacks.push_back(std::move(pack));
    }
    return ok;
}

const LocalShopDataBase* ShopsDataBase::SalePack(EnumDefine::IDItem id) const {
    for (const LocalShopDataBase& pack : salePacks)
        if (pack.id == id) return &pack;
    return nullptr;
}

}  // namespace game
