#pragma once
// What the player owns of one item: rank, amount and level (-1 locked, 0 and above unlocked).
// One record per catalogue item lives in a saved list of the root save (ItemsDatastageSave).
//
// AddAmount is the one way an owned amount changes, and where the change is announced:
//
//     save.AddAmount(-30, "chestpage", false);   // coins: ItemChange(Coin, 70),
//                                                // QuestUpdateValue(Spendcoins, 30),
//                                                // spend_virtual_currency with "-30"
//
// It never refuses and never clamps (callers test CheckEnought first). Receiving a ship, drone
// or skill unlocks it (Bought). A ship or drone counts toward AircraftCount or DroneCount once,
// when it first becomes owned.
//
// The record reads its catalogue entry from the data hub's configuration root (ManagerData).
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

#include <string_view>
#include <type_traits>

namespace game {

class ItemBaseData;

class ItemSaveData {
public:
    ItemSaveData() = default;
    ItemSaveData(EnumDefine::IDItem id, EnumDefine::IDRank rank, int amount, int level)
        : id(id), rank(rank), amount(amount), level(level) {}
    ItemSaveData(const ItemSaveData&) = default;
    ItemSaveData(ItemSaveData&&) = default;
    ItemSaveData& operator=(const ItemSaveData&) = default;
    ItemSaveData& operator=(ItemSaveData&&) = default;
    virtual ~ItemSaveData() = default;

    virtual EnumDefine::IDItem ID() const { return id; }
    EnumDefine::IDRank Rank() const { return rank; }
    int Amount() const { return amount; }
    int Level() const { return level; }
    bool Unlock() const { return level >= 0; }
    bool IsUnlock() const { return level >= 0; }

    // amount += value, announced (see the class comment). Returns the new amount.
    int AddAmount(int value, std::string_view location, bool isGamePlay);
    bool CheckEnought(int value) const { return amount >= value; }
    // Unlocks the item; false (nothing changes) when its level is already above 0. A ship, drone
    // or skill starts at the top level of the rank below its own (level 0 at rank D).
    bool Bought();
    // level += value; ships, drones and skills count an upgrade.
    void UpgradeLevel(int value);
    // rank + 1, whatever `value` is; ships and drones count an evolve.
    void UpgradeRank(int value);

    // The item's catalogue entry from the data hub, or nullptr (logged by the catalogue).
    const ItemBaseData* CatalogueEntry() const;

    EnumDefine::IDItem id = EnumDefine::IDItem::None;
    EnumDefine::IDRank rank = EnumDefine::IDRank::D;
    int amount = 0;
    int level = -1;
};
ZX_RECORD_FIELDS(ItemSaveData, id, rank, amount, level)

// A kind of owned item that keeps just the owned-item fields and no rule of its own (boosters,
// ship debris, skill debris). Each kind stays a class of its own, so its saved list is typed:
//
//     class BoosterDataSave : public PlainItemSave<BoosterDataSave> {
//     public:
//         using PlainItemSave::PlainItemSave;
//     };
template <class Kind>
class PlainItemSave : public ItemSaveData {
public:
    PlainItemSave() = default;
    using ItemSaveData::ItemSaveData;
};

// A plain kind is saved as the owned-item fields, nothing more.
template <class ZxSelf, class ZxVisitor>
    requires std::is_base_of_v<PlainItemSave<std::remove_const_t<ZxSelf>>, std::remove_const_t<ZxSelf>>
inline void ZxVisitFields(ZxSelf& self, ZxVisitor& visit) {
    using Base = std::conditional_t<std::is_const_v<ZxSelf>, const ItemSaveData, ItemSaveData>;
    ZxVisitFields(static_cast<Base&>(self), visit);
}

}  // namespace game
