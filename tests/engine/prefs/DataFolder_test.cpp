/*
 * Checks the three steps that settle where the game keeps its data: reading a folder from the
 * command line, choosing between it and the environment's folders, and creating the chosen folder
 * and testing that it can be written. Locate takes the environment values as arguments, so no test
 * has to change the real environment.
 */
#include "engine/prefs/DataFolder.h"

#include "PrefsTestFolder.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(DataFolder, LocateChoosesOverrideThenXdgThenHome) {
    struct Case {
        std::optional<fs::path> override;
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // An override is used as it stands, while the other bases get "zentrix" appended. A relative
    // XDG path and an empty override count as not given, and with nothing left the result is a
    // relative folder.
    const Case cases[] = {
        {fs::path("/tmp/mine"), "/xdg", "/home/p", "/tmp/mine"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/zentrix"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/zentrix"},
        {std::nullopt, "", "/home/p", "/home/p/.local/share/zentrix"},
        {std::nullopt, "", "", "zentrix-data"},
        {fs::path(""), "/xdg", "", "/xdg/zentrix"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::DataFolder::Locate(c.override, c.xdg, c.home), c.expected) << c.expected;
    }
}

TEST(DataFolder, OverrideFromArgs) {
    struct Case {
        std::vector<const char*> args;
        std::optional<fs::path> expected;
        bool logs;
    };
    // Both spellings of the option work. Its absence is silent, but the option without a value
    // logs one line.
    const Case cases[] = {
        {{"zentrix", "--data-dir", "/d/one"}, fs::path("/d/one"), false},
        {{"zentrix", "--headless", "--data-dir=/d/two"}, fs::path("/d/two"), false},
        {{"zentrix", "--assets", "x"}, std::nullopt, false},
        {{"zentrix", "--data-dir"}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        engine::LogCapture capture;
        EXPECT_EQ(engine::DataFolder::OverrideFromArgs(static_cast<int>(c.args.size()), c.args.data()), c.expected);
        EXPECT_EQ(capture.Lines().size(), c.logs ? 1u : 0u);
    }
}

TEST(DataFolder, PrepareCreatesMissingFoldersAndReportsUnusableOnes) {
    zxtest::PrefsTestFolder folder;
    const fs::path nested = folder / "a/b/zentrix";
    EXPECT_TRUE(engine::DataFolder::Prepare(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(fs::is_empty(nested));  // the write probe is cleaned up

    // A plain file in the middle of the path makes creating the folder fail whatever rights the
    // user running the test has.
    std::ofstream(folder / "file") << "x";
    const fs::path blocked = folder / "file" / "zentrix";
    engine::LogCapture capture;
    EXPECT_FALSE(engine::DataFolder::Prepare(blocked));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(blocked.string()));
}

}  // namespace
