// Saved records in the preference store (with the unreadable-text recovery through a real
// SQLite store), self-loading data assets and bare-list JSON.
#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/records/JsonHelper.h"
#include "game/framework/records/PlayerPrefHelper.h"
#include "game/framework/records/ResourceLogger.h"
#include "game/framework/records/SelfLoadingDatabase.h"
#include "game/framework/Varnoc/Logs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

using namespace game;
using engine::LogCapture;

namespace {

// Owns a fresh directory and deletes it with its contents when it goes out of scope. Declare it
// before the stores and databases that work inside it: locals are destroyed in reverse order, so
// those are gone before the directory is removed.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zx-framework-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs the string's own
        // writable buffer. If it fails, path_ stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        // With an error code, remove_all reports a file error there instead of throwing it out of
        // the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The least a saved record needs here: initialisers that serve as its defaults, KeySave for the
// preference key, and FinishLoadData, whose calls are counted in hooks.
struct ProfileRecord {
    int levelUnlock = 1;
    std::string name = "Pilot";
    std::vector<int> ships{50};
    int hooks = 0;  // not saved
    std::string KeySave() const { return "playerData"; }
    void FinishLoadData() { ++hooks; }
};
// Names the fields that go into the text. A field left out, as hooks is, is neither written nor
// read.
ZX_RECORD_FIELDS(ProfileRecord, levelUnlock, name, ships)

TEST(PlayerPrefHelper, FirstRunStoresAndCommitsTheDefaults) {
    // The store has no entry for the key, which makes this a first run: the caller's 3 is kept and
    // saved rather than replaced by the default 1.
    engine::MemoryPreferenceStore prefs;
    ProfileRecord profile;
    profile.levelUnlock = 3;  // whatever the caller holds is what the first run stores
    PlayerPrefHelper::LoadData(profile, prefs);
    EXPECT_EQ(profile.hooks, 1);
    EXPECT_EQ(profile.levelUnlock, 3);
    ASSERT_TRUE(prefs.Committed().contains("playerData"));
    EXPECT_EQ(prefs.GetString("playerData"), R"({"levelUnlock":3,"name":"Pilot","ships":[50]})");
}

TEST(PlayerPrefHelper, LaterRunsReadTheStoredRecordOverFreshDefaults) {
    engine::MemoryPreferenceStore prefs;
    prefs.SetString("playerData", R"({"levelUnlock":7,"ships":[50,52]})");  // written before "name" existed
    ProfileRecord profile;
    // Differs from the default on purpose. Since the stored text has no name, ending with "Pilot"
    // shows that reading starts from a newly built record and not from what the caller held.
    profile.name = "Changed";
    PlayerPrefHelper::LoadData(profile, prefs);
    EXPECT_EQ(profile.levelUnlock, 7);
    EXPECT_EQ(profile.name, "Pilot");  // a field the text lacks takes the constructor's value
    EXPECT_EQ(profile.ships, (std::vector<int>{50, 52}));
    EXPECT_EQ(profile.hooks, 1);

    profile.levelUnlock = 9;
    EXPECT_EQ(PlayerPrefHelper::SaveData(profile, prefs), R"({"levelUnlock":9,"name":"Pilot","ships":[50,52]})");
    // The one save is SaveData's own: loading a readable record, even one that lacks a field, did
    // not save anything.
    EXPECT_EQ(prefs.SaveCount(), 1);
    ProfileRecord again;
    PlayerPrefHelper::LoadData(again, prefs);
    EXPECT_EQ(again.levelUnlock, 9);
}

// One bad field does not cost the whole record. levelUnlock falls back to 1, "Ace" is still read,
// and ships, absent from the text, takes its default of [50].
TEST(PlayerPrefHelper, AFieldOfTheWrongTypeIsLoggedKeptAsideAndTheRestIsRead) {
    engine::MemoryPreferenceStore prefs;
    const std::string stored = R"({"levelUnlock":"seven","name":"Ace"})";
    prefs.SetString("playerData", stored);
    LogCapture log;
    ProfileRecord profile;
    PlayerPrefHelper::LoadData(profile, prefs);
    EXPECT_EQ(profile.levelUnlock, 1);
    EXPECT_EQ(profile.name, "Ace");
    EXPECT_TRUE(log.Contains("preference key 'playerData'"));
    EXPECT_TRUE(log.Contains("levelUnlock"));
    // The stored text is copied aside before the mended record replaces it.
    EXPECT_EQ(prefs.GetString("playerData.corrupt"), stored);
    EXPECT_EQ(prefs.GetString("playerData"), R"({"levelUnlock":1,"name":"Ace","ships":[50]})");
}

TEST(PlayerPrefHelper, UnreadableTextIsKeptAsideAndTheGameStartsWithDefaults) {
    // These fail in different ways: the first is cut off inside a string, while the second is
    // valid JSON but a list where an object is needed.
    const std::string badTexts[] = {R"({"levelUnlock":7,"name":"Ac)", "[1,2,3]", ""};
    for (const std::string& bad : badTexts) {
        SCOPED_TRACE(bad);
        TempFolder folder;
        const auto file = folder.Path() / "prefs.sqlite";
        {
            // This store is closed at the end of its block, before the next one opens the same
            // file, so the text read below comes from disk and not from memory.
            engine::SqlitePreferenceStore prefs(file);
            prefs.SetString("playerData", bad);
            ASSERT_TRUE(prefs.Save());
        }
        {
            engine::SqlitePreferenceStore prefs(file);
            LogCapture log;
            ProfileRecord profile;
            // Tells recovery apart from a first run, which would keep the caller's 4. After
            // unreadable text the value must be 1.
            profile.levelUnlock = 4;
            PlayerPrefHelper::LoadData(profile, prefs);
            EXPECT_EQ(profile.levelUnlock, 1);  // the record's own defaults
            EXPECT_EQ(profile.hooks, 1);
            EXPECT_TRUE(log.Contains("'playerData' could not be read; it is kept under 'playerData.corrupt'"));
        }
        engine::SqlitePreferenceStore reopened(file);  // both writes were committed
        EXPECT_EQ(reopened.GetString("playerData.corrupt"), bad);
        EXPECT_EQ(reopened.GetString("playerData"), R"({"levelUnlock":1,"name":"Pilot","ships":[50]})");
    }
}

// The first load leaves its bad text under the ".corrupt" key. The second finds that key taken and
// uses ".corrupt.2", so neither text is lost.
TEST(PlayerPrefHelper, ASecondBadTextDoesNotReplaceTheFirstCopy) {
    engine::MemoryPreferenceStore prefs;
    prefs.SetString("playerData", "first{");
    ProfileRecord a;
    PlayerPrefHelper::LoadData(a, prefs);
    prefs.SetString("playerData", "second{");
    ProfileRecord b;
    LogCapture log;
    PlayerPrefHelper::LoadData(b, prefs);
    EXPECT_EQ(prefs.GetString("playerData.corrupt"), "first{");
    EXPECT_EQ(prefs.GetString("playerData.corrupt.2"), "second{");
}

TEST(PlayerPrefHelper, WithoutAStoreTheDefaultsStayInMemory) {
    // No store and no assets. LoadData is called below without a store argument, so it depends on
    // these services; it must log the lack and still run FinishLoadData once.
    GameServices::Scope services(nullptr, nullptr);
    LogCapture log;
    ProfileRecord profile;
    PlayerPrefHelper::LoadData(profile);
    EXPECT_EQ(profile.hooks, 1);
    EXPECT_TRUE(log.Contains("no preference store is set"));
}

// ---- self-loading data assets ----

struct Palette : SelfLoadingDatabase<Palette> {
    int swatches = 0;
    // Counts the OnInitialize calls, to show that asking for the instance again does not
    // initialise it again.
    int initialized = 0;
    void OnInitialize() override { ++initialized; }
};
ZX_RECORD_FIELDS(Palette, swatches)

struct Atlas : SelfLoadingDatabase<Atlas> {
    int pages = 0;
};
ZX_RECORD_FIELDS(Atlas, pages)

TEST(SelfLoadingDatabase, LoadsOnceFromItsTypeNameAndRetriesWhileMissing) {
    // The order of these locals matters: the services point at the asset database, which reads
    // from the folder, so each must outlive the one declared after it.
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Database");
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // anything loads it.
    std::ofstream(folder.Path() / "Database" / "Palette.json") << R"({"swatches": 12})";
    engine::AssetDatabase assets(folder.Path());
    GameServices::Scope services(nullptr, &assets);

    Palette* palette = Palette::Instance();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->swatches, 12);
    EXPECT_EQ(Palette::Instance(), palette);
    EXPECT_EQ(palette->initialized, 1);
    // The instance is shared through the type and not owned by the test, so it is released here;
    // HasInstance then reports that none is left.
    palette->Dispose();
    EXPECT_FALSE(Palette::HasInstance());

    LogCapture log;
    // A failed load is not remembered as final: each call tries again and logs again, hence the
    // two lines counted below.
    EXPECT_EQ(Atlas::Instance(), nullptr);
    EXPECT_EQ(Atlas::Instance(), nullptr);
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.find("[DATABASE] The asset Database/Atlas no found!") != std::string::npos;
    EXPECT_EQ(lines, 2);
    std::ofstream(folder.Path() / "Database" / "Atlas.json") << R"({"pages": 3})";
    // The file appears only after two failed loads. The cache is cleared so that the next call
    // looks at the folder as it is now.
    assets.ClearCache();
    ASSERT_NE(Atlas::Instance(), nullptr);
    EXPECT_EQ(Atlas::Instance()->pages, 3);
    Atlas::Instance()->Dispose();
}

struct LevelRow {
    int id = 0;
    int energy = 5;
};
ZX_RECORD_FIELDS(LevelRow, id, energy)

TEST(ResourceLogger, LoadsRecordsAndReportsOnlyWhileLoggingIsOn) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Data" / "Endless");
    std::ofstream(folder.Path() / "Data" / "Endless" / "Level1.json") << R"({"id": 1})";
    std::ofstream(folder.Path() / "Data" / "Endless" / "Level2.json") << R"({"id": 2, "energy": 10})";
    engine::AssetDatabase assets(folder.Path());
    GameServices::Scope services(nullptr, &assets);

    // exchange turns logging off and hands back the earlier value in one step, which the last line
    // of the test restores.
    const bool was = Varnoc::Logs::Settings::LogEnable.exchange(false);
    {
        LogCapture log;
        const auto level = ResourceLogger::Load<LevelRow>("Data/Endless/Level2");
        ASSERT_TRUE(level);
        EXPECT_EQ(level->energy, 10);
        EXPECT_FALSE(log.Contains("Found"));
    }
    Varnoc::Logs::Settings::LogEnable = true;
    {
        LogCapture log;
        const auto levels = ResourceLogger::LoadAll<LevelRow>("Data/Endless");
        // An ASSERT, because the next check indexes the list and must not run on an empty one.
        ASSERT_EQ(levels.size(), 2u);
        EXPECT_EQ(levels[0].energy, 5);  // missing key: the record's default
        EXPECT_TRUE(log.Contains("Found 2 LevelRow object at Data/Endless in "));
        // What cannot be found gives an empty result, not an exception: no record for a single
        // path, no elements for a folder. Each has its own log line.
        EXPECT_FALSE(ResourceLogger::Load<LevelRow>("Data/Endless/Level9"));
        EXPECT_TRUE(log.Contains("Can not load resource LevelRow in Data/Endless/Level9"));
        EXPECT_TRUE(ResourceLogger::LoadAll<LevelRow>("Data/Boss").empty());
        EXPECT_TRUE(log.Contains("Can not load all resources LevelRow in Data/Boss"));
    }
    Varnoc::Logs::Settings::LogEnable = was;
}

// A list is wrapped in an object under "Items", even when it has no elements, and FromJson unwraps
// it again. Two default records go out and two come back, while broken text yields an empty list.
TEST(JsonHelper, BareListsTravelUnderItems) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
    const std::vector<ProfileRecord> list(2);
    const std::string text = JsonHelper::ToJson(list);
    EXPECT_EQ(JsonHelper::FromJson<ProfileRecord>(text).size(), 2u);
    LogCapture log;
    EXPECT_TRUE(JsonHelper::FromJson<int>("{broken").empty());
}

}  // namespace
