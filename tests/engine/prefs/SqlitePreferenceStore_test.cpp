#include "engine/prefs/SqlitePreferenceStore.h"

#include "PrefsTestFolder.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::SqlitePreferenceStore;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    zxtest::PrefsTestFolder folder;
    fs::path file = folder / "prefs.sqlite";
};

TEST_F(SqlitePreferenceStoreTest, SavedValuesSurviveReopenAndUnsavedOnesDoNot) {
    {
        SqlitePreferenceStore s(file);
        ASSERT_TRUE(s.IsPersistent());
        s.SetInt("max", std::numeric_limits<int>::max());
        s.SetInt("min", std::numeric_limits<int>::min());
        s.SetFloat("third", 1.0f / 3.0f);
        s.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        s.SetString("text", std::string("multi\nline \0 with nul", 21));
        s.SetString("gone", "soon");
        ASSERT_TRUE(s.Save());
        s.DeleteKey("gone");
        s.SetInt("unsaved", 1);
        ASSERT_TRUE(s.Save());
        s.SetInt("max", 0);  // never saved
        s.SetInt("late", 9);
        EXPECT_TRUE(s.HasUnsavedChanges());
    }
    SqlitePreferenceStore s(file);
    EXPECT_EQ(s.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s.GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(s.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.GetString("text"), std::string("multi\nline \0 with nul", 21));
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_TRUE(s.HasKey("unsaved"));
    EXPECT_FALSE(s.HasKey("late"));
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllThenSetCommitsAsOneBatch) {
    {
        SqlitePreferenceStore s(file);
        for (int i = 0; i < 50; ++i) s.SetInt("k" + std::to_string(i), i);
        ASSERT_TRUE(s.Save());
        s.DeleteAll();
        s.SetString("k7", "fresh");
        ASSERT_TRUE(s.Save());
    }
    SqlitePreferenceStore s(file);
    EXPECT_EQ(s.GetString("k7"), "fresh");
    EXPECT_FALSE(s.HasKey("k8"));
}

// Keys come from saves and content; they reach SQL only as bound parameters.
TEST_F(SqlitePreferenceStoreTest, HostileKeysAndValuesAreStoredVerbatim) {
    const std::vector<std::string> keys{"'; DROP TABLE prefs; --", "a\"b'c", "ключ", "", "x' OR '1'='1",
                                        "%_*", std::string(2000, 'k')};
    {
        SqlitePreferenceStore s(file);
        s.SetInt("sentinel", 1);
        for (std::size_t i = 0; i < keys.size(); ++i) s.SetString(keys[i], keys[i] + "#" + std::to_string(i));
        ASSERT_TRUE(s.Save());
        s.DeleteKey("x' OR '1'='1");
        ASSERT_TRUE(s.Save());
    }
    SqlitePreferenceStore s(file);
    EXPECT_EQ(s.GetInt("sentinel"), 1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "x' OR '1'='1") EXPECT_FALSE(s.HasKey(keys[i]));
        else EXPECT_EQ(s.GetString(keys[i]), keys[i] + "#" + std::to_string(i));
    }
}

std::string RealStoreWithManyRows(const fs::path& file) {
    {
        SqlitePreferenceStore s(file);
        for (int i = 0; i < 400; ++i) s.SetString("row" + std::to_string(i), std::string(100, 'a' + i % 26));
        EXPECT_TRUE(s.Save());
    }
    return ReadFile(file);
}

// Damaged files are reported, kept aside under a new name and replaced by a fresh store.
TEST_F(SqlitePreferenceStoreTest, DamagedFileIsMovedAsideAndAFreshStoreIsUsed) {
    struct Case {
        const char* name;
        std::string (*damage)(const fs::path&);
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path&) {
             std::string junk;
             for (int i = 0; i < 300; ++i) junk += "this is not a database ";
             return junk;
         }},
        {"scrambled b-tree pages",
         [](const fs::path& f) {
             std::string bytes = RealStoreWithManyRows(f);
             for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 4; i += 7) bytes[i] = static_cast<char>(0xA5);
             return bytes;
         }},
        {"truncated header",
         [](const fs::path& f) { return RealStoreWithManyRows(f).substr(0, 60); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zxtest::PrefsTestFolder dir;
        const fs::path f = dir / "prefs.sqlite";
        const std::string damaged = c.damage(f);
        WriteFile(f, damaged);
        {
            engine::LogCapture capture;
            SqlitePreferenceStore s(f);
            EXPECT_TRUE(capture.Contains("damaged")) << (capture.Lines().empty() ? "" : capture.Lines()[0]);
            EXPECT_TRUE(capture.Contains(f.string()));
            ASSERT_TRUE(s.IsPersistent());
            EXPECT_FALSE(s.HasKey("row1"));
            s.SetInt("after", 5);
            ASSERT_TRUE(s.Save());
        }
        EXPECT_EQ(ReadFile(dir / "prefs.sqlite.corrupt"), damaged);
        SqlitePreferenceStore reopened(f);
        EXPECT_EQ(reopened.GetInt("after"), 5);
    }
}

TEST_F(SqlitePreferenceStoreTest, ASecondDamagedFileNeverReplacesTheFirstKeptCopy) {
    engine::LogCapture capture;
    WriteFile(file, std::string(5000, 'x'));
    { SqlitePreferenceStore s(file); }
    WriteFile(file, std::string(5000, 'y'));
    { SqlitePreferenceStore s(file); }
    EXPECT_EQ(ReadFile(folder / "prefs.sqlite.corrupt"), std::string(5000, 'x'));
    EXPECT_EQ(ReadFile(folder / "prefs.sqlite.corrupt.2"), std::string(5000, 'y'));
}

TEST_F(SqlitePreferenceStoreTest, EmptyFileIsAFreshStoreNotDamage) {
    WriteFile(file, "");
    engine::LogCapture capture;
    SqlitePreferenceStore s(file);
    EXPECT_TRUE(s.IsPersistent());
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(fs::exists(folder / "prefs.sqlite.corrupt"));
}

TEST_F(SqlitePreferenceStoreTest, UnopenableFileWorksInMemoryAndSaveReportsIt) {
    WriteFile(folder / "blocker", "a file where a folder should be");
    const fs::path bad = folder / "blocker" / "prefs.sqlite";
    engine::LogCapture capture;
    SqlitePreferenceStore s(bad);
    EXPECT_FALSE(s.IsPersistent());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(bad.string()));
    s.SetInt("coins", 3);
    EXPECT_EQ(s.GetInt("coins"), 3);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(capture.Lines().size(), 2u);
}

TEST_F(SqlitePreferenceStoreTest, OpenInFolderUsesTheStoreFileName) {
    auto s = SqlitePreferenceStore::OpenInFolder(folder.Path());
    EXPECT_EQ(s->File(), folder / SqlitePreferenceStore::kFileName);
    s->SetInt("x", 1);
    EXPECT_TRUE(s->Save());
    EXPECT_TRUE(fs::exists(folder / SqlitePreferenceStore::kFileName));
}

}  // namespace
