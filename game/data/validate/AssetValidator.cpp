/*
 * Checks the content tables and gathers each broken rule as an error line. ValidateAll runs the
 * unique-key and item checks here, then passes the assets and itself to the specialised
 * validators. A check succeeds when the error list did not grow while it ran, so it can go on
 * after a broken rule and report several at once. The item check loads the catalogue afresh and
 * walks it side by side with its raw JSON.
 */
#include "game/data/validate/AssetValidator.h"

#include <fstream>
#include <iterator>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "game/data/validate/BattleTablesValidator.h"
#include "game/data/validate/ContentLimitsValidator.h"
#include "game/data/validate/BackgroundTemplatesValidator.h"
#include "game/data/validate/BossTemplatesValidator.h"
#include "game/data/items/BoosterDataBase.h"
#include "game/data/validate/EconomyTablesValidator.h"
#include "game/data/validate/HomeTablesValidator.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemCatalogueRegistry.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/economy/RandomItemDataBase.h"
#include "game/data/ships/ShipDebrisDataBase.h"
#include "game/data/ships/SkillDebrisDataBase.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <utility>

namespace game {

namespace {

using IDItem = EnumDefine::IDItem;
using IDRank = EnumDefine::IDRank;
using ItemType = EnumDefine::ItemType;

// Collects the error lines the loaders log while it lives.
class ErrorLines {
public:
    // The sink holds this object's address, so the object must stay in place while registered.
    // That is why it cannot be copied, and the destructor takes the sink out again.
    ErrorLines() {
        id_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            // Keeps a copy of the text, since the view is not known to outlive the call.
            if (level == engine::LogLevel::Error) lines_.emplace_back(line);
        });
    }
    ~ErrorLines() { engine::Log::RemoveSink(id_); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    int id_ = 0;
    std::vector<std::string> lines_;
};

// Whether the random pick's filter matches any record before the golden debris is taken out.
bool FilterMatchesAnything(const RandomItemDataBase& pick, const ItemsDatastageBase& root) {
    // Takes the first catalogue of the type; a second one is reported elsewhere as never reached.
    const ItemDatastageBase* catalogue = nullptr;
    for (const auto& c : root.itemDatastageBase)
        if (c->itemType == pick.randomItemType) {
            catalogue = c.get();
            break;
        }
    if (catalogue == nullptr) return false;
    // Tests ship and skill debris only, so for another item type the answer is false. A record of
    // a different class gives a null cast and is passed over.
    for (std::size_t i = 0; i < catalogue->Count(); ++i) {
        const ItemBaseData& record = catalogue->At(i);
        if (const auto* ship = dynamic_cast<const ShipDebrisDataBase*>(&record);
            ship != nullptr && pick.randomItemType == ItemType::Ship_Debris && ship->shipType == pick.randomShipType)
            return true;
        if (const auto* skill = dynamic_cast<const SkillDebrisDataBase*>(&record);
            skill != nullptr && pick.randomItemType == ItemType::Skill_Debris && skill->skillType == pick.randomSkillType)
            return true;
    }
    return false;
}

}  // namespace

// Keeps a reference, so the asset database must outlive the validator.
AssetValidator::AssetValidator(engine::AssetDatabase& assets) : assets_(assets) {}

bool AssetValidator::ValidateAll() {
    // Errors from earlier calls do not count against this one: with 2 before and 2 after it
    // returns true, with 3 after false.
    const std::size_t before = errors_.size();
    ValidateUniqueKeys();
    ValidateItemsData();
    BattleTablesValidator(assets_, *this).ValidateAll();
    EconomyTablesValidator(assets_, *this).ValidateAll();
    ContentLimitsValidator(assets_, *this).ValidateAll();
    HomeTablesValidator(assets_, *this).ValidateAll();
    BossTemplatesValidator(assets_, *this).ValidateAll();
    BackgroundTemplatesValidator(assets_, *this).ValidateAll();
    return errors_.size() == before;
}

bool AssetValidator::ValidateUniqueKeys() {
    const std::size_t before = errors_.size();
    // Reads the raw text of each file, because a parsed object has already lost the repeated key.
    for (const auto& entry : assets_.List("", ".json", true)) {
        const auto file = assets_.FileFor(entry.path + entry.extension);
        if (!file) continue;
        std::ifstream in(*file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // One set of keys per open object; a key seen twice in one object means one of the two
        // values is silently dropped by every reader.
        std::vector<std::set<std::string>> open;
        std::vector<std::string> path;
        auto check = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            using Event = nlohmann::json::parse_event_t;
            // The sets form a stack. In {"a": {"b": 1}, "b": 2} the inner b goes into the inner
            // set, which is dropped at its closing brace, so the outer b is no repeat.
            if (event == Event::object_start) open.emplace_back();
            else if (event == Event::object_end && !open.empty()) open.pop_back();
            else if (event == Event::key && !open.empty()) {
                const std::string key = parsed.get<std::string>();
                if (!open.back().insert(key).second)
                    AddError(fmt::format("{}{}: the key \"{}\" appears twice in one object; one of its values "
                                         "would be lost", entry.path, entry.extension, key));
            }
            // A false here would tell the parser to discard the value.
            return true;
        };
        // Without exceptions a malformed file ends its own parse and the loop goes on; keys met
        // before the bad spot have been checked by then.
        const nlohmann::json parsed = nlohmann::json::parse(text, check, /*allow_exceptions=*/false);
        (void)parsed;  // only the keys matter here; parse errors are reported by the loaders
    }
    return errors_.size() == before;
}

bool AssetValidator::ValidateItemsData(std::string_view assetPath) {
    const std::size_t before = errors_.size();
    const std::string file = std::string(assetPath) + ".json";

    const nlohmann::json* json = nullptr;
    ItemsDatastageBase root;
    {
        // Turns what the loaders log into errors of this validator. The block ends the capture as
        // soon as loading is done.
        ErrorLines lines;
        json = assets_.LoadJson(assetPath);
        if (json != nullptr) root.FillFromJson(*json, file, ItemCatalogueRegistry::Default());
        // Passed on before the null test below, so the reason for a failed load stands ahead of
        // the general message.
        for (const std::string& line : lines.Lines()) AddError(fmt::format("{} (rule: the table loads cleanly)", line));
    }
    if (json == nullptr) {
        AddError(fmt::format("{}: the item catalogue is missing or does not parse (rule: the table exists)", file));
        return false;
    }

    // The raw rows, to tell a missing key from a default value.
    const nlohmann::json* rawCatalogues = nullptr;
    // Stays null when the array is absent, and the checks on raw rows are then skipped.
    if (auto it = json->find("itemDatastageBase"); it != json->end() && it->is_array()) rawCatalogues = &*it;

    std::map<ItemType, std::size_t> catalogueOfType;
    std::map<IDItem, std::string> firstRowOfId;
    // The asset positions of the catalogues the root accepted (it skips, and reports, the others).
    std::vector<std::size_t> positions;
    // Repeats the root's acceptance test to pair loaded catalogues with asset positions. If the
    // second of three has an unknown type, positions is {0, 2}, and the loaded catalogue 1 is
    // reported as itemDatastageBase[2].
    if (rawCatalogues != nullptr) {
        for (std::size_t i = 0; i < rawCatalogues->size(); ++i) {
            const nlohmann::json& raw = (*rawCatalogues)[i];
            auto type = raw.is_object() ? raw.find("itemType") : raw.end();
            if (type == raw.end() || !type->is_number_integer()) continue;
            const auto value = type->get<std::int64_t>();
            // The range is tested before narrowing: 4294967297 would otherwise shrink to 1 and
            // could pass for a member.
            if (std::in_range<std::int32_t>(value) &&
                EnumNames::IsMember(static_cast<ItemType>(static_cast<std::int32_t>(value))))
                positions.push_back(i);
        }
    }
    for (std::size_t c = 0; c < root.itemDatastageBase.size(); ++c) {
        const ItemDatastageBase& catalogue = *root.itemDatastageBase[c];
        // Falls back to the loaded index, without raw rows, if fewer positions than catalogues
        // were found.
        const std::size_t position = c < positions.size() ? positions[c] : c;
        const nlohmann::json* rawCatalogue = c < positions.size() ? &(*rawCatalogues)[position] : nullptr;
        const std::string where =
            fmt::format("{} itemDatastageBase[{}] ({})", file, position, EnumNames::Text(catalogue.itemType));
        // try_emplace keeps the first catalogue, so each later one of the same type is reported.
        if (auto [it, added] = catalogueOfType.try_emplace(catalogue.itemType, c); !added) {
            AddError(fmt::format("{}: a second catalogue of this type is never reached (rule: one catalogue per item type)",
                                 where));
        }

        const nlohmann::json* rawRows = nullptr;
        if (rawCatalogue != nullptr)
            if (auto it = rawCatalogue->find("datastage"); it != rawCatalogue->end() && it->is_array()) rawRows = &*it;

        for (std::size_t r = 0; r < catalogue.Count(); ++r) {
            const ItemBaseData& row = catalogue.At(r);
            const std::string at = fmt::format("{} row {} ({})", where, r, EnumNames::Text(row.id));
            auto fail = [&](std::string_view what, std::string_view rule) {
                AddError(fmt::format("{}: {} (rule: {})", at, what, rule));
            };

            // Raw and loaded rows are paired by index alone, hence the size test.
            if (rawRows != nullptr && r < rawRows->size()) {
                const nlohmann::json& raw = (*rawRows)[r];
                for (const char* key : {"id", "type"})
                    if (!raw.is_object() || !raw.contains(key))
                        fail(fmt::format("'{}' is missing", key), "every row names its id and type");
            }
            if (!EnumNames::IsMember(row.id) || row.id == IDItem::None)
                fail(fmt::format("id {} is not an item", static_cast<int>(row.id)), "ids that exist");
            if (row.type != catalogue.itemType)
                fail(fmt::format("type {} differs from its catalogue's", EnumNames::Text(row.type)),
                     "a row has its catalogue's type");
            // The map spans all catalogues, so an id used in two different ones is caught too. It
            // keeps the first row's place for the message and serves the completeness check at the
            // end.
            if (auto [it, added] = firstRowOfId.try_emplace(row.id, at); !added)
                fail(fmt::format("the id is already the record at {}", it->second), "one record per id");
            if (!EnumNames::IsMember(row.rank)) fail("the rank is not a rank", "ranks D to S");
            if (row.displayName.empty()) fail("no displayName", "every item has a name");
            if (row.amount < 0) fail(fmt::format("amount {} is negative", row.amount), "amounts are not negative");

            const auto& icons = row.iconsData.datastage;
            if (icons.empty()) fail("no icon", "every item has an icon list");
            bool ownRank = false;
            for (std::size_t k = 0; k < icons.size(); ++k) {
                const IconData& icon = icons[k];
                if (!EnumNames::IsMember(icon.rank)) fail(fmt::format("icon {} has no valid rank", k), "ranks D to S");
                // Compares with the icon before and demands a strict rise, so a repeated rank
                // fails as well: rank values 1, 3, 3 report icon 2.
                if (k > 0 && static_cast<int>(icon.rank) <= static_cast<int>(icons[k - 1].rank))
                    fail(fmt::format("icon {} does not rise in rank", k), "icons in rising rank order");
                if (icon.rank == row.rank) ownRank = true;
                // The empty name is tested first, so such an icon gets one message and not a
                // second about its sprite.
                if (icon.icon.empty()) fail(fmt::format("icon {} names no sprite", k), "every icon names a sprite");
                else if (!assets_.ResolveSprite(icon.icon))
                    fail(fmt::format("icon \"{}\" has no sprite", icon.icon), "every icon names a sprite");
            }
            // An empty list has its own error above and is not reported again here.
            if (!icons.empty() && !ownRank)
                fail(fmt::format("no icon for its own rank {}", EnumNames::Text(row.rank)), "an icon for the item's rank");

            // The checks from here on go by the record's class, not its type field, so they hold
            // even for a row whose type is wrong.
            if (const auto* debris = dynamic_cast<const ShipDebrisDataBase*>(&row)) {
                if (debris->shipType != EnumDefine::ShipType::Ship && debris->shipType != EnumDefine::ShipType::Drone)
                    fail("shipType is neither Ship nor Drone", "debris names whose it is");
            }
            if (const auto* debris = dynamic_cast<const SkillDebrisDataBase*>(&row)) {
                if (debris->skillType != EnumDefine::SkillType::Talent &&
                    debris->skillType != EnumDefine::SkillType::Active)
                    fail("skillType is neither Talent nor Active", "debris names whose it is");
            }
            if (const auto* booster = dynamic_cast<const BoosterDataBase*>(&row)) {
                if (!EnumNames::IsMember(booster->boosterType)) fail("boosterType is not a booster type", "ids that exist");
                if (booster->boosterPrefab.empty()) fail("no boosterPrefab", "a booster names its template");
            }
            // Each step relies on the one before: the types must be members, then the pick must
            // draw from a catalogue, and only then is its candidate list asked for.
            if (const auto* pick = dynamic_cast<const RandomItemDataBase*>(&row)) {
                if (!EnumNames::IsMember(pick->randomItemType) || !EnumNames::IsMember(pick->randomShipType) ||
                    !EnumNames::IsMember(pick->randomSkillType)) {
                    fail("its random item, ship or skill type is not a member", "ids that exist");
                } else if (!pick->DrawsFromCatalogue()) {
                    AddWarning(fmt::format("{}: a random pick of {} always gives Coin", at,
                                           EnumNames::Text(pick->randomItemType)));
                } else if (pick->Candidates(root).empty()) {
                    // An empty list has two causes. If records match once golden debris is let in,
                    // the pick still gives Coin and a warning is enough; if nothing matches, the
                    // filter itself is an error.
                    if (FilterMatchesAnything(*pick, root))
                        AddWarning(fmt::format("{}: only golden debris matches, which a pick never gives; "
                                               "granting it gives Coin",
                                               at));
                    else
                        fail("nothing to pick from", "random-pick candidate lists are not empty");
                }
            }
        }
    }

    // The reverse of the row checks, from the item ids to the rows. It has to follow the loop,
    // which collects the ids of every catalogue.
    for (const auto& member : EnumNames::Members<IDItem>()) {
        if (member.value == IDItem::None || firstRowOfId.contains(member.value)) continue;
        if (EnumNames::Name(member.value) != member.name) continue;  // a second name of a listed value
        AddError(fmt::format("{}: {} has no row (rule: every item of the game has a record)", file, member.name));
    }
    return errors_.size() == before;
}

}  // namespace game
