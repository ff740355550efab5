// The save root and the data hub through a real SQLite store: first start, round trips across
// runs, unreadable records set aside, the catalogue merge, when the hub writes, and the saved
// field names.
#include "DataHubFixture.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/data/shop/ChestDataSave.h"
#include "game/data/core/INoticeBoard.h"
#include "game/data/ships/ShipDataSave.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <climits>
#include <functional>

using namespace game;
using IDItem = EnumDefine::IDItem;
using ItemType = EnumDefine::ItemType;

namespace {

// Works on ordered_json because it keeps the keys in the order of the text; plain json would sort
// them by name and hide a change of order.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Runs SQL on the store file with plain SQLite, as another program (or a broken disk) would;
// returns the first column of the first row, if any.
std::string Sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string first;
    sqlite3_stmt* stmt = nullptr;
    const char* tail = sql.c_str();
    // prepare compiles one statement and moves tail behind it, so a text with several statements
    // is worked through in turn. A null stmt means an error or that only blanks were left, and
    // ends the loop.
    while (*tail != '\0') {
        EXPECT_EQ(sqlite3_prepare_v2(db, tail, -1, &stmt, &tail), SQLITE_OK) << sqlite3_errmsg(db);
        if (stmt == nullptr) break;
        // A single step completes the UPDATE, ALTER and CREATE statements used here, and for a
        // SELECT it gives the first row. The text is copied into first before finalize, which ends
        // the life of SQLite's own pointer.
        if (sqlite3_step(stmt) == SQLITE_ROW && first.empty() && sqlite3_column_text(stmt, 0) != nullptr)
            first = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    // Each statement was finalized above; sqlite3_close refuses a connection that still has open
    // ones.
    sqlite3_close(db);
    return first;
}

class NoticeRecorder : public INoticeBoard {
public:
    void ShowNotify(std::string_view text, NoticeType, float, float, float) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

}  // namespace

class SaveRoot : public zx_saves::DataHubFixture {
protected:
    // Ends the run: the hub and its listeners go, the store stays open.
    void EndRun() {
        // Without a hub this only drops the listeners, so FreshFolder can call it before the first
        // run of a test.
        if (ManagerData* hub = ManagerData::Instance()) world.DestroyImmediate(hub->gameObject());
        EventDispatcher::Dispose();
    }
    // A new player's folder, empty.
    void FreshFolder() {
        // The hub goes before the store, and the store is closed before its folder is deleted;
        // OpenStore then finds an empty folder.
        EndRun();
        prefs.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        OpenStore();
    }
    // Replaces a stored record by an edited copy of itself and commits; returns the new text.
    std::string Edit(const char* key, const std::function<void(nlohmann::json&)>& change) {
        // The key must already hold valid JSON, otherwise parse throws. The text returned is
        // exactly what was stored, so it can be compared with the copy set aside.
        nlohmann::json record = nlohmann::json::parse(prefs->GetString(key));
        change(record);
        const std::string text = record.dump();
        prefs->SetString(key, text);
        EXPECT_TRUE(prefs->Save());
        return text;
    }
    // Closes the store, lets `damage` work on the file, opens it again.
    void OnTheFile(const std::function<void(const std::filesystem::path&)>& damage) {
        // Closing first means that plain SQLite works on a file nobody else has open, and the
        // reopened store meets the damage as a new run would.
        prefs.reset();
        damage(folder / "prefs.sqlite");
        OpenStore();
    }
};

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
    // Capturing starts right before the lookup that has to log. Asking for a type without a list
    // gives an empty result and a log line, not a failure.
    engine::LogCapture log;
    EXPECT_TRUE(Save().GetItemDatastage(ItemType::LuckyWheel).empty());
    EXPECT_TRUE(log.Contains("Data Save LuckyWheel Not Exist"));
    // Squads from their configuration: the first selected, a locked one with empty slots.
    DesignPositionShipDatastageSave& squads = Save().DPSDatastage();
    ASSERT_EQ(squads.datastage.size(), 3u);
    EXPECT_EQ(squads.IdSelected(), 0);
    EXPECT_TRUE(squads.datastage[0].equipmentDatastage.datastage[0].isEquip);
    // Level -1 marks a squad that is still locked.
    EXPECT_EQ(squads.datastage[1].Level(), -1);
    for (const EquipmentDataSave& slot : squads.datastage[1].equipmentDatastage.datastage) EXPECT_FALSE(slot.isEquip);
}

TEST_F(SaveRoot, ChangesSurviveARestartThroughTheStore) {
    ManagerData& hub = Start();
    // The changes are spread over different records and sections, so a part that is not written or
    // not read back fails on its own line.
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
    // The 1000 coins of a new player less the 250 spent.
    EXPECT_EQ(Owned(IDItem::Coin).Amount(), 750);
    EXPECT_TRUE(Owned(IDItem::Ship_02).IsUnlock());
    EXPECT_EQ(Save().LevelData().GetItemData(1)->CurMode(), EnumDefine::IDGameMode::Medium);
    EXPECT_EQ(Save().TutorialDatastage().CurrentTutorial(), EnumDefine::IDTutorial::EquipmentDrone);
    EXPECT_TRUE(Save().DPSDatastage().datastage[1].Unlock());
    EXPECT_EQ(Save().GetItemData<ChestDataSave>(IDItem::Chest_2)->AmountOpened(), 2);
    EXPECT_FLOAT_EQ(again.playerInfo.Sensitive(), 1.5f);
    EXPECT_FALSE(again.buyShopDataInfo.CheckCanBuyMore(IDItem::ShopHotDeal_01, 1));
    // Each start adds one to the stored counter: 1 from the first run, 2 now.
    EXPECT_EQ(again.playerInfo.TimeOpenGame(), 2);
}

TEST_F(SaveRoot, AnUnreadableRecordIsKeptAsideAndTheDefaultsAreUsed) {
    // Cut off in the middle of an array, so the text cannot be parsed at all.
    prefs->SetString("ZRQ3", "{\"currenciesData\": [1, 2");
    prefs->SetString("playerData", "not json at all");
    ASSERT_TRUE(prefs->Save());
    // Set up before Start, because the records are read, and the complaint logged, during the
    // start.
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

// Every bad stored input over one fixture store: what is kept aside (equal to what was stored),
// what the game shows afterwards, and that what could be read was kept. No row crashes or
// quotes a value whole.
TEST_F(SaveRoot, BadStoredInputsAreKeptAsideAndTheGameGoesOnWithWhatItCouldRead) {
    struct Row {
        const char* name;
        // Spoils the stored baseline; returns the stored text it left (kept aside, checked).
        std::function<std::string()> spoil;
        // An empty key means that no text copy is compared; such a row looks for what was kept in
        // its shows function, if anything was.
        const char* keptAs;  // preference key of the copy; "" none
        std::function<void(ManagerData&)> shows;
    };
    const auto coinsOf = [](nlohmann::json& root) -> nlohmann::json& {
        return root["currenciesData"]["datastage"][0]["amount"];
    };
    const std::vector<Row> rows = {
        {"a record nested 100,000 levels deep",
         [this]() {
             // Put together as text, so the test itself does not have to build or dump a value
             // this deep.
             const std::string text = "{\"currenciesData\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
             prefs->SetString("ZRQ3", text);
             EXPECT_TRUE(prefs->Save());
             return text;
         },
         "ZRQ3.corrupt",
         [this](ManagerData& hub) {
             EXPECT_EQ(Owned(IDItem::Coin).Amount(), 1000);  // the defaults
             EXPECT_EQ(hub.playerInfo.LevelUnlock(), 5);       // the other records are untouched
         }},
        {"one section nested 100,000 levels deep",
         [this]() {
             nlohmann::json root = nlohmann::json::parse(prefs->GetString("ZRQ3"));
             // The word only marks a place: after the dump its six characters, quotes included,
             // are replaced by the nesting. The rest of the record stays valid JSON, so the damage
             // is limited to one section.
             root["missionsData"] = "DEEP";
             std::string text = root.dump();
             text.replace(text.find("\"DEEP\""), 6, std::string(100000, '[') + std::string(100000, ']'));
             prefs->SetString("ZRQ3", text);
             EXPECT_TRUE(prefs->Save());
             return text;
         },
         "ZRQ3.corrupt",
         [this](ManagerData&) {
             // The baseline's amounts, not the defaults of 1000 and 20, show that the sections
             // around the damaged one were read.
             EXPECT_EQ(Owned(IDItem::Coin).Amount(), 1234);  // every other section as stored
             EXPECT_EQ(Owned(IDItem::Gem).Amount(), 77);
             EXPECT_FALSE(Save().MissionsData().datastage.empty());  // the missions start afresh
         }},
        {"a string for an integer",
         [this]() { return Edit("playerData", [](nlohmann::json& p) { p["levelUnlock"] = "7"; }); },
         "playerData.corrupt",
         [](ManagerData& hub) {
             // The text "7" is not converted to a number: the field falls back to its default 0,
             // and the fields around it are still read.
             EXPECT_EQ(hub.playerInfo.LevelUnlock(), 0);
             // The baseline was the first start and this is the second, so the counter was read
             // and raised.
             EXPECT_EQ(hub.playerInfo.TimeOpenGame(), 2);  // the rest of the record is read
             EXPECT_FLOAT_EQ(hub.playerInfo.Sensitive(), 1.5f);
         }},
        {"a negative amount",
         [&, this]() { return Edit("ZRQ3", [&](nlohmann::json& r) { coinsOf(r) = -50; }); },
         "ZRQ3.corrupt",
         [this](ManagerData&) {
             // Only the spoiled amount is brought up to 0; the gems beside it keep their 77.
             EXPECT_EQ(Owned(IDItem::Coin).Amount(), 0);
             EXPECT_EQ(Owned(IDItem::Gem).Amount(), 77);
         }},
        {"a negative item level and tutorial step",
         [this]() {
             return Edit("ZRQ3", [](nlohmann::json& r) {
                 r["shipsData"]["datastage"][0]["level"] = -9;
                 r["tutorialDatastage"]["curTutorial"] = -2;
             });
         },
         "ZRQ3.corrupt",
         [this](ManagerData&) {
             // Both -9 and -1 lie below the first unlocked level, so the repair must land on the
             // locked value.
             EXPECT_EQ(Save().shipsData.datastage[0].Level(), -1);  // locked, never unlocked by it
             EXPECT_EQ(Save().TutorialDatastage().CurrentTutorial(), EnumDefine::IDTutorial::Ingame);
             EXPECT_EQ(Owned(IDItem::Coin).Amount(), 1234);
         }},
        {"a negative campaign level",
         [this]() { return Edit("playerData", [](nlohmann::json& p) { p["levelUnlock"] = -4; }); },
         "playerData.corrupt",
         [](ManagerData& hub) {
             EXPECT_EQ(hub.playerInfo.LevelUnlock(), 0);
             EXPECT_EQ(hub.playerInfo.TimeOpenGame(), 2);
         }},
        {"the start counter at its limit",
         [this]() { return Edit("playerData", [](nlohmann::json& p) { p["timeOpenGame"] = INT_MAX; }); },
         "",
         [](ManagerData& hub) {
             // INT_MAX is a valid value, so nothing is set aside. The start would add one to it,
             // which would overflow a signed int; the counter stays at its limit instead.
             EXPECT_EQ(hub.playerInfo.TimeOpenGame(), INT_MAX);  // saturates, never wraps
             EXPECT_EQ(hub.playerInfo.LevelUnlock(), 5);
         }},
        {"a BLOB in place of the save root",
         [this]() {
             // Writes raw bytes where the store keeps text. Just this one record is spoiled, so
             // playerData still gives level 5 below.
             OnTheFile([](const std::filesystem::path& f) { Sql(f, "UPDATE prefs SET value = x'00C0FFEE' WHERE key = 'ZRQ3'"); });
             return std::string();
         },
         "",
         [this](ManagerData& hub) {
             EXPECT_EQ(Owned(IDItem::Coin).Amount(), 1000);
             EXPECT_EQ(hub.playerInfo.LevelUnlock(), 5);
             // The store is closed while plain SQLite reads the file and is opened again
             // afterwards for the rows that follow. Comparing hex shows that the bytes were kept
             // unchanged.
             prefs.reset();
             EXPECT_EQ(Sql(folder / "prefs.sqlite", "SELECT hex(value) FROM prefs WHERE key = 'ZRQ3.corrupt'"),
                       "00C0FFEE");
             OpenStore();
         }},
        {"a view in place of the store's table",
         [this]() {
             OnTheFile([](const std::filesystem::path& f) {
                 // The view has the table's name and columns, so reading works as before, but
                 // SQLite does not allow writing to a plain view.
                 Sql(f, "ALTER TABLE prefs RENAME TO old; CREATE VIEW prefs AS SELECT key, value FROM old");
             });
             return std::string();
         },
         "",
         [this](ManagerData& hub) {
             // Here the whole file is set aside, not a single record, and the game goes on with a
             // new file under the old name.
             EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sqlite.corrupt"));
             EXPECT_EQ(Owned(IDItem::Coin).Amount(), 1000);  // a fresh store ...
             // An amount that is neither the default nor the baseline, so finding it after the
             // restart proves that the new store saves.
             Owned(IDItem::Coin).amount = 10;
             hub.Save();
             Restart();  // ... that saves again
             EXPECT_EQ(Owned(IDItem::Coin).Amount(), 10);
             // The set-aside file still holds the old record, in the table the damage renamed.
             EXPECT_EQ(Sql(folder / "prefs.sqlite.corrupt", "SELECT count(*) FROM old WHERE key = 'ZRQ3'"), "1");  // kept
         }},
        {"an unreadable sale-pack record",
         [this]() {
             prefs->SetString("localSalePack", "{\"cq\": [");
             EXPECT_TRUE(prefs->Save());
             return std::string("{\"cq\": [");
         },
         "localSalePack.corrupt",
         [](ManagerData& hub) { EXPECT_EQ(hub.localShopDataSave.CurQueue(), 1); }},
        {"unreadable badge versions",
         [this]() {
             prefs->SetString("uNoti", "[[[");
             EXPECT_TRUE(prefs->Save());
             return std::string("[[[");
         },
         "uNoti.corrupt",
         [this](ManagerData&) { EXPECT_EQ(Owned(IDItem::Coin).Amount(), 1234); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row begins with a new player's folder, so a copy set aside by an earlier row
        // cannot satisfy or spoil this one.
        FreshFolder();
        {
            ManagerData& hub = Start();
            // Each value differs from its default (1000 coins, 20 gems, level 0), so the checks
            // can tell a value that was read from one that was replaced.
            Owned(IDItem::Coin).amount = 1234;
            Owned(IDItem::Gem).amount = 77;
            hub.playerInfo.levelUnlock = 5;
            hub.playerInfo.SetSensitive(1.5f);
            hub.Save();
            // The run ends before the damage is done, so the next Start has to load the records
            // from the store.
            EndRun();
        }
        const std::string spoiled = row.spoil();
        // Starts after the spoiling, so the lines judged below come from the start that meets the
        // damage.
        engine::LogCapture log;
        ManagerData& hub = Start();
        if (*row.keptAs != '\0') {
            // Compares the copy with the exact text the row left in the store, before any repair.
            EXPECT_EQ(prefs->GetString(row.keptAs), spoiled);
            // Logged the way every record is, naming the copy.
            EXPECT_TRUE(log.Contains(std::string("kept under '") + row.keptAs + "'"));
        } else {
            // The BLOB row does have a copy under ZRQ3.corrupt in the file, and its own check
            // finds it with plain SQL; the store is still expected to report no such key here.
            for (const char* key : {"ZRQ3.corrupt", "playerData.corrupt"}) EXPECT_FALSE(prefs->HasKey(key)) << key;
        }
        // Holds for every row: a message may name the record and the problem, but a record of
        // 200,000 brackets must not end up in the log.
        for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 600u) << "a value quoted whole";
        row.shows(hub);
    }
}

// A data folder that cannot be written (or a full disk): the stored progress is played, nothing
// is written over it, and the player is told once that saving fails.
TEST_F(SaveRoot, AReadOnlyDataFolderPlaysTheStoredProgressAndSaysOnceThatItCannotSave) {
    ManagerData& first = Start();
    Owned(IDItem::Coin).amount = 4321;
    first.playerInfo.levelUnlock = 6;
    first.Save();
    EndRun();
    // The same file, now opened without the right to write. Reading must still work, or the player
    // would look like a new one.
    prefs = std::make_unique<engine::SqlitePreferenceStore>(folder / "prefs.sqlite",
                                                            engine::SqlitePreferenceStore::Access::ReadOnly);
    NoticeRecorder notices;
    // Registered before Start, so a notice shown while the records load would be recorded as well.
    world.services().Set<INoticeBoard>(notices);
    engine::LogCapture log;
    ManagerData& hub = Start();
    EXPECT_EQ(Owned(IDItem::Coin).Amount(), 4321);  // not a new player
    EXPECT_EQ(hub.playerInfo.LevelUnlock(), 6);
    // Changes the coins to 4000 in memory only; the last check of the test looks for the old 4321.
    Save().AddItemSoftData(IDItem::Coin, -321, "test", false);
    hub.Save();
    // After the direct Save, pause and lost focus each ask for another one. All of them fail, but
    // the player and the log hear of it once.
    app.BroadcastPause(true);
    app.BroadcastFocus(false);
    EXPECT_EQ(notices.shown, std::vector<std::string>{std::string(ManagerData::kSaveFailedNotice)});
    int failures = 0;
    // The comparison adds 1 for each matching line and 0 for the others.
    for (const std::string& line : log.Lines()) failures += line.find("could not be committed") != std::string::npos;
    EXPECT_EQ(failures, 1);
    // notices is a local of this test while the world belongs to the fixture, so it is taken out
    // of the services before it goes.
    world.services().Remove<INoticeBoard>();
    EndRun();
    prefs.reset();
    // Opens the file for writing again and starts a new run, which shows what is really stored.
    OpenStore();
    Start();
    EXPECT_EQ(Owned(IDItem::Coin).Amount(), 4321);  // the file was left as it was
}

// The item index holds places, not addresses: a list that grows (and moves its records) after
// the load still answers every lookup with the live record.
TEST_F(SaveRoot, TheItemIndexSurvivesAListGrowing) {
    Start();
    Owned(IDItem::Gem).amount = 31;
    auto& currencies = Save().currenciesData.datastage;
    const std::size_t before = currencies.size();
    for (int i = 0; i < 64; ++i) currencies.emplace_back();  // beyond any spare capacity
    // Checked before the pointer is used on the next line.
    ASSERT_NE(Save().GetItemData(IDItem::Gem), nullptr);
    EXPECT_EQ(Save().GetItemData(IDItem::Gem)->Amount(), 31);
    // Gem is the second currency record. The address is taken after the growth, so an index that
    // had kept the old address would differ here.
    EXPECT_EQ(Save().GetItemData(IDItem::Gem), &currencies[1]);
    // The list handed out for a type reflects the added records too, not the size it had when it
    // was loaded.
    EXPECT_EQ(Save().GetItemDatastage(ItemType::Currency).size(), before + 64);
}

TEST_F(SaveRoot, AnOlderSaveIsMergedWithTheCatalogueWithoutChangingWhatIsOwned) {
    // Written before Gem and every ship but Ship_01 existed.
    prefs->SetString("ZRQ3", R"({"currenciesData":{"datastage":[{"id":0,"rank":0,"amount":4321,"level":0}]},
                                 "shipsData":{"datastage":[{"id":50,"rank":2,"amount":0,"level":7,"win":3}]}})");
    ASSERT_TRUE(prefs->Save());
    Start();
    // The stored amount wins over the catalogue's 1000, which is meant for new records.
    EXPECT_EQ(Owned(IDItem::Coin).Amount(), 4321);
    EXPECT_EQ(Owned(IDItem::Gem).Amount(), 20);  // a fresh record from the catalogue
    auto* ship = Save().GetItemData<ShipDataSave>(IDItem::Ship_01);
    ASSERT_NE(ship, nullptr);
    // Level 7 and 3 wins come from the stored ship. Its record lacks the fight and videoSeen
    // fields, and that must not cost it the rest.
    EXPECT_EQ(ship->Level(), 7);
    EXPECT_EQ(ship->Win(), 3);
    EXPECT_NE(Save().GetItemData(IDItem::Drone_08), nullptr);
    // One ship was stored; the other 15 records were added from the catalogue.
    EXPECT_EQ(Save().GetItemDatastage(ItemType::Ship).size(), 16u);
    // A new item can be granted and counted.
    Save().AddItemSoftData(IDItem::Gem, 5, "test", false);
    // The 20 of the fresh record plus 5: the added record can be found by its id and changed like
    // a stored one.
    EXPECT_EQ(Owned(IDItem::Gem).Amount(), 25);
}

TEST_F(SaveRoot, EveryFocusPauseQuitAndSceneLoadWritesAllRecordsAndNothingElseDoes) {
    // Keeps its records in memory and counts commits, so the test can tell how often the hub
    // writes, not just what.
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
        // Two records are removed before the trigger fires; finding them committed afterwards
        // proves that this save wrote them, not an earlier one.
        memory.DeleteKey("playerData");
        memory.DeleteKey("uNoti");
        const int before = memory.SaveCount();
        hub->dataSave->AddItemSoftData(IDItem::Coin, 1, "test", false);  // play writes nothing
        EXPECT_EQ(memory.SaveCount(), before) << trigger.name;
        trigger.fire();
        // Exactly one more commit: the records go out together, not one commit for each.
        EXPECT_EQ(memory.SaveCount(), before + 1) << trigger.name;
        for (const char* key : {"ZRQ3", "playerData", "dailyRewardsData", "BuyShopDataInfo", "localSalePack", "uNoti"})
            EXPECT_TRUE(memory.Committed().contains(key)) << trigger.name << " " << key;
        auto root = nlohmann::json::parse(memory.GetString("ZRQ3"));
        // The saved root holds the coin just added, so the save took the live state and not an
        // older copy.
        EXPECT_EQ(root["currenciesData"]["datastage"][0]["amount"], hub->dataSave->GetItemData(IDItem::Coin)->Amount());
    }
}

TEST_F(SaveRoot, SavedRecordsUseTheFieldNamesAsKeys) {
    Start().playerInfo.SetSensitive(1.0f);
    // Makes sure that there is a level record, since the table below looks into
    // /levelData/datastage/0.
    Save().LevelData().GetItemData(1);  // a level record (the level table may be empty)
    ManagerData::Instance()->Save();
    const auto root = nlohmann::ordered_json::parse(prefs->GetString("ZRQ3"));
    // Compares names and order. A renamed field would no longer be found in the saves players
    // already have, so a failure here is a reason to look at the change, not to adjust the list.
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
    // Each pointer leads to one object in the saved root. A 0 in it is the first record of a list,
    // so that list must not be empty in a new player's save.
    const std::vector<Row> rows = {
        {"/currenciesData/datastage/0", {"id", "rank", "amount", "level"}},
        {"/shipsData/datastage/0", {"id", "rank", "amount", "level", "win", "fight", "videoSeen"}},
        {"/chestsData/datastage/0", {"id", "rank", "amount", "level", "amountOpened", "targetTimeReset"}},
        {"/shopDatastage/datastage/0", {"id", "rank", "amount", "level", "remainTime", "targetTimeReset"}},
        {"/boostersData/datastage/0", {"id", "rank", "amount", "level"}},
        {"/shipDebrisDatastage/datastage/0", {"id", "rank", "amount", "level"}},
        {"/skillDebrisDatastage/datastage/0", {"id", "rank", "amount", "level"}},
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
        // Stops with the pointer's name when the path is absent; at() below would throw instead.
        ASSERT_TRUE(root.contains(pointer)) << row.pointer;
        EXPECT_EQ(Keys(root.at(pointer)), row.keys) << row.pointer;
    }
    // These records are stored under keys of their own, outside the save root, so they are read
    // from the store separately.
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
    // The argument switches the test mode on; without it a new player has 1000 coins and Ship_02
    // locked, as the first-start test shows.
    ManagerData& hub = Start(true);
    EXPECT_EQ(Owned(IDItem::Coin).Amount(), 10'000'000);
    EXPECT_EQ(Owned(IDItem::Energy).Amount(), 10'000'000);
    EXPECT_TRUE(Owned(IDItem::Drone_08).IsUnlock());
    EXPECT_TRUE(Owned(IDItem::Skill_Active_10).IsUnlock());
    EXPECT_EQ(hub.playerInfo.LevelUnlock(), 90);
}
