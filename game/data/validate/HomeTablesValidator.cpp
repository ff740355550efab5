/*
 * Compares the campaign map template and the boss-battle rows with the items table, and adds an
 * error line to the shared report for each rule that is broken. The map check flattens the
 * template's tree into a list of level buttons, then compares its length and order with the
 * campaign levels. The picture check follows each row's template name through the asset database
 * to a file that loads. Neither check depends on the other, and both pass over a table that does
 * not load.
 */
#include "game/data/validate/HomeTablesValidator.h"
#include "game/data/validate/ComponentType.h"

#include "engine/assets/AssetDatabase.h"
#include "game/data/validate/AssetValidator.h"

#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>

namespace game {

namespace {

// The LevelItem components of a template tree, in tree order.
void CollectLevels(const nlohmann::json& node, std::vector<const nlohmann::json*>& levels) {
    if (!node.is_object()) return;
    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const auto& component : *components) {
            // The list points into the caller's tree, so that tree must stay alive and unchanged
            // while the list is used.
            if (component.is_object() && ComponentType(component) == "LevelItem") levels.push_back(&component);
        }
    }
    // A node's own components come before those of its children, depth first. This order gives
    // each button the index its Level is compared with.
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const auto& child : *children) CollectLevels(child, levels);
    }
}

// Counts the rows whose id is above 0: ids 0, 1, 2, 3 give 3. A table without the array gives 0,
// so every button on the map is then too many.
int CampaignLevelCount(const nlohmann::json& items) {
    int count = 0;
    const nlohmann::json levels = items.value(nlohmann::json::json_pointer("/levelData/datastage"), nlohmann::json::array());
    if (!levels.is_array()) return 0;
    for (const auto& level : levels) {
        if (level.is_object() && level.value("id", 0) > 0) ++count;
    }
    return count;
}

}  // namespace

bool HomeTablesValidator::ValidateAll() {
    // Both results are taken before they are combined; joining the calls with && would skip the
    // pictures after a map error.
    const bool map = ValidateCampaignMap();
    const bool pictures = ValidateBossPictures();
    return map && pictures;
}

bool HomeTablesValidator::ValidateCampaignMap(std::string_view mapPath, std::string_view itemsPath) {
    const nlohmann::json* map = assets_.LoadJson(mapPath);
    const nlohmann::json* items = assets_.LoadJson(itemsPath);
    if (map == nullptr || items == nullptr) return true;  // their loaders report a missing asset
    const std::string file = std::string(mapPath) + ".json";
    std::vector<const nlohmann::json*> levels;
    CollectLevels(*map, levels);
    const int expected = CampaignLevelCount(*items);
    bool ok = true;
    if (static_cast<int>(levels.size()) != expected) {
        report_.AddError(fmt::format("{}: {} level buttons for {} campaign levels (rule: the map has one level button per "
                                     "campaign level)",
                                     file, levels.size(), expected));
        ok = false;
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Level counts from 0, and a missing one reads as -1, which matches no index. Buttons with
        // Levels 0, 2, 1 give two errors, for buttons 1 and 2.
        const int level = levels[i]->value("Level", -1);
        if (level != static_cast<int>(i)) {
            report_.AddError(fmt::format("{} level button {}: Level {} (rule: the map's level buttons are in level order, "
                                         "button i with Level i)",
                                         file, i, level));
            ok = false;
        }
    }
    return ok;
}

bool HomeTablesValidator::ValidateBossPictures(std::string_view itemsPath) {
    const nlohmann::json* items = assets_.LoadJson(itemsPath);
    if (items == nullptr) return true;
    const nlohmann::json rows = items->value(nlohmann::json::json_pointer("/dataBossBattles/lstDataBoss"), nlohmann::json::array());
    if (!rows.is_array()) return true;
    bool ok = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row that is not an object reads as an empty name and is reported as such.
        const std::string picture = rows[i].is_object() ? rows[i].value("renderBoss", "") : "";
        const auto file = assets_.FileFor(picture + ".json");
        // The tests run from no name, to no file, to a file that does not load, so a row gets one
        // error at most.
        if (picture.empty()) {
            report_.AddError(fmt::format("{}.json dataBossBattles row {}: renderBoss is empty (rule: every boss "
                                         "battle names its picture template)",
                                         itemsPath, i));
            ok = false;
        } else if (!file || !std::filesystem::exists(*file)) {
            report_.AddError(fmt::format("{}.json dataBossBattles row {}: renderBoss '{}' has no template (rule: every "
                                         "boss battle names its picture template)",
                                         itemsPath, i, picture));
            ok = false;
        } else if (!assets_.LoadJson(picture)) {
            report_.AddError(fmt::format("{}.json dataBossBattles row {}: renderBoss '{}' is not a template (rule: every boss "
                                         "battle names its picture template)",
                                         itemsPath, i, picture));
            ok = false;
        }
    }
    return ok;
}

}  // namespace game
