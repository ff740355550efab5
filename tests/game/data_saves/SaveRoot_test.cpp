// The save root and the data hub through a real SQLite store: first start, round trips across
// runs, unreadable records set aside, the catalogue merge, when the hub writes, and the saved
// field names.
#include "DataHubFixture.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/data/ChestDataSave.h"
#include "game/data/ShipDataSave.h"

#include <nlohmann/json.hpp>

using namespace game;
using IDItem = EnumDefine::IDItem;
using ItemType = EnumDefine::ItemType;

namespace {

std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

}  // namespace

class SaveRoot : public zx_saves::DataHubFixture {};

TEST_F(SaveRoot, FirstStartStoresFreshRecordsBuiltFromTheCatalogues) {
    ManagerData& hub = Start();
    for (const char* key : {"ZRQ3", "playerData", "dailyRewardsData", "BuyShopDataInfo"})
        EXPECT_TRUE(prefs->HasKey(key)) << key;
    EXPECT_EQ(Owned(IDItem::Coin).Amount(), 1000);  // the catalogue's amount is the starting amount
    EXPECT_EQ(Owned(IDItem::Gem).Amount(), 20);
    EXPECT_FALSE(Owned(IDItem::Ship_02).IsUnlock());
    EXPECT_EQ(hub.playerInfo.TimeOpenGame(), 1);
    EXPECT_EQ(hub.playerInfo.AmountRewardVideoVictoria(), 10);
    // Every item list indexes its records under its type, the lucky wheel is no item list.
    EXPECT_EQ(Save().GetItemDatastage(ItemType::Chest).size(), 4u);
    engine::LogCapture log;
    EXPECT_TRUE(Save().GetItemDatastage(ItemType::LuckyWheel).empty());
    EXPECT_TRUE(log.Contains("Data Save LuckyWheel Not Exist"));
    // Squads from their configuration: the first selected, a locked one with empty slots.
    DesignPositionShipDatastageSave& squads = Save().DPSDatastage();
    ASSERT_EQ(squads.datastage.size(), 3u);
    EXPECT_EQ(squads.IdSelected(), 0);
    EXPECT_TRUE(squads.datastage[0].equipmentDatastage.datastage[0].isEquip);
    EXPECT_EQ(squads.datastage[1].Level(), -1);
    for (const EquipmentDataSave& slot : squads.datastage[1].equipmentDatastage.datastage) EXPECT_FALSE(slot.isEquip);
}

TEST_F(SaveRoot, ChangesSurviveARestartThroughTheStore) {
    ManagerData& hub = Start();
    Save().AddItemSoftData(IDItem::Coin, -250, "test", false);
    Save().BuyItem(IDItem::Ship_02);
    Save().LevelData().GetItemData(1)->UpCurMode(EnumDefine::IDGameMode::Easy);
    Save().TutorialDatastage().UpTutorial();
    Save().DPSDatastage().datastage[1].Bought();
    Save().GetItemData<ChestDataSave>(IDItem::Chest_2)->AddAmountOpened(2);
    hub.playerInfo.SetSensitive(1.5f);
    hub.buyShopDataInfo.AddTurnBuy(IDItem::ShopHotDeal_01, 1);
    hub.Save();

    ManagerData& again = Restart();
    EXPECT_EQ(Owned(IDItem::Coin).Amount(), 750);
    EXPECT_TRUE(Owned(IDItem::Ship_02).IsUnlock());
    EXPECT_EQ(Save().LevelData().GetItemData(1)->CurMode(), EnumDefine::IDGameMode::Medium);
    EXPECT_EQ(Save().TutorialDatastage().CurrentTutorial(), EnumDefine::IDTutorial::EquipmentDrone);
    EXPECT_TRUE(Save().DPSDatastage().datastage[1].Unlock());
    EXPECT_EQ(Save().GetItemData<ChestDataSave>(IDItem::Chest_2)->AmountOpened(), 2);
    EXPECT_FLOAT_EQ(again.playerInfo.Sensitive(), 1.5f);
    EXPECT_FALSE(again.buyShopDataInfo.CheckCanBuyMore(IDItem::ShopHotDeal_01, 1));
    EXPECT_EQ(again.playerInfo.TimeOpenGame(), 2);
}

TEST_F(SaveRoot, AnUnreadableRecordIsKeptAsideAndTheDefaultsAreUsed) {
    prefs->SetString("ZRQ3", "{\"currenciesData\": [1, 2");
    prefs->SetString("playerData", "not json at all");
    ASSERT_TRUE(prefs->Save());
    engine::LogCapture log;
    ManagerData& hub = Start();
    EXPECT_EQ(prefs->GetString("ZRQ3.corrupt"), "{\"currenciesData\": [1, 2");
    EXPECT_EQ(prefs->GetString("playerData.corrupt"), "not json at all");
    EXPECT_TRUE(log.Contains("ZRQ3"));
    EXPECT_EQ(Owned(IDItem::Coin).Amount(), 1000);
    EXPECT_EQ(hub.playerInfo.TimeOpenGame(), 1);
    // The replacement is stored: the next run reads the defaults, the copy stays.
    Restart();
    EXPECT_EQ(Owned(IDItem::Coin).Amount(), 1000);
    EXPECT_TRUE(prefs->HasKey("ZRQ3.corrupt"));
}

TEST_F(SaveRoot, AnOlderSaveIsMergedWithTheCatalogueWithoutChangingWhatIsOwned) {
    // Written before Gem and every ship but Ship_01 existed.
    prefs->SetString("ZRQ3", R"({"currenciesData":{"datastage":[{"id":0,"rank":0,"amount":4321,"level":0}]},
                                 "shipsData":{"datastage":[{"id":50,"rank":2,"amount":0,"level":7,"win":3}]}})");
    ASSERT_TRUE(prefs->Save());
    Start();
    EXPECT_EQ(Owned(IDItem::Coin).Amount(), 4321);
    EXPECT_EQ(Owned(IDItem::Gem).Amount(), 20);  // a fresh record from the catalogue
    auto* ship = Save().GetItemData<ShipDataSave>(IDItem::Ship_01);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->Level(), 7);
    EXPECT_EQ(ship->Win(), 3);
    EXPECT_NE(Save().GetItemData(IDItem::Drone_08), nullptr);
    EXPECT_EQ(Save().GetItemDatastage(ItemType::Ship).size(), 16u);
    // A new item can be granted and counted.
    Save().AddItemSoftData(IDItem::Gem, 5, "test", false);
    EXPECT_EQ(Owned(IDItem::Gem).Amount(), 25);
}

TEST_F(SaveRoot, EveryFocusPauseQuitAndSceneLoadWritesAllRecordsAndNothingElseDoes) {
    engine::MemoryPreferenceStore memory;
    ManagerData* hub = ManagerData::Instance();
    hub->LoadData(assets, memory);
    struct Trigger {
        const char* name;
        std::function<void()> fire;
    };
    const std::vector<Trigger> triggers = {
        {"focus lost", [&] { app.BroadcastFocus(false); }},
        {"focus gained", [&] { app.BroadcastFocus(true); }},
        {"pause", [&] { app.BroadcastPause(true); }},
        {"resume", [&] { app.BroadcastPause(false); }},
        {"quit", [&] { app.BroadcastQuit(); }},
        {"scene load", [&] { world.scenes().LoadSceneAsync(1); }},
    };
    for (const Trigger& trigger : triggers) {
        memory.DeleteKey("playerData");
        memory.DeleteKey("uNoti");
        const int before = memory.SaveCount();
        hub->dataSave->AddItemSoftData(IDItem::Coin, 1, "test", false);  // play writes nothing
        EXPECT_EQ(memory.SaveCount(), before) << trigger.name;
        trigger.fire();
        EXPECT_EQ(memory.SaveCount(), before + 1) << trigger.name;
        for (const char* key : {"ZRQ3", "playerData", "dailyRewardsData", "BuyShopDataInfo", "localSalePack", "uNoti"})
            EXPECT_TRUE(memory.Committed().contains(key)) << trigger.name << " " << key;
        auto root = nlohmann::json::parse(memory.GetString("ZRQ3"));
        EXPECT_EQ(root["currenciesData"]["datastage"][0]["amount"], hub->dataSave->GetItemData(IDItem::Coin)->Amount());
    }
}

TEST_F(SaveRoot, SavedRecordsUseTheFieldNamesAsKeys) {
    Start().playerInfo.SetSensitive(1.0f);
    Save().LevelData().GetItemData(1);  // a level record (the level table may be empty)
    ManagerData::Instance()->Save();
    const auto root = nlohmann::ordered_json::parse(prefs->GetString("ZRQ3"));
    EXPECT_EQ(Keys(root),
              (std::vector<std::string>{"itemSaveDatastage", "currenciesData", "shipsData", "skillsData", "chestsData",
                                        "boostersData", "spinDatastage", "missionsData", "shipDebrisDatastage",
                                        "skillDebrisDatastage", "luckyWheelData", "levelData", "tutorialDatastage",
                                        "shopDatastage", "battlePassDatastage", "endlessDatastage",
                                        "onlineRewardsDatastage", "spinSingleDatastage", "dpsDatastage"}));
    struct Row {
        std::string pointer;
        std::vector<std::string> keys;
    };
    const std::vector<Row> rows = {
        {"/currenciesData/datastage/0", {"id", "rank", "amount", "level"}},
        {"/shipsData/datastage/0", {"id", "rank", "amount", "level", "win", "fight", "videoSeen"}},
        {"/chestsData/datastage/0", {"id", "rank", "amount", "level", "amountOpened", "targetTimeReset"}},
        {"/shopDatastage/datastage/0", {"id", "rank", "amount", "level", "remainTime", "targetTimeReset"}},
        {"/spinDatastage", {"datastage", "targetTimeReset"}},
        {"/spinDatastage/datastage/0", {"id", "rank", "amount", "level", "amountWatchAd", "amountWatchBuyDone"}},
        {"/missionsData", {"datastage", "timeOriginCreateDailyMission", "dailyMissionRewards"}},
        {"/missionsData/datastage/0", {"id", "curQuest", "quests"}},
        {"/luckyWheelData", {"amountLuckyWheel", "targetTimeResetLuckyWheelAds"}},
        {"/levelData/datastage/0", {"idLevel", "isComplete", "curMode", "firstWinDatastage"}},
        {"/tutorialDatastage", {"curTutorial"}},
        {"/battlePassDatastage/datastage/0", {"id", "cc", "cpds"}},
        {"/battlePassDatastage/datastage/0/cpds/datastage/0", {"id", "bought", "pds"}},
        {"/battlePassDatastage/datastage/0/cpds/datastage/0/pds/datastage/0", {"id", "cf", "cb"}},
        {"/endlessDatastage", {"rank", "score", "rounds", "rankDatastage", "roundsDatastage"}},
        {"/onlineRewardsDatastage", {"curID", "targetTime", "dateTime"}},
        {"/spinSingleDatastage", {"remainTime", "targetTime", "isHideHour", "targetHideHour"}},
        {"/dpsDatastage", {"datastage", "idSelected"}},
        {"/dpsDatastage/datastage/0", {"id", "level", "equipmentDatastage"}},
        {"/dpsDatastage/datastage/0/equipmentDatastage", {"datastage", "idDPS"}},
        {"/dpsDatastage/datastage/0/equipmentDatastage/datastage/0",
         {"id", "idDPS", "isEquip", "idItem", "idDirect", "itemType"}},
    };
    for (const Row& row : rows) {
        const nlohmann::ordered_json::json_pointer pointer(row.pointer);
        ASSERT_TRUE(root.contains(pointer)) << row.pointer;
        EXPECT_EQ(Keys(root.at(pointer)), row.keys) << row.pointer;
    }
    EXPECT_EQ(Keys(nlohmann::ordered_json::parse(prefs->GetString("playerData"))),
              (std::vector<std::string>{"levelUnlock", "timeOpenGame", "targetTimeRegenEnergy", "timeFirstOpemGame",
                                        "amountRewardVideoVictoria", "modeControl", "sensitive", "levelUnLockBoss",
                                        "voteRate", "remodeAds"}));
    EXPECT_EQ(Keys(nlohmann::ordered_json::parse(prefs->GetString("dailyRewardsData"))),
              (std::vector<std::string>{"curDay", "curTime"}));
    EXPECT_EQ(Keys(nlohmann::ordered_json::parse(prefs->GetString("BuyShopDataInfo"))),
              (std::vector<std::string>{"keyLevel", "timeOrigin", "data"}));
}

TEST_F(SaveRoot, TestModeStartsRichWithEverythingUnlocked) {
    ManagerData& hub = Start(true);
    EXPECT_EQ(Owned(IDItem::Coin).Amount(), 10'000'000);
    EXPECT_EQ(Owned(IDItem::Energy).Amount(), 10'000'000);
    EXPECT_TRUE(Owned(IDItem::Drone_08).IsUnlock());
    EXPECT_TRUE(Owned(IDItem::Skill_Active_10).IsUnlock());
    EXPECT_EQ(hub.playerInfo.LevelUnlock(), 90);
}
