// Hostile SVG numbers are refused before any rasteriser sees them, by the loader as by the
// content check: each case names what is wrong and where; a sound file passes.
#include "RenderFixture.h"

#include "engine/log/Log.h"
#include "engine/render/SvgNumbers.h"

#include <filesystem>
#include <fstream>

using engine::SvgNumbers;
using render_test::RenderFixture;

namespace {

// Runs one table of small SVG documents through two checks. The first passes the text straight to
// SvgNumbers::Problem and compares the answer with the row's fragment. The second writes the same
// text to disk and loads it through a TextureCache, expecting a placeholder sprite exactly where
// the row has a fragment. A new row is therefore picked up by both, and its name also serves as a
// file name.
struct Hostile {
    const char* name;
    const char* text;
    const char* problem;  // a fragment of what is reported; "" for a sound file
};

// The sound row carries traps: g1e999 and #1e9999 look like huge exponents but are an id and a
// colour, and M10-2.5e2L-3,4z packs numbers without separators. Overflow is not the only ground
// for refusal, since -1e308 and 9e9 both fit in a double.
const Hostile kCases[] = {
    {"sound", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50"><defs><radialGradient id="g1e999" cx="-50" fx=".5"><stop offset="0.5" stop-color="#1e9999"/></radialGradient></defs><path d="M10-2.5e2L-3,4z" fill="url(#g1e999)" style="stroke-width:1.5e1"/></svg>)svg", ""},
    {"gradient centre", R"svg(<svg width="10" height="10"><radialGradient id="a" cx="-1e308"/></svg>)svg", "attribute 'cx' of <radialGradient> holds -1e308"},
    {"past a double", R"svg(<svg width="10" height="10"><circle r="1e999"/></svg>)svg", "attribute 'r' of <circle> holds 1e999"},
    {"path data", R"svg(<svg width="10" height="10"><path d="M0 0L1e300 5"/></svg>)svg", "attribute 'd' of <path> holds 1e300"},
    {"style", R"svg(<svg width="10" height="10"><rect style="stroke-width:9e9" width="1" height="1"/></svg>)svg", "attribute 'style' of <rect> holds 9e9"},
    {"huge root", R"svg(<svg width="1000000000" height="1000000000"/>)svg", "the root's width 1000000000 is past the largest texture"},
    {"tall root", R"svg(<svg width="10" height="20000"/>)svg", "the root's height 20000 is past the largest texture"},
    {"cut off", R"svg(<svg width="10" height="10"><rect x="1)svg", "cut off"},
    {"no root", "not an svg at all", "no <svg> element"},
    {"no size", R"svg(<svg xmlns="http://www.w3.org/2000/svg"></svg>)svg", "size is missing or not above 0"},
    {"zero size", R"svg(<svg width="0" height="0"/>)svg", "size is missing or not above 0"},
    {"negative width", R"svg(<svg width="-5" height="10"/>)svg", "size is missing or not above 0"},
    {"flat view box", R"svg(<svg viewBox="0 0 10 0"/>)svg", "size is missing or not above 0"},
    {"view box alone", R"svg(<svg viewBox="0 0 24 12"><rect width="24" height="12"/></svg>)svg", ""},
    {"zero width with a view box", R"svg(<svg width="0" height="12" viewBox="0 0 24 12"/>)svg", ""},
};

TEST(SvgNumbers, EachHostileNumberIsNamedWithItsAttribute) {
    for (const Hostile& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto problem = SvgNumbers::Problem(c.text);
        if (std::string(c.problem).empty()) {
            EXPECT_FALSE(problem) << *problem;
        } else {
            // Must be an ASSERT, because the next line dereferences the result; a failure here
            // ends the test and skips the remaining rows.
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

// The loader gives each hostile file the placeholder and one log line naming file and problem.
TEST_F(RenderFixture, AHostileSvgIsNeverRasterised) {
    const std::filesystem::path folder = std::filesystem::path(ZENTRIX_BUILD_DIR) / "test_tmp" / "hostile_svg";
    std::filesystem::create_directories(folder);
    // The resolver holds folder by reference, so folder has to be declared before this cache and
    // outlive it.
    engine::TextureCache hostile(*device, [&](std::string_view name) { return (folder / (std::string(name) + ".svg")).string(); });
    for (const Hostile& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string file = c.name;
        // Turns "zero size" into zero_size, the form later looked for in the log.
        for (char& ch : file) ch = ch == ' ' ? '_' : ch;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(folder / (file + ".svg")) << c.text;
        engine::LogCapture capture;
        auto sprite = hostile.Load(file, 64);
        EXPECT_EQ(sprite->placeholder, !std::string(c.problem).empty());
        // Sound rows have no log line to check. A hostile row that wrongly loaded also leaves
        // here, its failure already recorded above.
        if (!sprite->placeholder) continue;
        EXPECT_TRUE(capture.Contains(file));
        EXPECT_TRUE(capture.Contains(c.problem));
    }
    // The loop uses only EXPECT checks, so a failed row does not keep the folder from being
    // removed.
    std::filesystem::remove_all(folder);
}

}  // namespace
