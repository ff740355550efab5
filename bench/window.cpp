// The window (needs a display: `make bench` starts Xvfb when there is none).
//
// Handing a software frame to the window system: the painter writes the window's own pixels,
// and Present gives them to the X server in place through shared memory; a frame where only
// some rows changed gives only those. "TextureFramebuffer" is what SDL does unless told
// otherwise: each frame's pixels are uploaded into a texture of an OpenGL renderer (Mesa's
// llvmpipe where there is no GPU) and drawn with it.
//
// The idle home page in a window: the program's own run, entered on the home page of a returning
// player, then frames on which nothing moves, at the display's pace as the game runs them;
// "cores" is the processor time the program takes per second of them.
#include "ProgramRun.h"
#include "engine/render/WindowBackend.h"
#include "engine/time/FramePacer.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

bool NoDisplay() { return std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr; }

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Writes a new picture into the whole surface (as a battle frame does), outside the timing.
void Scribble(SDL_Surface* surface, std::uint32_t seed) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) row[x] = (seed * 2654435761u) ^ static_cast<std::uint32_t>(x * 7 + y * 13);
    }
}

enum class Handover { Whole, TwoBands, TextureFramebuffer };

void Present(benchmark::State& state, Handover how) {
    if (NoDisplay()) {
        state.SkipWithError("no display (make bench starts Xvfb)");
        return;
    }
    if (how == Handover::TextureFramebuffer)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1", SDL_HINT_OVERRIDE);
    WindowOptions options;
    options.renderer = WindowRenderer::Software;
    auto onWindowSystem = [] {
        const char* driver = SDL_GetCurrentVideoDriver();
        return driver != nullptr && (std::string_view(driver) == "x11" || std::string_view(driver) == "wayland");
    };
    // Now and then, on a busy machine, the video subsystem started again for the next repetition
    // comes up without the window system: a few tries, so one flake does not cost the whole series
    // (a repetition that skips aborts the statistics of all of them).
    std::unique_ptr<WindowBackend> window;
    for (int attempt = 0; attempt < 3; ++attempt) {
        window = WindowBackend::Create(options);
        if (!window || onWindowSystem()) break;
        window.reset();
    }
    if (how == Handover::TextureFramebuffer) SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (window && !onWindowSystem()) {
        state.SkipWithError("no window system: SDL's video driver is not x11 or wayland");
        return;
    }
    SDL_Surface* surface = window ? window->SoftwareSurface() : nullptr;
    if (!surface) {
        state.SkipWithError("no software window");
        return;
    }
    // A button's press and a counter ticking: two bands of 40 rows.
    const std::vector<RowSpan> bands = {{300, 340}, {700, 740}};
    std::uint32_t seed = 1;
    // The first frames wait for the window to be mapped: not what a frame costs.
    for (int i = 0; i < 10; ++i) {
        SDL_PumpEvents();
        window->Present();
    }
    double longest = 0.0;
    for (auto _ : state) {
        // As a frame does: the window's events, then its surface (new after a resize).
        SDL_PumpEvents();
        surface = window->SoftwareSurface();
        if (!surface) {
            state.SkipWithError("the window lost its surface");
            return;
        }
        Scribble(surface, seed++);
        const auto start = std::chrono::steady_clock::now();
        if (how == Handover::TwoBands) window->PresentRows(bands);
        else window->Present();
        const double took = Seconds(std::chrono::steady_clock::now() - start);
        longest = std::max(longest, took);
        state.SetIterationTime(took);
    }
    state.counters["longest_ms"] = longest * 1e3;
    state.counters["pixels"] = static_cast<double>(surface->w) * surface->h;
}

void BM_WindowPresent_Whole(benchmark::State& state) { Present(state, Handover::Whole); }
void BM_WindowPresent_TwoBands(benchmark::State& state) { Present(state, Handover::TwoBands); }
void BM_WindowPresent_TextureFramebuffer(benchmark::State& state) { Present(state, Handover::TextureFramebuffer); }
BENCHMARK(BM_WindowPresent_Whole)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_WindowPresent_TwoBands)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_WindowPresent_TextureFramebuffer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// Each iteration is one second of idle home frames at the display's pace; the time reported is
// the processor time of that second (so 1 ms reads as 0.001 cores).
void BM_IdleHome_Window(benchmark::State& state) {
    if (NoDisplay()) {
        state.SkipWithError("no display (make bench starts Xvfb)");
        return;
    }
    const fs::path dir = zxbench::BenchFolder("idle-home");
    fs::remove_all(dir);
    fs::create_directories(dir);
    zxbench::MakeReturningPlayer(true, dir);
    zxbench::ProgramRun run = zxbench::RunToFirstScene(false, dir);
    if (!run.runtime || run.entered != game::GameProgram::kHomeScene) {
        state.SkipWithError("the loader did not enter the home page");
        return;
    }
    Application& app = run.runtime->app();
    FramePacer pacer;
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            app.RunFrame();
            std::this_thread::sleep_until(pacer.NextFrame(FramePacer::Clock::now()));
        }
    };
    frames(180);  // the page's entrance settles
    double used = 0.0, wall = 0.0;
    for (auto _ : state) {
        const double cpu = ProcessCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        frames(60);
        const double second = ProcessCpuSeconds() - cpu;
        used += second;
        wall += Seconds(std::chrono::steady_clock::now() - start);
        state.SetIterationTime(second);
    }
    state.counters["cores"] = wall > 0.0 ? used / wall : 0.0;
    run.runtime.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_IdleHome_Window)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
