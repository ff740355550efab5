// Frame cost of the tween manager with many running tweens (goal: 10,000 tweens well under
// 1 ms a frame).
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

// Times TweenManager::Update under thousands of endlessly looping tweens: plain floats, vectors
// with a target check and a callback, sequences of three, and paths at constant speed. Each
// benchmark creates its values and tweens before the timed loop, then advances the manager by one
// fixed 60 Hz step per iteration, so creation is not in the figures. The infinite loops keep the
// load constant however many iterations the library chooses to run.
constexpr float kFrame = 1.0f / 60.0f;

// range(0) float tweens looping to and fro: on the eases in turn (everyEase), or all of them on
// the library's default ease.
void RunFloatTweens(benchmark::State& state, bool everyEase) {
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager tweens;
    // Sized once and never grown: the tweens keep raw pointers to the elements, and a reallocation
    // would leave them dangling.
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        // Durations run from 0.5 s at i = 0 to about 1.5 s at i = 9999, so the turning points
        // spread over many frames instead of all landing in one.
        auto tween = tweens.To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f,
                                      0.5f + 0.0001f * static_cast<float>(i));
        if (everyEase) tween.SetEase(static_cast<Ease>(i % static_cast<std::size_t>(Ease::Count)));
        tween.SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    // The reported rate is tweens per second: 10,000 tweens updated in 1 ms show as 10 million
    // items per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(count));
}

void FloatTweens(benchmark::State& state) { RunFloatTweens(state, true); }
BENCHMARK(FloatTweens)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void VectorTweensWithTargetsAndCallbacks(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager tweens;
    std::vector<TVec3> values(count);
    // Elements are char and not bool because the target check below needs the address of a single
    // flag. The flags stay 1, so every check finds its target alive.
    std::vector<char> alive(count, 1);
    int updates = 0;
    for (std::size_t i = 0; i < count; ++i) {
        TVec3* v = &values[i];
        const char* flag = &alive[i];
        tweens.To<TVec3>([v] { return *v; }, [v](const TVec3& x) { *v = x; }, TVec3{3, 4, 0}, 1.0f)
            .SetTarget(v, [flag] { return *flag != 0; })
            .SetLoops(-1, LoopType::Restart)
            .OnUpdate([&updates] { ++updates; });
    }
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    // The counter is read nowhere else; this use keeps the compiler from dropping the increments.
    benchmark::DoNotOptimize(updates);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(count));
}
BENCHMARK(VectorTweensWithTargetsAndCallbacks)->Arg(10000)->Unit(benchmark::kMicrosecond);

void SequencesOfThree(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager tweens;
    std::vector<float> values(count * 3, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        Sequence s = tweens.CreateSequence();
        for (std::size_t k = 0; k < 3; ++k) {
            // Each sequence owns three neighbouring values: sequence 2 drives elements 6, 7 and 8.
            float* v = &values[i * 3 + k];
            s.Append(tweens.To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 0.4f));
        }
        s.AppendCallback([] {}).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(count * 3));
}
// 3334 sequences of three make 10,002 inner tweens, close to the 10,000 of the other benchmarks.
BENCHMARK(SequencesOfThree)->Arg(3334)->Unit(benchmark::kMicrosecond);

void PathsAtConstantSpeed(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager tweens;
    std::vector<TVec3> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        TVec3* v = &values[i];
        tweens.PathAtSpeed(nullptr, [v](const TVec3& x) { *v = x; }, {{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {4, 5, 0}}, 3.0f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(count));
}
BENCHMARK(PathsAtConstantSpeed)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// The common case: every tween on the library's default ease.
void FloatTweensOneEase(benchmark::State& state) { RunFloatTweens(state, false); }
// Same counts as FloatTweens, so the gap between the two results is down to the mix of eases.
BENCHMARK(FloatTweensOneEase)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace
