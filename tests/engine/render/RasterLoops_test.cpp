// The rasteriser's eight- and four-pixel loops against its one-pixel loops: the same pixels on
// every case (span widths off the multiples of eight and four, spans ending at the target's last
// pixel, clips, clear and opaque texels, additive saturation, spans of one colour, layers drawn
// by their stretches); and the clear left out under an opaque backdrop.
#include "RenderFixture.h"

#include "engine/render/SoftwareRaster.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Pixels with alpha 0 and 255 among the rest, premultiplied.
std::vector<std::uint32_t> Texels(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::uint32_t> texels(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::uint32_t kind = random() % 4;
        const std::uint32_t a = kind == 0 ? 0u : kind == 1 ? 255u : random() % 256;
        auto channel = [&] { return a == 0 ? 0u : (random() % 256) * a / 255; };
        texels[static_cast<size_t>(i)] = (a << 24) | (channel() << 16) | (channel() << 8) | channel();
    }
    return texels;
}

struct SpanCase {
    const char* name;
    RasterTint tint;
    BlendMode blend;
    std::uint32_t below;  // the destination's pixels (bright ones saturate additive blends)
};

const SpanCase kSpanCases[] = {
    {"alpha untinted", {255, 255, 255, 255}, BlendMode::Alpha, 0xFF203040u},
    {"alpha tinted", {200, 90, 30, 180}, BlendMode::Alpha, 0x80604020u},
    {"alpha faint", {255, 255, 255, 1}, BlendMode::Alpha, 0xFFFFFFFFu},
    {"additive untinted", {255, 255, 255, 255}, BlendMode::Additive, 0xFFE0D0C0u},
    {"additive tinted", {255, 120, 10, 200}, BlendMode::Additive, 0xFFF0F0F0u},
    {"additive over dark", {60, 255, 200, 255}, BlendMode::Additive, 0x00000000u},
};

// The loop sets checked against the one-pixel loops, by name.
struct LoopSet {
    RasterLoops loops;
    const char* name;
};
const LoopSet kFaster[] = {{RasterLoops::Wide, "eight-pixel"}, {RasterLoops::Vector, "four-pixel"}};

TEST(RasterLoops, BlendSpansAlikeAtEveryWidth) {
    const std::vector<std::uint32_t> src = Texels(88, 3);
    for (const LoopSet& set : kFaster)
        for (const SpanCase& c : kSpanCases)
            for (int n = 0; n <= 75; ++n)
                for (const bool whole : {false, true}) {
                    // Room past the span: the whole blocks may touch it, and must leave it as it was.
                    std::vector<std::uint32_t> faster(80);
                    for (size_t i = 0; i < faster.size(); ++i)
                        faster[i] = c.below ^ static_cast<std::uint32_t>(i * 0x01030507u);
                    std::vector<std::uint32_t> portable = faster;
                    const std::vector<std::uint32_t> before = faster;
                    BlendSpan(faster.data(), src.data() + 1, n, c.tint, c.blend, set.loops, whole);
                    BlendSpan(portable.data(), src.data() + 1, n, c.tint, c.blend, RasterLoops::Portable, whole);
                    EXPECT_EQ(faster, portable)
                        << set.name << ", " << c.name << ", " << n << " pixels" << (whole ? ", whole blocks" : "");
                    for (size_t i = static_cast<size_t>(n); i < faster.size(); ++i)
                        ASSERT_EQ(faster[i], before[i]) << set.name << ", " << c.name << ": pixel " << i << " past a span of " << n;
                }
}

TEST(RasterLoops, TintsRoundEveryProduct) {
    // Every texel value under every tint factor, in each loop set: a texel of x in every channel
    // tinted by y (white at alpha y) over clear shows round(x * y / 255) in every channel.
    std::vector<std::uint32_t> src(256);
    for (std::uint32_t x = 0; x < 256; ++x) src[x] = x * 0x01010101u;
    for (const RasterLoops loops : {RasterLoops::Wide, RasterLoops::Vector, RasterLoops::Portable})
        for (std::uint32_t y = 0; y < 256; ++y) {
            std::vector<std::uint32_t> dst(256, 0u);
            const RasterTint tint{255, 255, 255, static_cast<std::uint8_t>(y)};
            BlendSpan(dst.data(), src.data(), 256, tint, BlendMode::Alpha, loops);
            for (std::uint32_t x = 0; x < 256; ++x)
                ASSERT_EQ(dst[x], (2 * x * y + 255) / 510 * 0x01010101u)
                    << "texel " << x << " tinted by " << y << ", loops " << static_cast<int>(loops);
        }
}

TEST(RasterLoops, FillsBlendTheirColourAsASpanOfItDoes) {
    // A fill is a span of one colour (premultiplied by the tint's alpha) blended by the one-pixel
    // loops; widths across the blocks a fill is blended in, and the pixels past it untouched.
    for (const SpanCase& c : kSpanCases)
        for (const int n : {0, 1, 3, 8, 63, 64, 127, 128, 129, 255, 257, 540}) {
            std::vector<std::uint32_t> filled(600);
            for (size_t i = 0; i < filled.size(); ++i) filled[i] = c.below ^ static_cast<std::uint32_t>(i * 0x01030507u);
            std::vector<std::uint32_t> spanned = filled;
            const auto premultiplied = [&](std::uint32_t channel) { return (channel * c.tint.a + 127) / 255; };
            const std::uint32_t colour = std::uint32_t{c.tint.a} << 24 | premultiplied(c.tint.r) << 16 |
                                         premultiplied(c.tint.g) << 8 | premultiplied(c.tint.b);
            const std::vector<std::uint32_t> span(static_cast<size_t>(n), colour);
            FillSpan(filled.data(), n, c.tint, c.blend);
            BlendSpan(spanned.data(), span.data(), n, {}, c.blend, RasterLoops::Portable);
            EXPECT_EQ(filled, spanned) << c.name << ", " << n << " pixels";
        }
}

TEST(RasterLoops, OneColourBlendsAsASpanOfItDoes) {
    // Colours from clear and the faintest to nearly opaque (the veil round a panel) and opaque,
    // and one brighter than its alpha (which saturates), over varied pixels: each loop set
    // against the one-pixel loops blending a span of that texel, the pixels past it untouched.
    const std::uint32_t colours[] = {0x00000000u, 0x01000001u, 0x80402010u, 0xCC05081Au,
                                     0xF5050619u, 0xFEFDFCFBu, 0xFF102030u, 0x40FF80FFu};
    std::mt19937 random(11);
    std::vector<std::uint32_t> below(600);
    for (std::uint32_t& p : below) p = static_cast<std::uint32_t>(random());
    for (const RasterLoops loops : {RasterLoops::Wide, RasterLoops::Vector, RasterLoops::Portable})
        for (const std::uint32_t colour : colours)
            for (const int n : {0, 1, 3, 4, 7, 8, 9, 15, 16, 17, 63, 64, 65, 75, 517}) {
                std::vector<std::uint32_t> blended = below, spanned = below;
                const std::vector<std::uint32_t> span(static_cast<size_t>(n), colour);
                BlendColourSpan(blended.data() + 1, n, colour, loops);
                BlendSpan(spanned.data() + 1, span.data(), n, {}, BlendMode::Alpha, RasterLoops::Portable);
                EXPECT_EQ(blended, spanned) << "colour " << std::hex << colour << std::dec << ", " << n
                                            << " pixels, loops " << static_cast<int>(loops);
            }
}

TEST(RasterLoops, OpaqueRunsAlikeAtEveryWidth) {
    // Runs of opaque texels (whole blocks of four among them are copied) between see-through ones.
    std::vector<std::uint32_t> src = Texels(88, 8);
    for (size_t i = 0; i < src.size(); ++i)
        if ((i / 5) % 2 == 0) src[i] |= 0xFF000000u;
    for (const LoopSet& set : kFaster)
        for (int n = 0; n <= 75; ++n)
            for (const int offset : {0, 1, 3}) {
                std::vector<std::uint32_t> faster(80, 0x80604020u), portable = faster;
                BlendSpan(faster.data(), src.data() + offset, n, {}, BlendMode::Alpha, set.loops);
                BlendSpan(portable.data(), src.data() + offset, n, {}, BlendMode::Alpha, RasterLoops::Portable);
                EXPECT_EQ(faster, portable) << set.name << ", " << n << " pixels from texel " << offset;
            }
}

TEST(RasterLoops, BlendingOverAndAddingSaturate) {
    // A full white texel over anything gives white; added to bright it stays at 255.
    const std::uint32_t white = 0xFFFFFFFFu, half = 0x80808080u;
    for (const RasterLoops loops : {RasterLoops::Wide, RasterLoops::Vector, RasterLoops::Portable}) {
        std::vector<std::uint32_t> dst(7, 0xFF102030u);
        std::vector<std::uint32_t> src(7, white);
        BlendSpan(dst.data(), src.data(), 7, {}, BlendMode::Alpha, loops);
        EXPECT_EQ(dst, std::vector<std::uint32_t>(7, white));
        std::vector<std::uint32_t> bright(7, 0xFFF0F0F0u), halves(7, half);
        BlendSpan(bright.data(), halves.data(), 7, {}, BlendMode::Additive, loops);
        EXPECT_EQ(bright, std::vector<std::uint32_t>(7, 0xFFFFFFFFu));
        std::vector<std::uint32_t> kept(5, 0xFF405060u);
        BlendSpan(kept.data(), src.data(), 5, {255, 255, 255, 0}, BlendMode::Alpha, loops);  // alpha 0 tint
        EXPECT_EQ(kept, std::vector<std::uint32_t>(5, 0xFF405060u));
    }
}

// One picture drawn with each loop set: the eight-, four- and one-pixel loops.
struct Pictures {
    static constexpr int kW = 61, kH = 47;  // odd sizes: rows end off the multiples of four
    static constexpr int kSets = 3;          // the last draws one pixel at a time
    std::vector<std::uint32_t> pictures[kSets];
    SoftwareRaster raster[kSets];
    Pictures() {
        const RasterLoops loops[kSets] = {RasterLoops::Wide, RasterLoops::Vector, RasterLoops::Portable};
        for (int k = 0; k < kSets; ++k) {
            pictures[k].resize(kW * kH);
            for (size_t i = 0; i < pictures[k].size(); ++i)
                pictures[k][i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
            raster[k].SetTarget({pictures[k].data(), kW, kW, kH});
            raster[k].SetLoops(loops[k]);
        }
    }
    template <typename Draw>
    void Each(Draw draw) {
        for (SoftwareRaster& r : raster) draw(r);
    }
    // The faster loops' pictures and pixel counts against the one-pixel loops'.
    void ExpectAlike(const std::string& what) const {
        for (int k = 0; k + 1 < kSets; ++k) {
            EXPECT_EQ(pictures[k], pictures[kSets - 1]) << what << ", " << kFaster[k].name << " loops";
            EXPECT_EQ(raster[k].PixelsDrawn(), raster[kSets - 1].PixelsDrawn()) << what << ", " << kFaster[k].name << " loops";
        }
    }
};

// Corners of a w x h image turned by angle around (cx, cy), in the order Quad takes them.
RasterQuad Turned(float cx, float cy, float w, float h, float angle, RasterTint tint) {
    const float c = std::cos(angle), s = std::sin(angle);
    auto at = [&](float x, float y, float u, float v) {
        return RasterVertex{cx + x * c - y * s, cy + x * s + y * c, u, v};
    };
    return {{at(-w / 2, -h / 2, 0, 0), at(w / 2, -h / 2, 1, 0), at(w / 2, h / 2, 1, 1), at(-w / 2, h / 2, 0, 1)}, tint};
}

TEST(RasterLoops, SmallTurnedCopiesAlike) {
    const std::vector<std::uint32_t> texels = Texels(16 * 16, 9);
    const RasterImage image{texels.data(), 16, 16, false};
    std::vector<RasterQuad> quads;
    std::mt19937 random(21);
    std::uniform_real_distribution<float> x(-4.0f, Pictures::kW + 4.0f), y(-4.0f, Pictures::kH + 4.0f);
    std::uniform_real_distribution<float> size(1.5f, 22.0f), angle(0.0f, 6.3f);
    for (int i = 0; i < 300; ++i) {
        const auto shade = static_cast<std::uint8_t>(i % 256);
        const RasterTint tint = i % 3 == 0 ? RasterTint{} : RasterTint{shade, 200, 90, shade};
        quads.push_back(Turned(x(random), y(random), size(random), size(random), angle(random), tint));
    }
    // Against the bottom-right corner (the target's last pixels), and mirrored.
    quads.push_back(Turned(Pictures::kW - 2.3f, Pictures::kH - 1.6f, 9.0f, 7.0f, 0.7f, {}));
    quads.push_back(Turned(20.5f, 20.5f, -9.0f, 11.0f, 2.1f, {255, 255, 255, 128}));
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive})
        for (const RasterClip clip : {RasterClip{0, 0, Pictures::kW, Pictures::kH}, RasterClip{7, 5, 38, 29}}) {
            Pictures p;
            p.Each([&](SoftwareRaster& r) { r.Quads(image, quads, blend, clip); });
            p.ExpectAlike(std::string(blend == BlendMode::Additive ? "additive" : "alpha") + ", clip from x " +
                          std::to_string(clip.x0));
        }
}

// Small turned copies keep to their own sides: an opaque white image turned over black changes
// every pixel whose centre lies inside the copy and none whose centre lies outside (a hundredth
// of the copy either way of a side is left open), with every set of loops alike. Narrow ones
// (bullets) to wide ones, thin ones, turned a hair off the quarter turns and mirrored, at
// sub-pixel places, cut by the clip and by the target's edges.
TEST(RasterLoops, SmallTurnedCopiesChangeThePixelsInsideThem) {
    constexpr int kW = 45, kH = 38;
    const std::vector<std::uint32_t> white(8 * 8, 0xFFFFFFFFu);
    const RasterImage image{white.data(), 8, 8, false};
    struct Size {
        float w, h;
    };
    const Size sizes[] = {{6.5f, 7.0f}, {9.3f, 6.1f}, {11.0f, 11.0f}, {14.6f, 9.2f}, {2.4f, 17.5f}, {19.5f, 4.0f}, {22.0f, 21.0f}};
    const float hair = 1e-4f, quarter = 1.5707963f;
    const float angles[] = {0.13f, 0.7853982f, 1.21f, quarter - hair, quarter + hair, 2.9f, 4.02f, 5.5f};
    struct Place {
        float x, y;
        RasterClip clip;
    };
    const Place places[] = {{22.5f, 19.5f, {0, 0, kW, kH}},   {21.27f, 18.61f, {0, 0, kW, kH}},
                            {1.3f, 2.2f, {0, 0, kW, kH}},     {kW - 1.6f, kH - 2.4f, {0, 0, kW, kH}},
                            {20.0f, 17.0f, {18, 15, 27, 23}}, {kW - 3.1f, 4.4f, {3, 2, kW - 2, kH - 3}}};
    for (const Size& size : sizes)
        for (const float angle : angles)
            for (const float mirror : {1.0f, -1.0f})
                for (const Place& at : places) {
                    const RasterQuad quad = Turned(at.x, at.y, mirror * size.w, size.h, angle, {});
                    const std::string what = "copy " + std::to_string(size.w) + " x " + std::to_string(size.h) +
                                             " turned " + std::to_string(angle) + (mirror < 0 ? " mirrored" : "") +
                                             " at " + std::to_string(at.x) + ", " + std::to_string(at.y);
                    // Each pixel centre in the copy's own coordinates (0..1 across each side).
                    const RasterVertex* c = quad.corners;
                    const double ax = c[1].x - c[0].x, ay = c[1].y - c[0].y, bx = c[3].x - c[0].x, by = c[3].y - c[0].y;
                    const double det = ax * by - ay * bx;
                    std::vector<std::uint32_t> first;
                    for (const RasterLoops loops : {RasterLoops::Wide, RasterLoops::Vector, RasterLoops::Portable}) {
                        std::vector<std::uint32_t> picture(static_cast<size_t>(kW * kH), 0xFF000000u);
                        SoftwareRaster raster;
                        raster.SetTarget({picture.data(), kW, kW, kH});
                        raster.SetLoops(loops);
                        raster.Quad(image, quad.corners, quad.tint, BlendMode::Alpha, at.clip);
                        if (first.empty()) first = picture;
                        EXPECT_EQ(picture, first) << what << ": the loop sets differ";
                    }
                    int inside = 0;
                    for (int y = 0; y < kH; ++y)
                        for (int x = 0; x < kW; ++x) {
                            const double px = x + 0.5 - c[0].x, py = y + 0.5 - c[0].y;
                            const double s = (px * by - py * bx) / det, t = (ax * py - ay * px) / det;
                            const bool clipped = x < at.clip.x0 || x >= at.clip.x1 || y < at.clip.y0 || y >= at.clip.y1;
                            const bool in = s > 0.01 && s < 0.99 && t > 0.01 && t < 0.99;
                            const bool out = s < -0.01 || s > 1.01 || t < -0.01 || t > 1.01;
                            const std::uint32_t pixel = first[static_cast<size_t>(y * kW + x)];
                            if (in && !clipped) {
                                ++inside;
                                EXPECT_EQ(pixel, 0xFFFFFFFFu) << what << ": pixel " << x << ", " << y << " left out";
                            }
                            if (out || clipped) {
                                EXPECT_EQ(pixel, 0xFF000000u) << what << ": pixel " << x << ", " << y;
                            }
                        }
                    if (at.clip.x1 - at.clip.x0 == kW && at.x > 10.0f && at.x < kW - 10.0f) {
                        EXPECT_GT(inside, 0) << what;
                    }
                }
}

TEST(RasterLoops, UprightAndLargeCopiesAlike) {
    const std::vector<std::uint32_t> texels = Texels(13 * 11, 4);
    const RasterImage image{texels.data(), 13, 11, false};
    auto upright = [](float x0, float y0, float x1, float y1) {
        return std::array<RasterVertex, 4>{RasterVertex{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x1, y1, 1, 1}, {x0, y1, 0, 1}};
    };
    const std::array<RasterVertex, 4> shapes[] = {
        upright(3, 4, 16, 15),          // one texel per pixel: rows blended straight from the image
        upright(50.2f, 38.7f, 63, 49),  // over the bottom-right corner
        upright(-3, 10, 27.5f, 33),     // scaled
        upright(40, 2, 27, 20),         // mirrored
        upright(5, 30, 10.5f, 44),      // scaled, narrower than a block of eight
        upright(20, 30.5f, 36, 40),     // scaled, two whole blocks of eight
        upright(44, 14, 54.5f, 22),     // minified: a block's texels lie further apart than eight
        upright(48, 36, 61, 47),        // one texel a pixel, ending at the target's and the image's last pixels
        // One texel a pixel, narrower than a block: the image's bottom-right texels, over the bottom edge.
        std::array<RasterVertex, 4>{RasterVertex{20, 40, 8.0f / 13, 4.0f / 11}, {25, 40, 1, 4.0f / 11}, {25, 47, 1, 1},
                                    {20, 47, 8.0f / 13, 1}},
    };
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive})
        for (const RasterTint tint : {RasterTint{}, RasterTint{90, 255, 30, 170}}) {
            Pictures p;
            for (const auto& shape : shapes) {
                RasterVertex q[4];
                std::copy(shape.begin(), shape.end(), q);
                p.Each([&](SoftwareRaster& r) { r.Quad(image, q, tint, blend, {0, 0, Pictures::kW, Pictures::kH}); });
            }
            // Too big for the small path: clipped, over the bottom-right corner (the target's
            // last pixels), mirrored and minified, and as two triangles.
            const RasterQuad large[] = {Turned(30, 24, 40, 30, 0.5f, tint), Turned(52, 40, 44, 36, 2.6f, tint),
                                        Turned(22, 20, -38, 41, 4.0f, tint), Turned(31, 23, 9, 50, 1.1f, tint)};
            p.Each([&](SoftwareRaster& r) {
                r.Quad(image, large[0].corners, tint, blend, {2, 2, 59, 45});
                for (const RasterQuad& l : large) r.Quad(image, l.corners, tint, blend, {0, 0, Pictures::kW, Pictures::kH});
                const RasterVertex a[3] = {large[1].corners[0], large[1].corners[1], large[1].corners[2]};
                r.Triangle(image, a, tint, blend, {0, 0, Pictures::kW, Pictures::kH});
            });
            p.ExpectAlike(std::string(blend == BlendMode::Additive ? "additive" : "alpha") + ", tint " +
                          std::to_string(int{tint.r}));
        }
}

// An opaque image drawn untinted and alpha blended replaces the pixels under it: the same
// pixels as blending it there, with every loop set and drawn in bands of rows (a band may start
// in the middle of a magnified texel row).
TEST(RasterLoops, OpaqueCopiesLeaveWhatBlendingLeaves) {
    std::vector<std::uint32_t> texels = Texels(13 * 11, 6);
    for (std::uint32_t& t : texels) t |= 0xFF000000u;
    const RasterImage opaque{texels.data(), 13, 11, true}, blended{texels.data(), 13, 11, false};
    auto upright = [](float x0, float y0, float x1, float y1, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
        return std::array<RasterVertex, 4>{RasterVertex{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
    };
    const std::array<RasterVertex, 4> shapes[] = {
        upright(-3, -2, 58, 45),                // magnified: rows and columns repeat
        upright(2, 3, 15, 14),                  // one texel a pixel
        upright(44, 14, 53.5f, 21),             // minified: a block's texels further apart than eight
        upright(60, 46, 10, 7),                 // mirrored both ways
        upright(5.5f, 9, 61, 47, 0.3f, 0.2f, 0.9f, 0.7f),  // part of the image, to the last pixels
        upright(7, 30, 11, 44),                 // narrower than a block
    };
    const RasterClip whole{0, 0, Pictures::kW, Pictures::kH}, clip{3, 5, 50, 38};
    for (const auto& shape : shapes)
        for (const RasterClip c : {whole, clip}) {
            RasterVertex q[4];
            std::copy(shape.begin(), shape.end(), q);
            Pictures reference, copied, banded;
            reference.Each([&](SoftwareRaster& r) { r.Quad(blended, q, {}, BlendMode::Alpha, c); });
            copied.Each([&](SoftwareRaster& r) { r.Quad(opaque, q, {}, BlendMode::Alpha, c); });
            banded.Each([&](SoftwareRaster& r) {
                for (int y = 0; y < Pictures::kH; y += 5) {
                    r.SetRows(y, y + 5);
                    r.Quad(opaque, q, {}, BlendMode::Alpha, c);
                }
            });
            const std::string what = "corners " + std::to_string(q[0].x) + ", " + std::to_string(q[0].y) +
                                     (c.x0 > 0 ? ", clipped" : "");
            for (int k = 0; k < Pictures::kSets; ++k) {
                EXPECT_EQ(copied.pictures[k], reference.pictures[Pictures::kSets - 1]) << what << ", loop set " << k;
                EXPECT_EQ(banded.pictures[k], reference.pictures[Pictures::kSets - 1]) << what << " in bands, loop set " << k;
            }
        }
}

// A page's layer drawn by its stretches (RasterStretches) leaves the pixels its upright copy over
// the whole target leaves, with every loop set, drawn in bands of rows, and over a target that
// already shows part of its panel (left unwritten there).
TEST(RasterLoops, LayersByStretchesDrawWhatTheirCopyDraws) {
    constexpr int kW = Pictures::kW, kH = Pictures::kH;
    const std::vector<std::uint32_t> varied = Texels(kW * kH, 12);
    const RasterClip panel{20, 8, 58, 40};
    // Clear rows on top; a veil of one colour with a short stretch of another; varied texels
    // with short clear gaps; the panel opaque but for its soft left edge; a button on it of one
    // translucent colour, shorter than a stretch blended as a colour.
    std::vector<std::uint32_t> layer(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t v = varied[static_cast<size_t>(y * kW + x)];
            std::uint32_t& p = layer[static_cast<size_t>(y * kW + x)];
            if (y < 2) p = 0;
            else if (x >= panel.x0 && x < panel.x1 && y >= panel.y0 && y < panel.y1)
                p = x == panel.x0 ? (v & 0x00FFFFFFu) | 0x80000000u
                    : (x >= 30 && x < 40 && y >= 20 && y < 24) ? 0xA0404040u
                                                             : v | 0xFF000000u;
            else if (y >= 42) p = x % 9 < 2 ? 0u : v;
            else p = y == 5 && x >= 30 && x < 40 ? 0xC0102030u : 0xF5050619u;
        }
    for (std::uint32_t& p : layer) {  // premultiplied
        const std::uint32_t a = p >> 24;
        auto c = [&](int shift) { return std::min((p >> shift) & 0xFFu, a) << shift; };
        p = (a << 24) | c(16) | c(8) | c(0);
    }
    const RasterCoverage coverage = RasterCoverage::Of(layer.data(), kW, kH);
    const RasterStretches stretches = RasterStretches::Of(layer.data(), kW, kH);
    const RasterImage image{layer.data(), kW, kH, false, &coverage, nullptr};
    const float w = kW, h = kH;
    const RasterVertex q[4] = {{0, 0, 0, 0}, {w, 0, 1, 0}, {w, h, 1, 1}, {0, h, 0, 1}};
    // The panel's opaque part, where a target may show it already (two pieces round rows in between).
    const RasterClip shown[2] = {{panel.x0 + 1, panel.y0, panel.x1, 18}, {panel.x0 + 1, 30, panel.x1, panel.y1}};
    Pictures copied, byStretches, inBands, overShown;
    copied.Each([&](SoftwareRaster& r) { r.Quad(image, q, {}, BlendMode::Alpha, {0, 0, kW, kH}); });
    byStretches.Each([&](SoftwareRaster& r) { r.Stretches(image, stretches, 0, kH); });
    inBands.Each([&](SoftwareRaster& r) {
        for (int y = 0; y < kH; y += 5) {
            r.SetRows(y, y + 5);
            r.Stretches(image, stretches, 0, kH);
        }
    });
    for (std::vector<std::uint32_t>& picture : overShown.pictures)
        for (const RasterClip& c : shown)
            for (int y = c.y0; y < c.y1; ++y)
                std::copy(layer.begin() + y * kW + c.x0, layer.begin() + y * kW + c.x1, picture.begin() + y * kW + c.x0);
    overShown.Each([&](SoftwareRaster& r) { r.Stretches(image, stretches, 0, kH, shown); });
    copied.ExpectAlike("copied");
    const std::vector<std::uint32_t>& expected = copied.pictures[Pictures::kSets - 1];
    for (int k = 0; k < Pictures::kSets; ++k) {
        EXPECT_EQ(byStretches.pictures[k], expected) << "loop set " << k;
        EXPECT_EQ(inBands.pictures[k], expected) << "in bands, loop set " << k;
        EXPECT_EQ(overShown.pictures[k], expected) << "over the panel shown, loop set " << k;
        // The panel shown is not written again.
        const std::uint64_t left = static_cast<std::uint64_t>(2 * (panel.x1 - panel.x0 - 1)) * 10u;
        EXPECT_LE(overShown.raster[k].PixelsDrawn() + left, byStretches.raster[k].PixelsDrawn()) << "loop set " << k;
    }
    // The veil and the panel are found as such.
    auto ways = [&](int y) {
        std::string out;
        for (const RasterStretches::Stretch& s : stretches.Row(y))
            out += s.way == RasterStretches::Way::Write ? 'W' : s.way == RasterStretches::Way::Colour ? 'C' : 'B';
        return out;
    };
    EXPECT_EQ(ways(0), "");
    EXPECT_EQ(ways(3), "C");
    EXPECT_EQ(ways(5), "CBC");
    EXPECT_EQ(ways(10), "CBWB");
    EXPECT_EQ(ways(21), "CBWBWB");
}

using render_test::RenderFixture;

// The clear is left out only where the first thing drawn hides it completely.
TEST_F(RenderFixture, ClearIsLeftOutOnlyUnderAWholeOpaqueBackdrop) {
    const auto opaque = Solid("Backdrop", 54, 96, 0xFF3060A0u);
    const auto seeThrough = Solid("Veil", 54, 96, 0x803060A0u);
    const RGBA clear = RGBA::FromBytes(200, 10, 10);
    device->SetClearColor(clear);
    struct Case {
        const char* name;
        const Sprite* sprite;
        RectF rect;
        RGBA corner;  // expected at the top-left pixel
    };
    const Case cases[] = {
        {"whole opaque backdrop", opaque.get(), {0, 0, 540, 960}, RGBA::FromBytes(0x30, 0x60, 0xA0)},
        {"opaque, short of the edge", opaque.get(), {1, 0, 539, 960}, clear},
        {"see-through backdrop", seeThrough.get(), {0, 0, 540, 960}, RGBA::FromBytes(0x30, 0x60, 0xA0)},
    };
    for (const Case& c : cases) {
        // Yesterday's picture, which a missed clear would leave showing.
        list.Clear();
        list.SetPass(DrawPass::Screen);
        list.AddRect({0, 0, 540, 960}, Affine2D::Identity(), RGBA::FromBytes(0, 255, 0));
        Draw();
        list.Clear();
        list.SetPass(DrawPass::Screen);
        list.AddImage(*c.sprite, c.rect, Affine2D::Identity());
        list.ClearTargetFirst();
        Draw();
        const RGBA corner = Pixel(0, 0);
        if (c.sprite == seeThrough.get()) {
            // Half the backdrop over the clear colour, none of the green.
            EXPECT_LT(corner.g, 0.3f) << c.name;
            EXPECT_GT(corner.r, 0.3f) << c.name;
        } else {
            EXPECT_TRUE(render_test::Near(corner, c.corner, 0.02f)) << c.name;
            EXPECT_TRUE(render_test::Near(Pixel(300, 500), RGBA::FromBytes(0x30, 0x60, 0xA0), 0.02f)) << c.name;
        }
    }
    // Nothing to draw: the clear still happens.
    list.Clear();
    list.ClearTargetFirst();
    Draw();
    EXPECT_TRUE(render_test::Near(Pixel(10, 10), clear, 0.02f));
}

}  // namespace
