/*
 * Runs AssetDatabase against a small folder tree built on disk for each fixture test and removed
 * afterwards. Tests rewrite files between loads to tell a kept document from a fresh read, and
 * count captured log lines to prove that a failure is reported once. They also cover path
 * rejection, sprite lookup, listing and the search for the assets folder. Most cases build a new
 * database, since remembered results would otherwise leak from one case into the next.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AssetDatabase;

// A scratch tree: <tmp>/outside.json beside <tmp>/assets/...
class AssetDatabaseTest : public ::testing::Test {
protected:
    AssetDatabaseTest() {
        std::string pattern = (fs::temp_directory_path() / "zx-assets-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name only
        // after the call.
        if (mkdtemp(pattern.data()) != nullptr) base = pattern;
        root = base / "assets";
        Write("Data/ItemsData.json", R"({"items": [{"id": 1}]})");
        Write("Data/Broken.json", "{\n  \"items\": [1, 2,, 3]\n}");
        Write("Data/Sub/Deep.json", "[]");
        Write("Data/.hidden.json", "{}");
        Write("Data/Notes.txt", "read me");
        Write("Texts/Credits.txt", "Made by the team");
        Write("Sprites/Icons/Coin.svg", "<svg/>");
        Write("Sprites/Icons/Coin.png", "png");
        Write("Sprites/Icons/Gem.png", "png");
        // Lies one level above root, so a path that escaped the assets folder would find a real
        // file.
        std::ofstream(base / "outside.json") << R"({"secret": true})";
    }
    ~AssetDatabaseTest() override {
        std::error_code ec;
        // The error_code form is used because a throwing remove_all inside a destructor would end
        // the program.
        fs::remove_all(base, ec);
    }
    // Creates missing parent folders and replaces an existing file, which lets tests change an
    // asset behind the database's back.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary | std::ios::trunc) << text;
    }

    fs::path base;
    fs::path root;
};

TEST_F(AssetDatabaseTest, LoadJsonReadsOnceAndKeepsTheDocument) {
    AssetDatabase assets(root);
    const nlohmann::json* items = assets.LoadJson("Data/ItemsData");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ((*items)["items"][0]["id"], 1);
    Write("Data/ItemsData.json", R"({"items": []})");
    // The same pointer shows that the file was not read again, and the size check below shows that
    // the kept document is unchanged by the rewrite.
    EXPECT_EQ(assets.LoadJson("Data/ItemsData"), items);
    EXPECT_EQ((*items)["items"].size(), 1u);
    EXPECT_EQ(assets.LoadJson("Data/Sub/Deep.json")->size(), 0u);
    // After this the items pointer is not used again; the document is fetched anew and shows the
    // rewritten, empty list.
    assets.ClearCache();
    EXPECT_EQ((*assets.LoadJson("Data/ItemsData"))["items"].size(), 0u);
}

// A forgotten document is read again from its file; the others stay as they were kept.
TEST_F(AssetDatabaseTest, ForgetJsonDropsOnlyThatDocument) {
    AssetDatabase assets(root);
    ASSERT_NE(assets.LoadJson("Data/ItemsData"), nullptr);
    const nlohmann::json* deep = assets.LoadJson("Data/Sub/Deep");
    ASSERT_NE(deep, nullptr);
    Write("Data/ItemsData.json", R"({"items": []})");
    Write("Data/Sub/Deep.json", "[1]");
    assets.ForgetJson("Data/ItemsData");
    // Forgetting a name that was not loaded must do no harm to the documents that were.
    assets.ForgetJson("Data/NeverLoaded");
    EXPECT_EQ((*assets.LoadJson("Data/ItemsData"))["items"].size(), 0u);
    EXPECT_EQ(assets.LoadJson("Data/Sub/Deep"), deep);
    // The file now holds one element, so size 0 proves that this is still the earlier document.
    EXPECT_EQ(deep->size(), 0u);
}

TEST_F(AssetDatabaseTest, MissingOrBrokenJsonLogsOneErrorNamingTheFile) {
    struct Case {
        const char* path;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"Data/Broken", {"Data/Broken.json", "byte 20", "line 2"}},
        {"Data/Nothing", {"Data/Nothing", "missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        AssetDatabase assets(root);
        // The capture starts after the database is built, so only lines from the loads are
        // counted.
        engine::LogCapture capture;
        EXPECT_EQ(assets.LoadJson(c.path), nullptr);
        EXPECT_EQ(assets.LoadJson(c.path), nullptr);  // remembered: no second error
        ASSERT_EQ(capture.Lines().size(), 1u);
        for (const auto& fragment : c.logged) EXPECT_TRUE(capture.Contains(fragment)) << capture.Lines()[0];
    }
}

TEST_F(AssetDatabaseTest, PathsThatLeaveTheAssetsFolderAreRejected) {
    // Covers climbing out directly and from a subfolder, absolute paths, backslashes and a drive
    // letter. "Data/.." is refused too, although it would end at the assets folder itself.
    const char* hostile[] = {"../outside",      "Data/../../outside", "..",     "/etc/passwd",
                             "Data\\..\\..\\x", "C:/outside",         "Data/..", "Data/../Data/../../outside"};
    for (const char* path : hostile) {
        SCOPED_TRACE(path);
        AssetDatabase assets(root);
        engine::LogCapture capture;
        EXPECT_FALSE(AssetDatabase::IsSafeAssetPath(path));
        EXPECT_EQ(assets.LoadJson(path), nullptr);
        EXPECT_EQ(assets.LoadText(path), nullptr);
        EXPECT_FALSE(assets.ResolveSprite(path).has_value());
        EXPECT_TRUE(assets.List(path).empty());
        // One line for each of the four loading and listing calls; IsSafeAssetPath only answers
        // and logs nothing.
        EXPECT_EQ(capture.Lines().size(), 4u);
        EXPECT_TRUE(capture.Contains("rejected"));
    }
    engine::LogCapture capture;
    AssetDatabase assets(root);
    EXPECT_FALSE(AssetDatabase::IsSafeAssetPath(""));
    EXPECT_EQ(assets.LoadJson(""), nullptr);
    EXPECT_TRUE(capture.Contains("rejected"));
    // Two dots inside a name are no parent step, and a leading "./" is allowed. The check looks at
    // the text alone, so "a..b/c" passes without existing.
    for (const char* fine : {"Data/ItemsData", "a..b/c", "Data/.x", "./Data/ItemsData"})
        EXPECT_TRUE(AssetDatabase::IsSafeAssetPath(fine)) << fine;
}

TEST_F(AssetDatabaseTest, LoadTextAndSpriteResolution) {
    AssetDatabase assets(root);
    ASSERT_NE(assets.LoadText("Texts/Credits.txt"), nullptr);
    EXPECT_EQ(*assets.LoadText("Texts/Credits"), "Made by the team");

    struct Case {
        const char* path;
        std::optional<fs::path> expected;
    };
    // Without an extension the lookup tries the known ones; with one, as in "Coin.png", exactly
    // that file is taken even though an .svg lies beside it.
    const Case cases[] = {
        {"Sprites/Icons/Coin", root / "Sprites/Icons/Coin.svg"},  // .svg wins over .png
        {"Sprites/Icons/Gem", root / "Sprites/Icons/Gem.png"},
        {"Sprites/Icons/Coin.png", root / "Sprites/Icons/Coin.png"},
        {"Sprites/Icons/Ghost", std::nullopt},
    };
    for (const Case& c : cases) {
        engine::LogCapture capture;
        EXPECT_EQ(assets.ResolveSprite(c.path), c.expected) << c.path;
        // The repeated call makes the count below meaningful: a missing sprite gives one line in
        // total, not one per call.
        assets.ResolveSprite(c.path);
        EXPECT_EQ(capture.Lines().size(), c.expected ? 0u : 1u) << c.path;
    }
}

TEST_F(AssetDatabaseTest, ListGivesLoadablePathsSortedWithoutHiddenFiles) {
    AssetDatabase assets(root);
    using E = AssetDatabase::Entry;
    // Subfolders are included by default, and .hidden.json is left out although its extension
    // matches.
    EXPECT_EQ(assets.List("Data", ".json"),
              (std::vector<E>{{"Data/Broken", ".json"}, {"Data/ItemsData", ".json"}, {"Data/Sub/Deep", ".json"}}));
    // The extension works without its dot as well, and false keeps the listing to the folder
    // itself, so Sub/Deep drops out.
    EXPECT_EQ(assets.List("Data", "json", false),
              (std::vector<E>{{"Data/Broken", ".json"}, {"Data/ItemsData", ".json"}}));
    // Two files that differ only in extension give two entries with the same path, ordered by
    // extension.
    EXPECT_EQ(assets.List("Sprites/Icons"),
              (std::vector<E>{{"Sprites/Icons/Coin", ".png"}, {"Sprites/Icons/Coin", ".svg"},
                              {"Sprites/Icons/Gem", ".png"}}));
    // For List an empty path means the whole assets folder, whereas LoadJson rejects it.
    EXPECT_EQ(assets.List("", ".txt"), (std::vector<E>{{"Data/Notes", ".txt"}, {"Texts/Credits", ".txt"}}));
    engine::LogCapture capture;
    for (const E& e : assets.List("Data", ".json"))
        EXPECT_EQ(assets.LoadJson(e.path) != nullptr, e.path != "Data/Broken") << e.path;
}

TEST_F(AssetDatabaseTest, DiscoverPrefersExplicitThenBesideProgramThenSourceTree) {
    fs::create_directories(base / "build/bin");
    fs::create_directories(base / "tree/assets");
    const fs::path programInBuild = base / "build/bin/zentrix";  // <base>/assets is two levels up
    const fs::path programElsewhere = fs::path("/") / "zx-no-such-dir" / "bin" / "zentrix";

    struct Case {
        std::optional<fs::path> explicitDir;
        fs::path program;
        fs::path sourceTree;
        std::optional<fs::path> expected;
        bool logs;
    };
    // The first row shows the explicit folder winning over one the program's location would find.
    // In the second the explicit folder is missing and the result is empty, with no fallback to
    // the other two places, which would both have worked.
    const Case cases[] = {
        {base / "tree/assets", programInBuild, "", base / "tree/assets", false},
        {base / "missing", programInBuild, base / "tree", std::nullopt, true},
        {std::nullopt, programInBuild, base / "tree", root, false},
        {std::nullopt, programElsewhere, base / "tree", base / "tree/assets", false},
        {std::nullopt, programElsewhere, base / "nowhere", std::nullopt, true},
    };
    for (const Case& c : cases) {
        engine::LogCapture capture;
        EXPECT_EQ(AssetDatabase::Discover(c.explicitDir, c.program, c.sourceTree), c.expected);
        EXPECT_EQ(capture.Lines().size(), c.logs ? 1u : 0u);
    }
}

TEST(AssetDatabaseArgs, ExplicitDirFromArgs) {
    struct Case {
        std::vector<const char*> args;
        std::optional<fs::path> expected;
    };
    // Both "--assets /a" and "--assets=/b" are understood, and --check-assets must not be mistaken
    // for either.
    const Case cases[] = {
        {{"zentrix", "--assets", "/a"}, fs::path("/a")},
        {{"zentrix", "--check-assets", "--assets=/b"}, fs::path("/b")},
        {{"zentrix", "--check-assets"}, std::nullopt},
        {{"zentrix", "--assets"}, std::nullopt},
    };
    // One capture spans all the rows, so the count at the end is a total over the four calls.
    engine::LogCapture capture;
    for (const Case& c : cases)
        EXPECT_EQ(AssetDatabase::ExplicitDirFromArgs(static_cast<int>(c.args.size()), c.args.data()), c.expected);
    EXPECT_EQ(capture.Lines().size(), 1u);  // only the flag without a folder
}

}  // namespace
