#pragma once
// The hangar's rules without any widget: which cards a slot shows, where a card sits in the
// grid, what a card offers (buy, upgrade, evolve, pick), how a pick moves items between the
// squads' slots, what an evolve costs, what the information page writes and which red-dot
// digits an item builds. The hangar's pages call these and only show the answers.
//
//     HangarRules::Holdings owned = HangarRules::HoldingsOf(save);
//     HangarRules::CardTasks tasks = HangarRules::DescribeCard(ship, record, owned, inSquad, false);
//     bar.SetButtonPick(tasks.pickTitle, ...);
//
// An item is owned when its saved level is 0 or more. The level cap of rank R is
// MaxLevelInRank (R); an upgrade from level L costs GetCoinUpgradeLevel (L + 1) coins while
// L + 1 stays below the cap; buying costs the gem price of the owned rank; evolving from R costs
// the gem and debris prices of R + 1, the golden debris of the item's kind making up for
// missing debris.
#include "engine/core/Math.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/economy/PriceData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DesignPositionShipDatastageSave;
class ItemBaseData;
class ItemSaveData;
class ItemsDatastageSave;
class UpgradeEvovleDataBase;
struct DesignPoisitionShopDataBase;
struct DesignPositionShopDataSave;
struct EquipmentDataSave;

namespace HangarRules {

// The owned amount of an item (0 for an item without a saved record).
using Holdings = std::function<int(EnumDefine::IDItem)>;
Holdings HoldingsOf(const ItemsDatastageSave& save);

std::string Upper(std::string text);
// A number in general format: up to 7 significant digits, no trailing zeros (15, 0.15, 12.5).
std::string General(float value);

// ---- slots ----

// Which cards a slot's grid shows: items of `type` whose ship type (ships) or skill type
// (skills) is `group`.
struct SlotFilter {
    EnumDefine::ItemType type = EnumDefine::ItemType::Ship;
    int group = 1;
};
// Ship/Center: ships; any other Ship slot: drones; Skill/Left: active skills; any other Skill
// slot: talents.
SlotFilter FilterOfSlot(EnumDefine::ItemType type, EnumDefine::IDDirect direct);
bool CardFits(const ItemBaseData& row, SlotFilter filter);
bool IsTalent(const ItemBaseData& row);
bool IsActiveSkill(const ItemBaseData& row);
bool IsDrone(const ItemBaseData& row);
bool IsShip(const ItemBaseData& row);  // a ship row that is not a drone
// The red-dot channel a change of the item is announced on: 7 ship, 8 drone, 9 active skill,
// 10 talent; 0 for anything else.
int ChannelOf(const ItemBaseData& row);

// Takes `item` into the selected slot: first out of whatever slot holds it (that slot keeps
// its idItem), then into `selected`. Answers the items whose cards changed, in the order
// their cards refresh: the item, then the item it replaced (if any).
std::vector<EnumDefine::IDItem> Pick(DesignPositionShipDatastageSave& squads, EquipmentDataSave& selected,
                                     EnumDefine::IDItem item);
// Takes `item` out of the slot holding it; nothing (an empty answer) when none holds it.
std::vector<EnumDefine::IDItem> Unpick(DesignPositionShipDatastageSave& squads, EnumDefine::IDItem item);

// A locked squad whose star requirement is met unlocks (level 0). True when it did.
bool UnlockByStars(const DesignPoisitionShopDataBase& row, DesignPositionShopDataSave& squad, int stars);

// ---- grid ----

struct GridLayout {
    float width = 0.0f;                    // the content's width
    engine::Vec2 cellSize{200.0f, 200.0f};
    engine::Vec2 spacing{30.0f, 30.0f};
    float left = 0.0f, right = 0.0f, top = 0.0f, bot = 0.0f;

    // At least one column, however narrow the content.
    int Columns() const;
    // The anchored position of the centre of card `index` (x right, y down as negative).
    engine::Vec2 CellCentre(int index) const;
    float ContentHeight(int count) const;
};

// ---- cards ----

enum class CardAction { None, Buy, Upgrade, Evolve, DisEvolve, Pick, UnPick, Equiped };

struct TaskButton {
    std::string text;
    bool activeSpr = false;
    CardAction action = CardAction::None;
};

// What a selected card shows in its action bar and in the information bar.
struct CardTasks {
    int level = 0;
    int total = 0;
    std::string power;
    TaskButton upgrade;
    TaskButton evolve;
    bool upgradeBadge = false;
    bool evolveBadge = false;
    bool pickSet = false;  // false: the pick button is left as it was
    std::string pickTitle;
    CardAction pick = CardAction::None;
    bool pickShown = false;
    bool barBadge = false;
    bool tutorialHint = false;
};

// equippedInSquad: the item sits in a slot of the selected squad.
CardTasks DescribeCard(const UpgradeEvovleDataBase& row, const ItemSaveData& save, const Holdings& owned,
                       bool equippedInSquad, bool isTutorial);

// ---- buying and upgrading ----

enum class Outcome { Done, NotOwned, NotEnough, AtCap, NoPrice, Waiting };

struct ActionResult {
    Outcome outcome = Outcome::Done;
    int channel = 0;     // the red-dot channel to send when done
    std::string notice;  // what to tell the player otherwise ("" for nothing)
};

// Buys the item at the gem price of its owned rank through PriceData::Buy. `onDone` runs with
// the result once the purchase is settled (at once for an item price; after the video for a
// video price); a price row missing or an event price answers without buying.
void Buy(const UpgradeEvovleDataBase& row, ItemSaveData& save, std::string_view location,
         std::function<void(const ActionResult&)> onDone);
// One level up for coins (ships and drones to the cap of their rank, skills to their last level
// row).
ActionResult Upgrade(const UpgradeEvovleDataBase& row, ItemSaveData& save, ItemsDatastageSave& saves,
                     std::string_view location);

// ---- evolving ----

enum class EvolveRefusal { None, NotOwned, MaxRank, NoPrice, Gems, Debris };

struct EvolvePlan {
    EvolveRefusal refusal = EvolveRefusal::None;
    PriceData gems;
    PriceData debris;
    EnumDefine::IDItem golden = EnumDefine::IDItem::None;
    int own = 0;          // own debris held
    int held = 0;         // own plus golden debris held
    int spendOwn = 0;     // what the evolve takes of each
    int spendGolden = 0;
};

EvolvePlan PlanEvolve(const UpgradeEvovleDataBase& row, const ItemSaveData& save, const Holdings& owned);
// Pays a plan without refusal and raises the debris item's rank and the item's rank. The golden
// debris is charged (possibly 0) whenever the own debris does not exceed the price.
void ApplyEvolve(const EvolvePlan& plan, ItemSaveData& save, ItemsDatastageSave& saves, std::string_view location);

// ---- information page ----

struct InfoTexts {
    std::string icon;
    std::string name;
    std::string description;
    std::string curClass;
    std::string nextClass;
    std::string debrises;
    bool showDebris = true;
    EnumDefine::IDItem viewItem = EnumDefine::IDItem::None;  // what the item view shows
};

InfoTexts DescribeInfo(const ItemBaseData& row, const ItemSaveData& save, const Holdings& owned);

// ---- red dots ----

bool CanBuy(const UpgradeEvovleDataBase& row, const ItemSaveData& save, const Holdings& owned);
bool CanUpgrade(const UpgradeEvovleDataBase& row, const ItemSaveData& save, const Holdings& owned);
bool CanEvolve(const UpgradeEvovleDataBase& row, const ItemSaveData& save, const Holdings& owned);
// "0" for Ship_08; otherwise the three digits of CanBuy, CanUpgrade, CanEvolve.
std::string BadgeDigits(const UpgradeEvovleDataBase& row, const ItemSaveData& save, const Holdings& owned);

}  // namespace HangarRules
}  // namespace game
