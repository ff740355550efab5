// Draw order, geometry kinds, clips and blending of the draw list.
#include "RenderFixture.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <limits>
#include <numbers>

using namespace engine;
using render_test::Near;
using render_test::RenderFixture;

namespace {

constexpr RGBA kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

struct OrderCase {
    const char* name;
    DrawPass passA;
    int layerA, orderA;
    DrawPass passB;
    int layerB, orderB;
    bool aOnTop;  // a is submitted first
};

const OrderCase kOrderCases[] = {
    {"same key: later submission on top", DrawPass::World, 0, 0, DrawPass::World, 0, 0, false},
    {"higher layer wins over later submission", DrawPass::World, 2, 0, DrawPass::World, 1, 9, true},
    {"higher order in layer wins", DrawPass::World, 0, 5, DrawPass::World, 0, 4, true},
    {"layer beats order", DrawPass::World, 1, -100, DrawPass::World, 0, 100, true},
    {"negative layers sort below zero", DrawPass::World, -1, 0, DrawPass::World, 0, 0, false},
    {"screen pass draws after any world layer", DrawPass::Screen, -50, 0, DrawPass::World, 50, 0, true},
};

}  // namespace

class DrawOrderTest : public RenderFixture, public ::testing::WithParamInterface<OrderCase> {};

// Two full-screen rectangles; the one on top decides the colour of every pixel.
TEST_P(DrawOrderTest, TopmostCommandOwnsThePixel) {
    const OrderCase& c = GetParam();
    auto add = [&](DrawPass pass, int layer, int order, RGBA colour) {
        list.SetPass(pass);
        const RectF full = pass == DrawPass::World ? RectF{-10, -10, 20, 20} : RectF{0, 0, 540, 960};
        list.AddRect(full, Affine2D::Identity(), colour, {layer, order});
    };
    add(c.passA, c.layerA, c.orderA, kRed);
    add(c.passB, c.layerB, c.orderB, kBlue);
    EXPECT_EQ(list.DrawOrder(), (c.aOnTop ? std::vector<size_t>{1, 0} : std::vector<size_t>{0, 1}));
    Draw();
    EXPECT_TRUE(Near(Pixel(270, 480), c.aOnTop ? kRed : kBlue));
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawOrderTest, ::testing::ValuesIn(kOrderCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(DrawListOrder, ManyCommandsSortByLayerThenOrderThenSubmission) {
    DrawList list;
    constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    const int keys[][2] = {{1, 0}, {0, 2}, {0, 1}, {1, 0}, {0, 2}, {-1, 7}, {kLeast, 3}, {0, kMost}, {0, kLeast}, {kMost, kLeast}};
    for (const auto& k : keys) list.AddRect({0, 0, 1, 1}, Affine2D::Identity(), kRed, {k[0], k[1]});
    EXPECT_EQ(list.DrawOrder(), (std::vector<size_t>{6, 5, 8, 2, 1, 4, 7, 0, 3, 9}));
}

// Frames with few distinct keys and frames with many (past what is dealt into buckets) keep
// the same order: pass, layer, order in layer, then submission.
TEST(DrawListOrder, OrderHoldsForFewAndManyDistinctKeys) {
    struct Submitted {
        DrawPass pass;
        int layer, order;
    };
    for (const int distinct : {1, 3, 63, 64, 65, 300}) {
        SCOPED_TRACE(distinct);
        DrawList list;
        std::vector<Submitted> submitted;
        std::uint32_t seed = 7u * static_cast<std::uint32_t>(distinct);
        auto next = [&] { return seed = seed * 1664525u + 1013904223u, static_cast<int>(seed >> 8); };
        for (int i = 0; i < 1000; ++i) {
            // Keys drawn from `distinct` (pass, layer, order) triples, taking turns at random.
            const int k = i < distinct ? i : next() % distinct;
            const Submitted s{k % 2 ? DrawPass::Screen : DrawPass::World, (k / 2) % 5 - 2, -(k / 10)};
            list.SetPass(s.pass);
            list.AddRect({0, 0, 1, 1}, Affine2D::Identity(), kRed, {s.layer, s.order});
            submitted.push_back(s);
        }
        std::vector<size_t> expected(submitted.size());
        for (size_t i = 0; i < expected.size(); ++i) expected[i] = i;
        std::stable_sort(expected.begin(), expected.end(), [&](size_t a, size_t b) {
            const Submitted &x = submitted[a], &y = submitted[b];
            if (x.pass != y.pass) return x.pass < y.pass;
            if (x.layer != y.layer) return x.layer < y.layer;
            return x.order < y.order;
        });
        EXPECT_EQ(list.DrawOrder(), expected);
    }
}

// Copies handed over one at a time draw what the same copies gathered first draw, for a
// sprite with a texture (one many-copy command) and without (shapes).
TEST_F(RenderFixture, CopiesHandedOverOneByOneDrawWhatGatheredCopiesDraw) {
    const auto textured = Solid("Copy", 8, 8, 0xFFE08040u);
    const Sprite bare;
    std::vector<ImageInstance> copies;
    for (int i = 0; i < 40; ++i)
        copies.push_back({Affine2D::TRS({-4.0f + 0.2f * static_cast<float>(i), 0.15f * static_cast<float>(i % 7)},
                                        0.3f * static_cast<float>(i), {0.4f, 0.7f}),
                          RGBA::FromBytes(255, static_cast<std::uint8_t>(6 * i), 200, static_cast<std::uint8_t>(100 + 3 * i))});
    const RectF quad{-0.5f, -0.5f, 1.0f, 1.0f};
    auto picture = [&] {
        list.ClearTargetFirst();  // each picture on the background alone
        Draw();
        const SDL_Surface* s = device->SoftwareSurface();
        const auto* p = static_cast<const std::uint8_t*>(s->pixels);
        return std::vector<std::uint8_t>(p, p + static_cast<std::ptrdiff_t>(s->pitch) * s->h);
    };
    for (const Sprite* sprite : {textured.get(), &bare}) {
        SCOPED_TRACE(sprite == &bare ? "without a texture" : "with a texture");
        const DrawOptions options{.blend = BlendMode::Additive};
        list.Clear();
        list.AddImages(*sprite, quad, copies, options);
        const size_t gatheredCommands = list.CommandCount();
        const std::vector<std::uint8_t> gathered = picture();
        list.Clear();
        list.AddImagesEach(*sprite, quad, options, [&](auto&& add) {
            for (const ImageInstance& c : copies) add(c.transform, c.tint);
        });
        EXPECT_EQ(list.CommandCount(), gatheredCommands);
        EXPECT_TRUE(picture() == gathered);
    }
    list.Clear();
    list.AddImagesEach(*textured, quad, {}, [](auto&&) {});
    EXPECT_EQ(list.CommandCount(), 0u);  // no copies, no command
}

// Neighbours sharing texture, blend and clip go out as one geometry call.
TEST_F(RenderFixture, BatchesBreakOnlyOnTextureBlendOrClipChanges) {
    auto a = Solid("A", 8, 8, 0xFFFF0000);
    auto b = Solid("B", 8, 8, 0xFF00FF00);
    const FillParams bar{FillMethod::Horizontal, 0.5f, FillOrigin::Left};
    const RectF box{0, 0, 1, 1};
    for (int i = 0; i < 50; ++i) list.AddFilled(*a, box, bar, Affine2D::Translation(0.1f * static_cast<float>(i), 0));
    list.AddFilled(*b, box, bar, Affine2D::Identity());  // texture change
    list.AddSprite(*b, Affine2D::Rotation(0.3f));        // turned: a rectangle copy on the software target
    list.AddSprite(*b, Affine2D::Identity());            // upright: stays in the batch
    list.AddFilled(*b, box, bar, Affine2D::Identity(), RGBA::White(), {0, 0, BlendMode::Additive});  // blend
    list.PushClip({-1, -1, 2, 2});
    list.AddFilled(*b, box, bar, Affine2D::Identity(), RGBA::White(), {0, 0, BlendMode::Additive});  // clip
    list.PopClip();
    list.SetSoftwarePath(SoftwarePath::SdlCopies);
    Draw();
    EXPECT_EQ(list.LastStats().commands, 55);
    EXPECT_EQ(list.LastStats().batches, 6);  // A, B, the copy, B, B additive, B additive clipped
    EXPECT_EQ(list.LastStats().triangles, 110);
    for (SoftwarePath path : {SoftwarePath::SdlGeometry, SoftwarePath::Raster}) {
        list.SetSoftwarePath(path);
        Draw();
        EXPECT_EQ(list.LastStats().batches, 4);  // the sprites join the B batch
        EXPECT_EQ(list.LastStats().triangles, 110);
    }
}

TEST_F(RenderFixture, ClipRectanglesNestAndMaskInBothPasses) {
    // World pass: clip to the unit square round the origin = screen 220..320 x 430..530.
    list.PushClip({-0.5f, -0.5f, 1.0f, 1.0f});
    list.AddRect({-5, -5, 10, 10}, Affine2D::Identity(), kRed);
    list.PopClip();
    // Screen pass: nested clips intersect; a popped clip no longer applies.
    list.SetPass(DrawPass::Screen);
    list.PushClip({0, 0, 200, 200});
    list.PushClip({100, 100, 300, 300});
    list.AddRect({0, 0, 540, 300}, Affine2D::Identity(), kGreen);  // visible 100..200 only
    list.PopClip();
    list.PopClip();
    list.AddRect({0, 900, 540, 60}, Affine2D::Identity(), kBlue);  // unclipped
    Draw();
    ExpectPixels({{270, 480, kRed}, {225, 435, kRed}, {215, 480, background},
                  {270, 535, background}, {150, 150, kGreen}, {50, 150, background},
                  {250, 150, background}, {10, 950, kBlue}});
}

TEST_F(RenderFixture, AdditiveBlendAddsAndAlphaBlendMixes) {
    list.SetPass(DrawPass::Screen);
    list.AddRect({0, 0, 540, 960}, Affine2D::Identity(), kRed);
    list.AddRect({0, 0, 270, 960}, Affine2D::Identity(), kGreen, {0, 0, BlendMode::Additive});
    list.AddRect({270, 0, 270, 960}, Affine2D::Identity(), {0, 0, 1, 0.5f});
    list.AddCircle({400, 700}, 60, kGreen, {0, 0, BlendMode::Additive});
    // A turned textured quad adds as well.
    auto white = Solid("White", 40, 40, 0xFFFFFFFF);
    list.AddSprite(*white, Affine2D::TRS({100, 700}, 0.6f, {1, 1}), kBlue, {0, 0, BlendMode::Additive});
    Draw();
    EXPECT_TRUE(Near(Pixel(400, 700), {0.5f, 1, 0.5f, 1}, 0.03f));
    const RGBA turned = Pixel(100, 700);
    EXPECT_TRUE(Near(turned, {1, 1, 1, 1})) << turned.r << " " << turned.g << " " << turned.b;
    const RGBA added = Pixel(100, 100);
    EXPECT_TRUE(Near(added, {1, 1, 0, 1})) << added.r << " " << added.g << " " << added.b;
    EXPECT_TRUE(Near(Pixel(400, 100), {0.5f, 0, 0.5f, 1}, 0.03f));
}

// Flips, tint and per-vertex colour through a textured quad with two colours.
class BothSpritePaths : public RenderFixture, public ::testing::WithParamInterface<SoftwarePath> {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        list.SetSoftwarePath(GetParam());
    }
};
INSTANTIATE_TEST_SUITE_P(Paths, BothSpritePaths, render_test::kSoftwarePaths, render_test::PathName);

TEST_P(BothSpritePaths, FlippedSpritesMirrorTheImage) {
    auto svg = cache->Load("HalfAndHalf");  // red left, blue right, 1 x 0.5 units
    DrawOptions flipX;
    flipX.flipX = true;
    list.AddSprite(*svg, Affine2D::Translation(0, 2), RGBA::White(), flipX);  // centre (270, 280)
    // Negative x scale mirrors as well; tint halves green-less colours.
    list.AddSprite(*svg, Affine2D::TRS({0, -2}, 0, {-1, 1}), {0.5f, 0.5f, 0.5f, 1});  // centre (270, 680)
    Draw();
    EXPECT_TRUE(Near(Pixel(245, 280), kBlue));
    EXPECT_TRUE(Near(Pixel(295, 280), kRed));
    EXPECT_TRUE(Near(Pixel(245, 680), {0, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(Pixel(295, 680), {0.5f, 0, 0, 1}));
}

// A 30 px red frame round a green 30 px centre, sliced into a 300 x 200 screen rectangle.
TEST_F(RenderFixture, NineSlicedSpriteKeepsBordersAndStretchesTheCentre) {
    SDL_Surface* s = render_test::SolidSurface(90, 90, 0xFFFF0000);
    const SDL_Rect centre{30, 30, 30, 30};
    SDL_FillRect(s, &centre, 0xFF00FF00);
    Sprite sliced = *cache->Add("Frame", s);
    SDL_FreeSurface(s);
    sliced.border = {30, 30, 30, 30};
    list.SetPass(DrawPass::Screen);
    list.AddSliced(sliced, {100, 100, 300, 200}, Affine2D::Identity());
    // The same sprite in the world: borders are 0.3 units, the rect 3 x 2 units round (0, -2).
    list.SetPass(DrawPass::World);
    list.AddSliced(sliced, {-1.5f, -3, 3, 2}, Affine2D::Identity());
    Draw();
    const struct {
        int x, y;
        RGBA expected;
    } probes[] = {
        {110, 110, kRed},  {125, 200, kRed},  {250, 115, kRed},  {385, 285, kRed},  {135, 135, kGreen},
        {250, 200, kGreen}, {365, 265, kGreen}, {95, 200, background},
        // World copy spans screen x 120..420, y 580..780.
        {125, 680, kRed},  {270, 585, kRed},  {155, 615, kGreen}, {270, 680, kGreen}, {385, 745, kGreen},
        {270, 790, background},
    };
    for (const auto& p : probes) EXPECT_TRUE(Near(Pixel(p.x, p.y), p.expected)) << p.x << "," << p.y;
}

struct FillCase {
    const char* name;
    FillParams fill;
    // Probes in the 200 x 200 image at screen (170..370, 380..580): filled or not.
    std::vector<std::pair<int, int>> filled, empty;
};

class FilledSpriteTest : public RenderFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledSpriteTest, FillsTheExpectedPart) {
    auto white = Solid("White", 10, 10, 0xFFFFFFFF);
    list.SetPass(DrawPass::Screen);
    list.AddFilled(*white, {170, 380, 200, 200}, GetParam().fill, Affine2D::Identity(), kGreen);
    Draw();
    for (auto [x, y] : GetParam().filled) EXPECT_TRUE(Near(Pixel(170 + x, 380 + y), kGreen)) << x << "," << y;
    for (auto [x, y] : GetParam().empty) EXPECT_TRUE(Near(Pixel(170 + x, 380 + y), background)) << x << "," << y;
}

const FillCase kFillCases[] = {
    {"horizontal_left_30", {FillMethod::Horizontal, 0.3f, FillOrigin::Left}, {{10, 100}, {50, 10}}, {{70, 100}}},
    {"horizontal_right_30", {FillMethod::Horizontal, 0.3f, FillOrigin::Right}, {{190, 100}}, {{130, 100}, {10, 10}}},
    {"vertical_bottom_25", {FillMethod::Vertical, 0.25f, FillOrigin::Bottom}, {{100, 190}}, {{100, 140}, {100, 10}}},
    {"vertical_top_25", {FillMethod::Vertical, 0.25f, FillOrigin::Top}, {{100, 10}}, {{100, 60}, {100, 190}}},
    // From the top, clockwise a quarter turn: the top-right quadrant.
    {"radial_top_cw_25", {FillMethod::Radial360, 0.25f, FillOrigin::Top, true}, {{150, 50}, {190, 95}},
     {{50, 50}, {150, 150}, {50, 150}}},
    {"radial_top_ccw_25", {FillMethod::Radial360, 0.25f, FillOrigin::Top, false}, {{50, 50}},
     {{150, 50}, {150, 150}, {50, 150}}},
    // From the left, clockwise 5/8: top half plus the lower right eighth.
    {"radial_left_cw_62", {FillMethod::Radial360, 0.625f, FillOrigin::Left, true},
     {{20, 50}, {180, 50}, {190, 180}}, {{20, 150}, {100, 190}}},
    {"radial_bottom_cw_75", {FillMethod::Radial360, 0.75f, FillOrigin::Bottom, true},
     {{50, 150}, {50, 50}, {150, 50}}, {{150, 150}}},
    {"radial_full", {FillMethod::Radial360, 1.0f, FillOrigin::Top}, {{5, 5}, {195, 195}}, {}},
    {"empty", {FillMethod::Radial360, 0.0f, FillOrigin::Top}, {}, {{100, 100}, {5, 5}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FilledSpriteTest, ::testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, LinesBeamsCirclesAndPolygons) {
    list.SetPass(DrawPass::Screen);
    list.AddLine({50, 100}, {490, 100}, 10, kRed);   // horizontal, 95..105
    list.AddLine({100, 200}, {100, 400}, 4, kBlue);  // vertical, x 98..102
    list.AddCircle({270, 600}, 50, kGreen);
    const Vec2F triangle[] = {{400, 300}, {500, 300}, {450, 200}};
    list.AddPolygon(triangle, Affine2D::Identity(), kRed);
    auto svg = cache->Load("HalfAndHalf");
    list.AddBeam(*svg, {100, 800}, {400, 800}, 40, RGBA::White());  // red first half, blue second
    Draw();
    ExpectPixels({{270, 100, kRed}, {270, 108, background}, {100, 300, kBlue},
                  {106, 300, background}, {270, 600, kGreen}, {310, 600, kGreen},
                  {310, 640, background},  // outside the radius, inside the box
                  {450, 280, kRed}, {410, 210, background}, {150, 800, kRed},
                  {350, 800, kBlue}, {250, 830, background}});
    ASSERT_TRUE(device->Screenshot(render_test::ScreenshotPath("render_shapes")));
}
