/*
 * Changes one owned item's amount, level and rank and tells the rest of the game: events go
 * through the EventDispatcher, and currency changes go to Tracking as well. The new value is
 * stored first; the catalogue entry, looked up by id on each call, then decides what is announced.
 * Without an entry the change still stands, but the quest counts that depend on the item's kind
 * are left out.
 */
#include "game/data/items/ItemSaveData.h"

#include "game/data/core/IMatchState.h"
#include "game/data/core/IUpgradeEvovle.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/economy/SaturatingAdd.h"
#include "game/data/ships/ShipDataBase.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/services/analytics/EventLogEarnVirtualCurrency.h"
#include "game/services/analytics/EventSpendEarnVirtualCurrency.h"
#include "game/services/analytics/Tracking.h"

#include <string>

namespace game {

using ItemType = EnumDefine::ItemType;
using QuestType = EnumDefine::QuestType;

namespace {

// Whether a catalogue entry is a ship (not a drone), a drone, or a skill.
bool IsShip(const ItemBaseData& entry) {
    if (entry.type != ItemType::Ship) return false;
    const auto* ship = dynamic_cast<const ShipDataBase*>(&entry);
    // A Ship entry that is not a ShipDataBase has no shipType to ask, so it counts as a ship.
    // IsDrone needs the cast to succeed, so no entry is both.
    return ship == nullptr || ship->shipType != EnumDefine::ShipType::Drone;
}
bool IsDrone(const ItemBaseData& entry) {
    const auto* ship = dynamic_cast<const ShipDataBase*>(&entry);
    return entry.type == ItemType::Ship && ship != nullptr && ship->shipType == EnumDefine::ShipType::Drone;
}

void SendQuest(QuestType type, int amount) {
    EventDispatcher::Instance()->Dispatch(StructDefine::QuestUpdateValue{type, amount});
}

}  // namespace

const ItemBaseData* ItemSaveData::CatalogueEntry() const {
    ManagerData* hub = ManagerData::Instance();
    return hub == nullptr ? nullptr : hub->dataBase.GetItemData(id);
}

int ItemSaveData::AddAmount(int value, std::string_view location, bool isGamePlay) {
    amount = SaturatingAdd(amount, value);
    const ItemBaseData* entry = CatalogueEntry();
    // Unlocking comes before the dispatch, so ItemChange listeners that read this record find its
    // new level.
    if (entry != nullptr && (entry->type == ItemType::Ship || entry->type == ItemType::Skill)) Bought();

    EventDispatcher::Instance()->Dispatch(StructDefine::ItemChange{id, amount});
    // Quests take the spent amount as a positive number: a value of -30 reports 30.
    if (value < 0 && id == EnumDefine::IDItem::Coin) SendQuest(QuestType::Spendcoins, -value);
    if (value < 0 && id == EnumDefine::IDItem::Gem) SendQuest(QuestType::SpendGems, -value);
    if (entry == nullptr || entry->type != ItemType::Currency) return amount;

    auto [gameMode, levelText] = IMatchState::ModeAndLevel(isGamePlay);
    const std::string name = entry->DisplayName();
    const std::string valueText = std::to_string(value);
    if (Tracking* tracking = Tracking::Instance()) {
        // Only a negative value is spending; a change of 0 is logged as earned.
        if (value < 0)
            tracking->LogEvent(
                EventSpendEarnVirtualCurrency(name, valueText, std::string(location), gameMode, levelText));
        else
            tracking->LogEvent(EventLogEarnVirtualCurrency(name, valueText, std::string(location), gameMode, levelText));
    }
    return amount;
}

bool ItemSaveData::Bought() {
    if (level > 0) return false;
    // Read before level is overwritten. An item already at level 0 passes through here again, but
    // is not counted a second time.
    const bool firstTime = level < 0;
    level = 0;
    const ItemBaseData* entry = CatalogueEntry();
    if (entry == nullptr) return true;
    if (entry->type == ItemType::Ship || entry->type == ItemType::Skill) {
        if (const auto* upgradable = dynamic_cast<const IUpgradeEvovle*>(entry)) {
            const int m = upgradable->MaxLevelInRank(static_cast<EnumDefine::IDRank>(static_cast<int>(rank) - 1));
            // Levels count from 0, so an m of 10 gives level 9. An m of 0 is kept, because 0 - 1
            // would be -1, the locked level.
            level = m >= 1 ? m - 1 : m;
        }
    }
    // Counted once per item: a later grant of an owned ship or drone is no new ship.
    if (firstTime) {
        if (IsShip(*entry)) SendQuest(QuestType::AircraftCount, 1);
        else if (IsDrone(*entry)) SendQuest(QuestType::DroneCount, 1);
    }
    return true;
}

void ItemSaveData::UpgradeLevel(int value) {
    // The quest counts one upgrade per call, whatever the value: UpgradeLevel(3) adds 3 levels and
    // sends 1.
    level += value;
    const ItemBaseData* entry = CatalogueEntry();
    if (entry == nullptr) return;
    if (IsShip(*entry)) SendQuest(QuestType::UpgradeShip, 1);
    else if (IsDrone(*entry)) SendQuest(QuestType::UpgradeDrone, 1);
    else if (entry->type == ItemType::Skill) SendQuest(QuestType::UpgradeSkill, 1);
}

void ItemSaveData::UpgradeRank(int /*value*/) {
    // Steps to the enum's next number with no upper check, so callers must know that a higher rank
    // exists.
    rank = static_cast<EnumDefine::IDRank>(static_cast<int>(rank) + 1);
    const ItemBaseData* entry = CatalogueEntry();
    if (entry == nullptr) return;
    if (IsShip(*entry)) SendQuest(QuestType::EvolveShip, 1);
    else if (IsDrone(*entry)) SendQuest(QuestType::EvolveDrone, 1);
}

}  // namespace game
