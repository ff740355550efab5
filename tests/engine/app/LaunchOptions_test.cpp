#include "engine/app/LaunchOptions.h"

#include <gtest/gtest.h>

using engine::ParseLaunchOptions;

TEST(LaunchOptions, ParsesEveryFlag) {
    auto r = ParseLaunchOptions({"--headless", "--frames", "10", "--screenshot", "out.png", "--dump-ui", "ui.json",
                                 "--data-dir", "/tmp/z", "--assets", "a", "--seed", "42", "--window", "600x1000",
                                 "--input", "s.txt", "--ads", "nofill", "--check-assets", "--draw-every", "60"});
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
    EXPECT_EQ(ParseLaunchOptions({}).options->drawEvery, 1);
}

TEST(LaunchOptions, RejectsBadInputWithAClearMessage) {
    struct Case { std::vector<std::string> args; const char* fragment; };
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
    };
    for (const auto& c : cases) {
        auto r = ParseLaunchOptions(c.args);
        EXPECT_FALSE(r.options);
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}
