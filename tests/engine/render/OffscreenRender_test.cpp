// Headless frames on the software target, checked pixel by pixel.
#include "RenderFixture.h"

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayouter.h"

#include <SDL2/SDL_image.h>

#include <numbers>

using namespace engine;
using render_test::Near;
using render_test::RenderFixture;

namespace {

constexpr RGBA kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

// Counts pixels of a colour inside a screen rectangle.
int CountNear(const RenderDevice& device, SDL_Rect area, RGBA colour, float tolerance = 0.1f) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) n += Near(device.ReadPixel(x, y), colour, tolerance);
    return n;
}

}  // namespace

// The default camera maps world (0, 0) to the centre of the 540 x 960 target at 100 px per unit.
class HeadlessFrame : public RenderFixture, public ::testing::WithParamInterface<SoftwarePath> {};
INSTANTIATE_TEST_SUITE_P(Paths, HeadlessFrame, render_test::kSoftwarePaths, render_test::PathName);

TEST_P(HeadlessFrame, SpriteRotatedTintedQuadAndTextLandWhereExpectedAndInTheScreenshot) {
    list.SetSoftwarePath(GetParam());
    // An SVG sprite, 100 x 50 authored pixels: 1 x 0.5 units, red left half, blue right half.
    auto svg = cache->Load("HalfAndHalf");
    ASSERT_FALSE(svg->placeholder);
    EXPECT_FLOAT_EQ(svg->WorldSize().x, 1.0f);
    EXPECT_FLOAT_EQ(svg->WorldSize().y, 0.5f);
    list.AddSprite(*svg, Affine2D::Translation(-1.5f, 2.0f));  // centre at screen (120, 280)

    // A white 2 x 1 unit sprite turned a quarter and tinted green: 1 wide, 2 tall round (1.5, 2).
    auto white = Solid("White", 200, 100, 0xFFFFFFFF);
    list.AddSprite(*white, Affine2D::TRS({1.5f, 2.0f}, std::numbers::pi_v<float> / 2, {1, 1}), kGreen);
    // A half-transparent red square turned 45 degrees round (0, -2): a diamond at screen (270, 680).
    list.AddSprite(*white, Affine2D::TRS({0, -2}, std::numbers::pi_v<float> / 4, {0.5f, 1}), {1, 0, 0, 0.5f});

    // A text in the screen pass, red through a colour tag, white after it.
    render_test::TextKit kit(*device);
    const TextLayout text = kit.Layout("<color=#ff0000>HHHH</color>HHHH", 48);
    list.SetPass(DrawPass::Screen);
    list.AddText(text, kit.glyphs, Affine2D::Translation(20, 800));
    Draw();

    ExpectPixels({{95, 280, kRed}, {145, 280, kBlue},
                  {120, 250, background},  // above the sprite
                  {420, 200, kGreen}, {420, 360, kGreen},
                  {340, 280, background},  // where the unrotated quad would be
                  {490, 280, background}});
    const RGBA halfRed{(1 + background.r) / 2, background.g / 2, background.b / 2, 1};
    EXPECT_TRUE(Near(Pixel(270, 680), halfRed, 0.03f));
    EXPECT_TRUE(Near(Pixel(270, 610), halfRed, 0.03f));   // the diamond's top corner is 70 px up
    EXPECT_TRUE(Near(Pixel(330, 620), background));       // the square's corner would be here
    EXPECT_TRUE(Near(Pixel(200, 680), halfRed, 0.03f) || Near(Pixel(201, 680), halfRed, 0.03f));

    // Red glyph pixels only in the first half of the run, white ones only in the second.
    const int half = static_cast<int>(text.quads[4].rect.x) + 20;
    EXPECT_GT(CountNear(*device, {20, 800, half - 20, 60}, kRed), 200);
    EXPECT_EQ(CountNear(*device, {20, 800, half - 20, 60}, kWhite), 0);
    EXPECT_GT(CountNear(*device, {half, 800, 500 - half, 60}, kWhite), 200);
    EXPECT_EQ(CountNear(*device, {half, 800, 500 - half, 60}, kRed), 0);

    const std::string path = render_test::ScreenshotPath("render_headless_" + render_test::PathName({GetParam(), 0}));
    ASSERT_TRUE(device->Screenshot(path));
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> png(IMG_Load(path.c_str()), &SDL_FreeSurface);
    ASSERT_NE(png, nullptr);
    ASSERT_EQ(png->w, 540);
    ASSERT_EQ(png->h, 960);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(static_cast<Uint32*>(png->pixels)[280 * (png->pitch / 4) + 95], png->format, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(b, 0);
}
