// Memory of the program's own run as the player starts it, headless: a returning player's start
// to the home page (then a minute on it), and a new player's start into the first battle (then
// a minute of it). Each run is a child process of its own, so what one run left in the
// allocator does not count in the next: the figures are the child's resident memory at its
// highest (VmHWM) and at the end, and the parts of it the fonts and the sounds hold. Goal: at
// most 100 MB resident at its highest.
//
// In a window (needs a display: `make bench` starts Xvfb when there is none): an endless battle
// entered at once, as `--battle endless` starts it, played for ten minutes of game time with
// every frame drawn and handed to the window on the renderer a machine without a GPU gets (the
// software one). The frames are fixed 1/60 s steps run as fast as they go, so ten minutes of
// battle take a minute or two; the ship is kept from dying so the battle lasts. Goal: at most
// 150 MB resident at its highest.
//
//     bench_memory --benchmark_repetitions=5
#include "ProgramRun.h"
#include "engine/audio/SoundBank.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiSystem.h"
#include "game/match/LaunchBattle.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/squad/ManagerPlayer.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Kilobytes of a "Vm...:" line of /proc/self/status.
double StatusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, n, field) == 0) return std::stod(line.substr(n + 1)) / 1024.0;
    }
    return 0.0;
}

struct Figures {
    double peak = 0.0, end = 0.0, pcm = 0.0, fonts = 0.0, pages = 0.0, frames = 0.0, sprites = 0.0;
};

enum class Run { Headless, WindowEndless };

Figures RunOnce(const fs::path& dir, int frames, Run how) {
    Figures f;
    const bool window = how == Run::WindowEndless;
    game::LaunchBattle endless;
    endless.level = 0;
    endless.type = game::EnumDefine::IDGameType::Endless;
    auto setUp = [&](engine::Runtime& rt) {
        if (window) rt.app().world().services().Set<game::LaunchBattle>(endless);
    };
    zxbench::ProgramRun run = zxbench::RunToFirstScene(!window, dir, 540, 960, setUp);
    if (!run.runtime) return f;
    engine::Application& app = run.runtime->app();
    // Game minutes rather than wall minutes: fixed steps, every one drawn and presented.
    if (window) app.SetFixedStep(true);
    for (int i = 0; i < frames; ++i) {
        if (window && i % 600 == 0) {
            game::ManagerPlayer* squad = game::ManagerPlayer::Current();
            if (game::ShipBehaviorBase* ship = squad != nullptr ? squad->GetShip() : nullptr) ship->UnGetDamage(60.0f);
        }
        app.RunFrame();
    }
    // ZENTRIX_BENCH_SHOTS=DIR writes the last picture of the battle, to look at.
    if (const char* shots = std::getenv("ZENTRIX_BENCH_SHOTS"); window && shots != nullptr)
        run.runtime->device().Screenshot((fs::path(shots) / "endless_battle.png").string());
    run.runtime->sounds().FinishBackground();
    app.RunFrame();  // what the workers finished is taken in
    f.peak = StatusMegabytes("VmHWM:");
    f.end = StatusMegabytes("VmRSS:");
    f.pcm = static_cast<double>(run.runtime->sounds().HeldBytes()) / (1024.0 * 1024.0);
    f.fonts = static_cast<double>(run.runtime->fonts().OpenCount());
    f.pages = static_cast<double>(run.runtime->ui().resources().glyphs->PageCount());
    f.frames = static_cast<double>(run.entered);
    f.sprites = static_cast<double>(run.runtime->textures().HeldBytes()) / (1024.0 * 1024.0);
    return f;
}

// The run in a child process; its figures come back through a pipe.
bool InChild(const fs::path& dir, int frames, Figures& out, Run how = Run::Headless) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        const Figures f = RunOnce(dir, frames, how);
        const bool ok = write(fds[1], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
        _exit(ok ? 0 : 1);
    }
    close(fds[1]);
    const bool ok = read(fds[0], &out, sizeof out) == static_cast<ssize_t>(sizeof out);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Report(benchmark::State& state, const Figures& f, bool sprites) {
    state.counters["rss_peak_MB"] = f.peak;
    state.counters["rss_end_MB"] = f.end;
    state.counters["pcm_MB"] = f.pcm;
    if (sprites) state.counters["sprite_MB"] = f.sprites;
    state.counters["font_opens"] = f.fonts;
    state.counters["glyph_pages"] = f.pages;
}

void Measure(benchmark::State& state, bool returning) {
    const int frames = static_cast<int>(state.range(0));
    const fs::path dir = zxbench::BenchFolder(returning ? "memory-home" : "memory-first");
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (returning) {
        Figures ignored;
        // The returning player's folder is made in a child too, so the parent stays small.
        const pid_t pid = fork();
        if (pid == 0) {
            zxbench::MakeReturningPlayer(true, dir);
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        (void)ignored;
    }
    Figures f;
    for (auto _ : state) {
        if (!returning) fs::remove(dir / "prefs.sqlite");
        if (!InChild(dir, frames, f)) {
            state.SkipWithError("the run in the child process failed");
            return;
        }
    }
    const int expected = returning ? game::GameProgram::kHomeScene : game::GameProgram::kIngameScene;
    if (static_cast<int>(f.frames) != expected) state.SkipWithError("the loader did not enter the expected scene");
    Report(state, f, false);
    fs::remove_all(dir);
}

void BM_Memory_Headless_Home(benchmark::State& state) { Measure(state, true); }
void BM_Memory_Headless_FirstBattle(benchmark::State& state) { Measure(state, false); }

// The argument is the battle's length in minutes.
void BM_Memory_Window_EndlessBattle(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        state.SkipWithError("no display (make bench starts Xvfb)");
        return;
    }
    const fs::path dir = zxbench::BenchFolder("memory-endless");
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A player past the first battle (whose tutorial would wait for a finger), made in a child.
    if (const pid_t pid = fork(); pid == 0) {
        zxbench::MakeReturningPlayer(true, dir);
        _exit(0);
    } else if (pid > 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    Figures f;
    for (auto _ : state) {
        if (!InChild(dir, static_cast<int>(state.range(0)) * 60 * 60, f, Run::WindowEndless)) {
            state.SkipWithError("the run in the child process failed");
            return;
        }
    }
    if (static_cast<int>(f.frames) != game::GameProgram::kIngameScene) state.SkipWithError("the loader did not enter the battle");
    Report(state, f, true);
    fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_Memory_Headless_Home)->Arg(3600)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_Headless_FirstBattle)->Arg(3600)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_Window_EndlessBattle)->Arg(10)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
