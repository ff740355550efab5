// Copies of atlas pieces kept at whole-pixel sizes (RasterSizes): which pieces count as round,
// and that particle batches drawn through the kept sizes (and round pieces drawn upright) give
// the pixels the rasteriser draws without them, to the bit.
#include "engine/render/SoftwareRaster.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

constexpr int kPiece = 64;  // texels of each piece of the page

// Premultiplied texel of a colour and a 0..1 alpha.
std::uint32_t Texel(std::uint32_t rgb, float alpha) {
    const std::uint32_t a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    auto channel = [&](int shift) { return ((rgb >> shift) & 0xFFu) * a / 255u; };
    return a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

// An atlas page of five 64 x 64 pieces side by side, each made from its distance field.
struct Page {
    static constexpr int kPieces = 5;
    static constexpr int kW = kPiece * kPieces, kH = kPiece;
    std::vector<std::uint32_t> texels = std::vector<std::uint32_t>(static_cast<size_t>(kW * kH), 0u);
    Page() {
        const std::function<std::uint32_t(float, float)> pieces[kPieces] = {
            // A soft glow, brightest in the middle.
            [](float x, float y) { return Texel(0xFFC080, 1.0f - std::hypot(x, y) / 30.0f); },
            // A soft ring with a clear middle.
            [](float x, float y) { return Texel(0xFFFFFF, 1.0f - std::fabs(std::hypot(x, y) - 24.0f) / 5.0f); },
            // A square.
            [](float x, float y) { return std::max(std::fabs(x), std::fabs(y)) < 20.0f ? Texel(0x40A0FF, 1.0f) : 0u; },
            // A glow off the middle (a fireball's lobes).
            [](float x, float y) { return Texel(0xFF8020, 1.0f - std::hypot(x - 9.0f, y + 5.0f) / 20.0f); },
            // A glow whose colour turns round it.
            [](float x, float y) {
                return Texel(x > 0 ? 0xFF2020 : 0x2020FF, 1.0f - std::hypot(x, y) / 30.0f);
            },
        };
        for (int p = 0; p < kPieces; ++p)
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kPiece; ++x)
                    texels[static_cast<size_t>(y * kW + p * kPiece + x)] =
                        pieces[p](static_cast<float>(x) + 0.5f - 32.0f, static_cast<float>(y) + 0.5f - 32.0f);
    }
    RasterImage Image(RasterSizes* sizes) const { return {texels.data(), kW, kH, false, nullptr, sizes}; }
    static float U(int piece, int texel = 0) { return static_cast<float>(piece * kPiece + texel) / kW; }
};

RasterQuad Copy(int piece, float cx, float cy, float w, float h, float angle, RasterTint tint) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float u0 = Page::U(piece), u1 = Page::U(piece + 1);
    auto at = [&](float x, float y, float u, float v) { return RasterVertex{cx + x * c - y * s, cy + x * s + y * c, u, v}; };
    return {{at(-w / 2, -h / 2, u0, 0), at(w / 2, -h / 2, u1, 0), at(w / 2, h / 2, u1, 1), at(-w / 2, h / 2, u0, 1)}, tint};
}

// A picture of kSide x kSide pixels over a busy background.
struct Picture {
    static constexpr int kSide = 300;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<size_t>(kSide * kSide));
    SoftwareRaster raster;
    // Plain: one colour behind, where a pixel one place off still matches its neighbour's.
    explicit Picture(RasterLoops loops, bool plain = false) {
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = plain ? 0xFF203048u : 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
        raster.SetTarget({pixels.data(), kSide, kSide, kSide});
        raster.SetLoops(loops);
    }
};

TEST(RasterSizes, RoundPiecesAreThoseThatLookTheSameTurned) {
    const Page page;
    RasterSizes sizes;
    const RasterImage image = page.Image(&sizes);
    struct Case {
        const char* name;
        int piece;
        float v1;  // the piece's bottom
        bool round;
    };
    const Case cases[] = {
        {"soft glow", 0, 1.0f, true},   {"soft ring", 1, 1.0f, true},        {"square", 2, 1.0f, false},
        {"lobe off the middle", 3, 1.0f, false}, {"colour round it", 4, 1.0f, false},
        {"top half of the glow", 0, 0.5f, false},  // not square
    };
    for (const Case& c : cases) {
        RasterSizes::Reading reading = sizes.Read();
        const RasterSizes::Piece& piece = sizes.PieceOf(reading, image, Page::U(c.piece), 0.0f, Page::U(c.piece + 1), c.v1);
        EXPECT_EQ(piece.round, c.round) << c.name;
        // Asked again, the same piece.
        EXPECT_EQ(&sizes.PieceOf(reading, image, Page::U(c.piece), 0.0f, Page::U(c.piece + 1), c.v1), &piece) << c.name;
    }
    // A piece that is not whole texels is never round.
    RasterSizes::Reading reading = sizes.Read();
    EXPECT_FALSE(sizes.PieceOf(reading, image, Page::U(0) + 0.3f / Page::kW, 0.0f, Page::U(1) + 0.3f / Page::kW, 1.0f).round);
}

// The batches drawn: copies of each piece at many sizes and sub-pixel places, some across the
// clip's and the picture's edges, upright, mirrored and turned.
std::vector<RasterQuad> Batch(int piece, RasterTint tint, float turn) {
    std::vector<RasterQuad> quads;
    for (int i = 0; i < 40; ++i) {
        const float t = static_cast<float>(i);
        const float side = 9.3f + 7.1f * static_cast<float>(i % 13);
        const float cx = -20.0f + 37.7f * static_cast<float>(i % 9), cy = 10.0f + 41.3f * static_cast<float>(i / 9) + 0.37f * t;
        quads.push_back(Copy(piece, cx, cy, side, i % 5 == 4 ? side * 0.6f : side, turn * t, tint));
    }
    // Mirrored: its texture coordinates run right to left.
    RasterQuad mirrored = Copy(piece, 150.2f, 150.6f, 51.0f, 51.0f, 0.0f, tint);
    std::swap(mirrored.corners[0].u, mirrored.corners[1].u);
    std::swap(mirrored.corners[2].u, mirrored.corners[3].u);
    quads.push_back(mirrored);
    quads.push_back(Copy(piece, 100.0f, 200.0f, kPiece, kPiece, 0.0f, tint));  // one texel a pixel
    return quads;
}

// Two pictures agree when every pixel matches the other's (within a few levels) at most two
// pixels away, nearly all of them in place, and the mean colours of 10 x 10 blocks agree.
void ExpectNear(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, const std::string& what) {
    constexpr int n = Picture::kSide, kLevels = 8;
    auto close = [](std::uint32_t p, std::uint32_t q) {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > kLevels) return false;
        return true;
    };
    int differ = 0, away = 0, wrong = 0, worst = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const size_t i = static_cast<size_t>(y * n + x);
            if (a[i] == b[i]) continue;
            ++differ;
            if (close(a[i], b[i])) continue;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = x + dx >= 0 && y + dy >= 0 && x + dx < n && y + dy < n &&
                           close(a[i], b[static_cast<size_t>((y + dy) * n + x + dx)]);
            ++(near ? away : wrong);
        }
    for (int by = 0; by + 10 <= n; by += 10)
        for (int bx = 0; bx + 10 <= n; bx += 10)
            for (int shift = 0; shift < 24; shift += 8) {
                int sa = 0, sb = 0;
                for (int y = by; y < by + 10; ++y)
                    for (int x = bx; x < bx + 10; ++x) {
                        sa += static_cast<int>((a[static_cast<size_t>(y * n + x)] >> shift) & 0xFF);
                        sb += static_cast<int>((b[static_cast<size_t>(y * n + x)] >> shift) & 0xFF);
                    }
                worst = std::max(worst, std::abs(sa - sb) / 100);
            }
    EXPECT_LE(wrong, n * n / 2000) << what;
    EXPECT_LE(away, n * n / 20) << what << " (" << differ << " differ)";
    EXPECT_LE(worst, 24) << what;
}

TEST(RasterSizes, KeptSizesDrawThePixelsOfScaledCopies) {
    const Page page;
    const RasterClip clip{5, 3, 290, 297};
    const RasterTint tints[] = {{}, {255, 190, 80, 150}};
    const RasterLoops loops[] = {RasterLoops::Wide, RasterLoops::Vector, RasterLoops::Portable};
    for (const RasterLoops loop : loops)
        for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive})
            for (const RasterTint& tint : tints)
                for (int piece = 0; piece < Page::kPieces; ++piece)
                    for (const float turn : {0.0f, 0.37f}) {
                        const std::string what = "piece " + std::to_string(piece) + " turn " + std::to_string(turn) +
                                                 " loops " + std::to_string(static_cast<int>(loop)) + " blend " +
                                                 std::to_string(static_cast<int>(blend)) + " tinted " +
                                                 std::to_string(!tint.IsWhite());
                        const std::vector<RasterQuad> quads = Batch(piece, tint, turn);
                        RasterSizes sizes;
                        Picture plain(loop), kept(loop), banded(loop);
                        plain.raster.Quads(page.Image(nullptr), quads, blend, clip);
                        kept.raster.Quads(page.Image(&sizes), quads, blend, clip);
                        // Bands of rows on their own give the pixels of the whole, from sizes kept already.
                        for (int y = 0; y < Picture::kSide; y += 70) {
                            banded.raster.SetRows(y, y + 70);
                            banded.raster.Quads(page.Image(&sizes), quads, blend, clip);
                        }
                        const bool round = piece < 2 && turn != 0.0f;
                        if (!round && turn == 0.0f) {
                            EXPECT_TRUE(kept.pixels == plain.pixels) << what;
                            EXPECT_LE(kept.raster.PixelsDrawn(), plain.raster.PixelsDrawn()) << what;
                        }  // turned squares of the other pieces come from the piece kept turned (below)
                        EXPECT_TRUE(banded.pixels == kept.pixels) << what;
                        // Turned copies of other pieces keep no size.
                        EXPECT_EQ(sizes.Bytes() > 0u, turn == 0.0f || round) << what;
                    }
}

TEST(RasterSizes, TurnedSquaresOfRoundPiecesAreDrawnUpright) {
    const Page page;
    const RasterClip clip{0, 0, Picture::kSide, Picture::kSide};
    const RasterTint tint{200, 255, 120, 220};
    for (int piece = 0; piece < Page::kPieces; ++piece) {
        std::vector<RasterQuad> turned, upright, unsquare;
        for (int i = 0; i < 12; ++i) {
            const float t = static_cast<float>(i);
            // Sides and centres that keep the upright edges well inside their pixels.
            const float side = 20.4f + 10.0f * t, cx = 40.3f + 19.0f * t, cy = 30.3f + 21.0f * t;
            turned.push_back(Copy(piece, cx, cy, side, side, 0.3f + 0.7f * t, tint));
            upright.push_back(Copy(piece, cx, cy, side, side, 0.0f, tint));
            unsquare.push_back(Copy(piece, cx, cy, side, side * 0.7f, 0.3f + 0.7f * t, tint));
        }
        RasterSizes sizes;
        Picture a(RasterLoops::Wide), b(RasterLoops::Wide), c(RasterLoops::Wide), d(RasterLoops::Wide);
        a.raster.Quads(page.Image(&sizes), turned, BlendMode::Additive, clip);
        b.raster.Quads(page.Image(nullptr), upright, BlendMode::Additive, clip);
        c.raster.Quads(page.Image(&sizes), unsquare, BlendMode::Additive, clip);
        d.raster.Quads(page.Image(nullptr), unsquare, BlendMode::Additive, clip);
        const bool round = piece < 2;
        EXPECT_EQ(a.pixels == b.pixels, round) << "piece " << piece;
        EXPECT_TRUE(c.pixels == d.pixels) << "piece " << piece << ": not square, drawn turned";
    }
}

// Squares are found by their side, the rest by both sides: upright copies whose widths or heights
// match a square kept before them (and squares after copies of their width) each take their own
// size, drawn again from the sizes kept, with every set of loops.
TEST(RasterSizes, SquaresAndOtherSizesOfOneSideKeepApart) {
    const Page page;
    const RasterClip clip{0, 0, Picture::kSide, Picture::kSide};
    const RasterTint tint{255, 200, 140, 230};
    struct Size {
        float w, h;
    };
    const Size order[] = {{20, 20}, {20, 13}, {13, 20}, {13, 13}, {31, 20}, {20, 31}, {31, 31}, {20, 20}, {13, 31}};
    std::vector<RasterQuad> quads;
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i)
        quads.push_back(Copy(0, 30.25f + 33.0f * static_cast<float>(i % 8), 40.25f + 60.0f * static_cast<float>(i / 8),
                             order[i].w, order[i].h, 0.0f, tint));
    for (const RasterLoops loop : {RasterLoops::Wide, RasterLoops::Vector, RasterLoops::Portable})
        for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
            RasterSizes sizes;
            Picture plain(loop), kept(loop), again(loop);
            plain.raster.Quads(page.Image(nullptr), quads, blend, clip);
            kept.raster.Quads(page.Image(&sizes), quads, blend, clip);
            again.raster.Quads(page.Image(&sizes), quads, blend, clip);
            const std::string what = "loops " + std::to_string(static_cast<int>(loop)) + " blend " +
                                     std::to_string(static_cast<int>(blend));
            EXPECT_TRUE(kept.pixels == plain.pixels) << what;
            EXPECT_TRUE(again.pixels == plain.pixels) << what << ": from the sizes kept";
            EXPECT_GT(sizes.Bytes(), 0u) << what;
        }
}

TEST(RasterSizes, PastTheBudgetCopiesAreDrawnScaled) {
    const Page page;
    RasterSizes sizes;
    std::vector<RasterQuad> quads;
    for (int side = 176; side < 256; ++side)
        quads.push_back(Copy(0, 150.0f + 0.1f * static_cast<float>(side % 7), 150.0f, static_cast<float>(side),
                             static_cast<float>(side), 0.0f, {255, 255, 255, 40}));
    const RasterClip clip{0, 0, Picture::kSide, Picture::kSide};
    Picture plain(RasterLoops::Wide), kept(RasterLoops::Wide);
    plain.raster.Quads(page.Image(nullptr), quads, BlendMode::Alpha, clip);
    kept.raster.Quads(page.Image(&sizes), quads, BlendMode::Alpha, clip);
    EXPECT_TRUE(kept.pixels == plain.pixels);
    EXPECT_LE(sizes.Bytes(), RasterSizes::kBudget);
    EXPECT_GT(sizes.Bytes(), RasterSizes::kBudget / 2);
    sizes.Clear();
    EXPECT_EQ(sizes.Bytes(), 0u);
}

}  // namespace

namespace {

// Squares of the pieces that are not round, turned every way at many sizes, each drawn from the
// piece kept turned: near the exact turned copy, the same with every set of loops, in bands of
// rows, one at a time or in a batch, and whether the turned piece is kept or made again once
// the budget is spent.
TEST(RasterSizes, TurnedSquaresOfOtherPiecesComeFromThePieceKeptTurned) {
    const Page page;
    const RasterClip clip{5, 3, 290, 297};
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive})
        for (int piece = 2; piece < Page::kPieces; ++piece) {
            std::vector<RasterQuad> quads;
            for (int i = 0; i < 36; ++i) {
                const float t = static_cast<float>(i);
                const float side = 8.5f + 3.3f * static_cast<float>(i % 17);
                quads.push_back(Copy(piece, -10.0f + 47.3f * static_cast<float>(i % 7), 20.0f + 51.7f * static_cast<float>(i / 7),
                                     side, side, 0.1745f * t, {255, 200, 120, static_cast<std::uint8_t>(120 + 3 * i)}));
            }
            // Mirrored across its top edge.
            RasterQuad mirrored = Copy(piece, 150.2f, 150.6f, 41.0f, 41.0f, 0.6f, {});
            std::swap(mirrored.corners[0].v, mirrored.corners[3].v);
            std::swap(mirrored.corners[1].v, mirrored.corners[2].v);
            quads.push_back(mirrored);
            const std::string what = "piece " + std::to_string(piece) + " blend " + std::to_string(static_cast<int>(blend));
            RasterSizes sizes;
            Picture plain(RasterLoops::Wide, true), kept(RasterLoops::Wide, true), banded(RasterLoops::Wide, true);
            plain.raster.Quads(page.Image(nullptr), quads, blend, clip);
            kept.raster.Quads(page.Image(&sizes), quads, blend, clip);
            ExpectNear(kept.pixels, plain.pixels, what);
            EXPECT_GT(sizes.TurnedBytes(), 0u) << what;
            for (int y = 0; y < Picture::kSide; y += 37) {
                banded.raster.SetRows(y, y + 37);
                banded.raster.Quads(page.Image(&sizes), quads, blend, clip);
            }
            EXPECT_TRUE(banded.pixels == kept.pixels) << what;
            // One copy at a time (nothing looked up ahead of it), with the pieces kept by now.
            Picture alone(RasterLoops::Wide, true);
            for (const RasterQuad& quad : quads) alone.raster.Quads(page.Image(&sizes), {&quad, 1}, blend, clip);
            EXPECT_TRUE(alone.pixels == kept.pixels) << what << ": one at a time";
            for (const RasterLoops loops : {RasterLoops::Vector, RasterLoops::Portable}) {
                Picture other(loops, true);
                other.raster.Quads(page.Image(&sizes), quads, blend, clip);
                EXPECT_TRUE(other.pixels == kept.pixels) << what << " loops " << static_cast<int>(loops);
            }
            // With no room for turned pieces: the same pixels, each made for its copy.
            RasterSizes full(0);
            Picture again(RasterLoops::Wide, true);
            again.raster.Quads(page.Image(&full), quads, blend, clip);
            EXPECT_EQ(full.TurnedBytes(), 0u) << what;
            EXPECT_TRUE(again.pixels == kept.pixels) << what << ": over the budget";
        }
}

// A turned piece knows the rows that hold its runs, which copies drawn from it keep to: every
// row before `top` and from `bottom` on has none, the rows at both ends have some. Turned and
// mirrored, at small and large sides, off-middle art (clear rows at one edge) and a square
// (clear only in the corners of the square it turns in).
TEST(RasterSizes, TurnedPiecesKnowTheRowsHoldingRuns) {
    const Page page;
    RasterSizes sizes;
    auto reading = sizes.Read();
    struct Case {
        int piece, turn, side;
        bool mirrored;
    };
    const Case cases[] = {{3, 0, 8, false}, {3, 17, 24, false}, {3, 64, 60, true}, {3, 101, 147, false},
                          {2, 0, 30, false}, {2, 16, 48, true},  {4, 45, 12, false}};
    for (const Case& c : cases) {
        const std::string what = "piece " + std::to_string(c.piece) + " turn " + std::to_string(c.turn) + " side " +
                                 std::to_string(c.side);
        const RasterSizes::Piece& piece = sizes.PieceOf(reading, page.Image(&sizes), Page::U(c.piece), 0.0f,
                                                        Page::U(c.piece + 1), 1.0f);
        RasterSizes::Turned turned;
        RasterSizes::MakeTurned(page.Image(&sizes), piece, c.turn, c.side, c.mirrored, turned);
        const auto runsIn = [&](int row) {
            return turned.rowRuns[static_cast<size_t>(row) + 1] - turned.rowRuns[static_cast<size_t>(row)];
        };
        ASSERT_LT(turned.top, turned.bottom) << what;
        EXPECT_GT(runsIn(turned.top), 0) << what;
        EXPECT_GT(runsIn(turned.bottom - 1), 0) << what;
        for (int row = 0; row < turned.side; ++row) {
            if (row < turned.top || row >= turned.bottom) {
                EXPECT_EQ(runsIn(row), 0) << what << " row " << row;
            }
        }
    }
    // The off-middle glow leaves clear rows above its runs at least when upright.
    RasterSizes::Turned upright;
    RasterSizes::MakeTurned(page.Image(&sizes),
                            sizes.PieceOf(reading, page.Image(&sizes), Page::U(3), 0.0f, Page::U(4), 1.0f), 0, 60, false,
                            upright);
    EXPECT_GT(upright.top, 0);
    EXPECT_LT(upright.bottom, upright.side);
}

}  // namespace

namespace {

// Kept copies (upright at a kept size, and turned) over the last pixels of a target that ends
// with them: every set of loops draws the same pixels and none past the target's end (the
// target is exactly its pixels, so a block written whole past it shows under the sanitizer).
TEST(RasterSizes, KeptCopiesAtTheTargetsEndStayInside) {
    constexpr int kW = 61, kH = 37;  // rows not a whole number of blocks
    const Page page;
    const RasterTint tints[] = {{}, {255, 190, 80, 150}};
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive})
        for (const RasterTint& tint : tints)
            for (const int piece : {0, 3}) {  // a round one (kept sizes) and one kept turned
                const std::vector<RasterQuad> quads = {Copy(piece, kW - 6.3f, kH - 5.2f, 23.0f, 23.0f, 0.0f, tint),
                                                       Copy(piece, kW - 9.6f, kH - 8.1f, 29.0f, 29.0f, 0.7f, tint),
                                                       Copy(piece, 3.4f, kH - 2.2f, 17.0f, 17.0f, 2.1f, tint)};
                const std::string what = "piece " + std::to_string(piece) + " blend " +
                                         std::to_string(static_cast<int>(blend)) + " tinted " + std::to_string(!tint.IsWhite());
                std::vector<std::uint32_t> first;
                for (const RasterLoops loops : {RasterLoops::Wide, RasterLoops::Vector, RasterLoops::Portable}) {
                    std::vector<std::uint32_t> pixels(static_cast<size_t>(kW * kH));
                    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
                    const std::vector<std::uint32_t> before = pixels;
                    SoftwareRaster raster;
                    raster.SetTarget({pixels.data(), kW, kW, kH});
                    raster.SetLoops(loops);
                    RasterSizes sizes;
                    raster.Quads(page.Image(&sizes), quads, blend, {0, 0, kW, kH});
                    EXPECT_GT(sizes.Bytes() + sizes.TurnedBytes(), 0u) << what;
                    EXPECT_NE(pixels.back(), before.back()) << what << ": the last pixel is drawn";
                    if (first.empty()) first = pixels;
                    else EXPECT_TRUE(pixels == first) << what << " loops " << static_cast<int>(loops);
                }
            }
}

// The rows [y0, y1) of a target of `pitch` pixels a row, `width` of them drawn, kept for the
// raster: with the address sanitizer, the memory outside them is unusable while the guard lives
// (a loop that so much as reads a pixel of another band's rows stops the test). The sanitizer
// marks memory by 8 bytes: a band starting halfway into 8 bytes leaves the pixel before it open.
class RowsGuard {
public:
    RowsGuard(const std::vector<std::uint32_t>& storage, const std::uint32_t* pixels, int pitch, int width, int y0, int y1)
        : storage_(storage) {
        begin_ = pixels + static_cast<std::ptrdiff_t>(y0) * pitch - storage.data();
        end_ = pixels + static_cast<std::ptrdiff_t>(y1 - 1) * pitch + width - storage.data();
        Poison(true);
    }
    ~RowsGuard() { Poison(false); }
    RowsGuard(const RowsGuard&) = delete;
    RowsGuard& operator=(const RowsGuard&) = delete;

private:
    void Poison(bool on) const {
#if defined(__SANITIZE_ADDRESS__)
        const auto mark = [on](const std::uint32_t* from, const std::uint32_t* to) {
            if (to <= from) return;
            if (on) __asan_poison_memory_region(from, static_cast<size_t>(to - from) * 4);
            else __asan_unpoison_memory_region(from, static_cast<size_t>(to - from) * 4);
        };
        mark(storage_.data(), storage_.data() + begin_);
        mark(storage_.data() + end_, storage_.data() + storage_.size());
#else
        (void)on;
#endif
    }
    const std::vector<std::uint32_t>& storage_;
    std::ptrdiff_t begin_ = 0, end_ = 0;
};

// Turned copies and copies at kept sizes on a target whose rows start at every place within a
// 32-byte line (an eight-pixel block meets the line at every offset), rows of a pitch that moves
// that place from row to row, clips ending at every place: the eight-pixel loops draw what the
// one-pixel loops draw, drawing band by band, and touch no memory of the rows outside a band
// (another thread's) nor round the target.
TEST(RasterSizes, KeptCopiesAtEveryPlaceInALineDrawAlike) {
    constexpr int kW = 59, kPitch = 62, kH = 44, kBand = 11;  // pitch and width off the multiples of eight
    const Page page;
    std::vector<RasterQuad> quads;
    for (int i = 0; i < 24; ++i) {
        const float t = static_cast<float>(i), side = 8.6f + 2.7f * static_cast<float>(i % 9);
        const float cx = 1.0f + 2.55f * t, cy = 3.5f + 1.7f * t;
        const RasterTint tint{255, 200, 120, static_cast<std::uint8_t>(90 + 6 * i)};
        quads.push_back(Copy(i % 2 == 0 ? 3 : 2, cx, cy, side, side, 0.31f * t, tint));  // kept turned
        quads.push_back(Copy(0, kW - cx, cy, side + 3.0f, side + 3.0f, 0.0f, tint));    // a round one at a kept size
    }
    // Across the first and last rows of each band, at the rows' first and last pixels.
    for (int y = kBand; y < kH; y += kBand)
        for (const float x : {0.6f, 2.3f, 4.1f, 5.9f, kW - 4.4f, kW - 1.7f}) {
            const float cy = static_cast<float>(y) + (x < 5.0f ? 0.4f : -0.6f);
            quads.push_back(Copy(2, x, cy, 9.3f, 9.3f, 0.2f * x, {}));
            quads.push_back(Copy(0, x, cy, 10.0f, 10.0f, 0.0f, {255, 255, 255, 200}));
        }
    const RasterClip clips[] = {{0, 0, kW, kH}, {3, 0, 52, kH}, {5, 2, 46, 40}, {1, 0, 50, kH}, {7, 1, 44, kH},
                                {2, 0, 55, kH}, {6, 0, 49, kH}, {4, 3, 53, 42}, {0, 0, 51, kH}};
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive})
        for (int shift = 0; shift < 8; ++shift)
            for (const RasterClip& clip : clips) {
                const std::string what = "blend " + std::to_string(static_cast<int>(blend)) + ", rows " +
                                         std::to_string(shift) + " pixels past a line, clip " +
                                         std::to_string(clip.x0) + ".." + std::to_string(clip.x1);
                std::vector<std::uint32_t> pictures[2];
                for (const RasterLoops loops : {RasterLoops::Wide, RasterLoops::Portable}) {
                    std::vector<std::uint32_t> storage(static_cast<size_t>(kPitch * kH + 16));
                    const auto line = (reinterpret_cast<std::uintptr_t>(storage.data()) + 31) & ~std::uintptr_t{31};
                    std::uint32_t* const pixels = storage.data() + (line - reinterpret_cast<std::uintptr_t>(storage.data())) / 4 + shift;
                    const std::ptrdiff_t first = pixels - storage.data();
                    for (size_t i = 0; i < storage.size(); ++i)
                        storage[i] = 0xFF000000u | (static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(i) - first) * 2654435761u >> 8);
                    const std::vector<std::uint32_t> before = storage;
                    RasterSizes sizes;
                    SoftwareRaster raster;
                    raster.SetTarget({pixels, kPitch, kW, kH});
                    raster.SetLoops(loops);
                    for (int y = 0; y < kH; y += kBand) {
                        const RowsGuard guard(storage, pixels, kPitch, kW, y, std::min(y + kBand, kH));
                        raster.SetRows(y, y + kBand);
                        raster.Quads(page.Image(&sizes), quads, blend, clip);
                    }
                    if (&clip == clips) {
                        EXPECT_GT(sizes.Bytes(), 0u) << what;
                    }
                    EXPECT_GT(sizes.TurnedBytes(), 0u) << what;
                    // The memory round the target and between its rows' ends is left as it was.
                    for (size_t i = 0; i < storage.size(); ++i) {
                        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(i) - first;
                        if (at < 0 || at >= kPitch * kH || at % kPitch >= kW) {
                            ASSERT_EQ(storage[i], before[i]) << what << ": memory " << at << " from the first pixel";
                        }
                    }
                    pictures[loops == RasterLoops::Wide ? 0 : 1].assign(pixels, pixels + kPitch * kH);
                }
                EXPECT_NE(pictures[1], std::vector<std::uint32_t>()) << what;
                EXPECT_TRUE(pictures[0] == pictures[1]) << what;
            }
}

// Turned copies many times the size of their small piece (each texel row of the turned piece
// showing in many rows of pixels) and pieces with two runs in a row (a lopsided ring), each
// drawn by a raster of its own (the room for its rows' stretches made for it alone), clipped
// at every edge: every set of loops draws the same pixels, and so do bands of rows.
TEST(RasterSizes, MagnifiedTurnedCopiesAlike) {
    constexpr int kSmall = 12;
    std::vector<std::uint32_t> texels(static_cast<size_t>(2 * kSmall * kSmall), 0u);
    for (int y = 0; y < kSmall; ++y)
        for (int x = 0; x < kSmall; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 7.0f, dy = static_cast<float>(y) + 0.5f - 5.0f;
            // A blob off the middle, and a ring round another point with a clear middle.
            texels[static_cast<size_t>(y * 2 * kSmall + x)] = Texel(0xFFA040, 1.2f - std::hypot(dx, dy) / 5.0f);
            const float ring = std::fabs(std::hypot(dx + 1.0f, dy) - 3.5f);
            texels[static_cast<size_t>(y * 2 * kSmall + kSmall + x)] = ring < 1.2f ? Texel(0x80FF40, 0.9f) : 0u;
        }
    const RasterImage bare{texels.data(), 2 * kSmall, kSmall, false, nullptr, nullptr};
    const struct {
        float cx, cy, side, angle;
    } copies[] = {{150.3f, 150.7f, 290.0f, 0.3f}, {20.2f, 280.6f, 160.0f, 2.2f}, {290.5f, 10.1f, 120.0f, 4.0f},
                  {150.0f, 40.4f, 75.5f, 1.1f},   {-30.0f, 150.0f, 110.0f, 5.5f}, {200.6f, 210.2f, 9.3f, 0.8f}};
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive})
        for (const int piece : {0, 1})
            for (const auto& c : copies) {
                const float angle = c.angle, cs = std::cos(angle), sn = std::sin(angle), h = c.side / 2;
                const float u0 = static_cast<float>(piece) / 2, u1 = u0 + 0.5f;
                auto at = [&](float x, float y, float u, float v) {
                    return RasterVertex{c.cx + x * cs - y * sn, c.cy + x * sn + y * cs, u, v};
                };
                const RasterQuad quad = {{at(-h, -h, u0, 0), at(h, -h, u1, 0), at(h, h, u1, 1), at(-h, h, u0, 1)},
                                         {255, 210, 140, 200}};
                const std::string what = "piece " + std::to_string(piece) + " side " + std::to_string(c.side) +
                                         " blend " + std::to_string(static_cast<int>(blend));
                std::vector<std::uint32_t> first;
                for (const RasterLoops loops : {RasterLoops::Wide, RasterLoops::Vector, RasterLoops::Portable}) {
                    RasterSizes sizes;
                    RasterImage image = bare;
                    image.sizes = &sizes;
                    Picture whole(loops), banded(loops);
                    whole.raster.Quads(image, {&quad, 1}, blend, {0, 0, Picture::kSide, Picture::kSide});
                    EXPECT_GT(sizes.TurnedBytes(), 0u) << what;
                    EXPECT_GT(whole.raster.PixelsDrawn(), 0u) << what;
                    for (int y = 0; y < Picture::kSide; y += 23) {
                        banded.raster.SetRows(y, y + 23);
                        banded.raster.Quads(image, {&quad, 1}, blend, {0, 0, Picture::kSide, Picture::kSide});
                    }
                    EXPECT_TRUE(banded.pixels == whole.pixels) << what << " loops " << static_cast<int>(loops) << ": bands";
                    if (first.empty()) first = whole.pixels;
                    else EXPECT_TRUE(whole.pixels == first) << what << " loops " << static_cast<int>(loops);
                }
            }
}

// The direction a turned copy is drawn at is the nearest of the kept ones to its top edge, as
// atan2 rounds it: every way round, at any length, and right beside the middle between two.
TEST(RasterSizes, TurnedCopiesTakeTheNearestDirection) {
    constexpr double kStep = 2.0 * 3.14159265358979323846 / RasterSizes::kTurns;
    auto byAtan = [](float x, float y) {
        const float turns = std::atan2(y, x) * static_cast<float>(RasterSizes::kTurns / (2.0 * 3.14159265358979323846));
        const int whole = static_cast<int>(std::floor(turns + 0.5f));
        return ((whole % RasterSizes::kTurns) + RasterSizes::kTurns) % RasterSizes::kTurns;
    };
    for (const float length : {1e-3f, 0.7f, 9.0f, 37.5f, 240.0f, 1e6f})
        for (int i = 0; i < 20000; ++i) {
            // Evenly round, then right at, just before and just past each middle between two.
            const double angles[] = {i * 2.0 * 3.14159265358979323846 / 20000.0,
                                     (i % RasterSizes::kTurns + 0.5) * kStep,
                                     (i % RasterSizes::kTurns + 0.5) * kStep - 1e-4 * (1 + i % 97),
                                     (i % RasterSizes::kTurns + 0.5) * kStep + 1e-4 * (1 + i % 97)};
            for (const double angle : angles) {
                const float x = length * static_cast<float>(std::cos(angle)), y = length * static_cast<float>(std::sin(angle));
                ASSERT_EQ(RasterSizes::NearestTurn(x, y), byAtan(x, y)) << x << ", " << y;
            }
        }
    // The axes, signed zeros and a direction with no length.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{
             {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {-1, -0.0f}, {-1, 0.0f}, {0.0f, 0.0f}, {-0.0f, -0.0f}})
        EXPECT_EQ(RasterSizes::NearestTurn(x, y), byAtan(x, y)) << x << ", " << y;
}

}  // namespace

namespace {

// Copies kept as their transforms over a shared rectangle (Copies) draw the pixels of the same
// copies given as their corners (Quads), made as a draw list makes them (each corner through the
// copy's transform, then the pass's): to the bit, for round pieces and pieces kept turned,
// every way round and mirrored, large and small, upright, through cameras that scale, mirror and
// turn, at sub-pixel offsets, over rectangles that are not squares, and drawn in bands of rows.
TEST(RasterSizes, CopiesDrawThePixelsOfTheirCorners) {
    const Page page;
    struct Pass {
        const char* name;
        Affine2D screen;
        bool toScreen;
        float unit;  // pixels of one unit of the copies' space
    };
    const Pass passes[] = {
        {"screen", {}, false, 1.0f},
        {"camera", {40.0f, 0.0f, 0.0f, -40.0f, 150.3f, 149.6f}, true, 40.0f},
        {"mirrored camera", {-33.5f, 0.0f, 0.0f, -33.5f, 151.25f, 150.5f}, true, 33.5f},
        {"turned camera", {34.6f, 20.0f, 20.0f, -34.6f, 148.7f, 151.1f}, true, 40.0f},
    };
    const RectF rects[] = {{-0.5f, -0.5f, 1.0f, 1.0f}, {-0.7f, -0.3f, 1.4f, 0.6f}};
    for (const Pass& pass : passes)
        for (const RectF& rect : rects)
            for (const int piece : {0, 1, 3, 4})
                for (const int flips : {0, 1, 2, 3}) {
                    // The rectangle's corners as a pass sees them: its top edge at the top.
                    const float top = pass.toScreen ? rect.Bottom() : rect.y, bottom = pass.toScreen ? rect.y : rect.Bottom();
                    float u0 = Page::U(piece), u1 = Page::U(piece + 1), v0 = 0.0f, v1 = 1.0f;
                    if (flips & 1) std::swap(u0, u1);
                    if (flips & 2) std::swap(v0, v1);
                    RasterCopies shared;
                    const float xs[4] = {rect.x, rect.Right(), rect.Right(), rect.x}, ys[4] = {top, top, bottom, bottom};
                    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
                    std::copy_n(xs, 4, shared.x), std::copy_n(ys, 4, shared.y);
                    std::copy_n(us, 4, shared.u), std::copy_n(vs, 4, shared.v);
                    shared.screen = pass.screen, shared.toScreen = pass.toScreen ? 1u : 0u;
                    std::vector<RasterCopy> copies;
                    std::vector<RasterQuad> quads;
                    for (int i = 0; i < 60; ++i) {
                        const float t = static_cast<float>(i);
                        // Pixels of a side from 3 to 90; every fifth upright, every seventh mirrored.
                        const float side = (3.0f + 1.49f * static_cast<float>(i)) / pass.unit;
                        const float angle = i % 5 == 0 ? 0.0f : 0.391f * t;
                        const Vec2F at{(20.0f + 43.37f * static_cast<float>(i % 6) + 0.25f * static_cast<float>(i % 4)),
                                       (15.0f + 27.91f * static_cast<float>(i / 6) + 0.125f * static_cast<float>(i % 3))};
                        // Placed in the copies' space where the pass shows them at those pixels.
                        const Vec2F where = pass.screen.Inverse().Apply(at);
                        const Vec2F place = pass.toScreen ? where : at;
                        const float mirror = i % 7 == 3 ? -1.0f : 1.0f;
                        const Affine2D m = Affine2D::TRS(place, angle, {mirror * side, side});
                        const RasterTint tint = {255, static_cast<std::uint8_t>(150 + i), 90,
                                                 static_cast<std::uint8_t>(i % 11 == 4 ? 0 : 100 + 2 * i)};
                        copies.push_back({m, tint});
                        RasterQuad quad;
                        for (int k = 0; k < 4; ++k) {
                            Vec2F p = m.Apply({xs[k], ys[k]});
                            if (pass.toScreen) p = pass.screen.Apply(p);
                            quad.corners[k] = {p.x, p.y, us[k], vs[k]};
                        }
                        quad.tint = tint;
                        quads.push_back(quad);
                        RasterVertex made[4];
                        shared.CornersOf(copies.back(), made);
                        ASSERT_EQ(std::memcmp(made, quad.corners, sizeof made), 0) << pass.name << " copy " << i;
                    }
                    const std::string what = std::string(pass.name) + " rect " + std::to_string(rect.w) + " piece " +
                                             std::to_string(piece) + " flips " + std::to_string(flips);
                    const RasterClip clip{4, 2, 296, 291};
                    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
                        RasterSizes byQuads, byCopies;
                        Picture fromQuads(RasterLoops::Wide), fromCopies(RasterLoops::Wide), banded(RasterLoops::Wide);
                        fromQuads.raster.Quads(page.Image(&byQuads), quads, blend, clip);
                        fromCopies.raster.Copies(page.Image(&byCopies), shared, copies, blend, clip);
                        EXPECT_TRUE(fromCopies.pixels == fromQuads.pixels) << what;
                        EXPECT_EQ(byCopies.TurnedBytes(), byQuads.TurnedBytes()) << what;
                        // Squares of the pieces that are not round are drawn from their turned copies.
                        if (piece >= 3 && rect.w == rect.h) {
                            EXPECT_GT(byCopies.TurnedBytes(), 0u) << what;
                        }
                        for (int y = 0; y < Picture::kSide; y += 41) {
                            banded.raster.SetRows(y, y + 41);
                            banded.raster.Copies(page.Image(&byCopies), shared, copies, blend, clip);
                        }
                        EXPECT_TRUE(banded.pixels == fromQuads.pixels) << what << ": in bands";
                    }
                }
}

// Every copy of a short list draws its own pixels, however few there are: each copy's corners
// are made some copies before it is drawn, and a list ending before that far ahead still draws
// each copy where its own transform puts it (lists of one to a dozen copies of a round piece and
// of one kept turned, each turned and sized its own way, one of them clear).
TEST(RasterSizes, ShortListsOfCopiesDrawEachCopyWhereItIs) {
    const Page page;
    RasterCopies shared;
    const float xs[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, ys[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
    const RasterClip clip{0, 0, Picture::kSide, Picture::kSide};
    for (const int piece : {0, 3}) {
        const float us[4] = {Page::U(piece), Page::U(piece + 1), Page::U(piece + 1), Page::U(piece)};
        const float vs[4] = {0.0f, 0.0f, 1.0f, 1.0f};
        std::copy_n(xs, 4, shared.x), std::copy_n(ys, 4, shared.y);
        std::copy_n(us, 4, shared.u), std::copy_n(vs, 4, shared.v);
        for (int count = 1; count <= 12; ++count) {
            std::vector<RasterCopy> copies;
            std::vector<RasterQuad> quads;
            for (int i = 0; i < count; ++i) {
                const Vec2F at{30.0f + 60.0f * static_cast<float>(i % 4), 30.0f + 70.0f * static_cast<float>(i / 4)};
                const float side = 14.0f + 5.0f * static_cast<float>(i);
                const Affine2D m = Affine2D::TRS(at, 0.3f + 0.7f * static_cast<float>(i), {side, side});
                const RasterTint tint{255, 220, static_cast<std::uint8_t>(40 * i), static_cast<std::uint8_t>(i == 2 ? 0 : 200)};
                copies.push_back({m, tint});
                RasterQuad quad;
                shared.CornersOf(copies.back(), quad.corners);
                quad.tint = tint;
                quads.push_back(quad);
            }
            for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
                RasterSizes byQuads, byCopies;
                Picture fromQuads(RasterLoops::Wide), fromCopies(RasterLoops::Wide);
                fromQuads.raster.Quads(page.Image(&byQuads), quads, blend, clip);
                fromCopies.raster.Copies(page.Image(&byCopies), shared, copies, blend, clip);
                EXPECT_TRUE(fromCopies.pixels == fromQuads.pixels)
                    << "piece " << piece << ", " << count << " copies, blend " << static_cast<int>(blend);
            }
        }
    }
}

}  // namespace
