#pragma once
// The save root, one JSON record under "ZRQ3": every saved collection of owned items and
// progress, each under its field name. A fresh root is built from the configuration root (one
// record per catalogue entry, the squads from their configuration, ...).
//
// FinishLoadData (once, after loading or creating): the daily resets of the spin packs, the
// missions and the online rewards, in that order; then every item list is merged with its
// catalogue (an item without a record gets a fresh one; owned records never change); then the
// indexes by type and by id over the ten item lists (the same records, not copies).
//
//     ItemSaveData* coins = save.GetItemData(IDItem::Coin);
//     save.AddItemSoftData(IDItem::Gem, 5, "shoppage", false);
#include "engine/json/JsonRecord.h"
#include "engine/time/Clock.h"
#include "game/data/features/BattlePassDatastageSave.h"
#include "game/data/items/BoostersDataSave.h"
#include "game/data/shop/ChestDatastageSave.h"
#include "game/data/economy/CurrencyDatastageSave.h"
#include "game/data/ships/DesignPositionShipDatastageSave.h"
#include "game/data/levels/EndlessDatastageSave.h"
#include "game/data/core/IDataSave.h"
#include "game/data/items/ItemSaveDatastage.h"
#include "game/data/levels/LevelDatastageSave.h"
#include "game/data/shop/LuckyWheelDataSave.h"
#include "game/data/features/MissionsDataSave.h"
#include "game/data/features/OnlineRewardsDatastageSave.h"
#include "game/data/ships/ShipDebrisDatastageSave.h"
#include "game/data/ships/ShipsDataSave.h"
#include "game/data/shop/ShopDatastageSave.h"
#include "game/data/ships/SkillDatastageSave.h"
#include "game/data/ships/SkillDebrisDatastageSave.h"
#include "game/data/shop/SpinDatastageSave.h"
#include "game/data/shop/SpinSingleDatastageSave.h"
#include "game/data/features/TutorialDatastageSave.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

class ItemsDatastageBase;

class ItemsDatastageSave : public IDataSave {
public:
    static constexpr const char* kKey = "ZRQ3";

    // A fresh root from the data hub's configuration root and test switch (an empty root
    // without a data hub).
    ItemsDatastageSave();
    ItemsDatastageSave(const ItemsDatastageBase& root, bool testEnable, engine::Ticks now);
    ItemsDatastageSave(ItemsDatastageSave&&) = default;
    ItemsDatastageSave& operator=(ItemsDatastageSave&&) = default;

    std::string KeySave() const override { return keySave; }
    void FinishLoadData() override;
    void FinishLoadData(const ItemsDatastageBase& root, engine::Ticks now);
    // After reading a stored root: negative owned amounts become 0, levels below -1 (locked)
    // become -1 and a tutorial step below the first becomes the first. True when any changed.
    bool RepairImpossibleValues();

    // The owned record of an item, or nullptr (no log). The index keeps each record's place in
    // its list, so a lookup stays right when a list grows after loading.
    ItemSaveData* GetItemData(EnumDefine::IDItem id) const;
    template <class T>
    T* GetItemData(EnumDefine::IDItem id) const {
        return dynamic_cast<T*>(GetItemData(id));
    }
    // The owned records of a type; a type without a list logs "Data Save {0} Not Exist" and
    // answers an empty list.
    std::vector<ItemSaveData*> GetItemDatastage(EnumDefine::ItemType type) const;
    // The record after AddAmount, or nullptr (nothing happens) for an id without a record.
    ItemSaveData* AddItemSoftData(EnumDefine::IDItem id, int amount, std::string_view location, bool isGamePlay);
    // The record after Bought; nullptr for an id without a record.
    ItemSaveData* BuyItem(EnumDefine::IDItem id);
    // Whether the owned amount is at least `value` (false for an id without a record).
    bool CheckEnought(EnumDefine::IDItem id, int value) const;

    MissionsDataSave& MissionsData() { return missionsData; }
    LuckyWheelDataSave& LuckyWheelData() { return luckyWheelData; }
    LevelDatastageSave& LevelData() { return levelData; }
    SkillDatastageSave& SkillsData() { return skillsData; }
    TutorialDatastageSave& TutorialDatastage() { return tutorialDatastage; }
    ShopDatastageSave& ShopDatastage() { return shopDatastage; }
    BattlePassDatastageSave& BattlePassDatastage() { return battlePassDatastage; }
    EndlessDatastageSave& EndlessDatastage() { return endlessDatastage; }
    OnlineRewardsDatastageSave& OnlineRewardsDatastage() { return onlineRewardsDatastage; }
    SpinSingleDatastageSave& SpinSingleDatastage() { return spinSingleDatastage; }
    DesignPositionShipDatastageSave& DPSDatastage() { return dpsDatastage; }

    std::string keySave = kKey;  // not saved
    ItemSaveDatastage itemSaveDatastage;
    CurrencyDatastageSave currenciesData;
    ShipsDataSave shipsData;
    SkillDatastageSave skillsData;
    ChestDatastageSave chestsData;
    BoostersDataSave boostersData;
    SpinDatastageSave spinDatastage;
    MissionsDataSave missionsData;
    ShipDebrisDatastageSave shipDebrisDatastage;
    SkillDebrisDatastageSave skillDebrisDatastage;
    LuckyWheelDataSave luckyWheelData;
    LevelDatastageSave levelData;
    TutorialDatastageSave tutorialDatastage;
    ShopDatastageSave shopDatastage;
    BattlePassDatastageSave battlePassDatastage;
    EndlessDatastageSave endlessDatastage;
    OnlineRewardsDatastageSave onlineRewardsDatastage;
    SpinSingleDatastageSave spinSingleDatastage;
    DesignPositionShipDatastageSave dpsDatastage;

private:
    template <class F>
    void ForEachItemList(F&& visit);

    // Where a record sits: its list (in ForEachItemList order) and its place in that list. A
    // place, unlike an address, stays good when a list grows.
    struct ItemHandle {
        std::size_t list = 0;
        std::size_t index = 0;
    };
    // The record at a handle, or nullptr when the list no longer reaches that far.
    ItemSaveData* Resolve(ItemHandle handle) const;

    // Not saved: built by FinishLoadData.
    std::unordered_map<EnumDefine::IDItem, ItemHandle> dictItem;
    std::map<EnumDefine::ItemType, std::size_t> dictType;  // the list of each type
};
ZX_RECORD_FIELDS(ItemsDatastageSave, itemSaveDatastage, currenciesData, shipsData, skillsData, chestsData, boostersData,
                 spinDatastage, missionsData, shipDebrisDatastage, skillDebrisDatastage, luckyWheelData, levelData,
                 tutorialDatastage, shopDatastage, battlePassDatastage, endlessDatastage, onlineRewardsDatastage,
                 spinSingleDatastage, dpsDatastage)

}  // namespace game
