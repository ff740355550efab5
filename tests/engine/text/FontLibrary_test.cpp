// One face per font file, set to each size as asked: what it draws and measures must be what a
// face opened at that very size draws and measures, in whatever order the sizes come.
#include "engine/text/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

using namespace engine;

namespace {

struct Ask {
    int size;
    bool bold;
    int outline;
};

// The glyph's pixels as the font draws it (white, blended), with its size in front.
std::vector<std::uint8_t> Drawn(TTF_Font* font, char32_t codepoint) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> raw(
        TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}), &SDL_FreeSurface);
    if (!raw) return {};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
        SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
    std::vector<std::uint8_t> out{static_cast<std::uint8_t>(argb->w), static_cast<std::uint8_t>(argb->h)};
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch;
        out.insert(out.end(), row, row + argb->w * 4);
    }
    return out;
}

}  // namespace

TEST(FontLibrary, OneFacePerFileDrawsAndMeasuresAsAFaceOfItsOwnSize) {
    // Sizes back and forth, bold and regular, rings and fills: every change of the shared face.
    const std::vector<Ask> asks = {{20, false, 0}, {48, true, 0}, {20, false, 3}, {31, false, 0},
                                   {48, true, 2},  {20, false, 0}, {9, true, 0},  {48, true, 0}};
    const char32_t glyphs[] = {U'A', U'g', U'W', U'7', U'\u00e9'};

    FontLibrary shared;
    ASSERT_TRUE(shared.Available());
    for (int pass = 0; pass < 2; ++pass) {  // the second pass meets every size already met
        for (const Ask& ask : asks) {
            FontLibrary own;  // a library asked for this size only: the face is opened at it
            SCOPED_TRACE(testing::Message() << "size " << ask.size << (ask.bold ? " bold" : "") << " outline "
                                            << ask.outline << " pass " << pass);
            const FontMetrics a = shared.Metrics(ask.size, ask.bold), b = own.Metrics(ask.size, ask.bold);
            EXPECT_EQ(std::tie(a.ascent, a.descent, a.height, a.lineSkip), std::tie(b.ascent, b.descent, b.height, b.lineSkip));
            EXPECT_EQ(shared.Kerning(U'A', U'V', ask.size, ask.bold), own.Kerning(U'A', U'V', ask.size, ask.bold));
            for (const char32_t c : glyphs) {
                EXPECT_EQ(shared.Advance(c, ask.size, ask.bold), own.Advance(c, ask.size, ask.bold));
                const SizeI boxA = shared.GlyphBox(c, ask.size, ask.bold, ask.outline);
                const SizeI boxB = own.GlyphBox(c, ask.size, ask.bold, ask.outline);
                EXPECT_EQ(std::tie(boxA.w, boxA.h), std::tie(boxB.w, boxB.h));
                const auto drawnA = Drawn(shared.Font(ask.size, ask.bold, ask.outline), c);
                const auto drawnB = Drawn(own.Font(ask.size, ask.bold, ask.outline), c);
                EXPECT_FALSE(drawnA.empty());
                EXPECT_TRUE(drawnA == drawnB) << "glyph U+" << std::hex << static_cast<unsigned>(c);
            }
        }
    }
    EXPECT_EQ(shared.OpenCount(), 2u);  // regular and bold, whatever the sizes
}

TEST(FontLibrary, MissingBoldFileFallsBackToRegularOnce) {
    FontLibrary fonts(FontLibrary::kRegularPath, "/nonexistent/zentrix-bold.ttf");
    TTF_Font* bold = fonts.Font(24, true);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold, fonts.Font(24, false));
    EXPECT_EQ(fonts.Advance(U'M', 24, true), fonts.Advance(U'M', 24, false));
    EXPECT_EQ(fonts.OpenCount(), 1u);

    FontLibrary none("/nonexistent/zentrix-regular.ttf", "/nonexistent/zentrix-bold.ttf");
    EXPECT_FALSE(none.Available());
    EXPECT_EQ(none.Font(24, true), nullptr);
    EXPECT_EQ(none.Advance(U'M', 24, false), 0);
    EXPECT_EQ(none.Metrics(24, false).height, 0);
}
