/*
 * Checks how the user data folder is picked, made usable and limited in length. The first two
 * tests run tables of inputs through the path choice and the command line scan that supplies its
 * override. The next two use a real temporary folder and check both what Prepare returns and what
 * it leaves on disk. The last one probes the length limit from both sides.
 */
#include "engine/prefs/UserDataFolder.h"

#include "PrefsTestFolder.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(UserDataFolder, LocateChoosesOverrideThenXdgThenHome) {
    struct Case {
        std::optional<fs::path> override;
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // An override is used as it stands, while xdg and home get subfolders appended. A relative or
    // empty xdg falls through to home, an empty override counts as none, and with nothing usable
    // the result is a relative path.
    const Case cases[] = {
        {fs::path("/tmp/mine"), "/xdg", "/home/p", "/tmp/mine"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/zentrix"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/zentrix"},
        {std::nullopt, "", "/home/p", "/home/p/.local/share/zentrix"},
        {std::nullopt, "", "", "zentrix-data"},
        {fs::path(""), "/xdg", "", "/xdg/zentrix"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::UserDataFolder::Locate(c.override, c.xdg, c.home), c.expected) << c.expected;
    }
}

TEST(UserDataFolder, OverrideFromArgs) {
    struct Case {
        std::vector<const char*> args;
        std::optional<fs::path> expected;
        bool logs;
    };
    const Case cases[] = {
        {{"zentrix", "--data-dir", "/d/one"}, fs::path("/d/one"), false},
        {{"zentrix", "--headless", "--data-dir=/d/two"}, fs::path("/d/two"), false},
        {{"zentrix", "--assets", "x"}, std::nullopt, false},
        {{"zentrix", "--data-dir"}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        engine::LogCapture capture;
        // The vector holds no null after its last element, so the count alone bounds the scan when
        // --data-dir comes last without a value.
        EXPECT_EQ(engine::UserDataFolder::OverrideFromArgs(static_cast<int>(c.args.size()), c.args.data()), c.expected);
        EXPECT_EQ(capture.Lines().size(), c.logs ? 1u : 0u);
    }
}

TEST(UserDataFolder, PrepareCreatesMissingFoldersAndReportsUnusableOnes) {
    zxtest::PrefsTestFolder folder;
    const fs::path nested = folder / "a/b/zentrix";
    EXPECT_TRUE(engine::UserDataFolder::Prepare(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(fs::is_empty(nested));  // the write probe is cleaned up

    // The temporary stream closes at the end of this statement, leaving a regular file where
    // Prepare would need a parent folder.
    std::ofstream(folder / "file") << "x";
    const fs::path blocked = folder / "file" / "zentrix";
    engine::LogCapture capture;
    EXPECT_FALSE(engine::UserDataFolder::Prepare(blocked));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(blocked.string()));
}

// Whatever the folder already holds, the probe takes a name of its own.
TEST(UserDataFolder, APrepareProbeNeverCollidesWithWhatTheFolderHolds) {
    zxtest::PrefsTestFolder folder;
    const fs::path dir = folder / "zentrix";
    fs::create_directories(dir / ".write-probe");
    std::ofstream(dir / ".write-probe-XXXXXX") << "x";
    EXPECT_TRUE(engine::UserDataFolder::Prepare(dir));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 2u);  // the probe is gone, what was there stays
    EXPECT_TRUE(fs::is_directory(dir / ".write-probe"));
}

TEST(UserDataFolder, AStorePathPastTheStoresLimitIsRefused) {
    // Leaves 21 characters for the slash and journal name. The second case swaps the first
    // character for a slash, keeping the longest length that fits; the third is one character
    // longer and must be refused.
    const std::string room(engine::UserDataFolder::kMaxStorePath - std::string("/prefs.sqlite-journal").size(), 'd');
    struct Case {
        fs::path dir;
        bool fits;
    };
    const Case cases[] = {
        {"/tmp/zentrix", true},
        {"/" + room.substr(1), true},
        {"/" + room, false},
        {fs::path("/tmp") / std::string(600, 'x'), false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(engine::UserDataFolder::StorePathFits(c.dir, &why), c.fits) << c.dir.string().size();
        if (!c.fits) {
            EXPECT_NE(why.find("more than the 511"), std::string::npos) << why;
        }
    }
}

}  // namespace
