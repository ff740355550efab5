// Texture offsets: an offset picture is the picture shifted and wrapped round, on every way a
// software target draws, and property names other than the main texture's are refused.
#include "RenderFixture.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureOffset.h"

#include <cmath>
#include <vector>

using namespace engine;
using render_test::RenderFixture;

namespace {

constexpr int kW = 64, kH = 48;

// Every texel its own colour, so a texel out of place shows.
Uint32 Texel(int x, int y) {
    return 0xFF000000u | static_cast<Uint32>(x * 4) << 16 | static_cast<Uint32>(y * 5) << 8 |
           static_cast<Uint32>(((x / 8 + y / 8) % 2) * 120 + 60);
}

// The picture as an offset (ox, oy) should show it: drawn x shows texel x + ox·w, drawn row y
// (from the top) shows row y − oy·h, both wrapped (v runs up, so the picture moves down).
SDL_Surface* Picture(float ox, float oy) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    const int dx = static_cast<int>(std::lround(WrapOffset(ox) * kW));
    const int dy = static_cast<int>(std::lround(WrapOffset(-oy) * kH));
    for (int y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kW; ++x) row[x] = Texel((x + dx) % kW, (y + dy) % kH);
    }
    return s;
}

std::vector<Uint32> Frame(const OffscreenBackend& device) {
    SDL_Surface* s = device.Surface();
    std::vector<Uint32> pixels;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        pixels.insert(pixels.end(), row, row + s->w);
    }
    return pixels;
}

struct OffsetCase {
    const char* name;
    Vec2F offset;
    DrawPass pass;
    bool flipX;
    Affine2D place;
};

const OffsetCase kOffsetCases[] = {
    {"a quarter across", {0.25f, 0.0f}, DrawPass::Screen, false, Affine2D::TRS({200, 300}, 0, {2, 2})},
    {"a quarter down", {0.0f, 0.25f}, DrawPass::Screen, false, Affine2D::TRS({200, 300}, 0, {2, 2})},
    {"past whole turns both ways", {-0.75f, 1.5f}, DrawPass::Screen, false, Affine2D::TRS({200, 300}, 0, {3, 2})},
    {"between texels", {0.26f, -0.01f}, DrawPass::Screen, false, Affine2D::TRS({200, 300}, 0, {2, 2})},
    {"mirrored", {0.25f, 0.25f}, DrawPass::Screen, true, Affine2D::TRS({200, 300}, 0, {2, 2})},
    {"in the world", {0.5f, 0.25f}, DrawPass::World, false, Affine2D::TRS({0.5f, -1.0f}, 0, {2, 2})},
};

class TextureOffsetTest : public RenderFixture, public ::testing::WithParamInterface<SoftwarePath> {};

TEST_P(TextureOffsetTest, AnOffsetPictureIsThePictureShiftedAndWrapped) {
    SDL_Surface* plain = Picture(0, 0);
    auto sprite = cache->Add("Plain", plain);
    SDL_FreeSurface(plain);
    list.SetSoftwarePath(GetParam());
    for (const OffsetCase& c : kOffsetCases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* shifted = Picture(c.offset.x, c.offset.y);
        auto expected = cache->Add(c.name, shifted);
        SDL_FreeSurface(shifted);
        const DrawOptions options{0, 0, BlendMode::Alpha, c.flipX, false};
        auto draw = [&](const Sprite& s, Vec2F offset) {
            list.Clear();
            list.SetPass(c.pass);
            AddOffsetSprite(list, s, offset, c.place, RGBA::White(), options);
            device->Clear();
            Draw();
            return Frame(*device);
        };
        const std::vector<Uint32> mine = draw(*sprite, c.offset);
        const std::vector<Uint32> want = draw(*expected, {0, 0});
        int drawn = 0, wrong = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
            drawn += want[i] != want[0];
            wrong += mine[i] != want[i];
        }
        EXPECT_GT(drawn, kW * kH * 3);
        EXPECT_EQ(wrong, 0);
        // And a drawn offset is never the picture unshifted.
        EXPECT_NE(mine, draw(*sprite, {0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, TextureOffsetTest, render_test::kSoftwarePaths, render_test::PathName);

TEST(TextureOffset, WrapsIntoOneTurnAndKnowsOnlyTheMainTexture) {
    EXPECT_FLOAT_EQ(WrapOffset(1.25f), 0.25f);
    EXPECT_FLOAT_EQ(WrapOffset(-0.25f), 0.75f);
    EXPECT_FLOAT_EQ(WrapOffset(3.0f), 0.0f);
    EXPECT_FLOAT_EQ(WrapOffset(std::nanf("")), 0.0f);
    EXPECT_EQ(TextureProperty("_MainTex"), "");
    EXPECT_NE(TextureProperty("_BumpMap").find("'_BumpMap'"), std::string::npos);
}

}  // namespace
