/*
 * Checks the economy tables by loading each into its own types and walking the result. Most rules
 * go through a Checker, which holds the report, the item catalogue and the file name, so that
 * messages share one form. ValidateEconomy is the centre: it checks row by row first, then calls
 * three free functions for rules that compare one table with another. Load errors are reported for
 * the small tables, the boss tuning and the super-mode looks, but dropped for the item catalogue,
 * whose own rules report them.
 */
#include "game/data/validate/EconomyTablesValidator.h"
#include "game/data/validate/ComponentType.h"

#include "game/data/levels/BorderPowerData.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "game/data/validate/AssetValidator.h"
#include "game/data/items/BoosterDataBase.h"
#include "game/data/bosses/BossBattleEditData.h"
#include "game/data/shop/ChestsDataBase.h"
#include "game/data/features/DailiesLoginDataBase.h"
#include "game/framework/records/ResourceLogger.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/shop/LuckyWheelDatastageBase.h"
#include "game/data/shop/ShopsDataBase.h"
#include "game/data/saves/SmallsData.h"
#include "game/data/shop/SpinSingleDatastageBase.h"
#include "game/data/shop/SpinsDataBase.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace game {

namespace {

// Components of `type` anywhere in a template's object tree (not inside nested template files).
std::size_t CountComponents(const nlohmann::json& node, std::string_view type) {
    // Recurses through the children and sums the matches: a root with one matching component and
    // two children with one each gives 3. A node that is no object, or has no such lists, adds 0.
    std::size_t count = 0;
    if (node.is_object()) {
        if (auto components = node.find("components"); components != node.end() && components->is_array()) {
            for (const auto& component : *components)
                count += component.is_object() && ComponentType(component) == type ? 1 : 0;
        }
        if (auto children = node.find("children"); children != node.end() && children->is_array()) {
            for (const auto& child : *children) count += CountComponents(child, type);
        }
    }
    return count;
}

using IDItem = EnumDefine::IDItem;
using IDRank = EnumDefine::IDRank;
using ItemType = EnumDefine::ItemType;

// Collects the error lines the loaders log while it lives (still written to the log).
class LoadErrors : public engine::LogCapture {
public:
    // A load must run inside its lifetime to be heard. Some callers copy the lines into the
    // report, others let them go on purpose where another check reports them.
    LoadErrors() : engine::LogCapture(false, engine::LogLevel::Error) {}
};

// Binds the report, the catalogue and the file name for one table, so rules pass only the place
// and the fault. It keeps references to the first two, so both must outlive it, and it sees the
// catalogue as it is at each lookup.
class Checker {
public:
    Checker(AssetValidator& report, const ItemsDatastageBase& root, std::string file)
        : report_(report), root_(root), file_(std::move(file)) {}

    void Fail(const std::string& where, std::string_view what, std::string_view rule) {
        report_.AddError(fmt::format("{} {}: {} (rule: {})", file_, where, what, rule));
    }
    void Warn(const std::string& where, std::string_view what) {
        report_.AddWarning(fmt::format("{} {}: {}", file_, where, what));
    }

    // The catalogue row of an item, or nullptr (the catalogue rules report a missing one).
    const ItemBaseData* Row(IDItem id) const {
        // A linear search over the catalogues in order; the first row with the id wins. The
        // pointer goes into the catalogue, so it is valid only while that stays unchanged.
        for (const auto& catalogue : root_.itemDatastageBase)
            for (std::size_t i = 0; i < catalogue->Count(); ++i)
                if (catalogue->At(i).id == id) return &catalogue->At(i);
        return nullptr;
    }
    bool ItemExists(IDItem id) const { return Row(id) != nullptr; }
    void Reward(const std::string& where, const RewardData& reward) {
        if (!ItemExists(reward.idItem))
            Fail(where, fmt::format("item {} has no catalogue record", EnumNames::Text(reward.idItem)),
                 "every reward names an item of the catalogue");
        // Only Magic rewards have their range checked. Equal ends pass, so 5 to 5 is fine and 5 to
        // 4 fails.
        if (reward.rewardType == EnumDefine::RewardType::Magic && reward.amountMax < reward.amountMin)
            Fail(where, fmt::format("roll {} to {} ends below its start", reward.amountMin, reward.amountMax),
                 "a rolled reward's maximum is not below its minimum");
    }
    void Rewards(const std::string& where, const RewardsData& rewards) {
        for (std::size_t i = 0; i < rewards.datastage.size(); ++i)
            Reward(fmt::format("{} reward {}", where, i), rewards.datastage[i]);
    }
    void Price(const std::string& where, const PriceData& price) {
        if (price.type == PriceData::PriceType::Item && price.idItem != IDItem::Coin && price.idItem != IDItem::Gem)
            Fail(where, fmt::format("priced in {}", EnumNames::Text(price.idItem)), "item prices are in Coin or Gem");
        if (price.amount < 0) Fail(where, fmt::format("amount {} is negative", price.amount), "prices are not negative");
        // 0 is allowed and 1 is not, since the whole price would be gone.
        if (price.discount < 0.0f || price.discount >= 1.0f)
            Fail(where, fmt::format("discount {} is outside 0 to 1", price.discount), "discounts are a fraction");
        if (price.type == PriceData::PriceType::Item && price.discount != 0.0f) {
            // Single precision leaves 200 at 0.6 a few millionths short of 80, which is still whole.
            const float exact = price.DiscountedPrice();
            const int charged = price.AmountToPay(true);
            // The tolerance grows with the price, at 1e-4 of it: about 0.008 at 80. A price of 5
            // with discount 0.3 gives 3.5, at least 0.5 away from any whole charge, and warns,
            // while a rounding error of a few millionths does not.
            if (std::fabs(exact - static_cast<float>(charged)) > 1e-4f * std::max(1.0f, std::fabs(exact)))
                Warn(where, fmt::format("discount {} of {} gives {}, not a whole amount; it charges and shows {}",
                                        price.discount, price.amount, exact, charged));
        }
    }
    // Gives nullptr both when no catalogue has the type and when the first one that has it is of
    // another class than T. Callers test for null and skip their rules, so such a catalogue adds
    // no error here.
    template <class T>
    const T* Catalogue(ItemType type) {
        for (const auto& catalogue : root_.itemDatastageBase)
            if (catalogue->itemType == type) return dynamic_cast<const T*>(catalogue.get());
        return nullptr;
    }
    // Only builds the label, such as a type, row 3 and the id; it shares its name with the lookup
    // above but reads no catalogue.
    static std::string Row(ItemType type, std::size_t index, IDItem id) {
        return fmt::format("{} row {} ({})", EnumNames::Text(type), index, EnumNames::Text(id));
    }

private:
    AssetValidator& report_;
    const ItemsDatastageBase& root_;
    std::string file_;
};

// A sale pack's own shop row carries the sale fields of the pack in the queues (sale hours,
// where the special rewards start, whether the rewards show), with the same values. Read from
// the text: the shop row's type has no such fields.
void CheckSaleFieldsAgree(Checker& check, const nlohmann::json& root) {
    const auto catalogues = root.find("itemDatastageBase");
    // The raw JSON may have any shape, so lists and objects are tested before they are entered,
    // and what does not fit is passed over without an error.
    if (catalogues == root.end() || !catalogues->is_array()) return;
    for (const nlohmann::json& catalogue : *catalogues) {
        if (!catalogue.is_object() || catalogue.value("itemType", -1) != static_cast<int>(ItemType::Shop)) continue;
        const auto rows = catalogue.find("datastage");
        const auto queues = catalogue.find("weekQueues");
        if (rows == catalogue.end() || !rows->is_array() || queues == catalogue.end() || !queues->is_array()) return;
        for (std::size_t q = 0; q < queues->size(); ++q) {
            const nlohmann::json& queue = (*queues)[q];
            const auto packs = queue.is_object() ? queue.find("queues") : queue.end();
            if (!queue.is_object() || packs == queue.end() || !packs->is_array()) continue;
            for (std::size_t p = 0; p < packs->size(); ++p) {
                const nlohmann::json& pack = (*packs)[p];
                if (!pack.is_object() || !pack.contains("id")) continue;
                const nlohmann::json* row = nullptr;
                // No break, so if two shop rows share the id the last one is compared. The ids are
                // compared as JSON values, in whatever form the file writes them.
                for (const nlohmann::json& candidate : *rows)
                    if (candidate.is_object() && candidate.value("id", nlohmann::json()) == pack["id"]) row = &candidate;
                if (row == nullptr) continue;  // the queue rules report a pack without a shop row
                // Only fields the pack itself has are demanded of the row. If a pack says saleTime
                // 24, a row with 48 fails and so does a row without the field, shown as missing.
                for (const char* field : {"saleTime", "specialRewardIndex", "showReward"}) {
                    if (!pack.contains(field)) continue;
                    if (row->contains(field) && (*row)[field] == pack[field]) continue;
                    check.Fail(fmt::format("Shop row (id {})", pack["id"].dump()),
                               fmt::format("{} {} where weekQueues {} pack {} has {}", field,
                                           row->contains(field) ? (*row)[field].dump() : std::string("missing"), q + 1,
                                           p + 1, pack[field].dump()),
                               "a sale pack's shop row keeps its sale fields");
                }
            }
        }
    }
}

// Every target a table sets can be reached with the authored content: the stars of the squads
// and of the battle-pass tiers within the three stars (one per mode) of every campaign level,
// the "Collect ships" and "Collect drones" rungs within the ships and drones there are.
void CheckReachableTargets(Checker& check, const ItemsDatastageBase& root) {
    // Rows with an id of 0 or less are left out of the count. With 40 rows above 0 there are 120
    // stars, so a target of 120 passes and 121 fails.
    int levels = 0;
    for (const LevelData& level : root.levelData.datastage) levels += level.id > 0 ? 1 : 0;
    const int stars = 3 * levels;
    for (const DesignPoisitionShopDataBase& squad : root.designPositionShipDatastage.datastage)
        if (squad.starRequire > stars)
            check.Fail(fmt::format("designPositionShipDatastage id {}", squad.id),
                       fmt::format("needs {} stars of the {} the {} levels give", squad.starRequire, stars, levels),
                       "every target can be reached");
    // A tier is held against the stars of all levels, not of its own chapter alone.
    for (const BattlePassDataBase& pass : root.battlePassDatastage.datastage)
        for (const ChapterPassDataBase& chapter : pass.chapterpassDatastage.datastage)
            for (const PassDataBase& tier : chapter.passDatastage.datastage)
                if (tier.require > stars)
                    check.Fail(fmt::format("battlePassDatastage chapter {} tier {}", chapter.id, tier.id),
                               fmt::format("needs {} stars of the {} the {} levels give", tier.require, stars, levels),
                               "every target can be reached");
    int ships = 0;
    int drones = 0;
    for (const auto& catalogue : root.itemDatastageBase) {
        if (catalogue->itemType != ItemType::Ship) continue;
        for (std::size_t i = 0; i < catalogue->Count(); ++i) {
            // Ships and drones share the Ship catalogue, so the text of the id tells them apart;
            // an id with neither prefix counts as neither.
            const std::string name = EnumNames::Text(catalogue->At(i).id);
            ships += name.starts_with("Ship_") ? 1 : 0;
            drones += name.starts_with("Drone_") ? 1 : 0;
        }
    }
    for (const MissionDataBase& mission : root.missionsData.datastage) {
        const bool collectShips = mission.questType == EnumDefine::QuestType::AircraftCount;
        if (!collectShips && mission.questType != EnumDefine::QuestType::DroneCount) continue;
        const int there = collectShips ? ships : drones;
        // Each quest of the mission is checked for itself, so with 8 ships the targets 5, 8 and 10
        // give one error, for 10.
        for (std::size_t q = 0; q < mission.quests.size(); ++q)
            if (mission.quests[q].targetValue > there)
                check.Fail(fmt::format("missionsData id {} quest {}", mission.id, q),
                           fmt::format("collect {} of the {} {} there are", mission.quests[q].targetValue, there,
                                       collectShips ? "ships" : "drones"),
                           "every target can be reached");
    }
}

// What a new player starts with: the squad slots in their places, no squad filled with an item
// the player does not own, and no energy pack in stock (a catalogue row's amount is the stock
// a fresh save starts with).
void CheckStartingKit(Checker& check, const ItemsDatastageBase& root) {
    using IDDirect = EnumDefine::IDDirect;
    struct Place {
        ItemType type;
        IDDirect direct;
        const char* holds;  // the id prefix of what belongs there; "" anything of the type
    };
    // These five places also define what a complete kit is: each must be held by one slot. A new
    // kind of slot needs a row here, otherwise its content is not checked in this function.
    const Place places[] = {{ItemType::Ship, IDDirect::Center, "Ship_"},
                            {ItemType::Ship, IDDirect::Left, "Drone_"},
                            {ItemType::Ship, IDDirect::Right, "Drone_"},
                            {ItemType::Skill, IDDirect::Left, "Skill_Active_"},
                            {ItemType::Skill, IDDirect::Right, "Skill_Talent_"}};
    const auto& slots = root.equipmentDatastage.datastage;
    for (const Place& place : places) {
        const std::string name = fmt::format("({}, {})", EnumNames::Text(place.type), EnumNames::Text(place.direct));
        // Counts matches in place of stopping at the first, so both an empty place (0) and a
        // doubled one (2) fail.
        int count = 0;
        for (const EquipmentDataBase& slot : slots) {
            if (!slot.Compare(place.type, place.direct)) continue;
            ++count;
            if (!EnumNames::Text(slot.idItem).starts_with(place.holds))
                check.Fail(fmt::format("equipmentDatastage id {}", slot.id),
                           fmt::format("the {} slot starts with {}", name, EnumNames::Text(slot.idItem)),
                           fmt::format("the {} slot holds a {}", name, place.holds));
        }
        if (count != 1)
            check.Fail("equipmentDatastage", fmt::format("{} slots at {}", count, name),
                       "one slot each for the ship, the two drones, the active and the talent skill");
    }
    for (const DesignPoisitionShopDataBase& squad : root.designPositionShipDatastage.datastage) {
        if (squad.level < 0) continue;  // locked squads start empty
        // There is one table of starting slots for all squads, so an unowned item in an equipped
        // slot is reported once for each unlocked squad.
        for (const EquipmentDataBase& slot : slots) {
            if (!slot.isEquiped) continue;
            const ItemBaseData* item = check.Row(slot.idItem);
            // A level below 0 marks an item not yet owned. An item without a row is skipped, as
            // ValidateEconomy reports it in its slot check.
            if (item != nullptr && item->level < 0)
                check.Fail(fmt::format("designPositionShipDatastage id {} slot {}", squad.id, slot.id),
                           fmt::format("starts with {}, which a new player does not own", EnumNames::Text(slot.idItem)),
                           "no squad starts with an item the player does not own");
        }
    }
    for (const auto& catalogue : root.itemDatastageBase)
        for (std::size_t i = 0; i < catalogue->Count(); ++i) {
            const ItemBaseData& row = catalogue->At(i);
            if (EnumNames::Text(row.id).starts_with("Energy_") && row.amount != 0)
                check.Fail(Checker::Row(catalogue->itemType, i, row.id),
                           fmt::format("a new player starts with {} of it", row.amount),
                           "a new player owns no energy pack");
        }
}

}  // namespace

bool EconomyTablesValidator::ValidateAll() {
    // The four checks share one report, so the total is compared at the end and their own results
    // are not needed. This matters for ValidateEconomy, which can return false without adding an
    // error.
    const std::size_t before = report_.Errors().size();
    ValidateSmallsData();
    ValidateBorderPowerData();
    ValidateEconomy();
    ValidateBossEditData();
    return report_.Errors().size() == before;
}

// The table is loaded only to see whether it loads: edit is thrown away, and no value in it is
// checked here beyond the loader's own complaints.
bool EconomyTablesValidator::ValidateBossEditData(std::string_view assetPath) {
    const std::size_t before = report_.Errors().size();
    BossBattleEditData edit;
    LoadErrors errors;
    const bool found = ResourceLogger::Fill(edit, assets_, assetPath);
    for (const std::string& line : errors.Lines()) report_.AddError(line + " (rule: the table loads cleanly)");
    if (!found) report_.AddError(fmt::format("{}.json: the boss tuning is missing (rule: the table exists)", assetPath));
    return report_.Errors().size() == before;
}

// Loads the small tables, then asks for each rank, difficulty, tutorial step and button colour
// listed in the code. What is tested is that the needed rows are there and usable; extra rows
// pass.
bool EconomyTablesValidator::ValidateSmallsData(std::string_view assetPath) {
    const std::size_t before = report_.Errors().size();
    const std::string file = std::string(assetPath) + ".json";
    SmallsData smalls;
    bool found = false;
    {
        LoadErrors errors;
        found = ResourceLogger::Fill(smalls, assets_, assetPath);
        for (const std::string& line : errors.Lines()) report_.AddError(line + " (rule: the table loads cleanly)");
    }
    if (!found) {
        report_.AddError(fmt::format("{}: the small tables are missing (rule: the table exists)", file));
        // Without the table the rules below would fail one after another on defaults, so one error
        // stands for all.
        return false;
    }
    // Checker needs a catalogue, and this empty one serves because no rule here looks up an item.
    // Reward on this checker would report every item as unknown.
    ItemsDatastageBase none;
    Checker check(report_, none, file);
    // Counts through the enum's numbers, so it relies on the ranks running without a gap from 0 to
    // S. A rank placed after S would not be asked for.
    for (int r = 0; r <= static_cast<int>(IDRank::S); ++r) {
        const auto rank = static_cast<IDRank>(r);
        const std::string name = EnumNames::Text(rank);
        if (!smalls.colorRank.ItemExist(rank))
            check.Fail("colorRank", fmt::format("no row for rank {}", name), "five rank colours, D to S");
        const BorderRankData* border = FindEntry(smalls.borderRank.datastage, rank);
        if (border == nullptr)
            check.Fail("borderRank", fmt::format("no row for rank {}", name), "five rank borders, D to S");
        else if (!assets_.ResolveSprite(border->sprBorder))
            check.Fail(fmt::format("borderRank {}", name), fmt::format("\"{}\" has no sprite", border->sprBorder),
                       "every border names a sprite");
    }
    for (auto mode : {EnumDefine::IDGameMode::Easy, EnumDefine::IDGameMode::Medium, EnumDefine::IDGameMode::Hard}) {
        const ModePlayData* row = FindEntry(smalls.modesPlay.datastage, mode);
        if (row == nullptr)
            check.Fail("modesPlay", fmt::format("no row for {}", EnumNames::Text(mode)), "one row per difficulty");
        else if (row->enegyRequire < 0)
            check.Fail(fmt::format("modesPlay {}", EnumNames::Text(mode)), "negative energy", "energy costs are not negative");
    }
    for (auto step : {EnumDefine::IDTutorial::Ingame, EnumDefine::IDTutorial::EquipmentDrone,
                      EnumDefine::IDTutorial::EquipmentSkill, EnumDefine::IDTutorial::OpenChest_2,
                      EnumDefine::IDTutorial::OpenChest_3}) {
        const std::vector<std::string>* lines = smalls.tutorial.TalkLines(step);
        if (lines == nullptr || lines->empty())
            check.Fail(fmt::format("tutorial {}", EnumNames::Text(step)), "no line in talk 0",
                       "every tutorial step has talk 0 with a line");
    }
    for (const auto& [field, sprite] : {std::pair{"sprButtonRed", &smalls.sprButtonRed},
                                        std::pair{"sprButtonGreen", &smalls.sprButtonGreen},
                                        std::pair{"sprButtonYellow", &smalls.sprButtonYellow},
                                        std::pair{"sprButtonBlue", &smalls.sprButtonBlue},
                                        std::pair{"sprButtonNocor", &smalls.sprButtonNocor}})
        if (!assets_.ResolveSprite(*sprite))
            check.Fail(field, fmt::format("\"{}\" has no sprite", *sprite), "every button colour names a sprite");
    if (smalls.totalRewardVideoVictoria < 0)
        check.Fail("totalRewardVideoVictoria", "negative", "the daily victory videos are not negative");
    return report_.Errors().size() == before;
}

// Checks the looks from both sides: each entry must name sprites and a bottom piece that exist,
// and each flyable ship of the item catalogue must have an entry.
bool EconomyTablesValidator::ValidateBorderPowerData(std::string_view assetPath, std::string_view itemsPath) {
    const std::size_t before = report_.Errors().size();
    const std::string file = std::string(assetPath) + ".json";
    BorderPowerData looks;
    bool found = false;
    {
        LoadErrors errors;
        found = ResourceLogger::Fill(looks, assets_, assetPath);
        for (const std::string& line : errors.Lines()) report_.AddError(line + " (rule: the table loads cleanly)");
    }
    if (!found) {
        report_.AddError(fmt::format("{}: the super-mode looks are missing (rule: the table exists)", file));
        return false;
    }
    ItemsDatastageBase root;
    // If the item table does not load, root stays empty and the last loop finds no ships to check,
    // so an absent catalogue adds no false errors here.
    if (const nlohmann::json* json = assets_.LoadJson(itemsPath)) {
        LoadErrors quiet;  // the catalogue rules report its own faults
        root.FillFromJson(*json, std::string(itemsPath) + ".json", ItemCatalogueRegistry::Default());
    }
    Checker check(report_, root, file);
    for (std::size_t i = 0; i < looks.PowerShips.size(); ++i) {
        const PowerShip& ship = looks.PowerShips[i];
        const std::string where = fmt::format("PowerShips[{}] ({})", i, EnumNames::Text(ship.id));
        for (const auto& [field, sprite] : {std::pair{"spriteBorder", &ship.spriteBorder}, std::pair{"spriteTop", &ship.spriteTop}})
            if (!assets_.ResolveSprite(*sprite))
                check.Fail(where, fmt::format("{} \"{}\" has no sprite", field, *sprite), "every frame names its sprites");
        // The empty test comes first so that LoadJson is not asked for an empty path. The template
        // only has to load; its content is not judged.
        if (ship.objBot.empty() || assets_.LoadJson(ship.objBot) == nullptr)
            check.Fail(where, fmt::format("objBot \"{}\" is no template", ship.objBot), "every frame names its bottom piece");
    }
    for (const auto& catalogue : root.itemDatastageBase) {
        if (catalogue->itemType != ItemType::Ship) continue;
        for (std::size_t i = 0; i < catalogue->Count(); ++i) {
            const IDItem id = catalogue->At(i).id;
            // Drones stand in the same catalogue and are not asked for a look, so ids without the
            // Ship_ prefix are passed over.
            if (!EnumNames::Text(id).starts_with("Ship_")) continue;
            if (looks.GetPowerShipByID(id) == nullptr)
                check.Fail(EnumNames::Text(id), "no super-mode looks", "every ship the player can fly has its frame");
        }
    }
    return report_.Errors().size() == before;
}

bool EconomyTablesValidator::ValidateEconomy(std::string_view assetPath) {
    const std::size_t before = report_.Errors().size();
    const std::string file = std::string(assetPath) + ".json";
    const nlohmann::json* json = assets_.LoadJson(assetPath);
    // Returns false although nothing was added to the report here. A caller that wants the reason
    // has to run the catalogue rules too.
    if (json == nullptr) return false;  // the catalogue rules report the missing table
    ItemsDatastageBase root;
    {
        LoadErrors quiet;  // field errors are the catalogue rules' to report
        root.FillFromJson(*json, file, ItemCatalogueRegistry::Default());
    }
    // root has to be filled by now, as the checker's lookups go straight to it and would otherwise
    // report rewards as unknown.
    Checker check(report_, root, file);

    // Prices of the catalogue rows.
    for (const auto& catalogue : root.itemDatastageBase) {
        for (std::size_t i = 0; i < catalogue->Count(); ++i) {
            const ItemBaseData& row = catalogue->At(i);
            const std::string where = Checker::Row(catalogue->itemType, i, row.id);
            // The class of the row decides which rules apply, not the catalogue's type; a row that
            // is neither kind gets no check in this loop.
            if (const auto* booster = dynamic_cast<const BoosterDataBase*>(&row)) check.Price(where, booster->priceData);
            if (const auto* day = dynamic_cast<const DailyLoginData*>(&row)) {
                if (day->rewards.datastage.empty()) check.Fail(where, "no reward", "every login day gives a reward");
                check.Rewards(where, day->rewards);
            }
        }
    }

    if (const auto* chests = check.Catalogue<ChestsDataBase>(ItemType::Chest)) {
        if (FindEntry(chests->datastage, IDItem::Chest_Ultimate) == nullptr)
            check.Fail("Chest", "no Chest_Ultimate row", "the chest catalogue holds Chest_Ultimate");
        for (std::size_t i = 0; i < chests->datastage.size(); ++i) {
            const ChestDataBase& chest = chests->datastage[i];
            const std::string where = Checker::Row(ItemType::Chest, i, chest.id);
            check.Price(where, chest.priceData);
            if (chest.rewardsChange.slots.empty()) check.Fail(where, "no reward slot", "a chest has reward slots");
            for (std::size_t s = 0; s < chest.rewardsChange.slots.size(); ++s) {
                const std::string slot = fmt::format("{} slot {}", where, s);
                const auto& rewards = chest.rewardsChange.slots[s].datastage;
                if (rewards.empty()) check.Fail(slot, "no reward", "every chest slot holds a reward");
                for (std::size_t k = 0; k < rewards.size(); ++k) check.Reward(fmt::format("{} reward {}", slot, k), rewards[k]);
            }
        }
    }

    // Serves both wheels, whose catalogue classes differ but whose rows have the same field names,
    // hence the auto parameter. slots is the exact number of rows wanted, and 0 turns that rule
    // off.
    auto wheel = [&](const auto* catalogue, ItemType type, std::size_t slots) {
        if (catalogue == nullptr) return;
        if (slots != 0 && catalogue->datastage.size() != slots)
            check.Fail(EnumNames::Text(type), fmt::format("{} slots", catalogue->datastage.size()),
                       fmt::format("the wheel has {} slots", slots));
        int total = 0;
        for (std::size_t i = 0; i < catalogue->datastage.size(); ++i) {
            const auto& row = catalogue->datastage[i];
            const std::string where = Checker::Row(type, i, row.id);
            if (row.rate < 0) check.Fail(where, "negative weight", "slot weights are not negative");
            // A negative weight is added as it stands, so 60, 50 and -10 reach 100 and raise only
            // the weight error.
            total += row.rate;
            if (row.rewardsData.datastage.empty()) check.Fail(where, "no reward", "every wheel slot gives a reward");
            check.Rewards(where, row.rewardsData);
        }
        // A sum other than 100 only warns and so leaves the result alone: ten slots of 9 give 90
        // and one warning.
        if (total != 100) check.Warn(EnumNames::Text(type), fmt::format("the weights sum to {}, not 100", total));
    };
    wheel(check.Catalogue<LuckyWheelDatastageBase>(ItemType::LuckyWheel), ItemType::LuckyWheel, 10);
    wheel(check.Catalogue<SpinSingleDatastageBase>(ItemType::SpinSingle), ItemType::SpinSingle, 0);

    if (const auto* spins = check.Catalogue<SpinsDataBase>(ItemType::Spin)) {
        for (std::size_t i = 0; i < spins->datastage.size(); ++i) {
            const SpinDataBase& pack = spins->datastage[i];
            const std::string where = Checker::Row(ItemType::Spin, i, pack.id);
            if (pack.priceData.type != PriceData::PriceType::Rewards_Video)
                check.Fail(where, "not a rewarded-video price", "spin packs are paid with videos");
            // A pack with amount 0 may leave the daily limit at 0; one that asks for 1 video with
            // a limit of 0 could not be paid for on any day.
            if (pack.priceData.amount > 0 && pack.maxWatchAdInDay <= 0)
                check.Fail(where, "no video allowed per day", "a paid pack allows videos each day");
            check.Rewards(where, pack.rewardsData);
        }
        // The spin packs page shows one card per pack, in catalogue order.
        const auto pageFile = assets_.FileFor("Prefabs/Features/SpinPage.json");
        std::error_code missing;
        // A page that is not on disk is left out without an error; the file test runs first so
        // that LoadJson is only asked for a page that exists.
        const nlohmann::json* page = pageFile && std::filesystem::is_regular_file(*pageFile, missing)
                                         ? assets_.LoadJson("Prefabs/Features/SpinPage")
                                         : nullptr;
        if (page != nullptr) {
            // Counts through the whole object tree of the page, so the cards may sit at any depth.
            // With 3 packs, both 2 and 4 cards fail.
            const std::size_t cards = CountComponents(*page, "SpinItem");
            if (cards != spins->datastage.size())
                check.Fail("Prefabs/Features/SpinPage", fmt::format("{} cards for {} spin packs", cards, spins->datastage.size()),
                           "the spin packs page has one card per spin pack");
        }
    }

    if (const auto* shops = check.Catalogue<ShopsDataBase>(ItemType::Shop)) {
        // Shared by the shop's own rows and the packs in the sale queues; a pack can be passed as
        // a ShopDataBase, so both get the same price, reward and condition rules.
        auto entry = [&](const std::string& where, const ShopDataBase& row) {
            check.Price(where, row.priceData);
            check.Rewards(where, row.rewardsData);
            if (row.condition && !check.ItemExists(row.condition->ship))
                check.Fail(where, fmt::format("condition ship {} has no record", EnumNames::Text(row.condition->ship)),
                           "ids that exist");
        };
        for (std::size_t i = 0; i < shops->datastage.size(); ++i)
            entry(Checker::Row(ItemType::Shop, i, shops->datastage[i].id), shops->datastage[i]);
        if (shops->QueueLength() < 2)
            check.Fail("Shop weekQueues", fmt::format("{} queues", shops->QueueLength()),
                       "at least two sale queues (the cycle goes on from the second)");
        // Queues and packs are counted from 1, so both loops run up to and including the length.
        // The lookups are dereferenced directly, so the index must stay inside that range.
        for (int q = 1; q <= shops->QueueLength(); ++q) {
            const ShopQueue& queue = *shops->GetShopQueue(q);
            const std::string where = fmt::format("Shop weekQueues {}", q);
            if (queue.queueDay <= 0) check.Fail(where, "no days", "a queue lasts at least a day");
            for (int p = 1; p <= queue.QueueLength(); ++p) {
                const LocalShopDataBase& pack = *queue.GetShopData(p);
                const std::string at = fmt::format("{} pack {} ({})", where, p, EnumNames::Text(pack.id));
                entry(at, pack);
                if (pack.saleTime <= 0) check.Fail(at, "no sale time", "a sale pack is on sale for some hours");
                // The index may equal the number of rewards, which leaves the special part empty:
                // with 3 rewards 0 to 3 pass and 4 fails. The sign is tested before the cast,
                // which would turn -1 into a huge number.
                if (pack.specialRewardIndex < 0 ||
                    static_cast<std::size_t>(pack.specialRewardIndex) > pack.rewardsData.datastage.size())
                    check.Fail(at, fmt::format("special rewards from {}", pack.specialRewardIndex),
                               "the special rewards start inside the reward list");
            }
        }
    }

    std::set<int> missionIds;
    for (std::size_t i = 0; i < root.missionsData.datastage.size(); ++i) {
        const MissionDataBase& mission = root.missionsData.datastage[i];
        const std::string where = fmt::format("missionsData row {} (id {})", i, mission.id);
        // insert gives false for an id already seen, so the second mission with an id is the one
        // reported and the first is not.
        if (!missionIds.insert(mission.id).second) check.Fail(where, "the id is taken", "one mission per id");
        if (!EnumNames::IsMember(mission.questType)) check.Fail(where, "quest type is not a member", "ids that exist");
        if (mission.quests.empty()) check.Warn(where, "a mission without quests is complete from the start");
        for (std::size_t q = 0; q < mission.quests.size(); ++q) {
            if (mission.quests[q].targetValue <= 0)
                check.Fail(fmt::format("{} quest {}", where, q), "no target", "every quest has a target above 0");
            check.Rewards(fmt::format("{} quest {}", where, q), mission.quests[q].rewardsData);
        }
    }
    int previousXP = 0;
    // The first tier has nothing before it, and the flag lets it need any amount, even 0. After
    // that equal totals fail as well: 0, 20, 20 breaks at the third tier.
    bool firstTier = true;
    for (const DailyMissionRewardsDataBase& tier : root.missionsData.dailyMissionRewards.datastage) {
        const std::string where = fmt::format("missionsData dailyMissionRewards id {}", tier.id);
        // The line between two tiers is drawn by the share of XP between their totals.
        if (!firstTier && tier.require <= previousXP)
            check.Fail(where, fmt::format("requires {} XP after {}", tier.require, previousXP), "XP-track tiers rise strictly");
        previousXP = tier.require;
        firstTier = false;
        check.Rewards(where, tier.rewardsData);
    }

    for (const BattlePassDataBase& pass : root.battlePassDatastage.datastage)
        for (const ChapterPassDataBase& chapter : pass.chapterpassDatastage.datastage) {
            check.Price(fmt::format("battlePassDatastage chapter {}", chapter.id), chapter.priceData);
            // Starts afresh in each chapter, so a chapter may begin lower than the last one ended.
            // Equal tiers pass here, unlike the XP track: 0, 3, 3 is fine and a 2 after it fails.
            int previous = -1;
            for (const PassDataBase& tier : chapter.passDatastage.datastage) {
                const std::string where = fmt::format("battlePassDatastage chapter {} tier {}", chapter.id, tier.id);
                if (tier.require < previous) check.Fail(where, "requires fewer stars than the tier before", "tiers in rising order");
                previous = tier.require;
                // Both reward lists report under the same place, so a reward number in a message
                // may belong to either.
                check.Rewards(where, tier.rewardsFree);
                check.Rewards(where, tier.rewardsBattle);
            }
        }

    // The lowest int lets the first gift have a negative id as well. Ids must rise strictly from
    // there, so 1, 2, 2 fails at the third.
    int previousGift = std::numeric_limits<int>::min();
    for (const OnlineRewardsDataBase& gift : root.onlineRewardsDatastage.datastage) {
        const std::string where = fmt::format("onlineRewardsDatastage id {}", gift.id);
        // kFinished is refused wherever it stands, even in rising order, so that no gift can be
        // taken for that marker.
        if (gift.id <= previousGift || gift.id == OnlineRewardsDatastageBase::kFinished)
            check.Fail(where, "id out of order", "online gift ids increase");
        previousGift = gift.id;
        if (gift.time < 0.0f) check.Fail(where, "negative wait", "waits are not negative");
        check.Rewards(where, gift.rewardsData);
    }

    for (const EndlessRankDataBase& rank : root.endlessRankDatastage.datastage)
        check.Rewards(fmt::format("endlessRankDatastage {}", EnumNames::Text(rank.id)), rank.rewardsData);
    for (const EndlessRoundDataBase& round : root.endlessRoundsDatastage.datastage)
        check.Rewards(fmt::format("endlessRoundsDatastage id {}", round.id), round.rewardsData);

    if (root.designPositionShipDatastage.datastage.empty())
        check.Fail("designPositionShipDatastage", "no squad", "at least one squad");
    for (const DesignPoisitionShopDataBase& squad : root.designPositionShipDatastage.datastage) {
        const std::string where = fmt::format("designPositionShipDatastage id {}", squad.id);
        check.Price(where, squad.priceGem);
        // Only a locked squad, with a level below 0, has its required squad looked up; for an open
        // one the field is not checked.
        if (squad.level < 0 && FindEntry(root.designPositionShipDatastage.datastage, squad.ariportRequire) == nullptr)
            check.Fail(where, fmt::format("requires squad {}, which does not exist", squad.ariportRequire), "ids that exist");
    }
    for (const EquipmentDataBase& slot : root.equipmentDatastage.datastage) {
        const std::string where = fmt::format("equipmentDatastage id {}", slot.id);
        if (slot.itemType != ItemType::Ship && slot.itemType != ItemType::Skill)
            check.Fail(where, "holds neither ships nor skills", "slots hold ships, drones or skills");
        // Runs for each slot, equipped or not, while CheckStartingKit looks at ownership in
        // equipped slots only.
        if (!check.ItemExists(slot.idItem))
            check.Fail(where, fmt::format("item {} has no record", EnumNames::Text(slot.idItem)), "ids that exist");
    }
    // The last three calls compare tables with each other. They add to the same report, so their
    // faults count in the result below; the third works on the JSON loaded at the top, which must
    // still be alive here.
    CheckStartingKit(check, root);
    CheckReachableTargets(check, root);
    CheckSaleFieldsAgree(check, *json);
    return report_.Errors().size() == before;
}

}  // namespace game
