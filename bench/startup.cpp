// Start-up as the player sees it: the program's own run (real assets, every game component, the
// scenes) from nothing to the first frame of the loader and to the first frame of the home page.
// The loader waits 1.5 s by design; the goal is the scene entered at most 0.2 s after that, and
// the home page's first frame in at most 33 ms (two frames at 60 Hz).
//
// Headless frames are fixed 1/60 s steps, so the loader's waits cost frames rather than wall
// time: there the whole wall time is what start-up costs. In a window (needs a display; run
// under Xvfb without one) the waits are real and "beyond_waits_s" is what start-up adds.
// An earlier start keeps its rendered sounds and its large rasterised pictures in the data
// folder (and, apart from the pictures, the lists of what each scene asked for on its first
// frames). "ColdSounds" starts without the sounds (every sound synthesised) but with the
// pictures, "WarmSounds" with both (the folder is made by a start whose music workers
// finished), "Cold" with neither; "FirstBattle" is a new player's first start (nothing kept),
// which enters the battle, and "FirstBattle_Warm" the same start where an earlier one kept its
// sounds and pictures (a new player on a device that ran the game before).
#include "ProgramRun.h"
#include "game/match/LoadingPage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr double kDesignedWaits = game::LoadingPage::kWaitBefore + game::LoadingPage::kWaitAfter;

fs::path FreshFolder(const std::string& name) {
    const fs::path dir = zxbench::BenchFolder("startup-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

bool NoDisplay() { return std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr; }

// returning: a player past the tutorial (the loader enters the home page), else a first start
// (it enters the first battle). What an earlier start kept that is still there: its sounds,
// its pictures.
void Measure(benchmark::State& state, bool headless, bool returning, bool sounds, bool pictures) {
    if (!headless && NoDisplay()) {
        state.SkipWithError("no display (run under xvfb-run for the window figures)");
        return;
    }
    const fs::path dir = FreshFolder(std::string(headless ? "headless" : "window") + (returning ? "-home" : "-first"));
    if (returning) {
        zxbench::MakeReturningPlayer(headless, dir);
    } else if (sounds || pictures) {
        // An earlier first start that kept what it made (its music workers waited for).
        zxbench::ProgramRun earlier = zxbench::RunToFirstScene(headless, dir);
        if (earlier.runtime) {
            for (int frame = 0; frame < 3; ++frame) earlier.runtime->app().RunFrame();
            earlier.runtime->sounds().FinishBackground();
        }
    }
    double created = 0.0, loader = 0.0, entered = 0.0, clock = 0.0, longest = 0.0, enteredFrame = 0.0, rasters = 0.0;
    for (auto _ : state) {
        if (!sounds) fs::remove_all(dir / "sounds");
        if (!pictures) fs::remove_all(dir / "pictures");
        if (!returning) fs::remove(dir / "prefs.sqlite");
        const zxbench::ProgramRun run = zxbench::RunToFirstScene(headless, dir);
        const int expected = returning ? game::GameProgram::kHomeScene : game::GameProgram::kIngameScene;
        if (run.entered != expected) {
            state.SkipWithError("the loader did not enter the expected scene");
            return;
        }
        state.SetIterationTime(run.firstEnteredFrame);
        created += run.created;
        longest = std::max(longest, run.longestFrame);
        enteredFrame += run.enteredFrame;
        rasters += run.enteredRasters;
        loader += run.firstLoaderFrame;
        entered += run.firstEnteredFrame;
        clock += run.gameClockAtEntered;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["runtime_built_s"] = created / n;
    state.counters["longest_frame_s"] = longest;
    state.counters["first_loader_frame_s"] = loader / n;
    state.counters["first_scene_frame_s"] = entered / n;
    state.counters["game_clock_s"] = clock / n;
    // The first frame of the scene entered (the home page: at most 33 ms, two frames at 60 Hz),
    // and the images it still had to rasterise.
    state.counters["entered_frame_s"] = enteredFrame / n;
    state.counters["entered_frame_rasters"] = rasters / n;
    state.counters["beyond_waits_s"] = headless ? entered / n : entered / n - kDesignedWaits;
    fs::remove_all(dir);
}

void BM_Startup_Headless_Home_ColdSounds(benchmark::State& state) { Measure(state, true, true, false, true); }
void BM_Startup_Headless_Home_WarmSounds(benchmark::State& state) { Measure(state, true, true, true, true); }
void BM_Startup_Headless_Home_Cold(benchmark::State& state) { Measure(state, true, true, false, false); }
void BM_Startup_Headless_FirstBattle(benchmark::State& state) { Measure(state, true, false, false, false); }
void BM_Startup_Headless_FirstBattle_Warm(benchmark::State& state) { Measure(state, true, false, true, true); }
void BM_Startup_Window_Home_ColdSounds(benchmark::State& state) { Measure(state, false, true, false, true); }
void BM_Startup_Window_Home_WarmSounds(benchmark::State& state) { Measure(state, false, true, true, true); }
void BM_Startup_Window_Home_Cold(benchmark::State& state) { Measure(state, false, true, false, false); }
void BM_Startup_Window_FirstBattle(benchmark::State& state) { Measure(state, false, false, false, false); }
void BM_Startup_Window_FirstBattle_Warm(benchmark::State& state) { Measure(state, false, false, true, true); }

}  // namespace

BENCHMARK(BM_Startup_Headless_Home_ColdSounds)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Headless_Home_WarmSounds)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Headless_Home_Cold)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Headless_FirstBattle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Headless_FirstBattle_Warm)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Window_Home_ColdSounds)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Window_Home_WarmSounds)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Window_Home_Cold)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Window_FirstBattle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Window_FirstBattle_Warm)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
