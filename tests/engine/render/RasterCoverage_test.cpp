// Where an image shows (RasterCoverage): its runs, outline and clear middle, and that the spans
// it leaves out change nothing. Every copy is drawn with and without the coverage, with the
// four-pixel and the one-pixel loops, and the pictures must be the same to the bit.
#include "RenderFixture.h"

#include "engine/render/SoftwareRaster.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Premultiplied art of w x h texels: texels where `shows` holds get a random colour and alpha
// (some fully opaque), the rest stay clear.
template <typename Shows>
std::vector<std::uint32_t> Art(int w, int h, std::uint32_t seed, Shows shows) {
    std::mt19937 random(seed);
    std::vector<std::uint32_t> texels(static_cast<size_t>(w * h), 0u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!shows(x + 0.5f - 0.5f * w, y + 0.5f - 0.5f * h)) continue;
            const std::uint32_t a = random() % 3 == 0 ? 255u : 1 + random() % 255;
            auto channel = [&] { return (random() % 256) * a / 255; };
            texels[static_cast<size_t>(y * w + x)] = (a << 24) | (channel() << 16) | (channel() << 8) | channel();
        }
    return texels;
}

std::vector<std::uint32_t> Disc(int size, float radius, std::uint32_t seed) {
    return Art(size, size, seed, [&](float x, float y) { return x * x + y * y <= radius * radius; });
}
std::vector<std::uint32_t> Ring(int size, float inner, float outer, std::uint32_t seed) {
    return Art(size, size, seed, [&](float x, float y) {
        const float r2 = x * x + y * y;
        return r2 >= inner * inner && r2 <= outer * outer;
    });
}

TEST(RasterCoverage, RunsOutlineAndClearMiddle) {
    // Nothing shows.
    const std::vector<std::uint32_t> clear(8 * 4, 0u);
    const RasterCoverage none = RasterCoverage::Of(clear.data(), 8, 4);
    EXPECT_TRUE(none.empty);
    for (int y = 0; y < 4; ++y) EXPECT_TRUE(none.Runs(y).empty());

    // Runs: gaps of up to three clear texels stay inside a run, wider ones split it.
    const std::uint32_t o = 0xFF102030u;
    const std::vector<std::uint32_t> rows = {
        o, 0, 0, 0, o, 0, 0, 0, 0, o, 0, 0,  // X...X....X..
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, o,  // only the last texel
    };
    const RasterCoverage runs = RasterCoverage::Of(rows.data(), 12, 2);
    EXPECT_FALSE(runs.empty);
    EXPECT_EQ(std::vector<std::int32_t>(runs.Runs(0).begin(), runs.Runs(0).end()), (std::vector<std::int32_t>{0, 5, 9, 10}));
    EXPECT_EQ(std::vector<std::int32_t>(runs.Runs(1).begin(), runs.Runs(1).end()), (std::vector<std::int32_t>{11, 12}));
    EXPECT_TRUE(runs.solids.empty());  // no opaque stretch long enough

    // Opaque stretches of eight texels or more are kept, each inside its run; a see-through
    // texel ends one.
    const std::uint32_t h = 0x80402010u;
    const std::vector<std::uint32_t> solid = {
        o, o, o, o, o, o, o, o, h, o, o, o, o, o, o, o, o, o, o, 0, 0, 0, 0, 0,  // 8 opaque, 10 opaque
        o, o, o, o, o, o, o, h, o, o, o, o, o, o, o, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 7 and 7: too short
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, o, o, o, o, o, o, o, o,  // 8 at the row's end
    };
    const RasterCoverage stretches = RasterCoverage::Of(solid.data(), 24, 3);
    auto solidsOf = [&](int y) { return std::vector<std::int32_t>(stretches.Solids(y).begin(), stretches.Solids(y).end()); };
    EXPECT_EQ(solidsOf(0), (std::vector<std::int32_t>{0, 8, 9, 19}));
    EXPECT_TRUE(solidsOf(1).empty());
    EXPECT_EQ(solidsOf(2), (std::vector<std::int32_t>{16, 24}));

    // A disc of radius 10 in a 32 x 32 image: it reaches 26 texels right of the image's left
    // edge and 26 down; diagonally the radius past the centre (up to a texel square's corner),
    // well short of the corner at 26, 26 (36.8); nothing clear in the middle.
    const std::vector<std::uint32_t> disc = Disc(32, 10.0f, 1);
    const RasterCoverage d = RasterCoverage::Of(disc.data(), 32, 32);
    EXPECT_FLOAT_EQ(d.reach[0], 26.0f);
    EXPECT_FLOAT_EQ(d.reach[RasterCoverage::kSides / 4], 26.0f);
    EXPECT_NEAR(d.reach[RasterCoverage::kSides / 8], 16.0f * std::sqrt(2.0f) + 10.0f, 1.0f);
    EXPECT_EQ(d.hole, 0.0f);

    // A ring: clear inside radius 9 (the nearest texel square starts a little inside it).
    const std::vector<std::uint32_t> ring = Ring(32, 9.0f, 15.0f, 2);
    const RasterCoverage r = RasterCoverage::Of(ring.data(), 32, 32);
    EXPECT_GT(r.hole, 7.5f);
    EXPECT_LE(r.hole, 9.0f);
    EXPECT_EQ(r.Runs(16).size(), 4u);  // the middle row crosses the ring twice
}

// One picture drawn six ways: without and with the coverage, each with the eight-, four- and
// one-pixel loops.
struct Ways {
    static constexpr int kW = 97, kH = 83;  // odd sizes: rows end off the multiples of four
    static constexpr int kWays = 6;
    static constexpr const char* kLoops[3] = {"eight-pixel", "four-pixel", "one-pixel"};
    std::vector<std::uint32_t> pictures[kWays];
    SoftwareRaster raster[kWays];
    Ways() {
        const RasterLoops loops[3] = {RasterLoops::Wide, RasterLoops::Vector, RasterLoops::Portable};
        for (int k = 0; k < kWays; ++k) {
            pictures[k].resize(static_cast<size_t>(kW * kH));
            for (size_t i = 0; i < pictures[k].size(); ++i)
                pictures[k][i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
            raster[k].SetTarget({pictures[k].data(), kW, kW, kH});
            raster[k].SetLoops(loops[k % 3]);
        }
    }
    // k = 0..2 without the coverage, 3..5 with it; k % 3 the loops.
    template <typename Draw>
    void Each(const RasterImage& image, const RasterCoverage& coverage, Draw draw) {
        for (int k = 0; k < kWays; ++k) {
            RasterImage shown = image;
            shown.coverage = k < 3 ? nullptr : &coverage;
            draw(raster[k], shown);
        }
    }
};

RasterQuad Turned(float cx, float cy, float w, float h, float angle, RasterTint tint) {
    const float c = std::cos(angle), s = std::sin(angle);
    auto at = [&](float x, float y, float u, float v) {
        return RasterVertex{cx + x * c - y * s, cy + x * s + y * c, u, v};
    };
    return {{at(-w / 2, -h / 2, 0, 0), at(w / 2, -h / 2, 1, 0), at(w / 2, h / 2, 1, 1), at(-w / 2, h / 2, 0, 1)}, tint};
}

struct ArtCase {
    const char* name;
    int w, h;
    std::vector<std::uint32_t> texels;
};

TEST(RasterCoverage, LeftOutSpansChangeNothing) {
    const ArtCase arts[] = {
        {"soft disc", 32, 32, Disc(32, 13.0f, 3)},
        {"ring", 64, 64, Ring(64, 26.0f, 31.0f, 4)},
        {"thin ring off the middle", 48, 40, Art(48, 40, 5, [](float x, float y) {
             const float r = std::sqrt((x - 3) * (x - 3) + y * y);
             return r >= 12.0f && r <= 14.0f;
         })},
        {"star field", 40, 56, Art(40, 56, 6, [](float x, float y) {
             return std::fmod(std::fabs(x * 7.3f + y * 3.1f), 23.0f) < 1.2f;
         })},
        {"nothing", 16, 16, std::vector<std::uint32_t>(16 * 16, 0u)},
        // Opaque bodies with soft edges and see-through marks (a ship): the opaque stretches are
        // written, the rest blended.
        {"opaque body", 44, 36, [] {
             std::vector<std::uint32_t> t = Art(44, 36, 12, [](float x, float y) { return x * x / 400 + y * y / 256 <= 1; });
             for (int y = 0; y < 36; ++y)
                 for (int x = 0; x < 44; ++x) {
                     const float dx = (x + 0.5f - 22) / 16, dy = (y + 0.5f - 18) / 12;
                     if (dx * dx + dy * dy <= 1 && (x + 2 * y) % 13 != 0) t[static_cast<size_t>(y * 44 + x)] |= 0xFF000000u;
                 }
             return t;
         }()},
        // Wider than the whole-number texel lanes hold: turned copies take the float addresses.
        {"wide strip", 16400, 3, Art(16400, 3, 7, [](float x, float) { return std::fmod(std::fabs(x), 9.0f) < 5.0f; })},
    };
    // Untinted, tinted see-through, tinted opaque (opaque texels stay opaque).
    const RasterTint tints[] = {{}, {255, 200, 90, 170}, {120, 200, 90, 255}};
    for (const ArtCase& art : arts) {
        const RasterImage image{art.texels.data(), art.w, art.h, false};
        const RasterCoverage coverage = RasterCoverage::Of(art.texels.data(), art.w, art.h);
        for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive})
            for (const RasterTint tint : tints) {
                Ways q;
                const RasterClip whole{0, 0, Ways::kW, Ways::kH}, clip{9, 6, 71, 60};
                auto upright = [](float x0, float y0, float x1, float y1, float u0 = 0, float u1 = 1) {
                    return std::array<RasterVertex, 4>{RasterVertex{x0, y0, u0, 0}, {x1, y0, u1, 0}, {x1, y1, u1, 1},
                                                       {x0, y1, u0, 1}};
                };
                const std::array<RasterVertex, 4> uprights[] = {
                    upright(3, 4, 3.0f + art.w, 4.0f + art.h),   // one texel per pixel
                    upright(60.4f, 50.2f, 99, 85),                // over the bottom-right corner, scaled
                    upright(-7, 10, 80.5f, 61),                   // scaled up
                    upright(70, 2, 41, 30),                       // mirrored
                    upright(20, 30, 33, 77, 0.25f, 0.75f),        // part of the image, squeezed
                    // Wide enough to blend run by run: mirrored, and part of the image.
                    upright(95.5f, 40, 18, 75),
                    upright(4, 52, 92, 70, 0.25f, 0.75f),
                };
                for (const auto& shape : uprights)
                    for (const RasterClip c : {whole, clip}) {
                        RasterVertex corners[4];
                        std::copy(shape.begin(), shape.end(), corners);
                        q.Each(image, coverage, [&](SoftwareRaster& r, const RasterImage& im) {
                            r.Quad(im, corners, tint, blend, c);
                        });
                    }
                // Turned copies, small (one pass over the bounds) and large (by spans), and the
                // same as two triangles.
                std::mt19937 random(11);
                std::uniform_real_distribution<float> x(-6.0f, Ways::kW + 6.0f), y(-6.0f, Ways::kH + 6.0f);
                std::uniform_real_distribution<float> size(2.0f, 70.0f), angle(0.0f, 6.3f);
                std::vector<RasterQuad> quads;
                for (int i = 0; i < 60; ++i) quads.push_back(Turned(x(random), y(random), size(random), size(random), angle(random), tint));
                quads.push_back(Turned(Ways::kW - 3.2f, Ways::kH - 2.7f, 30.0f, 26.0f, 0.4f, tint));  // the last pixels
                quads.push_back(Turned(40.0f, 40.0f, -45.0f, 52.0f, 2.2f, tint));                           // mirrored
                for (const RasterClip c : {whole, clip})
                    q.Each(image, coverage, [&](SoftwareRaster& r, const RasterImage& im) { r.Quads(im, quads, blend, c); });
                for (const RasterQuad& quad : {quads[0], quads[1], quads[60]})
                    q.Each(image, coverage, [&](SoftwareRaster& r, const RasterImage& im) {
                        const RasterVertex a[3] = {quad.corners[0], quad.corners[1], quad.corners[2]};
                        const RasterVertex b[3] = {quad.corners[0], quad.corners[2], quad.corners[3]};
                        r.Triangle(im, a, quad.tint, blend, clip);
                        r.Triangle(im, b, quad.tint, blend, clip);
                    });
                const std::string what = std::string(art.name) + (blend == BlendMode::Additive ? ", additive" : ", alpha") +
                                         (tint.IsWhite() ? "" : ", tinted");
                for (int k = 1; k < Ways::kWays; ++k)
                    EXPECT_EQ(q.pictures[0], q.pictures[k])
                        << what << ": the " << Ways::kLoops[k % 3] << " loops"
                        << (k < 3 ? " differ" : " with the coverage changed the picture");
                EXPECT_LE(q.raster[3].PixelsDrawn(), q.raster[0].PixelsDrawn()) << what;
            }
    }
}

// The outline hugs the texels that show: copies at the scales and turns where a pixel centre
// falls on or next to a texel's edge (one texel a pixel, whole and half pixel places, quarter
// turns, turns of a hair, steep minification) leave out no pixel that shows, and a disc drawn one
// texel a pixel blends hardly more than the pixels whose centres it covers.
TEST(RasterCoverage, OutlineHugsWhatShowsAndLeavesOutOnlyClear) {
    const ArtCase arts[] = {
        {"solid disc", 32, 32, Art(32, 32, 8, [](float x, float y) { return x * x + y * y <= 14.0f * 14.0f; })},
        {"ring", 64, 64, Ring(64, 20.0f, 31.0f, 9)},
        {"box off the middle", 40, 24, Art(40, 24, 10, [](float x, float y) { return x > -9 && x < 17 && y > -7 && y < 5; })},
    };
    struct Placing {
        const char* name;
        float scale, angle, dx, dy;
    };
    const float hair = 1e-4f, quarter = 1.5707963f;
    const Placing placings[] = {
        {"one texel a pixel, whole places", 1.0f, 0.0f, 0.0f, 0.0f},
        {"one texel a pixel, half places", 1.0f, 0.0f, 0.5f, 0.5f},
        {"turned a hair", 1.0f, hair, 0.5f, 0.0f},
        {"a quarter turn", 1.0f, quarter, 0.0f, 0.5f},
        {"a quarter turn and a hair", 1.0f, quarter - hair, 0.5f, 0.5f},
        {"half a turn", 1.0f, 2.0f * quarter, 0.25f, 0.0f},
        {"an eighth of a turn", 1.0f, 0.5f * quarter, 0.0f, 0.0f},
        {"twice the size, turned", 2.0f, 0.3f, 0.5f, 0.25f},
        {"a texel every three pixels", 3.0f, 0.0f, 0.0f, 0.0f},
        {"a third of the size, turned", 0.34f, 2.5f, 0.1f, 0.7f},
        {"just over one texel a pixel", 1.0001f, 0.7f, 0.5f, 0.5f},
    };
    const RasterTint tint{255, 180, 60, 200};
    for (const ArtCase& art : arts) {
        const RasterImage image{art.texels.data(), art.w, art.h, false};
        const RasterCoverage coverage = RasterCoverage::Of(art.texels.data(), art.w, art.h);
        for (const Placing& at : placings)
            for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
                Ways q;
                // Copies round the picture's middle, a pixel apart and less, one over the edge.
                std::vector<RasterQuad> quads;
                for (int i = 0; i < 5; ++i) {
                    const float cx = 48.0f + at.dx + 0.37f * static_cast<float>(i * i), cy = 41.0f + at.dy - 0.5f * i;
                    quads.push_back(Turned(cx, cy, at.scale * art.w, at.scale * art.h, at.angle, tint));
                }
                quads.push_back(Turned(4.0f + at.dx, 70.0f + at.dy, at.scale * art.w, at.scale * art.h, at.angle, tint));
                q.Each(image, coverage, [&](SoftwareRaster& r, const RasterImage& im) {
                    r.Quads(im, quads, blend, {0, 0, Ways::kW, Ways::kH});
                });
                const std::string what = std::string(art.name) + ", " + at.name + (blend == BlendMode::Additive ? ", additive" : "");
                for (int k = 1; k < Ways::kWays; ++k)
                    EXPECT_EQ(q.pictures[0], q.pictures[k])
                        << what << ": the " << Ways::kLoops[k % 3] << " loops"
                        << (k < 3 ? " differ" : " with the coverage changed the picture");
            }
    }
    // A disc of radius 14 one texel a pixel, upright and turned: the pixel centres it covers,
    // give or take a pixel round its rim.
    const float radius = 14.0f, pi = 3.14159265f;
    const std::uint64_t most = static_cast<std::uint64_t>(pi * (radius + 1.0f) * (radius + 1.0f));
    const RasterCoverage disc = RasterCoverage::Of(arts[0].texels.data(), 32, 32);
    for (const float angle : {0.1f, 0.8f}) {
        std::vector<std::uint32_t> picture(static_cast<size_t>(Ways::kW * Ways::kH), 0u);
        SoftwareRaster raster;
        raster.SetTarget({picture.data(), Ways::kW, Ways::kW, Ways::kH});
        RasterImage image{arts[0].texels.data(), 32, 32, false};
        image.coverage = &disc;
        const RasterQuad quad = Turned(48.3f, 40.6f, 32.0f, 32.0f, angle, {});
        raster.Quad(image, quad.corners, quad.tint, BlendMode::Additive, {0, 0, Ways::kW, Ways::kH});
        EXPECT_LE(raster.PixelsDrawn(), most) << "turned by " << angle;
    }
}

using render_test::RenderFixture;

// A texture's coverage follows its pixels: a glyph page gains texels a glyph at a time.
TEST_F(RenderFixture, TextureCoverageFollowsItsPixels) {
    const std::shared_ptr<Texture> page = Texture::CreateBlank(*device, 16, 8);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Coverage(), nullptr);
    EXPECT_TRUE(page->Coverage()->empty);
    SDL_Surface* glyph = render_test::SolidSurface(3, 2, 0xFFFFFFFFu);
    ASSERT_TRUE(page->Update(SDL_Rect{5, 4, 3, 2}, glyph));
    SDL_FreeSurface(glyph);
    const RasterCoverage* after = page->Coverage();
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->empty);
    EXPECT_EQ(std::vector<std::int32_t>(after->Runs(4).begin(), after->Runs(4).end()), (std::vector<std::int32_t>{5, 8}));
    EXPECT_TRUE(after->Runs(3).empty());
}

}  // namespace
