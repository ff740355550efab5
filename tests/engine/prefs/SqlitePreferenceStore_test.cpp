/*
 * Tests the SQLite preference store against real files, looking at what a later open finds and at
 * the exact bytes left on disk. The usual pattern is to write and save in an inner scope, let the
 * store close, change the file if the case needs it, and open it again. Helpers read and write raw
 * bytes and run SQL through plain SQLite, so files can be prepared and checked without the store's
 * own code. The cases run from ordinary saving through damaged files and foreign values to folders
 * that cannot be written, and captured log lines show what the player's log would say.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include "PrefsTestFolder.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::SqlitePreferenceStore;
namespace fs = std::filesystem;

// Binary mode, because the results are compared byte for byte.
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
    // Must come before `file`, whose initial value is built from it.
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
        // The smallest positive float, which would turn into zero if it were rounded on its way
        // through the file.
        s.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        // The length of 21 is given because the text contains a nul; without it the string would
        // end after 11 characters.
        s.SetString("text", std::string("multi\nline \0 with nul", 21));
        s.SetString("gone", "soon");
        ASSERT_TRUE(s.Save());
        // The second save has to remove a row that the first one wrote, and add a new one.
        s.DeleteKey("gone");
        s.SetInt("unsaved", 1);
        ASSERT_TRUE(s.Save());
        // Left unsaved when the scope ends: closing the store must not save by itself.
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

// A save writes what changed: setting the value a key already holds leaves nothing to commit,
// while a key set away and back, a new type or a deleted key set again is still written.
TEST_F(SqlitePreferenceStoreTest, SettingTheValueAKeyHoldsLeavesNothingToSave) {
    {
        SqlitePreferenceStore s(file);
        s.SetInt("n", 3);
        s.SetFloat("f", 1.0f);
        s.SetString("text", "kept");
        s.SetString("gone", "x");
        ASSERT_TRUE(s.Save());
    }
    // Opened anew, so the values are compared with what was read from the file and not with what
    // this object set itself.
    SqlitePreferenceStore s(file);
    s.SetInt("n", 3);
    s.SetFloat("f", 1.0f);
    s.SetString("text", "kept");
    EXPECT_FALSE(s.HasUnsavedChanges());

    s.SetString("text", "other");
    s.SetString("text", "kept");  // back to the stored value: written again, harmless
    s.SetInt("f", 1);             // same number, another type
    s.DeleteKey("gone");
    s.SetString("gone", "x");
    EXPECT_TRUE(s.HasUnsavedChanges());
    ASSERT_TRUE(s.Save());
    EXPECT_FALSE(s.HasUnsavedChanges());

    // `s` is still open, so this second store sees only what was really committed.
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetString("text"), "kept");
    // The default of -1 would come back if the key still held its float.
    EXPECT_EQ(reopened.GetInt("f", -1), 1);
    EXPECT_EQ(reopened.GetString("gone"), "x");
    EXPECT_EQ(reopened.GetInt("n"), 3);
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllThenSetCommitsAsOneBatch) {
    {
        SqlitePreferenceStore s(file);
        for (int i = 0; i < 50; ++i) s.SetInt(fmt::format("k{}", i), i);
        ASSERT_TRUE(s.Save());
        s.DeleteAll();
        // Has to be applied after the wipe although both go out in one save; the other way round
        // "fresh" would be deleted. The key also changes from an int to a string.
        s.SetString("k7", "fresh");
        ASSERT_TRUE(s.Save());
    }
    SqlitePreferenceStore s(file);
    EXPECT_EQ(s.GetString("k7"), "fresh");
    EXPECT_FALSE(s.HasKey("k8"));
}

// Keys come from saves and content; they reach SQL only as bound parameters.
TEST_F(SqlitePreferenceStoreTest, HostileKeysAndValuesAreStoredVerbatim) {
    // Quotes, SQL fragments, LIKE wildcards, non-ASCII text, an empty key and one of 2000
    // characters.
    const std::vector<std::string> keys{"'; DROP TABLE prefs; --", "a\"b'c", "ключ", "", "x' OR '1'='1",
                                        "%_*", std::string(2000, 'k')};
    {
        SqlitePreferenceStore s(file);
        s.SetInt("sentinel", 1);
        // Each value repeats its key and index, so a value stored under the wrong key would show.
        for (std::size_t i = 0; i < keys.size(); ++i) s.SetString(keys[i], fmt::format("{}#{}", keys[i], i));
        ASSERT_TRUE(s.Save());
        // Pasted into a DELETE as text, this key would match every row; the other keys must all
        // still be there afterwards.
        s.DeleteKey("x' OR '1'='1");
        ASSERT_TRUE(s.Save());
    }
    SqlitePreferenceStore s(file);
    EXPECT_EQ(s.GetInt("sentinel"), 1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "x' OR '1'='1") EXPECT_FALSE(s.HasKey(keys[i]));
        else EXPECT_EQ(s.GetString(keys[i]), fmt::format("{}#{}", keys[i], i));
    }
}

// Runs SQL on a file with plain SQLite, as another program would; returns the file's bytes.
std::string WithSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // sqlite3_exec allocates the message, so it is freed here; freeing null does nothing.
    sqlite3_free(error);
    // Closed before the file is read, so that changes still held in a write-ahead log reach the
    // main file first.
    sqlite3_close(db);
    return ReadFile(file);
}

// The rows of `sql` as "a|b" lines, read with plain SQLite.
std::vector<std::string> Rows(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            if (c > 0) row += '|';
            // A NULL value gives a null pointer and shows as an empty field. The text is fetched
            // before its length, since the fetch may convert the value and change the byte count.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            row.append(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
        }
        rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Builds a store with 400 values of 100 characters, about 40,000 bytes, so it spreads over many
// pages. The bytes are read after the inner scope has closed the store.
std::string RealStoreWithManyRows(const fs::path& file) {
    {
        SqlitePreferenceStore s(file);
        for (int i = 0; i < 400; ++i) s.SetString(fmt::format("row{}", i), std::string(100, static_cast<char>('a' + i % 26)));
        EXPECT_TRUE(s.Save());
    }
    return ReadFile(file);
}

// Damaged files are reported, kept aside under a new name and replaced by a fresh store.
TEST_F(SqlitePreferenceStoreTest, DamagedFileIsMovedAsideAndAFreshStoreIsUsed) {
    // One kind of damage. The function gets the path so that it can first build a real database
    // there, and returns the bytes the file is to have.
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
             // Leaves the first 4096 bytes with the file header intact, so the file still looks
             // like a database, and overwrites every seventh byte from there up to 16384.
             for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 4; i += 7) bytes[i] = static_cast<char>(0xA5);
             return bytes;
         }},
        {"truncated header",
         [](const fs::path& f) { return RealStoreWithManyRows(f).substr(0, 60); }},
        {"damaged free-page list",
         [](const fs::path& f) {
             RealStoreWithManyRows(f);
             {
                 SqlitePreferenceStore s(f);
                 // Deletes 300 of the 400 rows. The rest stay readable, so the damage made below
                 // lies outside the data itself.
                 for (int i = 0; i < 300; ++i) s.DeleteKey(fmt::format("row{}", i));  // pages go free
                 EXPECT_TRUE(s.Save());
             }
             std::string bytes = ReadFile(f);
             // SQLite keeps the number of free pages in the four header bytes from offset 36; if
             // it were zero, the list would be empty and the change below would damage nothing.
             EXPECT_NE(bytes.substr(36, 4), std::string(4, '\0'));  // the free list has pages
             // The four bytes are a big-endian page number: 0x007FFF00 is 8,388,352, far more
             // pages than this file has.
             bytes[32] = static_cast<char>(0x00);  // its first trunk page: far past the end
             bytes[33] = static_cast<char>(0x7F);
             bytes[34] = static_cast<char>(0xFF);
             bytes[35] = static_cast<char>(0x00);
             return bytes;
         }},
        // Valid SQLite files whose table is not the store's.
        {"other columns",
         [](const fs::path& f) {
             return WithSql(f, "CREATE TABLE prefs (name TEXT, amount INTEGER); INSERT INTO prefs VALUES ('row1', 3)");
         }},
        {"no key",
         [](const fs::path& f) { return WithSql(f, "CREATE TABLE prefs (key TEXT, value); INSERT INTO prefs VALUES ('row1', 3)"); }},
        {"a view",
         [](const fs::path& f) {
             return WithSql(f, "CREATE TABLE t (key TEXT PRIMARY KEY, value); INSERT INTO t VALUES ('row1', 3);"
                               "CREATE VIEW prefs AS SELECT key, value FROM t");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so the name "prefs.sqlite.corrupt" is always free.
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
            // Most of the cases had a "row1" before the damage, so finding it here would mean that
            // the old content was still in use.
            EXPECT_FALSE(s.HasKey("row1"));
            s.SetInt("after", 5);
            ASSERT_TRUE(s.Save());
        }
        // The copy kept aside must equal the damaged file exactly, with no attempt at repair.
        EXPECT_EQ(ReadFile(dir / "prefs.sqlite.corrupt"), damaged);
        SqlitePreferenceStore reopened(f);
        EXPECT_EQ(reopened.GetInt("after"), 5);
    }
}

// A value the store cannot hold is moved to "<key>.corrupt" inside the file before anything can
// be saved over its key; the kept copy is never moved again.
TEST_F(SqlitePreferenceStoreTest, AValueOfNoStoreTypeIsKeptAsideInTheFileAtOnce) {
    {
        SqlitePreferenceStore s(file);
        s.SetInt("coins", 7);
        // Takes the name "ZRQ3.corrupt" in advance, so the value moved below has to go to
        // "ZRQ3.corrupt.2".
        s.SetString("ZRQ3.corrupt", "an older copy");
        ASSERT_TRUE(s.Save());
    }
    // Adds a blob, an integer beyond 32 bits and a NULL, none of which the store can hold.
    WithSql(file, "INSERT INTO prefs VALUES ('ZRQ3', x'00FF10'), ('big', 9999999999), ('none', NULL)");
    {
        engine::LogCapture capture;
        SqlitePreferenceStore s(file);
        EXPECT_TRUE(capture.Contains("'ZRQ3' holds no int, float or string; it is kept as 'ZRQ3.corrupt.2'"));
        EXPECT_TRUE(capture.Contains("'big' holds an integer out of range; it is kept as 'big.corrupt'"));
        EXPECT_FALSE(s.HasKey("ZRQ3"));
        EXPECT_FALSE(s.HasKey("big"));
        EXPECT_EQ(s.GetInt("coins"), 7);
        s.SetString("ZRQ3", "{}");  // what the game writes next cannot replace the kept value
        ASSERT_TRUE(s.Save());
    }
    // hex() of a number gives the hex of its decimal text, so 9999999999 shows as ten times 39.
    // The NULL leaves nothing after the bar, and capitals sort before small letters.
    EXPECT_EQ(Rows(file, "SELECT key, hex(value) FROM prefs WHERE key LIKE '%.corrupt%' ORDER BY key"),
              (std::vector<std::string>{"ZRQ3.corrupt|616E206F6C64657220636F7079", "ZRQ3.corrupt.2|00FF10",
                                        "big.corrupt|39393939393939393939", "none.corrupt|"}));
    // The kept blob is still no type the store can hold, yet this second open must leave it where
    // it is and log no move.
    engine::LogCapture again;
    SqlitePreferenceStore reopened(file);
    EXPECT_FALSE(again.Contains("it is kept as"));
    EXPECT_EQ(reopened.GetString("ZRQ3"), "{}");
}

// A data folder that cannot be written: what is stored is read and used, nothing in the file
// changes, and the failing saves are logged once.
TEST_F(SqlitePreferenceStoreTest, AReadOnlyStoreReadsEverythingAndWritesNothing) {
    {
        SqlitePreferenceStore s(file);
        s.SetInt("coins", 4321);
        s.SetString("ZRQ3", "{\"level\": 9}");
        ASSERT_TRUE(s.Save());
    }
    const std::string before = ReadFile(file);
    {
        // Started before the store opens, so the single line counted below also shows that opening
        // read-only logs nothing.
        engine::LogCapture capture;
        SqlitePreferenceStore s(file, SqlitePreferenceStore::Access::ReadOnly);
        EXPECT_TRUE(s.IsReadOnly());
        EXPECT_EQ(s.GetInt("coins"), 4321);
        EXPECT_EQ(s.GetString("ZRQ3"), "{\"level\": 9}");
        s.SetInt("coins", 1);
        EXPECT_FALSE(s.Save());
        EXPECT_FALSE(s.Save());
        EXPECT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains(file.string()));
        EXPECT_EQ(s.GetInt("coins"), 1);  // the run goes on with its changes in memory
    }
    // Compared after the store has closed, so a write made on closing would be noticed too.
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_FALSE(fs::exists(folder / "prefs.sqlite.corrupt"));
    SqlitePreferenceStore writable(file);
    EXPECT_EQ(writable.GetInt("coins"), 4321);

    // No store at all in such a folder: defaults in memory, nothing created.
    zxtest::PrefsTestFolder empty;
    engine::LogCapture capture;
    // Read-only access must not create the file, so the store has nothing behind it and
    // IsPersistent is false.
    SqlitePreferenceStore none(empty / "prefs.sqlite", SqlitePreferenceStore::Access::ReadOnly);
    EXPECT_FALSE(none.IsPersistent());
    EXPECT_FALSE(fs::exists(empty / "prefs.sqlite"));
}

TEST_F(SqlitePreferenceStoreTest, ASecondDamagedFileNeverReplacesTheFirstKeptCopy) {
    engine::LogCapture capture;
    // 5000 equal letters are no database, and different letters in the two rounds tell the kept
    // copies apart.
    WriteFile(file, std::string(5000, 'x'));
    { SqlitePreferenceStore s(file); }
    WriteFile(file, std::string(5000, 'y'));
    { SqlitePreferenceStore s(file); }
    EXPECT_EQ(ReadFile(folder / "prefs.sqlite.corrupt"), std::string(5000, 'x'));
    EXPECT_EQ(ReadFile(folder / "prefs.sqlite.corrupt.2"), std::string(5000, 'y'));
}

TEST_F(SqlitePreferenceStoreTest, EmptyFileIsAFreshStoreNotDamage) {
    // SQLite takes a file of zero length as an empty database, so there is nothing to report or to
    // keep aside.
    WriteFile(file, "");
    engine::LogCapture capture;
    SqlitePreferenceStore s(file);
    EXPECT_TRUE(s.IsPersistent());
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(fs::exists(folder / "prefs.sqlite.corrupt"));
}

TEST_F(SqlitePreferenceStoreTest, UnopenableFileWorksInMemoryAndSaveReportsIt) {
    // A plain file stands where the store's folder should be, so the database can be neither
    // opened nor created.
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
    // One line from opening and one from the failed save.
    EXPECT_EQ(capture.Lines().size(), 2u);
}

// An intact store whose write-ahead index cannot be made (a nearly full disk; here a pipe in its
// place, which fails the same way: "disk I/O error") opens read-only: the progress is there to
// play, and saving says it cannot.
TEST_F(SqlitePreferenceStoreTest, AStoreThatCannotBeOpenedForWritingIsReadAsStored) {
    {
        SqlitePreferenceStore s(file);
        s.SetInt("coins", 1234);
        s.SetString("ZRQ3", "{\"tutorial\": 100}");
        ASSERT_TRUE(s.Save());
    }
    // The pipe can be made only once the store above has closed, because SQLite removes its own
    // file of this name when the last connection ends.
    ASSERT_EQ(::mkfifo((folder / "prefs.sqlite-shm").c_str(), 0600), 0);
    engine::LogCapture capture;
    SqlitePreferenceStore s(file);
    // Persistent and read-only together mean that the values come from the file but cannot be
    // saved, unlike the unopenable file above, which is not persistent at all.
    EXPECT_TRUE(s.IsPersistent());
    EXPECT_TRUE(s.IsReadOnly());
    EXPECT_EQ(s.GetInt("coins"), 1234);
    EXPECT_EQ(s.GetString("ZRQ3"), "{\"tutorial\": 100}");
    EXPECT_TRUE(capture.Contains("can only be read"));
    s.SetInt("coins", 5);
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt")) << "an intact store is never moved aside";
}

TEST_F(SqlitePreferenceStoreTest, OpenInFolderUsesTheStoreFileName) {
    auto s = SqlitePreferenceStore::OpenInFolder(folder.Path());
    EXPECT_EQ(s->File(), folder / SqlitePreferenceStore::kFileName);
    s->SetInt("x", 1);
    EXPECT_TRUE(s->Save());
    EXPECT_TRUE(fs::exists(folder / SqlitePreferenceStore::kFileName));
}

}  // namespace
