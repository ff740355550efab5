// Particle cost per frame with 10,000 live particles: simulation plus draw-item generation.
#include "engine/fx/ParticleEmitter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Measures one emitter's frame cost in Google Benchmark, whole and in halves. Each benchmark
// builds its own emitter from the same settings, calls Play, then steps it 120 times before the
// timed loop, so the filling-up stays out of the result. The whole frame runs in local and in
// world space through one shared body, while the split versions use local space only.
engine::ParticleEmitterSettings TenThousand(engine::ParticleEmitterSettings::Space space) {
    engine::ParticleEmitterSettings s;
    s.maxParticles = 10'000;
    // At a mean lifetime of 0.75 s this rate would sustain about 15,000 particles, above the cap
    // of 10,000, so the cap sets the load.
    s.rateOverTime = 20'000.0f;  // births keep the emitter full as particles die
    s.lifetime = {0.5f, 1.0f};
    s.startSpeed = {1.0f, 4.0f};
    s.startSize = {0.05f, 0.2f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {-180.0f, 180.0f};
    s.shape = engine::ParticleEmitterSettings::Shape::Circle;
    s.radius = 0.5f;
    s.gravityY = -3.0f;
    s.drag = 0.5f;
    s.colorOverLifetime = engine::FxGradient({{0.0f, {1, 1, 1, 1}}, {0.5f, {1, 0.6f, 0.2f, 0.8f}}, {1.0f, {1, 0.2f, 0, 0}}});
    s.sizeOverLifetime = engine::FxCurve({{0.0f, 0.5f}, {0.2f, 1.0f}, {1.0f, 0.0f}});
    s.space = space;
    s.sprite = "Sprites/Fx/Spark";
    return s;
}

void Frame(benchmark::State& state, engine::ParticleEmitterSettings::Space space) {
    engine::ParticleEmitter emitter(TenThousand(space));
    emitter.Play();
    const auto transform = engine::FxAffine::FromTRS(1.0f, 2.0f, 30.0f, 1.0f, 1.0f);
    // Two simulated seconds, twice the longest lifetime, so the first particles have died and
    // births and deaths overlap when timing starts.
    for (int i = 0; i < 120; ++i) emitter.Update(1.0f / 60.0f, transform);
    std::vector<engine::FxDrawItem> items;
    items.reserve(10'000);
    for (auto _ : state) {
        emitter.Update(1.0f / 60.0f, transform);
        // Drops the last frame's items but keeps the capacity, so the reserved storage is reused.
        items.clear();
        emitter.AppendDrawItems(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["particles"] = static_cast<double>(emitter.ParticleCount());
    // Uses the count left after the last frame for every iteration, so the rate relies on a steady
    // population.
    state.SetItemsProcessed(state.iterations() * emitter.ParticleCount());
}

// The two halves of a frame on their own.
void BM_Particles10kUpdateOnly(benchmark::State& state) {
    engine::ParticleEmitter emitter(TenThousand(engine::ParticleEmitterSettings::Space::Local));
    emitter.Play();
    for (int i = 0; i < 120; ++i) emitter.Update(1.0f / 60.0f);
    for (auto _ : state) emitter.Update(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * emitter.ParticleCount());
}

void BM_Particles10kDrawOnly(benchmark::State& state) {
    engine::ParticleEmitter emitter(TenThousand(engine::ParticleEmitterSettings::Space::Local));
    emitter.Play();
    for (int i = 0; i < 120; ++i) emitter.Update(1.0f / 60.0f);
    std::vector<engine::FxDrawItem> items;
    // No Update here, so each pass draws the same frozen particles.
    for (auto _ : state) {
        items.clear();
        emitter.AppendDrawItems(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * emitter.ParticleCount());
}

void BM_Particles10kLocal(benchmark::State& state) { Frame(state, engine::ParticleEmitterSettings::Space::Local); }
void BM_Particles10kWorld(benchmark::State& state) { Frame(state, engine::ParticleEmitterSettings::Space::World); }

}  // namespace

BENCHMARK(BM_Particles10kLocal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Particles10kWorld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Particles10kUpdateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Particles10kDrawOnly)->Unit(benchmark::kMicrosecond);
