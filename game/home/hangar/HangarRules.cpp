/*
 * Decides what the hangar shows and what its buttons may do. Most functions take a catalogue row,
 * a save record and a Holdings callback and return plain values for the widgets to display; only
 * Pick, Unpick, UnlockByStars, Buy, Upgrade and ApplyEvolve change saved data. Levels are stored
 * from zero, so the last level of a rank is its cap minus one. Evolving takes two calls,
 * PlanEvolve to check and split the cost and ApplyEvolve to spend it. The badge tests at the end
 * repeat conditions used by the cards and actions, so a changed rule has to be changed in each
 * place.
 */
#include "game/home/hangar/HangarRules.h"

#include "engine/log/Log.h"
#include "game/data/ships/DesignPoisitionShopDataBase.h"
#include "game/data/ships/DesignPositionShipDatastageSave.h"
#include "game/data/ships/DesignPositionShopDataSave.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/items/EquipmentDataSave.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/ships/ShipDataBase.h"
#include "game/data/ships/SkillDataBase.h"
#include "game/data/ships/UpgradeEvovleDataBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game::HangarRules {

using IDItem = EnumDefine::IDItem;
using IDRank = EnumDefine::IDRank;
using ItemType = EnumDefine::ItemType;
using IDDirect = EnumDefine::IDDirect;

namespace {

// Does not check for the top rank; callers test BelowMaxRank first.
IDRank Next(IDRank rank) { return static_cast<IDRank>(static_cast<int>(rank) + 1); }
bool BelowMaxRank(const ItemBaseData& row, IDRank rank) { return static_cast<int>(rank) < static_cast<int>(row.MaxRank()); }

std::string DisplayNameOf(IDItem id) {
    const ManagerData* data = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    const ItemBaseData* row = data != nullptr ? data->dataBase.GetItemData(id) : nullptr;
    // Falls back to the enum's own name, so a notice still names something when the catalogue has
    // no such row.
    return row != nullptr ? row->DisplayName() : EnumNames::Text(id);
}

// Being std::string objects, these are not compile-time constants, which is why they go through
// fmt::runtime. A wrong placeholder therefore shows up only when the text is formatted.
const std::string kPower = "<color=\"white\">POWER </color><color=\"yellow\"> {0}</color>";
const std::string kPowerPlus = "<color=\"white\">POWER </color><color=\"yellow\"> {0}</color><color=\"green\"> +{1}</color>";

}  // namespace

Holdings HoldingsOf(const ItemsDatastageSave& save) {
    // Captures the save by reference: the returned callback must not outlive it, and it reads
    // current amounts at each call. An item without a record counts as zero.
    return [&save](IDItem id) {
        const ItemSaveData* record = save.GetItemData(id);
        return record != nullptr ? record->amount : 0;
    };
}

std::string Upper(std::string text) {
    // The unsigned char parameter matters: bytes above 127 would otherwise reach toupper as
    // negative values, which is undefined.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string General(float value) {
    if (!std::isfinite(value)) return "0";
    // Two decimals at most: a float difference such as 108.2 - 100 reads 8.2, not 8.199997.
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    // The point stops the loop above, so whole numbers keep their own zeros: 100.00 becomes "100."
    // and then "100", while 8.20 ends at "8.2".
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 is formatted as "-0.00" and stripped to "-0".
    return text == "-0" ? "0" : text;
}

// ---- slots ----

SlotFilter FilterOfSlot(ItemType type, IDDirect direct) {
    // The centre ship slot takes ships and the other directions take drones. Any type other than
    // Ship is treated as a skill slot, where Left takes active skills and the rest talents.
    if (type == ItemType::Ship) {
        return {ItemType::Ship, static_cast<int>(direct == IDDirect::Center ? EnumDefine::ShipType::Ship : EnumDefine::ShipType::Drone)};
    }
    return {ItemType::Skill, static_cast<int>(direct == IDDirect::Left ? EnumDefine::SkillType::Active : EnumDefine::SkillType::Talent)};
}

bool CardFits(const ItemBaseData& row, SlotFilter filter) {
    // Has to come first: group is a bare number from either ShipType or SkillType, so without this
    // test a skill could match a ship filter by having the same number.
    if (row.type != filter.type) return false;
    if (const auto* ship = dynamic_cast<const ShipDataBase*>(&row)) return static_cast<int>(ship->shipType) == filter.group;
    if (const auto* skill = dynamic_cast<const SkillDataBase*>(&row)) return static_cast<int>(skill->typeSkill) == filter.group;
    return false;
}

// Whether the row is a Row whose `kind` field holds `value`.
template <class Row, class Kind>
bool RowOfKind(const ItemBaseData& row, Kind Row::*kind, Kind value) {
    const auto* typed = dynamic_cast<const Row*>(&row);
    return typed != nullptr && typed->*kind == value;
}

bool IsTalent(const ItemBaseData& row) { return RowOfKind(row, &SkillDataBase::typeSkill, EnumDefine::SkillType::Talent); }
bool IsActiveSkill(const ItemBaseData& row) { return RowOfKind(row, &SkillDataBase::typeSkill, EnumDefine::SkillType::Active); }
bool IsDrone(const ItemBaseData& row) { return RowOfKind(row, &ShipDataBase::shipType, EnumDefine::ShipType::Drone); }
bool IsShip(const ItemBaseData& row) { return RowOfKind(row, &ShipDataBase::shipType, EnumDefine::ShipType::Ship); }

// Gives 0 for a row that is none of the four kinds.
int ChannelOf(const ItemBaseData& row) {
    if (IsShip(row)) return 7;
    if (IsDrone(row)) return 8;
    if (IsActiveSkill(row)) return 9;
    if (IsTalent(row)) return 10;
    return 0;
}

std::vector<IDItem> Pick(DesignPositionShipDatastageSave& squads, EquipmentDataSave& selected, IDItem item) {
    std::vector<IDItem> changed;
    // Frees the slot that holds the item now, so that it is never worn twice. If that is the
    // selected slot itself, isEquip is already false below and only the item is reported as
    // changed.
    if (EquipmentDataSave* holder = squads.IsEquiped(item)) holder->isEquip = false;
    const bool replaces = selected.isEquip;
    // Read before SetEquipment overwrites it. With Drone_01 in the selected slot and Drone_02
    // picked, the result is Drone_02, then Drone_01: the cards that need redrawing.
    const IDItem replaced = selected.idItem;
    selected.SetEquipment(true, item);
    changed.push_back(item);
    if (replaces && replaced != item) changed.push_back(replaced);
    return changed;
}

std::vector<IDItem> Unpick(DesignPositionShipDatastageSave& squads, IDItem item) {
    EquipmentDataSave* holder = squads.IsEquiped(item);
    if (holder == nullptr) return {};
    // Only the flag is cleared and idItem keeps its old value, so a slot's idItem means something
    // only while isEquip is true.
    holder->isEquip = false;
    return {item};
}

bool UnlockByStars(const DesignPoisitionShopDataBase& row, DesignPositionShopDataSave& squad, int stars) {
    // Refusing an open squad also protects its level, which would otherwise be set back to 0.
    // Having exactly the required stars is enough.
    if (squad.Unlock() || stars < row.starRequire) return false;
    squad.level = 0;
    return true;
}

// ---- grid ----

int GridLayout::Columns() const {
    const float step = cellSize.x + spacing.x;
    // Guards the division below against a zero or negative step.
    if (step <= 0.0f) return 1;
    // Takes out the first card, which needs no gap before it, then counts how many further steps
    // fit. With cells of 200, gaps of 30, no padding and a width of 900, 700 / 230 truncates to 3,
    // plus 1 gives 4 columns. A width too small for one card still gives 1.
    const float room = (width - cellSize.x - left - right) / step;
    return std::max(1, static_cast<int>(std::trunc(room)) + 1);
}

engine::Vec2 GridLayout::CellCentre(int index) const {
    const int columns = Columns();
    // Fills row by row. With 4 columns, index 5 is row 1, column 1; with cells of 200, gaps of 30
    // and no padding its centre is (330, -330). y is negative because rows run downwards from the
    // top. Indexes must be consecutive over the shown cards, or hidden ones leave holes.
    const int row = index / columns;
    const int column = index - columns * row;
    const float x = left + (cellSize.x + spacing.x) * static_cast<float>(column);
    const float y = top + (cellSize.y + spacing.y) * static_cast<float>(row);
    return {x + cellSize.x * 0.5f, -(y + cellSize.y * 0.5f)};
}

float GridLayout::ContentHeight(int count) const {
    const int columns = Columns();
    // Rounds up: 9 cards in 4 columns give (9 + 3) / 4 = 3 rows, so 3 * 200 + 2 * 30 = 660 plus
    // the padding. With no cards only the padding is left.
    const int rows = count <= 0 ? 0 : (count + columns - 1) / columns;
    const float gaps = rows > 0 ? static_cast<float>(rows - 1) * spacing.y : 0.0f;
    return top + static_cast<float>(rows) * cellSize.y + gaps + bot;
}

// ---- cards ----

CardTasks DescribeCard(const UpgradeEvovleDataBase& row, const ItemSaveData& save, const Holdings& owned,
                       bool equippedInSquad, bool isTutorial) {
    CardTasks tasks;
    const IDRank rank = save.rank;
    const int level = save.level;
    const int cap = row.MaxLevelInRank(rank);
    // Shown from one: a stored level 0 under a cap of 10 reads 1 of 10.
    tasks.level = level + 1;
    tasks.total = cap;
    // An item not owned yet shows its power at level 0, and the action bar offers the buy at the
    // price of the record's present rank, not the next one. Both upgrade and evolve read BUY but
    // carry no action.
    if (!save.IsUnlock()) {
        tasks.power = fmt::format(fmt::runtime(kPower), General(row.GetPowerLevel(0)));
        tasks.upgrade = {"BUY", false, CardAction::None};
        tasks.evolve = {"BUY", false, CardAction::None};
        tasks.pickSet = true;
        const std::optional<PriceData> price = row.GetGemPriceEvolve(rank);
        if (!price) {
            engine::Log::Error("[Hangar] {} has no price row for rank {}; it cannot be bought", EnumNames::Text(row.id),
                               EnumNames::Text(rank));
            return tasks;
        }
        tasks.pickTitle = price->PriceLocalize();
        tasks.pick = CardAction::Buy;
        // An event item cannot be bought here, so its button is hidden; the test is on the
        // displayed price text.
        tasks.pickShown = tasks.pickTitle != "EVENT";
        // Same condition as CanBuy, so card and red dot agree. Prices that are not paid with an
        // item never light it.
        tasks.barBadge = price->type == PriceData::PriceType::Item && owned(price->idItem) >= price->amount;
        return tasks;
    }

    // With a cap of 10, stored level 8 can still rise to 9, and level 9 is the last. Powers of 100
    // now and 108.2 next read as 100 with +8.2.
    if (level + 1 < cap) {
        const float now = row.GetPowerLevel(level);
        const float next = row.GetPowerLevel(level + 1);
        tasks.power = fmt::format(fmt::runtime(kPowerPlus), General(now), General(next - now));
        // The price is looked up under the level being reached, as Upgrade and CanUpgrade do.
        const int cost = row.GetCoinUpgradeLevel(level + 1);
        // Active even when coins are short; the press then gets its refusal from Upgrade. Only the
        // badge depends on the coins held.
        tasks.upgrade = {fmt::format("<sprite=\"icon_coin\" name=\"icon_coin\"> {0}", cost), true, CardAction::Upgrade};
        tasks.upgradeBadge = owned(IDItem::Coin) >= cost;
        // Below the cap there is no evolving, yet the button keeps an action of its own,
        // DisEvolve, so a press is still answered.
        tasks.evolve = {"MAX", false, CardAction::DisEvolve};
    } else {
        tasks.power = fmt::format(fmt::runtime(kPower), General(row.GetPowerLevel(level)));
        tasks.upgrade = {"MAX", false, CardAction::None};
        tasks.evolve = {"MAX", false, CardAction::None};
        if (BelowMaxRank(row, rank)) {
            const std::optional<PriceData> debris = row.GetDebrisPriceEvolve(Next(rank));
            if (!debris) {
                engine::Log::Error("[Hangar] {} has no evolve row for rank {}", EnumNames::Text(row.id),
                                   EnumNames::Text(Next(rank)));
            } else {
                // Support debris stands in for missing own debris: 30 own and 15 support against a
                // price of 40 read 45/40 and are enough. Gems are not looked at here; PlanEvolve
                // checks them when evolving is tried.
                const int have = owned(debris->idItem) + owned(row.IdItemSupport());
                const bool enough = have >= debris->amount;
                tasks.evolve = {fmt::format("<sprite=\"icon_pzpiece\" name=\"icon_pzpiece\"> {0}/{1}", have, debris->amount),
                                enough, CardAction::Evolve};
                tasks.evolveBadge = enough;
            }
        }
    }

    // Talents have no pick button, so pickShown is false while pickSet still tells that the button
    // was decided on.
    if (IsTalent(row)) {
        tasks.pickSet = true;
        tasks.pickShown = false;
        tasks.tutorialHint = isTutorial;
    } else if (IsActiveSkill(row) || IsShip(row) || IsDrone(row)) {
        tasks.pickSet = true;
        tasks.pickShown = true;
        tasks.tutorialHint = isTutorial;
        if (!equippedInSquad) {
            tasks.pickTitle = "PICK";
            tasks.pick = CardAction::Pick;
        } else if (IsShip(row)) {
            tasks.pickTitle = "EQUIPED";
            tasks.pick = CardAction::Equiped;
        } else {
            tasks.pickTitle = "UNPICK";
            tasks.pick = CardAction::UnPick;
        }
    }
    // This badge means "can be bought", which no longer applies to an owned item.
    tasks.barBadge = false;
    return tasks;
}

// ---- buying and upgrading ----

void Buy(const UpgradeEvovleDataBase& row, ItemSaveData& save, std::string_view location,
         std::function<void(const ActionResult&)> onDone) {
    // Copies onDone, since the answer may come after Buy has returned and its parameters are gone.
    auto finish = [onDone](ActionResult result) {
        if (onDone) onDone(result);
    };
    const std::optional<PriceData> price = row.GetGemPriceEvolve(save.rank);
    if (!price) {
        engine::Log::Error("[Hangar] {} has no price row for rank {}; nothing is bought", EnumNames::Text(row.id),
                           EnumNames::Text(save.rank));
        finish({Outcome::NoPrice, 0, ""});
        return;
    }
    // Answered before any payment is tried, with an empty notice, so the caller has no text to
    // show.
    if (price->type == PriceData::PriceType::Event) {
        finish({Outcome::NotEnough, 0, ""});
        return;
    }
    const int channel = ChannelOf(row);
    // A copy of its own, so that the refusal callback below can keep the price after this function
    // returns.
    const PriceData paid = *price;
    // The records live for the whole run; the video path answers later.
    ItemSaveData* record = &save;
    paid.Buy(
        [record, channel, finish] {
            // Ownership is recorded before the result is reported, so onDone already sees the item
            // as bought.
            record->Bought();
            finish({Outcome::Done, channel, ""});
        },
        [paid, finish] {
            std::string notice;
            // Only a price paid with an item has a name to put in the notice; other refusals leave
            // it empty.
            if (paid.type == PriceData::PriceType::Item)
                notice = fmt::format("YOU DON'T HAVE ENOUGH {0}", Upper(DisplayNameOf(paid.idItem)));
            finish({Outcome::NotEnough, 0, notice});
        },
        false, "", location, false);
}

ActionResult Upgrade(const UpgradeEvovleDataBase& row, ItemSaveData& save, ItemsDatastageSave& saves,
                     std::string_view location) {
    const bool skill = row.type == ItemType::Skill;
    // Checks run from kind to ownership, cap and coins, and nothing is changed until all have
    // passed.
    if (!skill && row.type != ItemType::Ship) return {Outcome::NoPrice, 0, ""};
    if (!save.IsUnlock()) return {Outcome::NotOwned, 0, skill ? "YOU NEED TO UNLOCK SHIP" : "YOU NEED UNLOCK SHIP"};
    // Skills are capped by MaxLevel, other rows by the cap of their rank. The cast relies on every
    // row of type Skill being a SkillDataBase.
    const int last = skill ? static_cast<const SkillDataBase&>(row).MaxLevel() : row.MaxLevelInRank(save.rank);
    if (save.level + 1 >= last) return {Outcome::AtCap, 0, skill ? "SKILL MAX" : "MAX LEVEL"};
    const int cost = row.GetCoinUpgradeLevel(save.level + 1);
    ItemSaveData* coins = saves.GetItemData(IDItem::Coin);
    // A missing coin record is handled like an empty purse.
    if (coins == nullptr || !coins->CheckEnought(cost)) {
        const std::string coin = Upper(DisplayNameOf(IDItem::Coin));
        return {Outcome::NotEnough, 0, fmt::format("YOU DON'T HAVE ENOUGH {0}", coin)};  // the names are plural already
    }
    // cost was fixed above; working it out after this line would charge for the level after the
    // one just reached.
    save.UpgradeLevel(1);
    coins->AddAmount(-cost, location, false);
    return {Outcome::Done, ChannelOf(row), ""};
}

// ---- evolving ----

EvolvePlan PlanEvolve(const UpgradeEvovleDataBase& row, const ItemSaveData& save, const Holdings& owned) {
    // Changes nothing. The first failing test sets the refusal, in the order ownership, rank,
    // prices, gems, debris, so the player hears of missing gems before missing debris.
    EvolvePlan plan;
    plan.golden = row.IdItemSupport();
    if (!save.IsUnlock()) {
        plan.refusal = EvolveRefusal::NotOwned;
        return plan;
    }
    if (!BelowMaxRank(row, save.rank)) {
        plan.refusal = EvolveRefusal::MaxRank;
        return plan;
    }
    const std::optional<PriceData> gems = row.GetGemPriceEvolve(Next(save.rank));
    const std::optional<PriceData> debris = row.GetDebrisPriceEvolve(Next(save.rank));
    if (!gems || !debris) {
        engine::Log::Error("[Hangar] {} has no evolve row for rank {}; it cannot evolve", EnumNames::Text(row.id),
                           EnumNames::Text(Next(save.rank)));
        plan.refusal = EvolveRefusal::NoPrice;
        return plan;
    }
    plan.gems = *gems;
    plan.debris = *debris;
    // Filled in before the gem and debris tests, so a plan refused for either still carries the
    // prices and the amounts held.
    plan.own = owned(debris->idItem);
    plan.held = plan.own + owned(plan.golden);
    if (owned(gems->idItem) < gems->amount) {
        plan.refusal = EvolveRefusal::Gems;
        return plan;
    }
    if (plan.held < debris->amount) {
        plan.refusal = EvolveRefusal::Debris;
        return plan;
    }
    // Own debris goes first and support debris covers the rest. A price of 40 with 30 own and 15
    // support spends 30 and 10, leaving 5 support; with 50 own, support is not touched.
    if (plan.own > debris->amount) {
        plan.spendOwn = debris->amount;
    } else {
        plan.spendOwn = plan.own;
        plan.spendGolden = debris->amount - plan.own;
    }
    return plan;
}

void ApplyEvolve(const EvolvePlan& plan, ItemSaveData& save, ItemsDatastageSave& saves, std::string_view location) {
    // A refused plan spends nothing. An accepted one is not checked again, so it has to be applied
    // before the holdings it was made from change.
    if (plan.refusal != EvolveRefusal::None) return;
    saves.AddItemSoftData(plan.gems.idItem, -plan.gems.amount, location, false);
    ItemSaveData* own = saves.GetItemData(plan.debris.idItem);
    if (own != nullptr) own->AddAmount(-plan.spendOwn, location, false);
    // With own debris equal to the price this still runs, but spendGolden is then 0.
    if (plan.own <= plan.debris.amount) {
        saves.AddItemSoftData(plan.golden, -plan.spendGolden, location, false);
    }
    // The debris record rises in rank together with its item. Without such a record the item
    // evolves all the same.
    if (own != nullptr) own->UpgradeRank(1);
    save.UpgradeRank(1);
}

// ---- information page ----

InfoTexts DescribeInfo(const ItemBaseData& row, const ItemSaveData& save, const Holdings& owned) {
    InfoTexts info;
    const IDRank rank = save.rank;
    info.icon = row.IconRank(rank);
    info.name = Upper(row.DisplayName());
    info.description = Upper(row.DisplayDescription());
    if (const auto* skill = dynamic_cast<const SkillDataBase*>(&row);
        skill != nullptr && skill->typeSkill == EnumDefine::SkillType::Talent) {
        // A talent not owned yet shows the value it would have at its first level.
        const int level = save.IsUnlock() ? save.level : 0;
        const float value = level >= 0 && level < skill->MaxLevel() ? skill->GetLevelData(level).GetValueByIndex(0) : 0.0f;
        std::string text = info.description;
        // The stored value is a fraction: 0.15 puts "15" in place of each XX. The text is already
        // in upper case, so a lower-case xx in the description matches too, and the search resumes
        // after the inserted number.
        const std::string percent = General(value * 100.0f);
        for (std::size_t at = text.find("XX"); at != std::string::npos; at = text.find("XX", at + percent.size()))
            text.replace(at, 2, percent);
        info.description = Upper(text);
    }
    const std::string name = info.name;
    const auto* upgradable = dynamic_cast<const UpgradeEvovleDataBase*>(&row);
    // A row that cannot be upgraded has no classes to describe, only the amount held.
    if (upgradable == nullptr) {
        info.viewItem = row.id;
        info.debrises = fmt::format("{0} DEBRISES: <color=yellow>{1}</color>", name, owned(row.id));
        return info;
    }
    const bool ship = IsShip(row);
    const std::string cur = EnumNames::Text(rank);
    const int capCur = upgradable->MaxLevelInRank(rank);
    // The bullet cap grows by one per rank: rank value 2 gives 7, and the next class shows 8.
    const int bullet = static_cast<int>(rank) + 5;
    auto curText = [&] {
        return ship ? fmt::format("<color=red>{0} CLASS: </color>MAX UPGRADE LEVEL {1}, MAX BULLET LEVEL {2}", cur, capCur, bullet)
                    : fmt::format("<color=red>{0} CLASS: </color>MAX UPGRADE LEVEL {1}", cur, capCur);
    };
    // One empty result covers both the top rank and a missing evolve row, so the code after the
    // early return can call Next without a further test.
    const std::optional<PriceData> debris = BelowMaxRank(row, rank) ? upgradable->GetDebrisPriceEvolve(Next(rank)) : std::nullopt;
    if (!debris) {
        // The highest rank (or no evolve row): this rank's class, no next class, no debris box.
        info.curClass = curText();
        info.nextClass.clear();
        info.showDebris = false;
        info.viewItem = row.id;
        info.debrises = fmt::format("{0} DEBRISES: <color=yellow>{1}</color>", name, owned(row.id));
        return info;
    }
    const IDRank next = Next(rank);
    const int capNext = upgradable->MaxLevelInRank(next);
    // Counts the item's own debris only, whereas the card's figure adds support debris, so the two
    // numbers can differ.
    info.debrises = fmt::format("{0} DEBRISES: <color=yellow>{1}/{2}</color>", name, owned(debris->idItem), debris->amount);
    info.curClass = curText();
    info.nextClass = ship ? fmt::format("<color=yellow>{0} CLASS: </color>MAX UPGRADE LEVEL {1}, MAX BULLET LEVEL {2}",
                                        EnumNames::Text(next), capNext, bullet + 1)
                          : fmt::format("<color=yellow>{0} CLASS: </color>MAX UPGRADE LEVEL {1}", EnumNames::Text(next), capNext);
    // The type Ship includes drones, so they get the debris box as well, although only real ships
    // have a bullet level in their class texts.
    if (row.type == ItemType::Ship) {
        info.showDebris = true;
        info.viewItem = debris->idItem;
    } else {
        info.showDebris = false;
        info.viewItem = row.id;
    }
    return info;
}

// ---- red dots ----

bool CanBuy(const UpgradeEvovleDataBase& row, const ItemSaveData& save, const Holdings& owned) {
    if (save.IsUnlock()) return false;
    // The price belongs to the record's present rank, the same one that Buy charges.
    const std::optional<PriceData> price = row.GetGemPriceEvolve(save.rank);
    return price && price->type == PriceData::PriceType::Item && owned(price->idItem) >= price->amount;
}

bool CanUpgrade(const UpgradeEvovleDataBase& row, const ItemSaveData& save, const Holdings& owned) {
    // Owned and below the cap of its rank, the same terms under which DescribeCard offers an
    // upgrade.
    if (!save.IsUnlock() || save.level + 1 >= row.MaxLevelInRank(save.rank)) return false;
    return owned(IDItem::Coin) >= row.GetCoinUpgradeLevel(save.level + 1);
}

// Passes the same tests as PlanEvolve, gems included, so this dot lights just when a plan would
// not be refused.
bool CanEvolve(const UpgradeEvovleDataBase& row, const ItemSaveData& save, const Holdings& owned) {
    if (!save.IsUnlock() || !BelowMaxRank(row, save.rank)) return false;
    const std::optional<PriceData> gems = row.GetGemPriceEvolve(Next(save.rank));
    const std::optional<PriceData> debris = row.GetDebrisPriceEvolve(Next(save.rank));
    if (!gems || !debris) return false;
    return owned(gems->idItem) >= gems->amount && owned(debris->idItem) + owned(row.IdItemSupport()) >= debris->amount;
}

std::string BadgeDigits(const UpgradeEvovleDataBase& row, const ItemSaveData& save, const Holdings& owned) {
    // One digit instead of three, matching what the item's node appends for this ship.
    if (row.id == IDItem::Ship_08) return "0";
    std::string digits;
    // The order is buy, upgrade, evolve. Buying needs an item not owned and the other two an owned
    // one, so a leading 1 is always followed by zeros: "100", but "011" is possible.
    digits += CanBuy(row, save, owned) ? '1' : '0';
    digits += CanUpgrade(row, save, owned) ? '1' : '0';
    digits += CanEvolve(row, save, owned) ? '1' : '0';
    return digits;
}

}  // namespace game::HangarRules
