// Frames painted by drawing again only the rows that changed are the frames a whole repaint
// draws, bit for bit, whatever changed between them; and frames painted in bands of rows on
// several threads are the frames one thread draws.
#include "RenderFixture.h"

#include "engine/render/SoftwareFrame.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;

// Varied colour and alpha in every texel, so a texel taken from the wrong place shows.
SDL_Surface* PatternSurface(int w, int h, int seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 r = static_cast<Uint32>(x * 255 / w), g = static_cast<Uint32>(y * 255 / h);
            const Uint32 b = static_cast<Uint32>((x * 7 + y * 13 + seed * 40) & 0xFF);
            const Uint32 a = (x + y) % 5 == 0 ? 0u : static_cast<Uint32>(120 + (x * y + seed) % 136);
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return s;
}

// A soft ring: clear corners and a clear middle, as glows and shock waves are.
SDL_Surface* RingSurface(int side) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    const float c = 0.5f * static_cast<float>(side);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) / c;
            const float a = d > 1.0f || d < 0.45f ? 0.0f : 1.0f - std::fabs(d - 0.72f) / 0.28f;
            const Uint32 alpha = static_cast<Uint32>(std::clamp(a, 0.0f, 1.0f) * 255.0f);
            row[x] = (alpha << 24) | (static_cast<Uint32>(x * 255 / side) << 16) | (0xC0u << 8) |
                     static_cast<Uint32>((x * y) & 0xFF);
        }
    }
    return s;
}

Sprite SpriteOf(const std::shared_ptr<Texture>& texture) {
    Sprite sprite;
    sprite.texture = texture;
    sprite.source = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return sprite;
}

// A 16-pixel spark centred on (x, y), turned by the angle whose cosine and sine are c and s.
RasterQuad SparkAt(float x, float y, float c, float s) {
    return {{{x - 8 * c + 8 * s, y - 8 * s - 8 * c, 0, 0}, {x + 8 * c + 8 * s, y + 8 * s - 8 * c, 1, 0},
             {x + 8 * c - 8 * s, y + 8 * s + 8 * c, 1, 1}, {x - 8 * c - 8 * s, y - 8 * s + 8 * c, 0, 1}},
            {255, 220, 160, 255}};
}

// What a frame shows; each case changes one thing.
struct Scene {
    RGBA clear = RGBA::FromBytes(30, 20, 60);
    bool backdrop = false;             // an opaque image over the whole target replaces the clear
    Vec2F sprite{120, 200};            // an upright sprite
    float turn = 0.3f;                 // a large turned image
    RGBA tint = RGBA::White();         // of the turned image
    float fill = 0.4f;                 // a progress bar
    std::vector<Vec2F> sparks{{60, 600}, {300, 610}, {420, 700}};  // small turned copies
    float sparkTurn = 0.2f;
    std::string text = "Loading 40%";
    RectF clip{0, 380, 540, 300};      // around the circle and the additive glow
    bool extra = false;                // one more image, between others
    bool swapped = false;              // two overlapping sprites in the other order
    BlendMode glowBlend = BlendMode::Additive;
    Vec2F small{400, 150};             // a small turned sprite on its own
    Vec2F world{0.5f, -2.0f};          // a sprite in the world pass
};

class FramePainterTest : public ::testing::Test {
public:
    void SetUp() override {
        for (auto* d : {&painted, &whole, &other, &otherWhole}) {
            *d = OffscreenBackend::Create(d == &other || d == &otherWhole ? 320 : kWidth,
                                          d == &other || d == &otherWhole ? 480 : kHeight);
            ASSERT_NE(*d, nullptr);
        }
        // The references draw whole on one thread; the painter draws on as many as it finds.
        reference.SetRepaintChangesOnly(false);
        otherReference.SetRepaintChangesOnly(false);
        reference.SetThreads(1);
        otherReference.SetThreads(1);
        text = std::make_unique<render_test::TextKit>(*painted);
        auto make = [&](SDL_Surface* s) {
            auto t = Texture::FromSurface(*painted, s);
            SDL_FreeSurface(s);
            return t;
        };
        pattern = make(PatternSurface(96, 64, 1));
        spark = make(PatternSurface(12, 12, 2));
        backdrop = make(render_test::SolidSurface(kWidth, kHeight, 0xFF102840u));
        bar = make(render_test::SolidSurface(200, 16, 0xFF40E080u));
        // Updated in place later, as glyph pages are.
        live = Texture::CreateBlank(*painted, 32, 32);
        SetLive(0xFFFF8000u);
    }
    void SetLive(Uint32 argb, SDL_Rect area = {0, 0, 32, 32}) {
        SDL_Surface* s = render_test::SolidSurface(area.w, area.h, argb);
        ASSERT_TRUE(live->Update(area, s));
        SDL_FreeSurface(s);
    }

    void Build(const Scene& s) {
        list.Clear();
        list.SetPass(DrawPass::World);
        if (s.backdrop) list.AddImage(SpriteOf(backdrop), {-2.7f, -4.8f, 5.4f, 9.6f}, Affine2D::Identity());
        list.AddSprite(SpriteOf(pattern), Affine2D::Translation(s.world.x, s.world.y));
        list.ClearTargetFirst();
    }
    void BuildScreen(const Scene& s) {
        list.Clear();
        list.SetPass(DrawPass::Screen);
        const Sprite a = SpriteOf(pattern), b = SpriteOf(live);
        DrawOptions first, second;
        first.order = s.swapped ? 1 : 0;
        second.order = s.swapped ? 0 : 1;
        list.AddImage(a, {0, 0, 96, 64}, Affine2D::Translation(s.sprite.x, s.sprite.y), RGBA::White(), first);
        list.AddImage(b, {0, 0, 64, 64}, Affine2D::Translation(s.sprite.x + 40, s.sprite.y + 20), RGBA::White(),
                      second);
        if (s.extra) list.AddImage(b, {0, 0, 32, 32}, Affine2D::Translation(250, 90), RGBA::FromBytes(200, 255, 255, 200));
        list.AddImage(a, {-120, -80, 240, 160}, Affine2D::TRS({270, 320}, s.turn, {1, 1}), s.tint);
        list.AddFilled(SpriteOf(bar), {170, 880, 200, 16}, {FillMethod::Horizontal, s.fill}, Affine2D::Identity());
        list.AddImage(a, {-8, -6, 16, 12}, Affine2D::TRS(s.small, 0.7f, {1, 1}));
        std::vector<ImageInstance> copies;
        for (const Vec2F& p : s.sparks)
            copies.push_back({Affine2D::TRS(p, s.sparkTurn + p.x * 0.01f, {1, 1}), RGBA::FromBytes(255, 230, 200)});
        list.AddImages(SpriteOf(spark), {-6, -6, 12, 12}, copies, {.blend = BlendMode::Additive});
        list.PushClip(s.clip);
        list.AddCircle({150, 520}, 70, RGBA::FromBytes(90, 160, 255, 180));
        list.AddImage(a, {0, 0, 200, 120}, Affine2D::Translation(260, 450), RGBA::FromBytes(255, 255, 255, 160),
                      {.blend = s.glowBlend});
        list.PopClip();
        const TextLayout layout = text->Layout(s.text, 28);
        list.AddText(layout, text->glyphs, Affine2D::Translation(150, 820));
    }

    // One frame of the scene on a target, recorded pass by pass as the render system does.
    void Paint(FramePainter& painter, RenderDevice& device, const Scene& s) {
        SoftwareFrame& frame = painter.Next();
        Build(s);
        ASSERT_TRUE(list.Record(device, camera, frame));
        BuildScreen(s);
        ASSERT_TRUE(list.Record(device, camera, frame));
        ASSERT_TRUE(painter.Paint(device));
    }
    // Paints the scene both ways; the two targets must hold the same pixels.
    void Frame(const Scene& s, const std::string& what) {
        whole->SetClearColor(s.clear);
        painted->SetClearColor(s.clear);
        Paint(reference, *whole, s);
        Paint(painter, *painted, s);
        ExpectSame(*painted, *whole, what);
    }
    // The corners of an upright rectangle, the whole texture over it.
    static std::array<RasterVertex, 4> Corners(float x0, float y0, float x1, float y1) {
        return std::array<RasterVertex, 4>{{{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x1, y1, 1, 1}, {x0, y1, 0, 1}}};
    }
    // A copy of the texture (or a fill, with none) onto those corners, clipped to the target.
    static void AddQuad(SoftwareFrame& frame, const std::shared_ptr<Texture>& t, const std::array<RasterVertex, 4>& q,
                        RasterTint tint, BlendMode blend = BlendMode::Alpha) {
        const RasterVertex corners[4] = {q[0], q[1], q[2], q[3]};
        frame.Quad(t, corners, tint, blend, RasterClip{0, 0, kWidth, kHeight});
    }
    // The largest difference of one channel of one pixel between the two targets.
    static int WorstChannelDifference(const OffscreenBackend& a, const OffscreenBackend& b) {
        const SDL_Surface *sa = a.Surface(), *sb = b.Surface();
        int worst = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Uint32 p = static_cast<const Uint32*>(sa->pixels)[y * sa->pitch / 4 + x];
                const Uint32 q = static_cast<const Uint32*>(sb->pixels)[y * sb->pitch / 4 + x];
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
            }
        return worst;
    }
    static void ExpectSame(const OffscreenBackend& a, const OffscreenBackend& b, const std::string& what) {
        const SDL_Surface *sa = a.Surface(), *sb = b.Surface();
        ASSERT_EQ(sa->w, sb->w);
        ASSERT_EQ(sa->h, sb->h);
        for (int y = 0; y < sa->h; ++y) {
            const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sa->pixels) + y * sa->pitch);
            const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sb->pixels) + y * sb->pitch);
            if (std::memcmp(ra, rb, static_cast<size_t>(sa->w) * 4) == 0) continue;
            int x = 0;
            while (ra[x] == rb[x]) ++x;
            FAIL() << what << ": first differing pixel at " << x << ", " << y << std::hex << ": " << ra[x]
                   << " against " << rb[x];
        }
    }

    std::unique_ptr<OffscreenBackend> painted, whole, other, otherWhole;
    std::unique_ptr<render_test::TextKit> text;
    std::shared_ptr<Texture> pattern, spark, backdrop, bar, live;
    FramePainter painter, reference, otherReference;
    DrawList list;
    Camera2D camera;
};

struct Change {
    const char* name;
    std::function<void(Scene&, FramePainterTest&)> apply;
    bool partly;  // drawn again in part (not nothing, not whole)
};

}  // namespace

TEST_F(FramePainterTest, EachChangeRepaintsOnlyItsRowsAndMatchesAWholeRepaint) {
    const std::vector<Change> changes = {
        {"nothing changed", [](Scene&, FramePainterTest&) {}, false},
        {"a sprite moved", [](Scene& s, FramePainterTest&) { s.sprite.x += 3.5f; }, true},
        {"a sprite moved between rows", [](Scene& s, FramePainterTest&) { s.sprite.y += 0.25f; }, true},
        {"a turned image turned", [](Scene& s, FramePainterTest&) { s.turn += 0.05f; }, true},
        {"a tint changed", [](Scene& s, FramePainterTest&) { s.tint = RGBA::FromBytes(255, 128, 128, 200); }, true},
        {"the bar filled", [](Scene& s, FramePainterTest&) { s.fill = 0.55f; }, true},
        {"the text changed", [](Scene& s, FramePainterTest&) { s.text = "Loading 55%"; }, true},
        {"a texture's pixels changed in place",
         [](Scene&, FramePainterTest& t) { t.SetLive(0xA02080FFu, {4, 4, 12, 20}); }, true},
        {"an image added", [](Scene& s, FramePainterTest&) { s.extra = true; }, true},
        {"an image removed", [](Scene& s, FramePainterTest&) { s.extra = false; }, true},
        {"two images swapped order", [](Scene& s, FramePainterTest&) { s.swapped = true; }, true},
        {"the clip moved", [](Scene& s, FramePainterTest&) { s.clip.y += 100; }, true},
        {"a blend changed", [](Scene& s, FramePainterTest&) { s.glowBlend = BlendMode::Alpha; }, true},
        {"small copies turned", [](Scene& s, FramePainterTest&) { s.sparkTurn += 0.3f; }, true},
        {"a small copy added", [](Scene& s, FramePainterTest&) { s.sparks.push_back({200, 640.3f}); }, true},
        {"a small sprite moved a fraction", [](Scene& s, FramePainterTest&) { s.small.y += 0.4f; }, true},
        {"a world sprite moved", [](Scene& s, FramePainterTest&) { s.world.y += 0.013f; }, true},
        {"nothing changed again", [](Scene&, FramePainterTest&) {}, false},
        {"the clear colour changed", [](Scene& s, FramePainterTest&) { s.clear = RGBA::FromBytes(0, 90, 40); }, false},
        {"a backdrop replaced the clear", [](Scene& s, FramePainterTest&) { s.backdrop = true; }, false},
        {"a sprite moved over the backdrop", [](Scene& s, FramePainterTest&) { s.sprite.x -= 10; }, true},
    };
    Scene scene;
    Frame(scene, "the first frame");
    EXPECT_EQ(painter.RowsDrawn(), -1) << "the first frame is drawn whole";
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply(scene, *this);
        Frame(scene, change.name);
        if (std::string(change.name).starts_with("nothing")) {
            EXPECT_EQ(painter.RowsDrawn(), 0);
            EXPECT_EQ(painter.PixelsDrawn(), 0u);
        } else if (change.partly) {
            EXPECT_GT(painter.RowsDrawn(), 0);
            EXPECT_LT(painter.RowsDrawn(), kHeight / 2);
        } else {
            EXPECT_EQ(painter.RowsDrawn(), -1);
        }
    }
}

TEST_F(FramePainterTest, AnythingElseDrawnOnTheTargetOrAnotherTargetMeansAWholeRepaint) {
    Scene scene;
    Frame(scene, "the first frame");
    Frame(scene, "the same frame");
    EXPECT_EQ(painter.RowsDrawn(), 0);

    struct Case {
        const char* name;
        std::function<void()> drawOutside;
    };
    const std::vector<Case> cases = {
        {"a clear", [&] { painted->Clear(); }},
        {"a draw list drawn straight on the target",
         [&] {
             DrawList direct;
             direct.SetPass(DrawPass::Screen);
             direct.AddRect({0, 0, 100, 100}, Affine2D::Identity(), RGBA::FromBytes(255, 0, 0));
             direct.Render(*painted, camera);
         }},
        {"pixels written by hand", [&] {
             SDL_FillRect(painted->Surface(), nullptr, 0xFF00FF00u);
             painted->MarkChanged();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.drawOutside();
        Frame(scene, c.name);
        EXPECT_EQ(painter.RowsDrawn(), -1);
        Frame(scene, c.name);
        EXPECT_EQ(painter.RowsDrawn(), 0) << "then unchanged frames draw nothing again";
    }
    // Reading the frame (screenshots) changes nothing.
    (void)painted->ReadPixel(10, 10);
    Frame(scene, "after a read");
    EXPECT_EQ(painter.RowsDrawn(), 0);

    // Another target, of another size, then back: each is drawn whole once.
    otherWhole->SetClearColor(scene.clear);
    other->SetClearColor(scene.clear);
    Paint(otherReference, *otherWhole, scene);
    Paint(painter, *other, scene);
    EXPECT_EQ(painter.RowsDrawn(), -1);
    ExpectSame(*other, *otherWhole, "a smaller target");
    scene.sprite.x += 1;
    Frame(scene, "back on the first target");
    EXPECT_EQ(painter.RowsDrawn(), -1);
}

TEST_F(FramePainterTest, AFrameThatDoesNotReplaceEveryPixelIsDrawnWholeOverTheLast) {
    Scene scene;
    Frame(scene, "the first frame");
    // Only the screen pass: it draws over what the target shows, as Render does.
    for (int k = 0; k < 2; ++k) {
        for (auto [p, d] : {std::pair{&reference, whole.get()}, std::pair{&painter, painted.get()}}) {
            SoftwareFrame& frame = p->Next();
            BuildScreen(scene);
            ASSERT_TRUE(list.Record(*d, camera, frame));
            ASSERT_TRUE(p->Paint(*d));
        }
        EXPECT_EQ(painter.RowsDrawn(), -1);
        ExpectSame(*painted, *whole, "drawn over");
    }
}

TEST_F(FramePainterTest, ClearFillIsTheDevicesClear) {
    const RGBA colour = RGBA::FromBytes(12, 200, 77, 128);
    whole->SetClearColor(colour);
    whole->Clear();
    whole->Present();
    SoftwareFrame& frame = painter.Next();
    frame.Fill(colour);
    ASSERT_TRUE(painter.Paint(*painted));
    ExpectSame(*painted, *whole, "a fill");
}

TEST_F(FramePainterTest, ManyRandomFramesMatchWholeRepaints) {
    std::mt19937 random(7);
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    auto jitter = [&](float range) { return std::uniform_real_distribution<float>(-range, range)(random); };
    Scene scene;
    int partial = 0, nothing = 0;
    const int frames = 160;
    for (int f = 0; f < frames; ++f) {
        if (chance(30)) scene.sprite = {scene.sprite.x + jitter(6), std::clamp(scene.sprite.y + jitter(6), 0.f, 900.f)};
        if (chance(20)) scene.turn += jitter(0.2f);
        if (chance(10)) scene.tint = RGBA::FromBytes(255, 200 + f % 56, 255, 150 + f % 100);
        if (chance(25)) scene.fill = std::clamp(scene.fill + jitter(0.1f), 0.0f, 1.0f);
        if (chance(15)) scene.text = "Loading " + std::to_string(f % 100) + "%";
        if (chance(10)) scene.extra = !scene.extra;
        if (chance(8)) scene.swapped = !scene.swapped;
        if (chance(8)) scene.clip.y = std::clamp(scene.clip.y + jitter(30), 0.0f, 700.0f);
        if (chance(20)) scene.small = {scene.small.x + jitter(2), scene.small.y + jitter(2)};
        if (chance(15)) scene.sparkTurn += jitter(0.5f);
        if (chance(10)) scene.sparks.push_back({std::uniform_real_distribution<float>(0, 540)(random), 500 + jitter(200)});
        if (chance(10) && !scene.sparks.empty()) scene.sparks.erase(scene.sparks.begin());
        if (chance(10)) scene.world.x += jitter(0.05f);
        if (chance(5)) scene.glowBlend = scene.glowBlend == BlendMode::Alpha ? BlendMode::Additive : BlendMode::Alpha;
        if (chance(5)) SetLive(0xFF000000u | static_cast<Uint32>(random() & 0xFFFFFF), {f % 20, f % 13, 8, 8});
        if (chance(3)) scene.backdrop = !scene.backdrop;
        if (chance(3)) scene.clear = RGBA::FromBytes(f % 256, 40, 80);
        Frame(scene, "frame " + std::to_string(f));
        if (HasFatalFailure()) return;
        partial += painter.RowsDrawn() > 0;
        nothing += painter.RowsDrawn() == 0;
    }
    // Most frames changed a little: they were drawn in part.
    EXPECT_GT(partial, frames / 2);
    EXPECT_GT(nothing, 0);
}

// What the painter relies on: the rasteriser draws a row the same whichever rows are clipped
// away, for upright copies (scaled, mirrored, tinted, blended by runs) and turned ones larger
// than the small way's 32 pixels, and for triangles.
TEST(RasterRows, BandsOfRowsDrawWhatTheWholeDrawDraws) {
    std::mt19937 random(11);
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    constexpr int kSide = 160;
    std::vector<std::uint32_t> texels(80 * 60);
    for (size_t i = 0; i < texels.size(); ++i) {
        const std::uint32_t v = static_cast<std::uint32_t>(i * 2654435761u);
        texels[i] = i % 7 < 2 ? 0u : (0x80000000u | (v & 0x7F7F7F));  // premultiplied, with clear runs
    }
    const RasterCoverage coverage = RasterCoverage::Of(texels.data(), 80, 60);
    const RasterImage image{texels.data(), 80, 60, false, &coverage};
    int shapes = 0;
    for (int n = 0; n < 240; ++n) {
        const int kind = n % 3;
        const float cx = real(20, 140), cy = real(20, 140), w = real(34, 140), h = real(34, 140);
        const RasterTint tint = n % 2 ? RasterTint{} : RasterTint{255, 200, 120, 190};
        const BlendMode blend = n % 4 == 1 ? BlendMode::Additive : BlendMode::Alpha;
        const Affine2D m = Affine2D::TRS({cx, cy}, kind == 1 ? real(0.1f, 6.2f) : (n % 5 == 0 ? 3.14159265f : 0.0f),
                                         {n % 6 == 0 ? -1.0f : 1.0f, 1.0f});
        auto at = [&](float x, float y, float u, float v) {
            const Vec2F p = m.Apply({x, y});
            return RasterVertex{p.x, p.y, u, v};
        };
        const RasterVertex q[4] = {at(-w / 2, -h / 2, 0, 0), at(w / 2, -h / 2, 1, 0), at(w / 2, h / 2, 1, 1),
                                   at(-w / 2, h / 2, 0, 1)};
        const RasterVertex t[3] = {q[0], q[1], at(real(-w, w), h / 2, 0.3f, 1)};
        auto draw = [&](std::vector<std::uint32_t>& pixels, int y0, int y1) {
            SoftwareRaster raster;
            raster.SetTarget({pixels.data(), kSide, kSide, kSide});
            const RasterClip clip{0, y0, kSide, y1};
            if (kind == 2) {
                raster.Triangle(image, t, tint, blend, clip);
            } else {
                raster.Quad(image, q, tint, blend, clip);
            }
        };
        std::vector<std::uint32_t> whole(kSide * kSide, 0xFF302010u);
        draw(whole, 0, kSide);
        for (int k = 0; k < 3; ++k) {
            const int cut = std::uniform_int_distribution<int>(1, kSide - 1)(random);
            std::vector<std::uint32_t> banded(kSide * kSide, 0xFF302010u);
            draw(banded, 0, cut);
            draw(banded, cut, kSide);
            ASSERT_EQ(banded, whole) << "shape " << n << " (kind " << kind << ") cut at row " << cut;
            ++shapes;
        }
    }
    EXPECT_EQ(shapes, 720);
}

// A small turned copy cut by the rows drawn again (this one at row 45, where a copy stepping
// from the first row drawn would come out a little different) is drawn in part as it is whole.
TEST_F(FramePainterTest, ChangedRowsThatCutASmallCopyDrawItWhole) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < 24 * 24; ++i)
        static_cast<Uint32*>(s->pixels)[i] = 0xFF000000u | static_cast<Uint32>(static_cast<unsigned>(i) * 2654435761u & 0xFFFFFF);
    const std::shared_ptr<Texture> texels = Texture::FromSurface(*painted, s);
    SDL_FreeSurface(s);
    Scene scene;
    for (int f = 0; f < 3; ++f) {
        for (auto [p, d] : {std::pair{&reference, whole.get()}, std::pair{&painter, painted.get()}}) {
            SoftwareFrame& frame = p->Next();
            list.Clear();
            list.SetPass(DrawPass::Screen);
            list.ClearTargetFirst();
            list.AddImage(SpriteOf(texels), {-4.5f, -2, 9, 4}, Affine2D::TRS({99.5f, 46.5f}, 1.98f, {1, 1}));
            // Away to the side, from row 46 down (its rows start one above, at 45).
            list.AddRect({300, 46, 40, 40}, Affine2D::Identity(), f == 1 ? RGBA::FromBytes(200, 0, 0) : RGBA::White());
            ASSERT_TRUE(list.Record(*d, camera, frame));
            ASSERT_TRUE(p->Paint(*d));
        }
        ExpectSame(*painted, *whole, "frame " + std::to_string(f));
        if (f > 0) {
            EXPECT_GT(painter.RowsDrawn(), 0);
        }
    }
}

// Small turned copies step each row from the copy's first row, not from the first row drawn:
// drawn in two bands of rows cut at any row, or three, they are the copy drawn whole, and no
// band writes outside its rows. Copies of every kind the small way takes: tinted, additive,
// mirrored, shaped by the image's outline (wide ones, with a clear middle), cut by a clip or by
// the target's top.
TEST(RasterRows, SmallTurnedCopiesCutAtEveryRowDrawWhatTheWholeDrawDraws) {
    constexpr int kSide = 72;
    constexpr std::uint32_t kBelow = 0xFF302010u;
    SDL_Surface* ring = RingSurface(40);
    std::vector<std::uint32_t> texels(static_cast<const std::uint32_t*>(ring->pixels),
                                      static_cast<const std::uint32_t*>(ring->pixels) + 40 * 40);
    SDL_FreeSurface(ring);
    Premultiply(texels.data(), texels.size());
    const RasterCoverage coverage = RasterCoverage::Of(texels.data(), 40, 40);
    const RasterImage image{texels.data(), 40, 40, false, &coverage};
    std::mt19937 random(5);
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    int cuts = 0;
    for (int n = 0; n < 120; ++n) {
        const float side = n % 3 == 0 ? real(20, 31) : real(3, 24);
        const float w = side * (n % 7 == 0 ? -1.0f : 1.0f), h = n % 4 == 0 ? side * 0.6f : side;
        const float cx = real(16, kSide - 16), cy = n % 10 == 0 ? real(-8, 6) : real(16, kSide - 16);
        const Affine2D m = Affine2D::TRS({cx, cy}, real(0.05f, 6.2f), {1, 1});
        auto at = [&](float x, float y, float u, float v) {
            const Vec2F p = m.Apply({x, y});
            return RasterVertex{p.x, p.y, u, v};
        };
        const RasterVertex q[4] = {at(-w / 2, -h / 2, 0, 0), at(w / 2, -h / 2, 1, 0), at(w / 2, h / 2, 1, 1),
                                   at(-w / 2, h / 2, 0, 1)};
        const RasterTint tint = n % 2 ? RasterTint{} : RasterTint{255, 180, 90, 200};
        const BlendMode blend = n % 4 == 1 ? BlendMode::Additive : BlendMode::Alpha;
        const RasterClip clip = n % 5 == 0 ? RasterClip{4, static_cast<int>(cy) - 3, kSide - 2, kSide}
                                           : RasterClip{0, 0, kSide, kSide};
        auto draw = [&](std::vector<std::uint32_t>& pixels, int y0, int y1) {
            SoftwareRaster raster;
            raster.SetTarget({pixels.data(), kSide, kSide, kSide});
            raster.SetRows(y0, y1);
            raster.Quad(image, q, tint, blend, clip);
        };
        std::vector<std::uint32_t> whole(kSide * kSide, kBelow);
        draw(whole, 0, kSide);
        const auto rowOf = [&](const std::vector<std::uint32_t>& p, int y) {
            return std::vector<std::uint32_t>(p.begin() + y * kSide, p.begin() + (y + 1) * kSide);
        };
        const std::vector<std::uint32_t> blank(kSide, kBelow);
        for (int cut = 1; cut < kSide; ++cut) {
            const int second = std::min(kSide - 1, cut + 1 + n % 9);  // a third band, of 1 to 9 rows
            std::vector<std::uint32_t> banded(kSide * kSide, kBelow);
            draw(banded, second, kSide);
            for (int y = 0; y < second; ++y) ASSERT_EQ(rowOf(banded, y), blank) << "copy " << n << ": row " << y;
            draw(banded, 0, cut);
            for (int y = cut; y < second; ++y) ASSERT_EQ(rowOf(banded, y), blank) << "copy " << n << ": row " << y;
            draw(banded, cut, second);
            ASSERT_EQ(banded, whole) << "copy " << n << " cut at rows " << cut << " and " << second;
            ++cuts;
        }
    }
    EXPECT_EQ(cuts, 120 * (kSide - 1));
}

// Battle-like frames (a backdrop, hundreds of small turned particles, bullets, large turned
// additive glows across many bands, rings, clips, text) painted whole on 1 thread and in bands
// on 2, 3 and 4 threads, bands of odd heights among them: the same pixels and the same count of
// pixels drawn.
TEST_F(FramePainterTest, BattleFramesPaintAlikeOnAnyNumberOfThreads) {
    SDL_Surface* ringSurface = RingSurface(48);
    const std::shared_ptr<Texture> ring = Texture::FromSurface(*painted, ringSurface);
    SDL_FreeSurface(ringSurface);
    struct Way {
        int threads, bandRows;
    };
    const Way ways[] = {{2, 32}, {3, 1}, {3, 7}, {4, 13}, {4, 45}, {4, 24}, {2, 500}};
    std::vector<std::unique_ptr<OffscreenBackend>> devices;
    std::vector<FramePainter> painters(std::size(ways));
    for (size_t k = 0; k < std::size(ways); ++k) {
        devices.push_back(OffscreenBackend::Create(kWidth, kHeight));
        ASSERT_NE(devices.back(), nullptr);
        painters[k].SetThreads(ways[k].threads);
        painters[k].SetBandRows(ways[k].bandRows);
        painters[k].SetRepaintChangesOnly(false);
    }
    // One painter whose band height changes from frame to frame (each of its two frames sees
    // several heights).
    const auto changingDevice = OffscreenBackend::Create(kWidth, kHeight);
    ASSERT_NE(changingDevice, nullptr);
    FramePainter changing;
    changing.SetThreads(3);
    changing.SetRepaintChangesOnly(false);
    reference.SetThreads(1);
    std::mt19937 random(3);
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    auto build = [&](unsigned seed) {
        random.seed(seed);
        list.Clear();
        list.SetPass(DrawPass::Screen);
        list.ClearTargetFirst();
        list.AddImage(SpriteOf(backdrop), {0, 0, kWidth, kHeight}, Affine2D::Identity());
        for (int k = 0; k < 40; ++k)  // ships and bullets, upright
            list.AddImage(SpriteOf(pattern), {0, 0, real(8, 96), real(8, 64)},
                          Affine2D::Translation(real(-20, kWidth), real(-20, kHeight)));
        for (int e = 0; e < 6; ++e) {  // emitters
            std::vector<ImageInstance> copies;
            for (int k = 0; k < 150; ++k)
                copies.push_back({Affine2D::TRS({real(-10, kWidth + 10), real(-10, kHeight * 0.6f)}, real(0, 6.3f),
                                                {real(0.3f, 2.5f), real(0.3f, 2.5f)}),
                                  RGBA::FromBytes(255, static_cast<std::uint8_t>(real(0, 255)), 200,
                                                  static_cast<std::uint8_t>(real(0, 255)))});
            list.AddImages(SpriteOf(e % 2 ? ring : spark), {-6, -6, 12, 12}, copies,
                           {.blend = e % 3 ? BlendMode::Additive : BlendMode::Alpha});
        }
        for (int k = 0; k < 8; ++k)  // explosions: large turned additive glows over band borders
            list.AddImage(SpriteOf(k % 2 ? ring : pattern), {-60, -60, real(60, 220), real(60, 220)},
                          Affine2D::TRS({real(0, kWidth), real(0, kHeight)}, real(0, 6.3f), {1, 1}),
                          RGBA::FromBytes(255, 230, 180, static_cast<std::uint8_t>(real(80, 255))),
                          {.blend = BlendMode::Additive});
        list.PushClip({real(0, 100), real(100, 400), real(200, 440), real(100, 500)});
        list.AddCircle({real(100, 400), real(200, 700)}, real(20, 120), RGBA::FromBytes(90, 160, 255, 180));
        list.AddImage(SpriteOf(pattern), {-100, -60, 200, 120}, Affine2D::TRS({270, 480}, real(0, 6.3f), {1, 1}));
        list.PopClip();
        list.AddFilled(SpriteOf(bar), {170, 880, 200, 16}, {FillMethod::Horizontal, real(0, 1)}, Affine2D::Identity());
        const TextLayout layout = text->Layout("Score " + std::to_string(seed * 37), 28);
        list.AddText(layout, text->glyphs, Affine2D::Translation(150, 40));
    };
    auto paint = [&](FramePainter& p, RenderDevice& d, unsigned seed) {
        SoftwareFrame& frame = p.Next();
        build(seed);
        ASSERT_TRUE(list.Record(d, camera, frame));
        ASSERT_TRUE(p.Paint(d));
    };
    for (unsigned seed = 1; seed <= 4; ++seed) {
        paint(reference, *whole, seed);
        ASSERT_EQ(reference.RowsDrawn(), -1);
        for (size_t k = 0; k < std::size(ways); ++k) {
            const std::string what = "frame " + std::to_string(seed) + " on " + std::to_string(ways[k].threads) +
                                     " threads, bands of " + std::to_string(ways[k].bandRows);
            paint(painters[k], *devices[k], seed);
            ExpectSame(*devices[k], *whole, what);
            EXPECT_EQ(painters[k].PixelsDrawn(), reference.PixelsDrawn()) << what;
            if (HasFatalFailure()) return;
        }
        const int rows = ways[seed % std::size(ways)].bandRows;
        changing.SetBandRows(rows);
        paint(changing, *changingDevice, seed);
        ExpectSame(*changingDevice, *whole, "frame " + std::to_string(seed) + " in bands of " + std::to_string(rows) +
                                                " after other heights");
        if (HasFatalFailure()) return;
    }
}

// A frame keeps the textures of its calls alive until it is cleared, however the calls take
// turns among them.
TEST_F(FramePainterTest, AFrameHoldsTheTexturesOfItsCallsWhateverTheirTurns) {
    const Uint32 colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu, 0xFF808080u};
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<std::weak_ptr<Texture>> watched;
    for (const Uint32 c : colours) {
        SDL_Surface* surface = render_test::SolidSurface(8, 8, c);
        textures.push_back(Texture::FromSurface(*painted, surface));
        SDL_FreeSurface(surface);
        watched.push_back(textures.back());
    }
    // Turns of every length from 1 to 7 textures, then back over them in reverse.
    std::vector<size_t> turns;
    for (size_t n = 1; n <= textures.size(); ++n)
        for (size_t k = 0; k < 2 * n; ++k) turns.push_back(k % n);
    for (size_t k = textures.size(); k-- > 0;) turns.push_back(k);
    SoftwareFrame& frame = painter.Next();
    frame.Fill(RGBA::FromBytes(0, 0, 0));
    const RasterClip all{0, 0, kWidth, kHeight};
    for (size_t i = 0; i < turns.size(); ++i) {
        const float x = static_cast<float>(i % 30) * 16.0f, y = static_cast<float>(i / 30) * 16.0f;
        const RasterVertex corners[4] = {{x, y, 0, 0}, {x + 12, y, 1, 0}, {x + 12, y + 12, 1, 1}, {x, y + 12, 0, 1}};
        frame.Quad(textures[turns[i]], corners, {}, BlendMode::Alpha, all);
    }
    textures.clear();
    for (const auto& w : watched) EXPECT_FALSE(w.expired());
    ASSERT_TRUE(painter.Paint(*painted));
    const SDL_Surface* surface = painted->Surface();
    for (size_t i = 0; i < turns.size(); ++i) {
        const int x = static_cast<int>(i % 30) * 16 + 6, y = static_cast<int>(i / 30) * 16 + 6;
        const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        EXPECT_EQ(pixel & 0xFFFFFFu, colours[turns[i]] & 0xFFFFFFu) << "call " << i;
    }
    painter.Next();  // the painted frame stays as the one shown; the next one is cleared
    ASSERT_TRUE(painter.Paint(*painted));
    for (const auto& w : watched) EXPECT_TRUE(w.expired());
}

// The tiles of a scrolling backdrop over the clear colour are copied from their textures composed
// over it once, with the pixels blending them gives; copies that meet another, come after a call
// that is not one, or are tinted or turned blend as before.
TEST_F(FramePainterTest, BackdropTilesOverTheFillDrawThePixelsOfBlendingThem) {
    auto make = [&](int w, int h, int seed) {
        SDL_Surface* s = PatternSurface(w, h, seed);
        auto t = Texture::FromSurface(*painted, s);
        SDL_FreeSurface(s);
        return t;
    };
    const auto tile = make(137, 304, 3), stars = make(94, 208, 4);
    struct Call {
        const std::shared_ptr<Texture>* texture;
        float x0, y0, x1, y1, turn;
        RasterTint tint;
        RasterClip clip;
    };
    const RasterClip all{0, 0, kWidth, kHeight};
    struct Case {
        const char* name;
        std::vector<Call> calls;
        std::size_t backdrops;
    };
    const std::vector<Case> cases = {
        // Two tiles scaled to the screen, one above the other at a part pixel, stars over them.
        {"tiles",
         {{&tile, -27.0f, -777.5f, 567.0f, 660.4f, 0, {}, all},
          {&tile, -27.0f, 660.4f, 567.0f, 2098.3f, 0, {}, all},
          {&stars, -22.8f, -168.0f, 562.8f, 754.2f, 0, {}, all}},
         2},
        // A tile that meets the first, one narrower than the screen, one within a clip.
        {"overlapping and narrow",
         {{&tile, 100.3f, 50.0f, 300.6f, 500.0f, 0, {}, all},
          {&tile, 0.0f, 600.0f, 540.0f, 800.0f, 0, {}, {0, 650, kWidth, 700}},
          {&stars, 250.0f, 400.0f, 500.0f, 900.0f, 0, {}, all}},
         2},
        {"tinted first", {{&tile, 0, 0, 540, 960, 0, {255, 255, 255, 200}, all}, {&stars, 0, 0, 540, 400, 0, {}, all}}, 0},
        {"turned first", {{&tile, 0, 0, 540, 960, 0.2f, {}, all}, {&stars, 0, 0, 540, 400, 0, {}, all}}, 0},
    };
    for (const std::uint32_t alphaMask : {0xFF000000u, 0u})
        for (const Case& c : cases) {
            SoftwareFrame frames[2];
            for (SoftwareFrame& frame : frames) {
                frame.Fill(RGBA::FromBytes(5, 8, 24));
                for (const Call& call : c.calls) {
                    const float cx = 0.5f * (call.x0 + call.x1), cy = 0.5f * (call.y0 + call.y1);
                    const float cs = std::cos(call.turn), sn = std::sin(call.turn);
                    auto at = [&](float x, float y, float u, float v) {
                        return RasterVertex{cx + (x - cx) * cs - (y - cy) * sn, cy + (x - cx) * sn + (y - cy) * cs, u, v};
                    };
                    const RasterVertex q[4] = {at(call.x0, call.y0, 0, 0), at(call.x1, call.y0, 1, 0),
                                               at(call.x1, call.y1, 1, 1), at(call.x0, call.y1, 0, 1)};
                    frame.Quad(*call.texture, q, call.tint, BlendMode::Alpha, call.clip);
                }
            }
            EXPECT_EQ(frames[0].ComposeBackdrops(kWidth, kHeight, alphaMask), c.backdrops) << c.name;
            std::vector<std::uint32_t> composed(kWidth * kHeight, 0x12345678u), blended = composed;
            SoftwareRaster raster;
            raster.SetTarget({composed.data(), kWidth, kWidth, kHeight});
            frames[0].Draw(raster, 0, kHeight, alphaMask);
            raster.SetTarget({blended.data(), kWidth, kWidth, kHeight});
            frames[1].Draw(raster, 0, kHeight, alphaMask);
            const auto differ = std::mismatch(composed.begin(), composed.end(), blended.begin());
            EXPECT_TRUE(differ.first == composed.end())
                << c.name << " mask " << alphaMask << ": first differing pixel "
                << (differ.first - composed.begin()) % kWidth << ", " << (differ.first - composed.begin()) / kWidth;
        }
}

// A page over the game (a veil over the whole target, then its panel) that stays the same while
// the game behind it moves is drawn once into a layer blended over the game each frame after:
// within a level or two of drawing its calls in turn, the same on any number of threads and
// drawn in part or whole, and drawn call by call again as soon as it changes.
TEST_F(FramePainterTest, AStillPageOverTheGameIsBlendedFromALayer) {
    // Frame k: the game (a backdrop and a sprite that moves) and, from frame 2, the page; its
    // button turns another colour at frame 6.
    auto record = [&](SoftwareFrame& frame, int k) {
        frame.Fill(RGBA::FromBytes(5, 8, 24));
        AddQuad(frame, pattern, Corners(-10.0f, 0.0f, 550.0f, 960.0f), {});
        AddQuad(frame, pattern, Corners(40.0f + 7.3f * static_cast<float>(k), 300.0f, 136.0f + 7.3f * static_cast<float>(k), 364.0f), {});
        if (k < 2) return;
        AddQuad(frame, nullptr, Corners(0, 0, kWidth, kHeight), {5, 8, 26, 204});
        AddQuad(frame, pattern, Corners(60.0f, 200.0f, 480.0f, 760.0f), {255, 255, 255, 230});
        AddQuad(frame, spark, Corners(100.0f, 220.0f, 160.0f, 280.0f), {255, 230, 160, 255}, BlendMode::Additive);
        AddQuad(frame, nullptr, Corners(0, 0, kWidth, kHeight), {5, 6, 26, 204});
        AddQuad(frame, bar, Corners(170.0f, 600.0f, 370.0f, 660.0f), k < 6 ? RasterTint{} : RasterTint{255, 120, 120, 255});
    };
    FramePainter oneThread, inPart;
    oneThread.SetThreads(1);
    oneThread.SetRepaintChangesOnly(false);
    inPart.SetThreads(1);
    reference.SetStillPages(false);
    painter.SetThreads(4);
    painter.SetRepaintChangesOnly(false);
    std::vector<std::unique_ptr<OffscreenBackend>> devices;
    for (int i = 0; i < 2; ++i) devices.push_back(OffscreenBackend::Create(kWidth, kHeight));
    for (int k = 0; k < 9; ++k) {
        record(reference.Next(), k);
        record(painter.Next(), k);
        record(oneThread.Next(), k);
        record(inPart.Next(), k);
        ASSERT_TRUE(reference.Paint(*whole));
        ASSERT_TRUE(painter.Paint(*painted));
        ASSERT_TRUE(oneThread.Paint(*devices[0]));
        ASSERT_TRUE(inPart.Paint(*devices[1]));
        const std::string what = "frame " + std::to_string(k);
        // Layered from the second frame of the same page until it changes.
        const bool layered = (k >= 3 && k < 6) || k >= 7;
        EXPECT_EQ(painter.LayerCalls(), layered ? 5u : 0u) << what;
        EXPECT_EQ(reference.LayerCalls(), 0u) << what;
        ExpectSame(*devices[0], *painted, what + " on one thread");
        ExpectSame(*devices[1], *painted, what + " drawn in part");
        EXPECT_LE(WorstChannelDifference(*painted, *whole), layered ? 3 : 0) << what;
    }
}

// A still page whose panel is opaque hides the game behind it: the game's fills and upright
// copies are drawn round the panel and what lies wholly under it is left out, so the frame costs
// less than the same page over a panel that lets the game show, and it shows what drawing every
// call shows, within the layer's rounding, on any number of threads and drawn in part or whole.
TEST_F(FramePainterTest, AnOpaquePanelOfAStillPageLeavesOutTheGameBehindIt) {
    const RasterClip all{0, 0, kWidth, kHeight};
    // Frame k: the game (a scaled backdrop, a sprite crossing the panel's edge, one under it, a
    // turned one and a few turned sparks) and, from frame 1, the page: a veil, the panel, a
    // button on it, a second veil.
    auto record = [&](SoftwareFrame& frame, int k, std::uint8_t panelAlpha) {
        const float dx = 9.1f * static_cast<float>(k);
        frame.Fill(RGBA::FromBytes(5, 8, 24));
        AddQuad(frame, pattern, Corners(-10.0f, 0.0f, 550.0f, 960.0f), {});
        AddQuad(frame, pattern, Corners(20.0f + dx, 300.0f, 116.0f + dx, 364.0f), {});
        AddQuad(frame, spark, Corners(200.0f + dx, 400.0f, 300.0f + dx, 480.0f), {200, 255, 255, 255});
        const float c = std::cos(0.4f + 0.1f * static_cast<float>(k)), s = std::sin(0.4f + 0.1f * static_cast<float>(k));
        const RasterVertex turned[4] = {{270.0f - 40 * c + 30 * s, 640.0f - 40 * s - 30 * c, 0, 0},
                                        {270.0f + 40 * c + 30 * s, 640.0f + 40 * s - 30 * c, 1, 0},
                                        {270.0f + 40 * c - 30 * s, 640.0f + 40 * s + 30 * c, 1, 1},
                                        {270.0f - 40 * c - 30 * s, 640.0f - 40 * s + 30 * c, 0, 1}};
        frame.Quad(pattern, turned, {}, BlendMode::Alpha, all);
        RasterQuad* sparks = frame.Quads(spark, 3, BlendMode::Additive, all);
        for (int i = 0; i < 3; ++i) {
            const float x = 150.0f + 100.0f * static_cast<float>(i) + dx, y = 500.0f + 20.0f * static_cast<float>(i);
            sparks[i] = SparkAt(x, y, c, s);
        }
        if (k < 1) return;
        AddQuad(frame, nullptr, Corners(0, 0, kWidth, kHeight), {5, 8, 26, 204});
        AddQuad(frame, bar, Corners(60.0f, 200.0f, 480.0f, 760.0f), {255, 255, 255, panelAlpha});
        AddQuad(frame, pattern, Corners(170.0f, 600.0f, 370.0f, 660.0f), {});
        AddQuad(frame, nullptr, Corners(0, 0, kWidth, kHeight), {5, 6, 26, 120});
    };
    FramePainter oneThread, inPart, seeThrough;
    oneThread.SetThreads(1);
    oneThread.SetRepaintChangesOnly(false);
    inPart.SetThreads(1);
    seeThrough.SetThreads(1);
    seeThrough.SetRepaintChangesOnly(false);
    reference.SetStillPages(false);
    painter.SetThreads(4);
    painter.SetRepaintChangesOnly(false);
    std::vector<std::unique_ptr<OffscreenBackend>> devices;
    for (int i = 0; i < 3; ++i) devices.push_back(OffscreenBackend::Create(kWidth, kHeight));
    for (int k = 0; k < 6; ++k) {
        record(reference.Next(), k, 255);
        record(painter.Next(), k, 255);
        record(oneThread.Next(), k, 255);
        record(inPart.Next(), k, 255);
        record(seeThrough.Next(), k, 200);
        ASSERT_TRUE(reference.Paint(*whole));
        ASSERT_TRUE(painter.Paint(*painted));
        ASSERT_TRUE(oneThread.Paint(*devices[0]));
        ASSERT_TRUE(inPart.Paint(*devices[1]));
        ASSERT_TRUE(seeThrough.Paint(*devices[2]));
        const std::string what = "frame " + std::to_string(k);
        const bool layered = k >= 2;
        EXPECT_EQ(oneThread.LayerCalls(), layered ? 4u : 0u) << what;
        EXPECT_EQ(seeThrough.LayerCalls(), layered ? 4u : 0u) << what;
        ExpectSame(*devices[0], *painted, what + " on one thread");
        ExpectSame(*devices[1], *painted, what + " drawn in part");
        // The game's backdrop is not drawn behind the panel's 420 x 560 pixels.
        if (layered) {
            EXPECT_LE(oneThread.PixelsDrawn() + 420u * 560u, seeThrough.PixelsDrawn()) << what;
        }
        EXPECT_LE(WorstChannelDifference(*painted, *whole), layered ? 3 : 0) << what;
    }
}

// The panel of a still page that the frame before left on the target is not written again:
// the frame is the one drawing it again shows, bit for bit, whether the game behind it stays
// clear of it or reaches into it with copies drawn whole (a turned ship, sparks crossing its
// edge), drawn in part or whole, on one thread or several.
TEST_F(FramePainterTest, APanelLeftOnTheTargetIsNotWrittenAgain) {
    const RasterClip all{0, 0, kWidth, kHeight};
    // Frame k: the game, and from frame 1 the page (a veil, an opaque panel over rows 200 to
    // 760, a button on it, a second veil). The turned ship and the sparks reach into the panel
    // on frames 4 and 5 only.
    auto record = [&](SoftwareFrame& frame, int k) {
        const float dx = 9.1f * static_cast<float>(k);
        const bool reach = k == 4 || k == 5;
        frame.Fill(RGBA::FromBytes(5, 8, 24));
        AddQuad(frame, pattern, Corners(-10.0f, 0.0f, 550.0f, 960.0f), {});
        AddQuad(frame, pattern, Corners(20.0f + dx, 150.0f, 116.0f + dx, 214.0f), {});  // across the panel's top
        const float c = std::cos(0.4f + 0.1f * static_cast<float>(k)), s = std::sin(0.4f + 0.1f * static_cast<float>(k));
        const float sy = reach ? 770.0f : 880.0f;
        const RasterVertex turned[4] = {{270.0f - 40 * c + 30 * s, sy - 40 * s - 30 * c, 0, 0},
                                        {270.0f + 40 * c + 30 * s, sy + 40 * s - 30 * c, 1, 0},
                                        {270.0f + 40 * c - 30 * s, sy + 40 * s + 30 * c, 1, 1},
                                        {270.0f - 40 * c - 30 * s, sy - 40 * s + 30 * c, 0, 1}};
        frame.Quad(pattern, turned, {}, BlendMode::Alpha, all);
        RasterQuad* sparks = frame.Quads(spark, 3, BlendMode::Additive, all);
        for (int i = 0; i < 3; ++i) {
            const float x = reach ? 45.0f + 8.0f * static_cast<float>(i) : 20.0f, y = 300.0f + 90.0f * static_cast<float>(i);
            sparks[i] = SparkAt(x, y, c, s);
        }
        if (k < 1) return;
        AddQuad(frame, nullptr, Corners(0, 0, kWidth, kHeight), {5, 8, 26, 204});
        AddQuad(frame, bar, Corners(60.0f, 200.0f, 480.0f, 760.0f), {});
        AddQuad(frame, pattern, Corners(170.0f, 600.0f, 370.0f, 660.0f), {});
        AddQuad(frame, nullptr, Corners(0, 0, kWidth, kHeight), {5, 6, 26, 245});
    };
    // The reference paints on two targets in turn, so it draws the panel every frame.
    FramePainter inPart, inBands;
    inPart.SetThreads(1);
    inBands.SetThreads(4);
    inBands.SetRepaintChangesOnly(false);
    reference.SetThreads(1);
    std::vector<std::unique_ptr<OffscreenBackend>> devices;
    for (int i = 0; i < 3; ++i) devices.push_back(OffscreenBackend::Create(kWidth, kHeight));
    for (int k = 0; k < 8; ++k) {
        record(reference.Next(), k);
        record(inPart.Next(), k);
        record(inBands.Next(), k);
        OffscreenBackend& shown = k % 2 == 0 ? *whole : *devices[2];
        ASSERT_TRUE(reference.Paint(shown));
        ASSERT_TRUE(inPart.Paint(*devices[0]));
        ASSERT_TRUE(inBands.Paint(*devices[1]));
        const std::string what = "frame " + std::to_string(k);
        EXPECT_EQ(inBands.LayerCalls(), k >= 2 ? 4u : 0u) << what;
        ExpectSame(*devices[0], shown, what + " drawn in part");
        ExpectSame(*devices[1], shown, what + " in bands");
        // From the second frame drawn with the layer on, the panel's 420 x 560 pixels are left
        // as they are, but for the rows the game reaches into.
        if (k >= 3 && k != 4 && k != 5) {
            EXPECT_LE(inBands.PixelsDrawn() + 420u * 560u, reference.PixelsDrawn()) << what;
        }
    }
}

// The opaque area of a still page's layer is taken as a few bands of rows, each a rectangle of
// its opaque pixels: a panel is one, a popup wider than the panel over its middle makes three,
// two panels apart two, rounded corners lose a few rows at each end; nothing narrower than is
// worth drawing round.
TEST(StillPageHole, ThePagesOpaqueAreaIsTakenAsBandsOfItsOpaquePixels) {
    constexpr int w = 300, h = 400;
    using Shape = std::function<bool(int x, int y)>;
    auto in = [](int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
    struct Case {
        const char* name;
        Shape opaque;
        std::vector<RasterClip> bands;  // empty: only checked to lie in the opaque pixels
        double least;                   // the part of the opaque pixels the bands cover at least
    };
    const std::vector<Case> cases = {
        {"one panel", [&](int x, int y) { return in(x, y, 40, 50, 260, 350); }, {{40, 50, 260, 350}}, 1.0},
        {"a panel and a wider popup over it",
         [&](int x, int y) { return in(x, y, 60, 40, 240, 360) || in(x, y, 20, 150, 280, 250); },
         {{60, 40, 240, 150}, {20, 150, 280, 250}, {60, 250, 240, 360}},
         1.0},
        {"two panels apart",
         [&](int x, int y) { return in(x, y, 30, 20, 270, 150) || in(x, y, 50, 200, 250, 380); },
         {{30, 20, 270, 150}, {50, 200, 250, 380}},
         1.0},
        {"rounded corners",
         [&](int x, int y) {
             if (!in(x, y, 40, 50, 260, 350)) return false;
             const int cx = std::clamp(x, 52, 247), cy = std::clamp(y, 62, 337);
             return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 144;
         },
         {},
         0.98},
        {"steps of more widths than bands",
         [&](int x, int y) { return y >= 20 && y < 380 && std::abs(2 * x - w) < 100 + 40 * ((y / 60) % 3); },
         {},
         0.75},
        {"too narrow", [&](int x, int y) { return in(x, y, 100, 20, 160, 380); }, {}, 0.0},
    };
    for (const Case& c : cases) {
        // Opaque pixels in the shape, a translucent rim round it, clear elsewhere.
        std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0u);
        std::int64_t opaque = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t& p = pixels[static_cast<size_t>(y) * w + static_cast<size_t>(x)];
                if (c.opaque(x, y)) p = 0xFF203040u + static_cast<std::uint32_t>(x % 7), ++opaque;
                else if (c.opaque(std::min(x + 2, w - 1), y) || c.opaque(std::max(x - 2, 0), y) ||
                         c.opaque(x, std::min(y + 2, h - 1)) || c.opaque(x, std::max(y - 2, 0)))
                    p = 0x80101820u;
            }
        const SoftwareFrame::Hole hole = SoftwareFrame::HoleOf(pixels.data(), w, h);
        const std::span<const RasterClip> bands = hole.Bands();
        ASSERT_LE(bands.size(), SoftwareFrame::kHoleBands) << c.name;
        std::int64_t covered = 0;
        int below = 0;
        for (const RasterClip& b : bands) {
            EXPECT_GE(b.y0, below) << c.name << ": bands in order, none sharing a row";
            below = b.y1;
            EXPECT_GE(b.x1 - b.x0, SoftwareFrame::kHoleLeast) << c.name;
            EXPECT_GE(b.y1 - b.y0, SoftwareFrame::kHoleRows) << c.name;
            for (int y = b.y0; y < b.y1; ++y)
                for (int x = b.x0; x < b.x1; ++x)
                    ASSERT_EQ(pixels[static_cast<size_t>(y) * w + static_cast<size_t>(x)] >> 24, 255u)
                        << c.name << ": " << x << ", " << y << " is not opaque";
            covered += static_cast<std::int64_t>(b.x1 - b.x0) * (b.y1 - b.y0);
        }
        if (!c.bands.empty()) {
            ASSERT_EQ(bands.size(), c.bands.size()) << c.name;
            for (std::size_t k = 0; k < bands.size(); ++k) {
                EXPECT_EQ(bands[k].x0, c.bands[k].x0) << c.name << " band " << k;
                EXPECT_EQ(bands[k].y0, c.bands[k].y0) << c.name << " band " << k;
                EXPECT_EQ(bands[k].x1, c.bands[k].x1) << c.name << " band " << k;
                EXPECT_EQ(bands[k].y1, c.bands[k].y1) << c.name << " band " << k;
            }
        }
        if (c.least == 0.0) EXPECT_TRUE(bands.empty()) << c.name;
        else EXPECT_GE(static_cast<double>(covered), c.least * static_cast<double>(opaque)) << c.name;
    }
}

// A game drawn under a layer whose opaque area is a panel with a wider popup over its middle
// shows what drawing every call of it under the layer shows, bit for bit, drawn whole, in runs
// of rows or in bands: its fills and upright copies drawn round the hole, copies wholly in it
// (in the panel, in the popup's wing beside the panel, across the two) left out, turned copies,
// triangles and sparks drawn whole across its edges; and, with the target holding the frame
// before, what the hole keeps from it where nothing under the layer reaches in.
TEST_F(FramePainterTest, GameUnderAPanelAndItsPopupDrawsWhatDrawingItWholeDraws) {
    constexpr std::uint32_t alphaMask = 0xFF000000u;
    const RasterClip all{0, 0, kWidth, kHeight};
    auto solid = [&](std::uint32_t argb) {
        SDL_Surface* s = render_test::SolidSurface(64, 64, argb);
        auto t = Texture::FromSurface(*painted, s);
        SDL_FreeSurface(s);
        return t;
    };
    const auto panelArt = solid(0xFF203A60u), popupArt = solid(0xFF402050u);
    // The page: a veil, the panel over rows 200 to 760, the popup (wider, rows 380 to 560) and a
    // button on it, a second veil.
    auto page = [&](SoftwareFrame& frame) {
        AddQuad(frame, nullptr, Corners(0, 0, kWidth, kHeight), {5, 8, 26, 204});
        AddQuad(frame, panelArt, Corners(60.0f, 200.0f, 480.0f, 760.0f), {});
        AddQuad(frame, nullptr, Corners(0, 0, kWidth, kHeight), {5, 6, 26, 120});
        AddQuad(frame, popupArt, Corners(20.0f, 380.0f, 520.0f, 560.0f), {});
        AddQuad(frame, pattern, Corners(170.0f, 460.0f, 370.0f, 520.0f), {});
    };
    // The game of frame k: the turned ship reaches into the popup's wing but on frame 3.
    auto game = [&](SoftwareFrame& frame, int k) {
        const float dx = 5.3f * static_cast<float>(k);
        frame.Fill(RGBA::FromBytes(5, 8, 24));
        AddQuad(frame, pattern, Corners(-10.0f, -3.5f + dx, 550.0f, 960.0f + dx), {});
        AddQuad(frame, spark, Corners(-20.0f, 100.0f, 560.0f, 900.0f), {255, 255, 255, 176});
        AddQuad(frame, pattern, Corners(100.0f + dx, 340.0f, 196.0f + dx, 404.0f), {});   // across panel and popup
        AddQuad(frame, pattern, Corners(26.0f, 400.0f + dx, 56.0f, 464.0f + dx), {});     // in the wing
        AddQuad(frame, pattern, Corners(480.0f + dx, 420.0f, 576.0f + dx, 484.0f), {});   // across the wing's side
        AddQuad(frame, pattern, Corners(30.0f, 250.0f + dx, 126.0f, 314.0f + dx), {});    // across the panel's side
        AddQuad(frame, pattern, Corners(484.0f, 250.0f, 540.0f, 300.0f + dx), {});        // beside it
        AddQuad(frame, pattern, Corners(200.0f, 600.0f + dx, 296.0f, 664.0f + dx), {});   // under the panel
        const float c = std::cos(0.4f + 0.1f * static_cast<float>(k)), s = std::sin(0.4f + 0.1f * static_cast<float>(k));
        const float sy = k == 3 ? 860.0f : 560.0f;
        const RasterVertex turned[4] = {{30.0f - 40 * c + 30 * s, sy - 40 * s - 30 * c, 0, 0},
                                        {30.0f + 40 * c + 30 * s, sy + 40 * s - 30 * c, 1, 0},
                                        {30.0f + 40 * c - 30 * s, sy + 40 * s + 30 * c, 1, 1},
                                        {30.0f - 40 * c - 30 * s, sy - 40 * s + 30 * c, 0, 1}};
        frame.Quad(pattern, turned, {}, BlendMode::Alpha, all);
        const RasterVertex triangle[3] = {{300.0f, 150.0f + dx, 0, 0}, {340.0f, 230.0f, 1, 0}, {260.0f, 230.0f, 0, 1}};
        frame.Triangle(spark, triangle, {}, BlendMode::Additive, all);
        RasterQuad* sparks = frame.Quads(spark, 3, BlendMode::Additive, all);
        for (int i = 0; i < 3; ++i) {
            const float x = 250.0f + 120.0f * static_cast<float>(i) + dx, y = 370.0f + 100.0f * static_cast<float>(i);
            sparks[i] = SparkAt(x, y, c, s);
        }
    };
    // The layer: the page over clear pixels.
    std::vector<std::uint32_t> layer(static_cast<size_t>(kWidth) * kHeight, 0u);
    {
        SoftwareFrame frame;
        page(frame);
        SoftwareRaster raster;
        raster.SetTarget({layer.data(), kWidth, kWidth, kHeight});
        frame.Draw(raster, 0, kHeight, alphaMask);
    }
    const RasterImage image{layer.data(), kWidth, kHeight, false, nullptr, nullptr};
    const RasterStretches stretches = RasterStretches::Of(layer.data(), kWidth, kHeight);
    const SoftwareFrame::Hole hole = SoftwareFrame::HoleOf(layer.data(), kWidth, kHeight);
    ASSERT_EQ(hole.count, 3u);
    std::int64_t holeArea = 0;
    for (const RasterClip& b : hole.Bands()) holeArea += static_cast<std::int64_t>(b.x1 - b.x0) * (b.y1 - b.y0);
    EXPECT_EQ(holeArea, 420 * 560 + 2 * 40 * 180);

    const std::vector<std::uint32_t> junk(static_cast<size_t>(kWidth) * kHeight, 0x12345678u);
    std::vector<std::uint32_t> kept;  // the frame before, drawn with the hole
    for (int k = 0; k < 5; ++k) {
        const std::string what = "frame " + std::to_string(k);
        SoftwareFrame frame;
        game(frame, k);
        const std::size_t from = frame.CallCount();
        page(frame);
        auto draw = [&](std::vector<std::uint32_t>& target, int runRows) {
            SoftwareRaster raster;
            raster.SetTarget({target.data(), kWidth, kWidth, kHeight});
            for (int y = 0; y < kHeight; y += runRows) frame.Draw(raster, y, std::min(y + runRows, kHeight), alphaMask);
            return raster.PixelsDrawn();
        };
        std::vector<std::uint32_t> every = junk, cut = junk, inRuns = junk, inBands = junk;
        frame.DrawAsLayer(from, image, stretches, SoftwareFrame::Hole{});
        const std::uint64_t drawnEvery = draw(every, kHeight);
        frame.DrawAsLayer(from, image, stretches, hole);
        const std::uint64_t drawnCut = draw(cut, kHeight);
        draw(inRuns, 37);
        std::vector<SoftwareFrame::Band> bands;
        frame.SortIntoBands(32, kHeight, bands);
        {
            SoftwareRaster raster;
            raster.SetTarget({inBands.data(), kWidth, kWidth, kHeight});
            for (std::size_t b = 0; b < bands.size(); ++b) {
                const int y0 = static_cast<int>(b) * 32;
                frame.DrawBand(raster, bands[b], y0, std::min(y0 + 32, kHeight), alphaMask);
            }
        }
        auto expectSame = [&](const std::vector<std::uint32_t>& got, const std::string& how) {
            const auto differ = std::mismatch(got.begin(), got.end(), every.begin());
            EXPECT_TRUE(differ.first == got.end())
                << what << " " << how << ": first differing pixel " << (differ.first - got.begin()) % kWidth << ", "
                << (differ.first - got.begin()) / kWidth;
        };
        expectSame(cut, "drawn round the hole");
        expectSame(inRuns, "in runs of rows");
        expectSame(inBands, "in bands");
        // The backdrop alone is not drawn in the hole's pixels.
        EXPECT_LE(drawnCut + static_cast<std::uint64_t>(holeArea), drawnEvery) << what;
        if (k > 0) {
            // Over the frame before: the bands' rows nothing under the layer reaches are kept.
            RasterClip written[SoftwareFrame::kHoleBands];
            frame.WrittenUnder(from, hole, written);
            std::vector<RasterClip> shown;
            for (std::size_t b = 0; b < hole.count; ++b) {
                const RasterClip& o = hole.bands[b];
                if (written[b].Empty()) {
                    shown.push_back(o);
                    continue;
                }
                if (written[b].y0 > o.y0) shown.push_back({o.x0, o.y0, o.x1, written[b].y0});
                if (written[b].y1 < o.y1) shown.push_back({o.x0, written[b].y1, o.x1, o.y1});
            }
            EXPECT_FALSE(shown.empty()) << what;
            frame.DrawAsLayer(from, image, stretches, hole, shown);
            const std::uint64_t drawnKept = draw(kept, kHeight);
            expectSame(kept, "over the frame before");
            EXPECT_LT(drawnKept, drawnCut) << what;
        } else {
            kept = cut;
        }
    }
}
