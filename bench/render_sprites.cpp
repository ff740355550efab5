// Sprite submission and drawing on the software target: a busy battle frame is a couple
// of thousand sprites (ships, bullets, pickups).
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayouter.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

using namespace engine;

namespace {

struct Scene {
    std::unique_ptr<OffscreenBackend> device = OffscreenBackend::Create(540, 960);
    std::unique_ptr<TextureCache> cache = std::make_unique<TextureCache>(*device);
    std::vector<std::shared_ptr<const Sprite>> sprites;
    struct Placement {
        Vec2F position;
        float angle;
        int sprite;
    };
    std::vector<Placement> placements;

    Scene(int count, int textures, bool turned = true) {
        for (int i = 0; i < textures; ++i) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(s, nullptr, 0xC0000000u | (0x3F7FBFu * static_cast<Uint32>(i + 1) & 0xFFFFFFu));
            sprites.push_back(cache->Add("Sprite" + std::to_string(i), s));
            SDL_FreeSurface(s);
        }
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-2.7f, 2.7f), y(-4.8f, 4.8f), a(0.0f, 6.28f);
        for (int i = 0; i < count; ++i) placements.push_back({{x(random), y(random)}, turned ? a(random) : 0.0f, i % textures});
    }

    void Submit(DrawList& list) const {
        list.Clear();
        for (const Placement& p : placements) {
            DrawOptions options;
            options.layer = p.sprite;  // one layer per texture keeps batches whole
            list.AddSprite(*sprites[static_cast<size_t>(p.sprite)], Affine2D::TRS(p.position, p.angle, {1, 1}),
                           RGBA::White(), options);
        }
    }
};

void BM_SubmitSprites(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), 4);
    DrawList list;
    for (auto _ : state) {
        scene.Submit(list);
        benchmark::DoNotOptimize(list.CommandCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SubmitSprites)->Arg(2000);

void BM_SubmitAndDrawSprites(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    DrawList list;
    Camera2D camera;
    for (auto _ : state) {
        scene.device->Clear();
        scene.Submit(list);
        list.Render(*scene.device, camera);
        scene.device->Present();
    }
    state.counters["batches"] = list.LastStats().batches;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Arguments: sprites, textures, turned (0: upright sprites, which the software renderer copies as rectangles).
BENCHMARK(BM_SubmitAndDrawSprites)
    ->Args({2000, 1, 1})
    ->Args({2000, 4, 1})
    ->Args({2000, 4, 0})
    ->Unit(benchmark::kMillisecond);

// A rectangle of half height h and half width w (a square when w is left out) about (cx, cy),
// turned by angle, its texture's corners in order.
RasterQuad TurnedQuad(float cx, float cy, float angle, float h, float w = -1.0f) {
    if (w < 0.0f) w = h;
    const float cw = std::cos(angle) * w, sw = std::sin(angle) * w;
    const float ch = std::cos(angle) * h, sh = std::sin(angle) * h;
    RasterQuad q;
    q.corners[0] = {cx - cw + sh, cy - sw - ch, 0, 0};
    q.corners[1] = {cx + cw + sh, cy + sw - ch, 1, 0};
    q.corners[2] = {cx + cw - sh, cy + sw + ch, 1, 1};
    q.corners[3] = {cx - cw - sh, cy - sw + ch, 0, 1};
    return q;
}

// The rasteriser alone: 10,000 turned particles of 4 to 10 pixels (additive), as the live
// particles of ten emitters are drawn. Argument 0: the one-pass path over their bounds; 1: each
// as two triangles by spans, for comparison.
void BM_RasterParticles(benchmark::State& state) {
    std::vector<std::uint32_t> target(540 * 960, 0xFF101830u), texels(16 * 16, 0x80804020u);
    SoftwareRaster raster;
    raster.SetTarget({target.data(), 540, 540, 960});
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(0.0f, 540.0f), y(0.0f, 960.0f), a(0.0f, 6.28f), size(4.0f, 10.0f);
    std::vector<RasterQuad> quads;
    for (int i = 0; i < 10000; ++i) {
        const float cx = x(random), cy = y(random), angle = a(random), h = size(random) * 0.5f;
        RasterQuad q = TurnedQuad(cx, cy, angle, h);
        q.tint = {255, 200, 120, 200};
        quads.push_back(q);
    }
    const RasterImage image{texels.data(), 16, 16};
    for (auto _ : state) {
        raster.ResetCount();
        if (state.range(0) == 0) {
            raster.Quads(image, quads, BlendMode::Additive, {0, 0, 540, 960});
        } else {
            for (const RasterQuad& q : quads) {
                const RasterVertex a[3] = {q.corners[0], q.corners[1], q.corners[2]};
                const RasterVertex b[3] = {q.corners[0], q.corners[2], q.corners[3]};
                raster.Triangle(image, a, q.tint, BlendMode::Additive, {0, 0, 540, 960});
                raster.Triangle(image, b, q.tint, BlendMode::Additive, {0, 0, 540, 960});
            }
        }
        benchmark::DoNotOptimize(target.data());
    }
    state.counters["pixels"] = static_cast<double>(raster.PixelsDrawn());
}
BENCHMARK(BM_RasterParticles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Draws the quads of a piece kept by sizes once (so the kept copies are made before the timing
// starts), then times drawing them again; reports the pixels drawn and the kept copies' bytes.
void TimeKeptQuads(benchmark::State& state, const std::vector<std::uint32_t>& texels, int side,
                   const std::vector<RasterQuad>& quads, BlendMode blend, const char* keptCounter, bool turned) {
    std::vector<std::uint32_t> target(540 * 960, 0xFF101830u);
    SoftwareRaster raster;
    raster.SetTarget({target.data(), 540, 540, 960});
    RasterSizes sizes;
    const RasterImage image{texels.data(), side, side, false, nullptr, &sizes};
    raster.Quads(image, quads, blend, {0, 0, 540, 960});
    for (auto _ : state) {
        raster.ResetCount();
        raster.Quads(image, quads, blend, {0, 0, 540, 960});
        benchmark::DoNotOptimize(target.data());
    }
    state.counters["pixels"] = static_cast<double>(raster.PixelsDrawn());
    state.counters[keptCounter] = static_cast<double>(turned ? sizes.TurnedBytes() : sizes.Bytes()) / (1 << 20);
}

// The rasteriser alone: fireballs turned every way, fading (alpha
// blended, tinted), drawn from the copies of their piece kept turned, as an explosion's live
// particles are. The kept copies are made before the timing starts.
void BM_RasterTurnedParticles(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    const float smallest = static_cast<float>(state.range(1)), largest = static_cast<float>(state.range(2));
    constexpr int kSide = 64;
    std::vector<std::uint32_t> texels(kSide * kSide, 0u);
    // A lopsided soft blob with an opaque core (not round, so it is kept turned).
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 38.0f, dy = static_cast<float>(y) + 0.5f - 28.0f;
            const float a = std::clamp(1.6f - std::sqrt(dx * dx + dy * dy) / 18.0f, 0.0f, 1.0f);
            const auto alpha = static_cast<std::uint32_t>(a * 255.0f + 0.5f);
            texels[static_cast<size_t>(y * kSide + x)] = alpha << 24 | (alpha * 250 / 255) << 16 | (alpha * 150 / 255) << 8 | alpha * 60 / 255;
        }
    std::mt19937 random(5);
    std::uniform_real_distribution<float> x(0.0f, 540.0f), y(0.0f, 960.0f), a(0.0f, 6.28f), size(smallest, largest);
    std::uniform_int_distribution<int> fade(40, 250);
    std::vector<RasterQuad> quads;
    for (int i = 0; i < copies; ++i) {
        const float cx = x(random), cy = y(random), angle = a(random), h = size(random) * 0.5f;
        RasterQuad q = TurnedQuad(cx, cy, angle, h);
        q.tint = {255, 255, 255, static_cast<std::uint8_t>(fade(random))};
        quads.push_back(q);
    }
    TimeKeptQuads(state, texels, kSide, quads, BlendMode::Alpha, "turned_mb", true);
}
// Arguments: copies, least and most pixels of a side. The second is the peak battle's fire: many
// small copies, whose rows are a block or two of eight pixels.
BENCHMARK(BM_RasterTurnedParticles)
    ->ArgNames({"copies", "least", "most"})
    ->Args({3000, 20, 80})
    ->Args({7000, 10, 48})
    ->Unit(benchmark::kMicrosecond);

// A glow's texture: a white disc of side by side texels fading to clear at its rim.
std::vector<std::uint32_t> SoftDisc(int side) {
    std::vector<std::uint32_t> texels(static_cast<size_t>(side * side), 0u);
    const float half = static_cast<float>(side) / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - half, dy = static_cast<float>(y) + 0.5f - half;
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) / half, 0.0f, 1.0f);
            const auto alpha = static_cast<std::uint32_t>(a * a * 255.0f + 0.5f);
            texels[static_cast<size_t>(y * side + x)] = alpha << 24 | alpha << 16 | alpha << 8 | alpha;
        }
    return texels;
}

// An emitter's frame of 20,000 particles as the rasteriser is given them: each one's transform
// over the unit square, turned every way, with sides from least to most units, through the world
// pass's camera (100 pixels a unit, y up, the middle of a 540 x 960 screen), in red 255 with the
// given green and blue, each at a fade of its own.
struct Emitted {
    RasterCopies shared;
    std::vector<RasterCopy> copies;
};
Emitted EmitterCopies(unsigned seed, float least, float most, std::uint8_t green, std::uint8_t blue) {
    Emitted e;
    const float xs[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, ys[4] = {0.5f, 0.5f, -0.5f, -0.5f};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    std::copy_n(xs, 4, e.shared.x), std::copy_n(ys, 4, e.shared.y), std::copy_n(us, 4, e.shared.u);
    std::copy_n(vs, 4, e.shared.v);
    e.shared.screen = {100.0f, 0.0f, 0.0f, -100.0f, 270.0f, 480.0f};
    e.shared.toScreen = 1;
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(-2.7f, 2.7f), y(-4.8f, 4.8f), a(0.0f, 6.28f), size(least, most);
    std::uniform_int_distribution<int> fade(40, 250);
    for (int i = 0; i < 20000; ++i) {
        const float side = size(random);
        e.copies.push_back({Affine2D::TRS({x(random), y(random)}, a(random), {side, side}),
                            {255, green, blue, static_cast<std::uint8_t>(fade(random))}});
    }
    return e;
}

// The rasteriser alone: 20,000 small sparks of 8 to 24 pixels turned every way, kept as an
// emitter's particles are in a frame (each one's transform over the unit square, through the
// camera), where setting each copy up costs about as much as blending it. Argument 0: given as
// their corners (Quads, the corners made as a draw list makes them, within the timing); 1: given
// as the copies themselves (Copies). The kept turned pieces are made before the timing starts.
void BM_RasterTurnedCopies(benchmark::State& state) {
    constexpr int kSide = 32;
    std::vector<std::uint32_t> texels(kSide * kSide, 0u);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 19.0f, dy = static_cast<float>(y) + 0.5f - 13.0f;
            const float a = std::clamp(1.4f - std::sqrt(dx * dx + dy * dy) / 9.0f, 0.0f, 1.0f);
            const auto alpha = static_cast<std::uint32_t>(a * 255.0f + 0.5f);
            texels[static_cast<size_t>(y * kSide + x)] = alpha << 24 | alpha << 16 | (alpha * 200 / 255) << 8 | alpha / 3;
        }
    auto [shared, copies] = EmitterCopies(11, 0.08f, 0.24f, 220, 160);
    std::vector<std::uint32_t> target(540 * 960, 0xFF101830u);
    SoftwareRaster raster;
    raster.SetTarget({target.data(), 540, 540, 960});
    RasterSizes sizes;
    const RasterImage image{texels.data(), kSide, kSide, false, nullptr, &sizes};
    std::vector<RasterQuad> quads(copies.size());
    auto draw = [&] {
        if (state.range(0) == 1) {
            raster.Copies(image, shared, copies, BlendMode::Additive, {0, 0, 540, 960});
            return;
        }
        for (size_t i = 0; i < copies.size(); ++i) {
            shared.CornersOf(copies[i], quads[i].corners);
            quads[i].tint = copies[i].tint;
        }
        raster.Quads(image, quads, BlendMode::Additive, {0, 0, 540, 960});
    };
    draw();
    for (auto _ : state) {
        raster.ResetCount();
        draw();
        benchmark::DoNotOptimize(target.data());
    }
    state.counters["pixels"] = static_cast<double>(raster.PixelsDrawn());
    state.counters["turned_mb"] = static_cast<double>(sizes.TurnedBytes()) / (1 << 20);
}
BENCHMARK(BM_RasterTurnedCopies)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The rasteriser alone: 20,000 glows of 4 to 40 pixels (a soft disc, so drawn upright from the
// copies of their piece kept at each size), turned every way, tinted and added, given as an
// emitter's copies are (each one's transform over the unit square, through the camera) as the
// sparks and glows of the peak battle's explosions are. The kept sizes are made before the
// timing starts.
void BM_RasterSizedCopies(benchmark::State& state) {
    constexpr int kSide = 32;
    const std::vector<std::uint32_t> texels = SoftDisc(kSide);
    const auto [shared, copies] = EmitterCopies(13, 0.04f, 0.4f, 180, 90);
    std::vector<std::uint32_t> target(540 * 960, 0xFF101830u);
    SoftwareRaster raster;
    raster.SetTarget({target.data(), 540, 540, 960});
    RasterSizes sizes;
    const RasterImage image{texels.data(), kSide, kSide, false, nullptr, &sizes};
    raster.Copies(image, shared, copies, BlendMode::Additive, {0, 0, 540, 960});
    for (auto _ : state) {
        raster.ResetCount();
        raster.Copies(image, shared, copies, BlendMode::Additive, {0, 0, 540, 960});
        benchmark::DoNotOptimize(target.data());
    }
    state.counters["pixels"] = static_cast<double>(raster.PixelsDrawn());
    state.counters["sized_mb"] = static_cast<double>(sizes.Bytes()) / (1 << 20);
}
BENCHMARK(BM_RasterSizedCopies)->Unit(benchmark::kMicrosecond);

// The rasteriser alone: 6,000 glows of 8 to 40 pixels (a soft disc, so drawn upright from the
// copies of their piece kept at each size), tinted and added, as the sparks and glows of an
// explosion are. The kept sizes are made before the timing starts.
void BM_RasterSizedParticles(benchmark::State& state) {
    constexpr int kSide = 32;
    const std::vector<std::uint32_t> texels = SoftDisc(kSide);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0.0f, 540.0f), y(0.0f, 960.0f), a(0.0f, 6.28f);
    std::uniform_int_distribution<int> size(8, 40), fade(40, 250);
    std::vector<RasterQuad> quads;
    for (int i = 0; i < 6000; ++i) {
        RasterQuad q = TurnedQuad(x(random), y(random), a(random), 0.5f * static_cast<float>(size(random)));
        q.tint = {255, 180, 90, static_cast<std::uint8_t>(fade(random))};
        quads.push_back(q);
    }
    TimeKeptQuads(state, texels, kSide, quads, BlendMode::Additive, "sized_mb", false);
}
BENCHMARK(BM_RasterSizedParticles)->Unit(benchmark::kMicrosecond);

// The rasteriser alone: 4,000 enemy bullets (a soft capsule of 8 x 16 texels on a clear
// ground, 7 to 18 pixels long), untinted and alpha blended, turned every way, each drawn by a
// call of its own as a sprite is: the peak battle's bullets.
void BM_RasterBullets(benchmark::State& state) {
    constexpr int kW = 8, kH = 16;
    std::vector<std::uint32_t> texels(kW * kH, 0u);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 4.0f;
            const float dy = std::max(0.0f, std::fabs(static_cast<float>(y) + 0.5f - 8.0f) - 4.0f);
            const float a = std::clamp(1.4f - std::sqrt(dx * dx + dy * dy) / 3.0f, 0.0f, 1.0f);
            const auto alpha = static_cast<std::uint32_t>(a * 255.0f + 0.5f);
            texels[static_cast<size_t>(y * kW + x)] = alpha << 24 | (alpha * 120 / 255) << 16 | (alpha * 220 / 255) << 8 | alpha;
        }
    std::vector<std::uint32_t> target(540 * 960, 0xFF101830u);
    SoftwareRaster raster;
    raster.SetTarget({target.data(), 540, 540, 960});
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(0.0f, 540.0f), y(0.0f, 960.0f), a(0.0f, 6.28f), length(7.0f, 18.0f);
    std::vector<RasterQuad> quads;
    for (int i = 0; i < 4000; ++i) {
        const float cx = x(random), cy = y(random), angle = a(random), h = 0.5f * length(random);
        quads.push_back(TurnedQuad(cx, cy, angle, h, 0.5f * h));
    }
    const RasterImage image{texels.data(), kW, kH, false};
    for (auto _ : state) {
        raster.ResetCount();
        for (const RasterQuad& q : quads) raster.Quad(image, q.corners, q.tint, BlendMode::Alpha, {0, 0, 540, 960});
        benchmark::DoNotOptimize(target.data());
    }
    state.counters["pixels"] = static_cast<double>(raster.PixelsDrawn());
}
BENCHMARK(BM_RasterBullets)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndDrawText(benchmark::State& state) {
    auto device = OffscreenBackend::Create(540, 960);
    FontLibrary fonts;
    GlyphCache glyphs(*device, fonts);
    TextLayouter layouter(fonts);
    TextStyle style;
    style.size = 28;
    style.outlineWidth = 2;
    DrawList list;
    list.SetPass(DrawPass::Screen);
    for (auto _ : state) {
        list.Clear();
        list.SetPass(DrawPass::Screen);
        const TextLayout layout = layouter.Layout(
            "Wave 12 cleared! <color=#ffcc00>+250</color> coins, <b>3</b> gems and a chest. Tap to go on.", style,
            {500, 0});
        list.AddText(layout, glyphs, Affine2D::Translation(20, 100));
        list.Render(*device, Camera2D{});
        device->Present();
    }
}
BENCHMARK(BM_LayoutAndDrawText)->Unit(benchmark::kMicrosecond);

}  // namespace
