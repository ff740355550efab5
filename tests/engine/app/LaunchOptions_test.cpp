/*
 * Checks the command line parser through its result, which holds either filled options or an error
 * text. One test passes the flags together and then looks at defaults, one feeds malformed input
 * and matches part of the message, and one covers the forms of --battle. The last two are tables,
 * so a new accepted or refused value is one more row.
 */
#include "engine/app/LaunchOptions.h"

#include <gtest/gtest.h>

using engine::ParseLaunchOptions;

TEST(LaunchOptions, ParsesEveryFlag) {
    // Flags with and without values are mixed in one list, so a flag that swallowed its neighbour
    // or left its value behind would upset the fields checked below.
    auto r = ParseLaunchOptions({"--headless", "--frames", "10", "--screenshot", "out.png", "--dump-ui", "ui.json",
                                 "--data-dir", "/tmp/z", "--assets", "a", "--seed", "42", "--window", "600x1000",
                                 "--input", "s.txt", "--ads", "nofill", "--check-assets", "--draw-every", "60",
                                 "--paint-threads", "3", "--console", "--renderer", "gpu", "--frame-times", "t.tsv",
                                 "--clock", "2026-02-28T23:59:30"});
    // ASSERT ends the test here on failure; going on would dereference an empty optional.
    ASSERT_TRUE(r.options) << r.error;
    const auto& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.dumpUiPath, "ui.json");
    EXPECT_EQ(o.dataDir, "/tmp/z");
    EXPECT_EQ(o.assetsDir, "a");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.windowWidth, 600);
    EXPECT_EQ(o.windowHeight, 1000);
    EXPECT_EQ(o.inputScript, "s.txt");
    EXPECT_EQ(o.adsMode, "nofill");
    EXPECT_TRUE(o.checkAssets);
    EXPECT_EQ(o.drawEvery, 60);
    EXPECT_EQ(o.paintThreads, 3);
    EXPECT_TRUE(o.console);
    EXPECT_EQ(o.renderer, "gpu");
    EXPECT_EQ(o.frameTimesPath, "t.tsv");
    EXPECT_EQ(o.clockStart, engine::TicksFromCivil({2026, 2, 28, 23, 59, 30}));
    // An empty argument list gives the defaults. The clock start and paint threads stay unset
    // instead of holding a number, so "not given" can be told from any real value.
    EXPECT_FALSE(ParseLaunchOptions({}).options->clockStart);
    EXPECT_EQ(ParseLaunchOptions({}).options->renderer, "auto");
    EXPECT_EQ(ParseLaunchOptions({}).options->frameTimesPath, "");
    EXPECT_FALSE(ParseLaunchOptions({}).options->console);
    EXPECT_EQ(ParseLaunchOptions({}).options->drawEvery, 1);
    EXPECT_FALSE(ParseLaunchOptions({}).options->paintThreads);
}

TEST(LaunchOptions, RejectsBadInputWithAClearMessage) {
    struct Case { std::vector<std::string> args; const char* fragment; };
    // Rows cover a missing value, a malformed one and one out of range. In "--screenshot
    // --headless" the second flag must not be taken as the path. Among the clock rows, 2026 is no
    // leap year, so 29 February is refused although its shape is right, and "2026-1-01T12:00:000"
    // has the 19 characters of a valid time, so a length check alone would let it through.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs"},
        {{"--frames", "ten"}, "'ten' is not a frame count"},
        {{"--frames", "-3"}, "is not a frame count"},
        {{"--window", "540by960"}, "is not a size"},
        {{"--seed", "1.5"}, "is not a whole number"},
        {{"--ads", "maybe"}, "not one of"},
        {{"--screenshot", "--headless"}, "--screenshot needs a path"},
        {{"--draw-every", "0"}, "--draw-every: '0' is not a frame count"},
        {{"--paint-threads", "0"}, "--paint-threads: '0' is not a thread count (1 to 64)"},
        {{"--paint-threads", "lots"}, "--paint-threads: 'lots' is not a thread count"},
        {{"--paint-threads"}, "--paint-threads needs a number of threads"},
        {{"--data-dir", ""}, "--data-dir: an empty path names no file or folder"},
        {{"--input", ""}, "--input: an empty path"},
        {{"--screenshot", ""}, "--screenshot: an empty path"},
        {{"--renderer", "opengl"}, "--renderer: 'opengl' is not one of auto, gpu, software"},
        {{"--renderer"}, "--renderer needs a choice"},
        {{"--frame-times"}, "--frame-times needs a path"},
        {{"--frame-times", ""}, "--frame-times: an empty path"},
        {{"--clock"}, "--clock needs a local time"},
        {{"--clock", "2026-02-29T12:00:00"}, "--clock: '2026-02-29T12:00:00' is not a local time"},
        {{"--clock", "2026-01-01 12:00:00"}, "is not a local time"},
        {{"--clock", "2026-01-01T24:00:00"}, "is not a local time"},
        {{"--clock", "2026-1-01T12:00:000"}, "is not a local time"},
        {{"--clock", "+026-01-01T12:00:00"}, "is not a local time"},
    };
    for (const auto& c : cases) {
        auto r = ParseLaunchOptions(c.args);
        EXPECT_FALSE(r.options);
        // Only a fragment is matched, so the rest of the wording may change without touching the
        // table.
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}

TEST(LaunchOptions, BattleTakesALevelEndlessABossUnlockOrTheEvent) {
    using Kind = engine::LaunchOptions::BattleKind;
    struct Good { const char* value; Kind kind; int number; };
    // The number depends on the kind: the level for a campaign, the boss number for a boss, and 0
    // for endless, which takes none. A plain "halloween" counts as 1.
    const Good good[] = {
        {"7", Kind::Campaign, 7},
        {"endless", Kind::Endless, 0},
        {"boss:1", Kind::Boss, 1},
        {"boss:12", Kind::Boss, 12},
        {"halloween", Kind::Event, 1},
        {"halloween:4", Kind::Event, 4},
    };
    for (const auto& c : good) {
        auto r = ParseLaunchOptions({"--battle", c.value});
        ASSERT_TRUE(r.options) << c.value << ": " << r.error;
        EXPECT_EQ(r.options->battleKind, c.kind) << c.value;
        EXPECT_EQ(r.options->battle, c.number) << c.value;
    }
    // Every refused value is named in the message.
    const char* bad[] = {"0", "-1", "x", "Endless", "endless2", "boss:", "boss:x", "boss:0", "boss:-2", "boss:3x",
                         "boss", "halloween:", "halloween:0", "halloween:x", "halloweenx", "Halloween"};
    // The words are case-sensitive and must match in full, so "Endless" and "endless2" fail.
    // "boss" needs its number although "halloween" does not, and a number after the colon must be
    // at least 1 with nothing behind it.
    for (const char* value : bad) {
        auto r = ParseLaunchOptions({"--battle", value});
        EXPECT_FALSE(r.options) << value;
        // The quotes are part of the search, so a short value such as x can't match by chance
        // inside another word.
        EXPECT_NE(r.error.find(std::string("'") + value + "'"), std::string::npos) << r.error;
    }
}
