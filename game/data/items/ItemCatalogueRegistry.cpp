/*
 * Maps item types to factories and builds an item catalogue on request. Default() fills a registry
 * with the game's own pairings, Register() adds or replaces one, and Create() runs the matching
 * factory or falls back to a plain ItemBaseDatastage. Knows() tells a registered type from one
 * that would take the fallback.
 */
#include "game/data/items/ItemCatalogueRegistry.h"

#include "game/data/items/BoostersDataBase.h"
#include "game/data/shop/ChestsDataBase.h"
#include "game/data/economy/CurrenciesData.h"
#include "game/data/features/DailiesLoginDataBase.h"
#include "game/data/items/ItemBaseDatastage.h"
#include "game/data/shop/LuckyWheelDatastageBase.h"
#include "game/data/economy/RandomItemDatastageBase.h"
#include "game/data/ships/ShipsDataBase.h"
#include "game/data/ships/ShipsDebrisDataBase.h"
#include "game/data/ships/SkillsDataBase.h"
#include "game/data/shop/ShopsDataBase.h"
#include "game/data/ships/SkillsDebrisDataBase.h"
#include "game/data/shop/SpinSingleDatastageBase.h"
#include "game/data/shop/SpinsDataBase.h"
#include "game/data/ships/StatsesDataBase.h"

namespace game {

using ItemType = EnumDefine::ItemType;

// An item type with its own record class needs an entry here; without one Create() builds plain
// ItemBaseData records, which lack the subclass's extra fields.
ItemCatalogueRegistry ItemCatalogueRegistry::Default() {
    ItemCatalogueRegistry registry;
    registry.Register<CurrenciesData>(ItemType::Currency);
    registry.Register<BoostersDataBase>(ItemType::Booster);
    registry.Register<StatsesDataBase>(ItemType::Stats);
    registry.Register<RandomItemDatastageBase>(ItemType::RandomItem);
    registry.Register<ShipsDataBase>(ItemType::Ship);
    registry.Register<SkillsDataBase>(ItemType::Skill);
    registry.Register<ShipsDebrisDataBase>(ItemType::Ship_Debris);
    registry.Register<SkillsDebrisDataBase>(ItemType::Skill_Debris);
    registry.Register<ChestsDataBase>(ItemType::Chest);
    registry.Register<DailiesLoginDataBase>(ItemType::DailyLogin);
    registry.Register<ShopsDataBase>(ItemType::Shop);
    registry.Register<SpinsDataBase>(ItemType::Spin);
    registry.Register<LuckyWheelDatastageBase>(ItemType::LuckyWheel);
    registry.Register<SpinSingleDatastageBase>(ItemType::SpinSingle);
    // The fallback would build the same class, but this entry makes Knows(None) true.
    registry.Register<ItemBaseDatastage>(ItemType::None);
    return registry;
}

void ItemCatalogueRegistry::Register(ItemType type, Factory factory) {
    // A later registration for the same type replaces the earlier factory.
    factories_.insert_or_assign(type, std::move(factory));
}

bool ItemCatalogueRegistry::Knows(ItemType type) const {
    return factories_.contains(type);
}

std::unique_ptr<ItemDatastageBase> ItemCatalogueRegistry::Create(ItemType type) const {
    std::unique_ptr<ItemDatastageBase> catalogue;
    if (auto it = factories_.find(type); it != factories_.end()) catalogue = it->second();
    // Covers both an unregistered type and a factory that returned null, so the pointer can be
    // dereferenced below.
    if (catalogue == nullptr) catalogue = std::make_unique<ItemBaseDatastage>(type);
    // Overrides the type set by the constructor, so a catalogue class registered under several
    // types still carries the requested one.
    catalogue->itemType = type;
    return catalogue;
}

}  // namespace game
