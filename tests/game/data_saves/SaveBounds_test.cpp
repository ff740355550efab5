// Values a save cannot honestly hold: each is brought within its table's bounds when the record
// loads, and the record as it was is kept aside once under "<key>.corrupt".
#include "DataHubFixture.h"

#include "game/data/shop/LocalShopDataSave.h"

#include <functional>
#include <set>

using namespace game;

class SaveBounds : public zx_saves::DataHubFixture {};

TEST_F(SaveBounds, AnImpossibleValueIsRepairedAndTheRecordKeptAsideOnce) {
    using Json = nlohmann::json;
    // damage edits the parsed record stored under key; check runs after the repairing start and
    // again after the repaired record has been saved and loaded.
    struct Case {
        const char* name;
        const char* key;
        std::function<void(Json&)> damage;
        std::function<void(ManagerData&)> check;
    };
    // Looks the mission up in the hub it is given, because each restart loads the records anew.
    const auto mission = [](ManagerData& hub) -> MissionDataSave& { return hub.dataSave->missionsData.datastage[1]; };
    // Expected values are taken from the loaded tables where they depend on them. Fields differ in
    // how they come back: a level past the end goes to the last one, a login day wraps by the
    // number of days, a sale pack returns to 1.
    const std::vector<Case> cases = {
        {"a campaign level past the last", PlayerInfo::kKey, [](Json& j) { j["levelUnlock"] = 100000; },
         [](ManagerData& hub) { EXPECT_EQ(hub.playerInfo.LevelUnlock(), hub.CampaignLevelCount() - 1); }},
        {"a boss ladder of 10^9", PlayerInfo::kKey,
         [](Json& j) {
             j["levelUnLockBoss"]["levelUnLock"] = 1000000000;
             j["levelUnLockBoss"]["curindexLevelUnLock"] = 1000000000;
         },
         [](ManagerData& hub) {
             // The ladder is counted from zero, so its last place is the size less one.
             const int last = static_cast<int>(hub.dataBase.dataBossBattles.lstDataBoss.size()) - 1;
             EXPECT_EQ(hub.playerInfo.GetLevelUnLockBoss().LevelUnLock(), last);
             EXPECT_LE(hub.playerInfo.GetLevelUnLockBoss().CurindexLevelUnLock(), last);
         }},
        {"a login day of 100000", DailyLoginInfo::kKey, [](Json& j) { j["curDay"] = 100000; },
         [](ManagerData& hub) { EXPECT_EQ(hub.dailyRewardInfor.curDay, 100000 % DailyLoginInfo::DayCount()); }},
        {"a login day of -1", DailyLoginInfo::kKey, [](Json& j) { j["curDay"] = -1; },
         [](ManagerData& hub) { EXPECT_EQ(hub.dailyRewardInfor.curDay, 0); }},
        {"a sale pack of -5", LocalShopDataSave::kKey, [](Json& j) { j["cp"] = -5; },
         [](ManagerData& hub) { EXPECT_EQ(hub.localShopDataSave.CurPack(), 1); }},
        {"a sale pack of 100000", LocalShopDataSave::kKey, [](Json& j) { j["cp"] = 100000; },
         [](ManagerData& hub) { EXPECT_EQ(hub.localShopDataSave.CurPack(), 1); }},
        {"a lucky wheel of -1 spins", ItemsDatastageSave::kKey, [](Json& j) { j["luckyWheelData"]["amountLuckyWheel"] = -1; },
         [](ManagerData& hub) { EXPECT_EQ(hub.dataSave->luckyWheelData.AmountLuckyWheel(), 0); }},
        {"a mission at quest 10^9 with progress -5", ItemsDatastageSave::kKey,
         [](Json& j) {
             j["missionsData"]["datastage"][1]["curQuest"] = 1000000000;
             j["missionsData"]["datastage"][1]["quests"][0]["process"] = -5;
         },
         [&](ManagerData& hub) {
             const MissionDataBase* table = FindEntry(hub.dataBase.missionsData.datastage, mission(hub).id);
             ASSERT_NE(table, nullptr);
             // The quest index stops at the number of quests, one past the last index, while the
             // negative progress goes to 0.
             EXPECT_EQ(mission(hub).curQuest, static_cast<int>(table->quests.size()));
             EXPECT_EQ(mission(hub).quests[0].process, 0);
         }},
        {"an online gift of 10^6 due at -1", ItemsDatastageSave::kKey,
         [](Json& j) {
             j["onlineRewardsDatastage"]["curID"] = 1000000;
             j["onlineRewardsDatastage"]["targetTime"] = -1;
         },
         [](ManagerData& hub) {
             // An id outside the gift table goes back to the first gift. Its time is checked only
             // for not being negative.
             EXPECT_EQ(hub.dataSave->onlineRewardsDatastage.CurID(), hub.dataBase.onlineRewardsDatastage.IDFirst());
             EXPECT_GE(hub.dataSave->onlineRewardsDatastage.TargetTime(), 0);
         }},
        {"50,000 repeated currency records", ItemsDatastageSave::kKey,
         [](Json& j) {
             Json& list = j["currenciesData"]["datastage"];
             // A copy, not a reference: push_back may move the array's elements while it grows.
             const Json first = list[0];
             for (int i = 0; i < 50000; ++i) list.push_back(first);
         },
         [](ManagerData& hub) {
             const auto& list = hub.dataSave->currenciesData.datastage;
             std::set<EnumDefine::IDItem> ids;
             for (const auto& record : list) ids.insert(record.id);
             // A set holds an id once, so equal sizes mean that no currency is left twice.
             EXPECT_EQ(ids.size(), list.size()) << "one record per currency";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerData& fresh = Start();
        // Writes the full records of a new player first, so damage has every field it edits in
        // place.
        fresh.Save();
        Json stored = Json::parse(prefs->GetString(c.key));
        c.damage(stored);
        // Kept as text because the copy set aside must match what was stored character for
        // character.
        const std::string damaged = stored.dump();
        prefs->SetString(c.key, damaged);
        ASSERT_TRUE(prefs->Save());

        c.check(Restart());
        const std::string aside = std::string(c.key) + ".corrupt";
        EXPECT_EQ(prefs->GetString(aside), damaged);
        // Writes the repaired record, so the second restart must find nothing to repair and set
        // nothing more aside.
        ManagerData::Instance()->Save();
        c.check(Restart());
        EXPECT_FALSE(prefs->HasKey(aside + ".2")) << "kept aside once";

        // The next case starts from a new player.
        world.DestroyImmediate(ManagerData::Instance()->gameObject());
        EventDispatcher::Dispose();
        prefs.reset();
        for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) std::filesystem::remove(folder / name);
        OpenStore();
    }
}
