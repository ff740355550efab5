#pragma once
// The configuration root: every item catalogue of the game, in authored order, loaded once at
// start-up from the data asset "Data/ItemsData" and kept for the run. It indexes every item by
// id and tells which catalogue holds a type.
//
//     ItemsDatastageBase root = ItemsDatastageBase::Load(assets);   // loaded and indexed
//     const ItemBaseData* gem = root.GetItemData(IDItem::Gem);
//     const auto* booster = root.GetItemData<BoosterDataBase>(IDItem::Booster_02);
//     const ItemDatastageBase* chests = root.GetItemDatastage(ItemType::Chest);
//
// The asset holds {"itemDatastageBase": [catalogue, ...]}; each catalogue names its "itemType",
// which picks its record class (ItemCatalogueRegistry). Beside the catalogues it holds the level
// table (levelData), the level rewards (levelsRewardsData), the boss battles (dataBossBattles),
// the missions (missionsData), the squad slots (equipmentDatastage), the battle pass
// (battlePassDatastage), the endless ranks and rounds (endlessRankDatastage,
// endlessRoundsDatastage), the online rewards (onlineRewardsDatastage) and the squads
// (designPositionShipDatastage), each under its field name in the asset.
//
// The root is held by the data hub singleton; that wrapper only stores it.
#include "game/data/features/BattlePassDatastageBase.h"
#include "game/data/bosses/BossBattleDatastageBase.h"
#include "game/data/ships/DesignPositionShipDatastageBase.h"
#include "game/data/levels/EndlessRankDatastageBase.h"
#include "game/data/levels/EndlessRoundsDatastageBase.h"
#include "game/data/items/EquipmentDatastageBase.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/items/ItemCatalogueRegistry.h"
#include "game/data/items/ItemDatastageBase.h"
#include "game/data/levels/LevelDatastageBase.h"
#include "game/data/levels/LevelsRewardsDatastageBase.h"
#include "game/data/features/MissionsDataBase.h"
#include "game/data/features/OnlineRewardsDatastageBase.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace game {

class ItemBaseData;

class ItemsDatastageBase {
public:
    static constexpr std::string_view kAssetPath = "Data/ItemsData";

    ItemsDatastageBase() = default;
    ItemsDatastageBase(ItemsDatastageBase&&) = default;
    ItemsDatastageBase& operator=(ItemsDatastageBase&&) = default;
    ItemsDatastageBase(const ItemsDatastageBase&) = delete;
    ItemsDatastageBase& operator=(const ItemsDatastageBase&) = delete;

    // Reads the asset and builds the index. A missing or broken asset is logged (naming the
    // path) and gives an empty root; broken fields are logged and keep their defaults.
    static ItemsDatastageBase Load(engine::AssetDatabase& assets,
                                   const ItemCatalogueRegistry& registry = ItemCatalogueRegistry::Default(),
                                   std::string_view assetPath = kAssetPath);

    // Fills the catalogues from the asset's JSON (without indexing). False when the JSON is not
    // an object; a catalogue that is not an object or lacks a valid itemType is logged and skipped.
    bool FillFromJson(const nlohmann::json& json, std::string_view where, const ItemCatalogueRegistry& registry);
    // Fills the catalogues the same way straight from the asset's text, when it reads with no
    // fault at all (engine/json/TextFill.h): nothing is logged, and false at anything FillFromJson
    // would log, at a repeated key, or at a catalogue class that cannot read text. The root is then
    // half filled, to be thrown away and read through the document.
    bool FillFromText(std::string_view text, const ItemCatalogueRegistry& registry);
    nlohmann::ordered_json ToJson() const;

    // Builds the id index over every catalogue in order. A second record with an id already
    // indexed is logged ("Item {0} Exist At {1}-{2}") and the first one is kept. Runs once.
    ItemsDatastageBase& LoadData();

    // The record of an item, or nullptr after "Item Data Base {0} not yet!".
    ItemBaseData* GetItemData(EnumDefine::IDItem id);
    const ItemBaseData* GetItemData(EnumDefine::IDItem id) const;
    // The record when it is a T; nullptr when it is another kind (no log beyond a miss).
    template <class T>
    T* GetItemData(EnumDefine::IDItem id) {
        return dynamic_cast<T*>(GetItemData(id));
    }
    template <class T>
    const T* GetItemData(EnumDefine::IDItem id) const {
        return dynamic_cast<const T*>(GetItemData(id));
    }

    // The first catalogue of that type, or nullptr after "Item Data Base {0} not yet!".
    ItemDatastageBase* GetItemDatastage(EnumDefine::ItemType type);
    const ItemDatastageBase* GetItemDatastage(EnumDefine::ItemType type) const;

    const LevelDatastageBase& LevelData() const { return levelData; }
    const LevelsRewardsDatastageBase& LevelsRewardsData() const { return levelsRewardsData; }
    const BossBattleDatastageBase& DataBossBattles() const { return dataBossBattles; }
    const MissionsDataBase& MissionsData() const { return missionsData; }
    const EquipmentDatastageBase& EquipmentDatastage() const { return equipmentDatastage; }
    const BattlePassDatastageBase& BattlePassDatastage() const { return battlePassDatastage; }
    const EndlessRankDatastageBase& EndlessRankDatastage() const { return endlessRankDatastage; }
    const EndlessRoundsDatastageBase& EndlessRoundsDatastage() const { return endlessRoundsDatastage; }
    const OnlineRewardsDatastageBase& OnlineRewardsDatastage() const { return onlineRewardsDatastage; }
    const DesignPositionShipDatastageBase& DPSDatastage() const { return designPositionShipDatastage; }

    // Every catalogue, in authored order.
    std::vector<std::unique_ptr<ItemDatastageBase>> itemDatastageBase;
    LevelDatastageBase levelData;
    LevelsRewardsDatastageBase levelsRewardsData;
    BossBattleDatastageBase dataBossBattles;
    MissionsDataBase missionsData;
    EquipmentDatastageBase equipmentDatastage;
    BattlePassDatastageBase battlePassDatastage;
    EndlessRankDatastageBase endlessRankDatastage;
    EndlessRoundsDatastageBase endlessRoundsDatastage;
    OnlineRewardsDatastageBase onlineRewardsDatastage;
    DesignPositionShipDatastageBase designPositionShipDatastage;

private:
    struct Slot {
        std::size_t catalogue = 0;
        std::size_t row = 0;
    };
    const ItemBaseData* Find(EnumDefine::IDItem id) const;

    // The id index: where each item's record sits (not authored, built by LoadData).
    std::unordered_map<EnumDefine::IDItem, Slot> dictItem;
};

}  // namespace game
