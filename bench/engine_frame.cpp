// Engine overhead per frame: objects with one updating component, and task resumes.
#include "engine/core/Application.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0.0f;
    void Update() override { angle += 90.0f * time().deltaTime(); }
};

struct Mover : Component {
    void Update() override { transform().SetLocalPosition(transform().localPosition() + Vec3(0.0f, 0.01f, 0.0f)); }
};

// One full frame with 5,000 active objects, each with one updating component.
void BM_Frame5000Objects(benchmark::State& state) {
    Application app;
    for (int i = 0; i < 5000; ++i) app.world().CreateObject("Enemy").AddComponent<Spinner>();
    app.RunFrame();
    for (auto _ : state) app.RunFrame();
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_Frame5000Objects)->Unit(benchmark::kMicrosecond);

// The same with components that move their transform (world matrices go stale).
void BM_Frame5000Movers(benchmark::State& state) {
    Application app;
    for (int i = 0; i < 5000; ++i) app.world().CreateObject("Bullet").AddComponent<Mover>();
    app.RunFrame();
    for (auto _ : state) {
        app.RunFrame();
        benchmark::DoNotOptimize(app.world().rootAt(0).transform().position());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_Frame5000Movers)->Unit(benchmark::kMicrosecond);

Task Loop(int& counter) {
    for (;;) {
        co_await NextFrame();
        ++counter;
    }
}

// Frames where every task resumes once; items = task resumes.
void BM_TaskResume(benchmark::State& state) {
    Application app;
    Component& owner = app.world().CreateObject("Owner").AddComponent<Component>();
    int counter = 0;
    const int tasks = static_cast<int>(state.range(0));
    for (int i = 0; i < tasks; ++i) owner.StartTask(Loop(counter));
    app.RunFrame();
    for (auto _ : state) app.RunFrame();
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(BM_TaskResume)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Creating and destroying objects through the deferred destroy queue.
void BM_CreateDestroy1000(benchmark::State& state) {
    Application app;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            SceneObject& o = app.world().CreateObject("Shot");
            o.AddComponent<Spinner>();
            app.world().Destroy(o);
        }
        app.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CreateDestroy1000)->Unit(benchmark::kMicrosecond);

}  // namespace
