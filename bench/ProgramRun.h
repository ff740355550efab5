#pragma once
// The program's own run inside a benchmark: a Runtime with real assets and every game component,
// run from nothing to the first frame of the scene the loader enters (the home page, or the first
// battle while its tutorial is pending).
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/TextureCache.h"
#include "engine/time/Time.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/match/GameProgram.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

namespace zxbench {

// A folder of this program's own under the temporary folder: the process id is in its name, so
// two benchmark programs run at once never write over (or remove) each other's saves.
inline std::filesystem::path BenchFolder(std::string_view name) {
    return std::filesystem::temp_directory_path() /
           ("zentrix-bench-" + std::string(name) + "-" + std::to_string(getpid()));
}

struct ProgramRun {
    std::unique_ptr<engine::Runtime> runtime;
    double created = 0.0;           // wall seconds since the start: the Runtime built (sounds loaded)
    double firstLoaderFrame = 0.0;
    double firstEnteredFrame = 0.0;
    double gameClockAtEntered = 0.0;
    int entered = -1;               // build index of the scene the loader entered (-1: none)
    double longestFrame = 0.0;      // wall seconds of the longest frame after the first
    double enteredFrame = 0.0;      // wall seconds of the first frame drawn with the entered scene
    int enteredRasters = 0;         // images rasterised (or decoded) in that frame
};

// setUp runs once the game is registered, before the loader starts (a battle to enter at once,
// as the command line's --battle sets it).
inline ProgramRun RunToFirstScene(bool headless, const std::filesystem::path& dataDir, int width = 540, int height = 960,
                                  const std::function<void(engine::Runtime&)>& setUp = {}) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto since = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    ProgramRun run;
    engine::LaunchOptions options;
    options.headless = headless;
    options.dataDir = dataDir.string();
    options.windowWidth = width;
    options.windowHeight = height;
    // ZENTRIX_BENCH_FRAME_TIMES=FILE: each frame's simulate and draw times, to see where a start goes.
    if (const char* times = std::getenv("ZENTRIX_BENCH_FRAME_TIMES")) options.frameTimesPath = times;
    run.runtime = engine::Runtime::Create(options, "bench");
    if (!run.runtime) return run;
    game::GameProgram::Register(*run.runtime);
    if (setUp) setUp(*run.runtime);
    run.created = since();
    engine::Application& app = run.runtime->app();
    app.world().scenes().LoadScene(game::GameProgram::kLoaderScene);
    app.RunFrame();
    run.firstLoaderFrame = since();
    // Headless frames are fixed steps; a window's are as short as they run (an unchanged loader
    // frame is not even presented), so there the loader's waits take wall time, not frames.
    for (int frame = 0; frame < 3000 || (!headless && since() < 60.0); ++frame) {
        const int scene = app.world().scenes().activeScene().buildIndex;
        const double before = since();
        const int rasters = run.runtime->textures().RasterCount();
        app.RunFrame();  // the first frame drawn with the entered scene in place
        run.longestFrame = std::max(run.longestFrame, since() - before);
        if (scene != game::GameProgram::kLoaderScene) {
            run.enteredFrame = since() - before;
            run.enteredRasters = run.runtime->textures().RasterCount() - rasters;
            run.entered = scene;
            break;
        }
    }
    run.firstEnteredFrame = since();
    run.gameClockAtEntered = app.world().time().unscaledTime();
    return run;
}

// A data folder of a player past the first-battle tutorial who has been on the home page once,
// so the loader enters the home page and what an earlier home page kept is there. The music
// workers are waited for, so every sound is kept in the folder for the next start.
inline void MakeReturningPlayer(bool headless, const std::filesystem::path& dataDir) {
    ProgramRun run = RunToFirstScene(headless, dataDir);
    if (run.runtime) run.runtime->sounds().FinishBackground();
    if (game::ManagerData* data = game::ManagerData::Instance(); data != nullptr && data->dataSave) {
        if (run.entered == game::GameProgram::kIngameScene) data->dataSave->TutorialDatastage().UpTutorial();
        data->Save();
    }
    if (run.entered != game::GameProgram::kIngameScene) return;
    run.runtime.reset();
    ProgramRun home = RunToFirstScene(headless, dataDir);
    if (!home.runtime) return;
    for (int frame = 0; frame < 3; ++frame) home.runtime->app().RunFrame();
    home.runtime->sounds().FinishBackground();
}

}  // namespace zxbench
