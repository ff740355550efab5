// The engine's rasteriser against SDL's renderer (the picture GPU windows show), and the
// whole-pixel placement of upright sprites.
#include "RenderFixture.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureOffset.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayouter.h"

#include <cstdlib>
#include <functional>
#include <numbers>
#include <vector>

using namespace engine;
using render_test::RenderFixture;

namespace {

// A 64 x 64 image in four coloured quarters with a half-transparent white band through the
// middle rows, so misplaced texels, lost flips and wrong alpha all show.
SDL_Surface* PatternSurface() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    const Uint32 quarters[4] = {0xFFE02020u, 0xFF20C020u, 0xFF2040E0u, 0xFFE0C020u};
    for (int q = 0; q < 4; ++q) {
        const SDL_Rect r{(q % 2) * 32, (q / 2) * 32, 32, 32};
        SDL_FillRect(s, &r, quarters[q]);
    }
    const SDL_Rect band{0, 28, 64, 8};
    SDL_FillRect(s, &band, 0x80FFFFFFu);
    return s;
}

std::vector<Uint32> Frame(const OffscreenBackend& device) {
    SDL_Surface* s = device.Surface();
    std::vector<Uint32> pixels(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        std::copy(row, row + s->w, pixels.begin() + static_cast<std::ptrdiff_t>(y) * s->w);
    }
    return pixels;
}

bool Close(Uint32 a, Uint32 b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

struct Comparison {
    int drawn = 0;     // pixels either renderer changed
    int offPlace = 0;  // pixels that match the reference only up to two pixels away (edges)
    int wrong = 0;     // pixels matching nothing near them
    int worstBlock = 0;  // largest channel difference of 16 x 16 block means
    int firstWrongX = -1, firstWrongY = -1;
};

// The two renderers place edges and pick texels at slightly different sub-pixel positions
// (SDL snaps triangle corners and texture coordinates to whole pixels and samples texel
// corners, up to two pixels off on magnified turned images), so a pixel matches when the reference has
// its colour within the tolerance up to two pixels away; and the mean colour of every
// 16 x 16 block must agree, which catches wrong tints, blends, flips and texels even where
// single pixels can hide among their neighbours.
Comparison Compare(const std::vector<Uint32>& mine, const std::vector<Uint32>& reference, Uint32 background, int w,
                   int h, int tolerance) {
    Comparison c;
    auto at = [w](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = at(x, y);
            c.drawn += !Close(reference[i], background, 0) || !Close(mine[i], background, 0);
            if (Close(mine[i], reference[i], tolerance)) continue;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < w && ny < h && Close(mine[i], reference[at(nx, ny)], tolerance);
                }
            if (near) ++c.offPlace;
            else if (c.wrong++ == 0) c.firstWrongX = x, c.firstWrongY = y;
        }
    for (int by = 0; by + 16 <= h; by += 16)
        for (int bx = 0; bx + 16 <= w; bx += 16)
            for (int shift = 0; shift < 24; shift += 8) {
                int a = 0, b = 0;
                for (int y = by; y < by + 16; ++y)
                    for (int x = bx; x < bx + 16; ++x) {
                        a += static_cast<int>((mine[at(x, y)] >> shift) & 0xFF);
                        b += static_cast<int>((reference[at(x, y)] >> shift) & 0xFF);
                    }
                c.worstBlock = std::max(c.worstBlock, std::abs(a - b) / 256);
            }
    return c;
}

// Both renderers draw the list; the rasteriser's picture must match SDL's.
void ExpectSamePicture(DrawList& list, OffscreenBackend& device, const char* name) {
    list.SetSoftwarePath(SoftwarePath::SdlGeometry);
    list.Render(device, Camera2D{});
    const std::vector<Uint32> reference = Frame(device);
    if (std::getenv("ZENTRIX_RASTER_SHOTS")) device.Screenshot(render_test::ScreenshotPath(std::string("sdl_") + name));
    device.Clear();
    list.SetSoftwarePath(SoftwarePath::Raster);
    list.Render(device, Camera2D{});
    const Comparison c = Compare(Frame(device), reference, reference[0], 540, 960, 8);
    EXPECT_GT(c.drawn, 1000);
    EXPECT_LE(c.wrong, c.drawn / 500) << "first at " << c.firstWrongX << "," << c.firstWrongY;
    EXPECT_LT(c.offPlace, c.drawn / 5) << "of " << c.drawn;
    EXPECT_LE(c.worstBlock, 32);
    if (::testing::Test::HasFailure()) device.Screenshot(render_test::ScreenshotPath(std::string("raster_") + name));
}

struct RasterCase {
    const char* name;
    std::function<void(DrawList&, const Sprite& pattern, const Sprite& white, TextureCache&)> draw;
};

const RasterCase kCases[] = {
    {"Upright",
     [](DrawList& l, const Sprite& p, const Sprite& w, TextureCache&) {
         l.AddImage(w, {-2.5f, 2.5f, 1.3f, 0.7f}, Affine2D::Identity());  // opaque: copied, not blended
         l.SetPass(DrawPass::Screen);
         l.AddSprite(p, Affine2D::Translation(100.3f, 120.6f));
         l.AddSprite(p, Affine2D::Translation(300, 200), RGBA::White(), {0, 0, BlendMode::Alpha, true, false});
         l.SetPass(DrawPass::World);
         l.AddSprite(p, Affine2D::Translation(-1.2f, -1.0f));
     }},
    {"Turned",
     [](DrawList& l, const Sprite& p, const Sprite&, TextureCache&) {
         l.AddSprite(p, Affine2D::TRS({-1, 2}, 0.5f, {1, 1}));
         l.AddSprite(p, Affine2D::TRS({1, 1}, std::numbers::pi_v<float> * 0.75f, {2, 1.5f}));
         l.AddSprite(p, Affine2D::TRS({0, -2}, -1.1f, {-1, 1}));
     }},
    {"Scaled",
     [](DrawList& l, const Sprite& p, const Sprite&, TextureCache&) {
         l.AddSprite(p, Affine2D::TRS({-1.2f, 2}, 0, {3, 2}));
         l.AddSprite(p, Affine2D::TRS({1.2f, 2}, 0, {0.5f, 0.5f}));
         l.AddImage(p, {-2, -3, 4, 1.5f}, Affine2D::Identity());
     }},
    {"Tinted",
     [](DrawList& l, const Sprite& p, const Sprite& w, TextureCache&) {
         l.AddSprite(p, Affine2D::TRS({-1, 1}, 0, {2, 2}), {0.5f, 1.0f, 0.25f, 0.7f});
         l.AddSprite(w, Affine2D::TRS({1, -1}, 0.3f, {1, 1}), {0.2f, 0.4f, 1.0f, 0.5f});
         l.AddRect({-2, -4, 4, 1}, Affine2D::Identity(), {1, 0.5f, 0, 0.6f});
     }},
    {"Additive",
     [](DrawList& l, const Sprite& p, const Sprite& w, TextureCache&) {
         l.AddRect({-2.7f, -1, 5.4f, 2}, Affine2D::Identity(), {0.3f, 0.1f, 0.5f, 1});
         const DrawOptions add{0, 0, BlendMode::Additive};
         l.AddSprite(p, Affine2D::TRS({-1, 0}, 0, {2, 2}), {1, 1, 1, 0.6f}, add);
         l.AddSprite(w, Affine2D::TRS({1, 0}, 0.8f, {1, 1}), {0.2f, 0.9f, 0.3f, 1}, add);
         l.AddCircle({0, 3}, 0.8f, {0.4f, 0.4f, 1, 1}, add);
         std::vector<ImageInstance> sparks;
         for (int i = 0; i < 40; ++i) {
             const float t = static_cast<float>(i);
             sparks.push_back({Affine2D::TRS({-2 + 0.1f * t, -3 + 0.05f * t}, 0.2f * t, {0.1f, 0.1f}),
                               {1, 0.6f, 0.2f, 0.1f + 0.02f * t}});
         }
         l.AddImages(w, {-0.5f, -0.5f, 1, 1}, sparks, add);
     }},
    {"Particles",
     [](DrawList& l, const Sprite& p, const Sprite&, TextureCache&) {
         // Small turned copies of the pattern in one command, tinted and alpha blended, every
         // other one over its neighbour, some across the clip's edge; then a few large enough
         // to go by spans.
         std::vector<ImageInstance> sparks;
         for (int i = 0; i < 300; ++i) {
             const float t = static_cast<float>(i);
             const float size = 0.1f + 0.003f * static_cast<float>(i % 40);
             const Vec2F at{-2.4f + 0.25f * static_cast<float>(i % 20) + (i % 2 ? 0.08f : 0.0f),
                            -4.0f + 0.45f * static_cast<float>(i / 20)};
             sparks.push_back({Affine2D::TRS(at, 0.37f * t, {size, size}), {1.0f, 0.4f + 0.002f * t, 0.8f, 0.3f + 0.002f * t}});
         }
         l.PushClip({-2.0f, -5.0f, 4.0f, 10.0f});
         l.AddImages(p, {-0.5f, -0.5f, 1, 1}, sparks);
         l.PopClip();
         std::vector<ImageInstance> large;
         for (int i = 0; i < 4; ++i)
             large.push_back({Affine2D::TRS({-1.5f + static_cast<float>(i), 3.0f}, 0.4f * static_cast<float>(i + 1), {0.9f, 0.9f}),
                              RGBA::White()});
         l.AddImages(p, {-0.5f, -0.5f, 1, 1}, large);
         // Copies in the screen pass (pixels, y down), flipped.
         std::vector<ImageInstance> onScreen;
         for (int i = 0; i < 6; ++i)
             onScreen.push_back({Affine2D::TRS({60.0f + 70.0f * static_cast<float>(i), 880.0f}, 0.3f * static_cast<float>(i), {40, 40}),
                                 {0.9f, 0.8f, 1.0f, 0.5f + 0.1f * static_cast<float>(i)}});
         l.SetPass(DrawPass::Screen);
         l.AddImages(p, {-0.5f, -0.5f, 1, 1}, onScreen, {0, 0, BlendMode::Alpha, false, true});
         l.SetPass(DrawPass::World);
     }},
    {"Clipped",
     [](DrawList& l, const Sprite& p, const Sprite&, TextureCache&) {
         l.PushClip({-1, -1, 2, 2});
         l.AddSprite(p, Affine2D::TRS({0, 0}, 0.4f, {3, 3}));
         l.PopClip();
         l.SetPass(DrawPass::Screen);
         l.PushClip({20, 20, 100, 60});
         l.AddSprite(p, Affine2D::TRS({60, 50}, 0, {2, 2}));
         l.PopClip();
     }},
    {"NineSliced",
     [](DrawList& l, const Sprite& p, const Sprite&, TextureCache&) {
         Sprite sliced = p;
         sliced.border = {20, 20, 20, 20};
         l.SetPass(DrawPass::Screen);
         l.AddSliced(sliced, {40, 100, 300, 170}, Affine2D::Identity());
         l.AddSliced(sliced, {100, 400, 130, 80}, Affine2D::TRS({0, 0}, 0.2f, {1, 1}), {1, 1, 1, 0.8f});
         l.SetPass(DrawPass::World);
         l.AddSliced(sliced, {-2, -4, 4, 1.3f}, Affine2D::Identity());
     }},
    {"TextureOffset",
     [](DrawList& l, const Sprite& p, const Sprite&, TextureCache&) {
         // Scrolled pictures: each one several pieces of the texture, upright, turned and mirrored.
         AddOffsetSprite(l, p, {0.3f, 0.6f}, Affine2D::TRS({-1.2f, 2.0f}, 0, {3, 3}));
         AddOffsetSprite(l, p, {0.5f, 0.25f}, Affine2D::TRS({1.2f, -1.5f}, 0.6f, {2.5f, 2.5f}));
         l.SetPass(DrawPass::Screen);
         AddOffsetImage(l, p, {60, 650, 200, 150}, {-0.4f, 1.7f}, Affine2D::Identity(), RGBA::White(),
                        {0, 0, BlendMode::Alpha, true, false});
     }},
};

class RasterAgainstSdl : public RenderFixture, public ::testing::WithParamInterface<RasterCase> {};

TEST_P(RasterAgainstSdl, DrawsThePictureOfSdlsRenderer) {
    SDL_Surface* s = PatternSurface();
    auto pattern = cache->Add("Pattern", s);
    SDL_FreeSurface(s);
    auto white = Solid("White", 16, 16, 0xFFFFFFFF);
    GetParam().draw(list, *pattern, *white, *cache);

    ExpectSamePicture(list, *device, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Cases, RasterAgainstSdl, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Text goes through glyph atlases updated after upload, so it has its own case.
TEST_F(RenderFixture, RasterDrawsTextAsSdlDoes) {
    render_test::TextKit kit(*device);
    const TextLayout text = kit.Layout("<color=#ffcc00>Zentrix</color> 0123 WAVE", 40);
    list.SetPass(DrawPass::Screen);
    list.AddText(text, kit.glyphs, Affine2D::Translation(20.25f, 300.25f));
    list.AddText(text, kit.glyphs, Affine2D::TRS({40, 600}, 0.3f, {1.5f, 1.5f}), {0.5f, 1, 1, 0.8f});

    ExpectSamePicture(list, *device, "text");
}

// An upright 32 px sprite covers exactly 32 x 32 pixels wherever it sits between pixels.
TEST_F(RenderFixture, UprightSpritesKeepTheirPixelSizeAtEverySubPixelOffset) {
    auto white = Solid("White", 32, 32, 0xFFFFFFFF);
    list.SetPass(DrawPass::Screen);
    for (int k = 0; k < 16; ++k) {
        const float f = static_cast<float>(k) / 16.0f + (k == 7 ? 0.001f : 0.0f);
        list.Clear();
        list.SetPass(DrawPass::Screen);
        list.AddSprite(*white, Affine2D::Translation(100.0f + f, 200.0f + f));
        list.SetPass(DrawPass::World);  // and through the camera, off the pixel grid
        list.AddSprite(*white, Affine2D::Translation(0.5f + f / 100.0f, -2.0f + f / 100.0f));
        device->Clear();
        Draw();
        for (const auto& [cx, cy] : {std::pair{100, 200}, std::pair{320, 680}}) {
            int count = 0, widest = 0;
            for (int y = cy - 24; y < cy + 24; ++y) {
                int row = 0;
                for (int x = cx - 24; x < cx + 24; ++x) row += render_test::Near(Pixel(x, y), RGBA::White(), 0.01f);
                widest = std::max(widest, row);
                count += row;
            }
            EXPECT_EQ(count, 32 * 32) << "offset " << f << " at " << cx << "," << cy;
            EXPECT_EQ(widest, 32) << "offset " << f << " at " << cx << "," << cy;
        }
    }
}

}  // namespace
