/*
 * Builds a fresh save from the configuration, brings a loaded one up to date and answers lookups
 * of owned records by id or by type. ForEachItemList fixes the order of the item lists, and a
 * list's position in that order is the number both indexes store, so indexing and resolving have
 * to walk the same way. FinishLoadData fills the indexes; until it has run, lookups find nothing.
 * AddItemSoftData, BuyItem and CheckEnought go through GetItemData, which turns an id into a place
 * and the place into the live record.
 */
#include "game/data/items/ItemsDatastageSave.h"

#include "game/data/saves/DataClock.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/shop/SpinSingleDatastageBase.h"
#include "game/framework/console/Logs.h"

namespace game {

namespace {

// The static lives until the program ends, so callers without a data hub can hold this reference
// safely past the call.
const ItemsDatastageBase& EmptyRoot() {
    static const ItemsDatastageBase empty;
    return empty;
}

// The first catalogue of the single spin class decides; without one, the class's own default value
// is used.
int SingleSpinVideos(const ItemsDatastageBase& root) {
    for (const auto& catalogue : root.itemDatastageBase)
        if (const auto* spins = dynamic_cast<const SpinSingleDatastageBase*>(catalogue.get())) return spins->remainTime;
    return SpinSingleDatastageBase().remainTime;
}

}  // namespace

ItemsDatastageSave::ItemsDatastageSave()
    : ItemsDatastageSave(ManagerData::Instance() != nullptr ? ManagerData::Instance()->dataBase : EmptyRoot(),
                         ManagerData::Instance() != nullptr && ManagerData::Instance()->TestEnable(), DataClock::Now()) {}

// Members not listed here, such as luckyWheelData and endlessDatastage, start from their own
// defaults. Both indexes are still empty afterwards.
ItemsDatastageSave::ItemsDatastageSave(const ItemsDatastageBase& root, bool testEnable, engine::Ticks now)
    : itemSaveDatastage(root),
      currenciesData(root, testEnable),
      shipsData(root, testEnable),
      skillsData(root, testEnable),
      chestsData(root),
      boostersData(root),
      spinDatastage(root, now),
      missionsData(root.missionsData, now),
      shipDebrisDatastage(root),
      skillDebrisDatastage(root),
      levelData(root.levelData),
      shopDatastage(root),
      battlePassDatastage(root.battlePassDatastage),
      spinSingleDatastage(SingleSpinVideos(root)),
      dpsDatastage(root.designPositionShipDatastage, root.equipmentDatastage) {}

// The visitor has to be generic because the lists are of different classes. A list left out here
// is neither merged, indexed nor repaired. Reordering the lines does not upset stored saves, since
// list numbers are rebuilt by FinishLoadData and not written out.
template <class F>
void ItemsDatastageSave::ForEachItemList(F&& visit) {
    visit(itemSaveDatastage);
    visit(currenciesData);
    visit(shipsData);
    visit(skillsData);
    visit(chestsData);
    visit(boostersData);
    visit(spinDatastage);
    visit(shipDebrisDatastage);
    visit(skillDebrisDatastage);
    visit(shopDatastage);
}

void ItemsDatastageSave::FinishLoadData() {
    ManagerData* hub = ManagerData::Instance();
    FinishLoadData(hub != nullptr ? hub->dataBase : EmptyRoot(), DataClock::Now());
}

void ItemsDatastageSave::FinishLoadData(const ItemsDatastageBase& root, engine::Ticks now) {
    spinDatastage.FinishLoadData(now);
    missionsData.FinishLoadData(root.missionsData, now);
    onlineRewardsDatastage.FinishLoadData(root.onlineRewardsDatastage, now);
    battlePassDatastage.AddMissingRecords(root.battlePassDatastage);

    // Items added to the catalogues after this save was written get their fresh records.
    ForEachItemList([&](auto& list) { list.MergeWithCatalogue(root); });

    // Indexing follows the merge so that the records it adds can be found too. Clearing first
    // keeps a second call from reporting each record as a duplicate of itself.
    dictType.clear();
    dictItem.clear();
    std::size_t list = 0;
    ForEachItemList([&](auto& items) {
        dictType[items.itemType()] = list;
        for (std::size_t i = 0; i < items.datastage.size(); ++i) {
            // try_emplace leaves an existing entry alone, so the first record in list order wins:
            // an id at list 0, place 3 and again at list 5, place 0 keeps {0, 3}. The later record
            // stays in its list but cannot be reached by id.
            auto [it, added] = dictItem.try_emplace(items.datastage[i].id, ItemHandle{list, i});
            if (!added) Logs::LogErrorFormat("Items {0} Exist Data Save", EnumNames::Text(items.datastage[i].id));
        }
        ++list;
    });
}

// An amount of -5 becomes 0 and a level of -3 becomes -1, while 0 and -1 pass untouched. The log
// call comes before each assignment so that it shows the old value.
bool ItemsDatastageSave::RepairImpossibleValues() {
    bool changed = false;
    ForEachItemList([&](auto& list) {
        for (ItemSaveData& record : list.datastage) {
            if (record.amount < 0) {
                Logs::LogErrorFormat("Item {0} had the impossible amount {1}; it is 0 now", EnumNames::Text(record.id),
                                     record.amount);
                record.amount = 0;
                changed = true;
            }
            if (record.level < -1) {
                Logs::LogErrorFormat("Item {0} had the impossible level {1}; it is locked now",
                                     EnumNames::Text(record.id), record.level);
                record.level = -1;
                changed = true;
            }
        }
    });
    if (static_cast<int>(tutorialDatastage.curTutorial) < 0) {
        Logs::LogErrorFormat("The tutorial step {0} is impossible; the tutorial starts again",
                             static_cast<int>(tutorialDatastage.curTutorial));
        tutorialDatastage.curTutorial = EnumDefine::IDTutorial::Ingame;
        changed = true;
    }
    return changed;
}

// Counts through the lists, as their differing classes rule out picking one by number. Handle {2,
// 4} gives the fifth record of shipsData, the third list visited.
ItemSaveData* ItemsDatastageSave::Resolve(ItemHandle handle) const {
    // The index hands out the records this root owns, for the caller to change.
    auto& self = const_cast<ItemsDatastageSave&>(*this);
    ItemSaveData* found = nullptr;
    std::size_t list = 0;
    self.ForEachItemList([&](auto& items) {
        // The increment sits in the first operand so that it runs for every list, whether or not
        // the rest of the test is reached.
        if (list++ == handle.list && handle.index < items.datastage.size()) found = &items.datastage[handle.index];
    });
    return found;
}

ItemSaveData* ItemsDatastageSave::GetItemData(EnumDefine::IDItem id) const {
    auto it = dictItem.find(id);
    return it == dictItem.end() ? nullptr : Resolve(it->second);
}

// The pointers lead into the list itself, so changes through them reach the save, but they can go
// stale once the list grows.
std::vector<ItemSaveData*> ItemsDatastageSave::GetItemDatastage(EnumDefine::ItemType type) const {
    auto it = dictType.find(type);
    if (it == dictType.end()) {
        Logs::LogErrorFormat("Data Save {0} Not Exist", EnumNames::Text(type));
        return {};
    }
    std::vector<ItemSaveData*> records;
    std::size_t list = 0;
    const_cast<ItemsDatastageSave&>(*this).ForEachItemList([&](auto& items) {
        // This return ends the visit of one list only; the walk carries on with the next.
        if (list++ != it->second) return;
        records.reserve(items.datastage.size());
        for (auto& record : items.datastage) records.push_back(&record);
    });
    return records;
}

ItemSaveData* ItemsDatastageSave::AddItemSoftData(EnumDefine::IDItem id, int amount, std::string_view location,
                                                  bool isGamePlay) {
    ItemSaveData* record = GetItemData(id);
    if (record != nullptr) record->AddAmount(amount, location, isGamePlay);
    return record;
}

ItemSaveData* ItemsDatastageSave::BuyItem(EnumDefine::IDItem id) {
    ItemSaveData* record = GetItemData(id);
    if (record != nullptr) record->Bought();
    return record;
}

bool ItemsDatastageSave::CheckEnought(EnumDefine::IDItem id, int value) const {
    const ItemSaveData* record = GetItemData(id);
    return record != nullptr && record->CheckEnought(value);
}

}  // namespace game
