// The glyphs a scene asked for, listed for the next start so its loader renders them first.
#include "engine/render/OffscreenBackend.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <fstream>
#include <vector>

using namespace engine;

TEST(GlyphList, TheGlyphsAsceneAskedForAreListedAndRenderedOnTheNextStart) {
    auto device = OffscreenBackend::Create(64, 64);
    ASSERT_NE(device, nullptr);
    FontLibrary fonts;
    ASSERT_TRUE(fonts.Available());
    const std::filesystem::path folder = std::filesystem::path(ZENTRIX_BUILD_DIR) / "asked-glyphs";
    std::filesystem::remove_all(folder);

    GlyphCache glyphs(*device, fonts);
    glyphs.KeepAskedIn(folder);
    const GlyphImage before = glyphs.Get({U'Z', 28, true, 0});  // made before the scene
    (void)glyphs.Get({U'q', 20, false, 0});                     // and not asked for again
    const std::uint64_t mark = glyphs.AskMark();
    (void)glyphs.Get({U'A', 28, false, 2});
    (void)glyphs.Get({U'Z', 28, true, 0});  // made before, asked for again: the scene's own
    (void)glyphs.Get({U'A', 28, false, 2});
    (void)glyphs.Get({U' ', 28, false, 0});  // no pixels, still a glyph the scene asks for
    const std::vector<GlyphKey> asked = glyphs.AskedSince(mark);
    const std::vector<GlyphKey> expected = {{U'Z', 28, true, 0}, {U'A', 28, false, 2}, {U' ', 28, false, 0}};
    EXPECT_EQ(asked, expected);  // each once, in the order last asked for
    ASSERT_TRUE(glyphs.KeepAsked("Home", asked));
    EXPECT_FALSE(glyphs.KeepAsked("../Home", asked));

    // The next start reads the list and renders the glyphs, drawn as the first start drew them.
    GlyphCache next(*device, fonts);
    next.KeepAskedIn(folder);
    EXPECT_TRUE(next.AskedBefore("Away").empty());
    ASSERT_EQ(next.AskedBefore("Home"), expected);
    for (const GlyphKey& key : next.AskedBefore("Home")) (void)next.Get(key);
    EXPECT_EQ(next.GlyphCount(), 3u);
    const GlyphImage again = next.Get({U'Z', 28, true, 0});
    EXPECT_EQ(next.GlyphCount(), 3u);  // the first draw finds it ready
    ASSERT_TRUE(before.page && again.page);
    EXPECT_EQ(again.source.w, before.source.w);
    EXPECT_EQ(again.source.h, before.source.h);

    // Without a folder nothing is kept or read.
    GlyphCache nowhere(*device, fonts);
    EXPECT_FALSE(nowhere.KeepAsked("Home", asked));
    EXPECT_TRUE(nowhere.AskedBefore("Home").empty());

    // A damaged list keeps what comes before the damage, with one warning naming the file;
    // numbers past what a glyph can be are damage too.
    const std::vector<std::pair<const char*, std::size_t>> damaged = {
        {"90 28 1 0\n65 28 x 2\n32 28 0 0\n", 1},
        {"90 28 1 0\n65 28 0 2 7\n", 1},
        {"90 28 1 0\n65 0 0 2\n", 1},
        {"90 28 1 0\n65 28 2 2\n", 1},
        {"1114112 28 0 0\n", 0},
        {"90  28 1 0\n", 0},
    };
    for (const auto& [text, kept] : damaged) {
        std::ofstream(folder / "Home.glyphs") << text;
        LogCapture capture;
        EXPECT_EQ(next.AskedBefore("Home").size(), kept) << text;
        ASSERT_EQ(capture.Lines().size(), 1u) << text;
        EXPECT_TRUE(capture.Contains("Home.glyphs line " + std::to_string(kept + 1))) << text;
    }
    std::filesystem::remove_all(folder);
}
