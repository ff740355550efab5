/*
 * Walks the JSON files under the sound and table folders and measures each against fixed limits,
 * reading them straight from disk as text. The recipe check adds up layers and length; the two
 * table checks parse the JSON and recurse through it, one for the largest array, the other for
 * template names. ValidateAll runs all three, and its result depends on errors alone, so template
 * warnings never make it false.
 */
#include "game/data/validate/ContentLimitsValidator.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/RecipeParser.h"
#include "engine/json/ParsedJson.h"
#include "game/data/validate/AssetValidator.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace game {

namespace {

// A folder that does not exist gives an empty list, so its checks simply find nothing to report.
// The error_code overloads keep a file system failure from throwing; the walk then stops with what
// it has found.
std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified by the standard, so sorting keeps the order of the report
    // lines the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The longest array anywhere in `value` and where it sits ("Datas", "levelData.datastage[3].Waves").
void LongestArray(const nlohmann::json& value, const std::string& at, std::size_t& longest, std::string& where) {
    if (value.is_array()) {
        // Strictly greater, so of two equally long arrays the first one met is named, and an empty
        // array never is.
        if (value.size() > longest) {
            longest = value.size();
            where = at;
        }
        for (std::size_t i = 0; i < value.size(); ++i) LongestArray(value[i], fmt::format("{}[{}]", at, i), longest, where);
    } else if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            LongestArray(it.value(), at.empty() ? it.key() : at + "." + it.key(), longest, where);
    }
}

// Every string in `value` that names a template, with where it sits.
void TemplateNames(const nlohmann::json& value, const std::string& at,
                   std::vector<std::pair<std::string, std::string>>& out) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Matches text by its prefix, whatever the key is called, so a template named in a new
        // field is covered without a change here.
        if (text.starts_with("Prefabs/")) out.emplace_back(at, text);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) TemplateNames(value[i], fmt::format("{}[{}]", at, i), out);
    } else if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            TemplateNames(it.value(), at.empty() ? it.key() : at + "." + it.key(), out);
    }
}

}  // namespace

bool ContentLimitsValidator::ValidateAll() {
    const std::size_t before = report_.Errors().size();
    ValidateSoundRecipes();
    ValidateTableSizes();
    ValidateTemplateReferences();
    return report_.Errors().size() == before;
}

bool ContentLimitsValidator::ValidateSoundRecipes() {
    const std::size_t before = report_.Errors().size();
    const std::filesystem::path root = assets_.Root();
    for (const char* folder : {"Audio/Effects", "Audio/Music"}) {
        for (const std::filesystem::path& file : JsonFilesUnder(root / folder)) {
            const std::string name = std::filesystem::relative(file, root).generic_string();
            const engine::RecipeParser::Result recipe = engine::RecipeParser::Parse(ReadText(file));
            if (!recipe.Ok()) {
                report_.AddError(fmt::format("{}: {}{}{} (rule: a sound recipe reads)", name, recipe.field,
                                             recipe.field.empty() ? "" : ": ", recipe.problem));
                continue;
            }
            std::size_t layers = 0;
            double seconds = 0.0;
            if (recipe.effect) {
                layers = recipe.effect->layers.size();
                seconds = recipe.effect->duration;
            } else if (recipe.music) {
                // The layers of all instruments count together: two instruments with 40 and 30
                // layers make 70 and break the limit of 64, though each alone is under it.
                for (const auto& instrument : recipe.music->instruments) layers += instrument.layers.size();
                // Beats become seconds through the tempo in beats per minute: 160 beats at 120
                // last 80 s and break the limit of 60. A tempo of 0 or less leaves the length at
                // 0, which avoids the division.
                if (recipe.music->tempo > 0.0) seconds = recipe.music->lengthBeats * 60.0 / recipe.music->tempo;
            }
            if (layers > kMaxSoundLayers)
                report_.AddError(fmt::format("{}: {} layers (rule: a sound recipe has at most {} layers)", name, layers,
                                             kMaxSoundLayers));
            if (seconds > kMaxSoundSeconds)
                report_.AddError(fmt::format("{}: lasts {:.1f} s (rule: a sound recipe lasts at most {:.0f} s)", name,
                                             seconds, kMaxSoundSeconds));
        }
    }
    return report_.Errors().size() == before;
}

bool ContentLimitsValidator::ValidateTemplateReferences() {
    // Counts warnings, unlike the other checks here, because this one adds no errors.
    const std::size_t before = report_.Warnings().size();
    const std::filesystem::path root = assets_.Root();
    for (const char* folder : {"Data", "Database"}) {
        for (const std::filesystem::path& file : JsonFilesUnder(root / folder)) {
            const std::string name = std::filesystem::relative(file, root).generic_string();
            const engine::ParsedJson parsed = engine::ParseJson(ReadText(file), name);
            if (!parsed) continue;
            std::vector<std::pair<std::string, std::string>> names;
            TemplateNames(*parsed, "", names);
            for (const auto& [at, path] : names) {
                // FileFor may give no path, or one with no file behind it; both count as not
                // built.
                const auto found = assets_.FileFor(path + ".json");
                std::error_code ec;
                if (found && std::filesystem::is_regular_file(*found, ec)) continue;
                report_.AddWarning(fmt::format("{} {}: template \"{}\" is not built yet", name, at, path));
            }
        }
    }
    return report_.Warnings().size() == before;
}

bool ContentLimitsValidator::ValidateTableSizes() {
    const std::size_t before = report_.Errors().size();
    const std::filesystem::path root = assets_.Root();
    for (const char* folder : {"Data", "Database"}) {
        for (const std::filesystem::path& file : JsonFilesUnder(root / folder)) {
            const std::string name = std::filesystem::relative(file, root).generic_string();
            const engine::ParsedJson parsed = engine::ParseJson(ReadText(file), name);
            if (!parsed) continue;  // the unique-key rule reports text that does not parse
            // One error per file at most: only the longest array is kept, so a second oversized
            // one shows up after the first is cut down.
            std::size_t longest = 0;
            std::string where;
            LongestArray(*parsed, "", longest, where);
            // Exactly 4096 rows pass and 4097 fail. An empty place means the root of the file is
            // itself the array, shown as (top).
            if (longest > kMaxTableRows)
                report_.AddError(fmt::format("{} {}: {} rows (rule: a table holds at most {} rows)", name,
                                             where.empty() ? "(top)" : where, longest, kMaxTableRows));
        }
    }
    return report_.Errors().size() == before;
}

}  // namespace game
