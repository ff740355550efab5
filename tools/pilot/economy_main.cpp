// zentrix-economy: the economy's pace (see EconomyPace.h). A balancing tool, never shipped.
//
//     zentrix-economy --headless --data-dir /tmp/fresh --seed 1 --pace-out build/pace --draw-every 100000
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/match/GameProgram.h"
#include "tools/pilot/EconomyPace.h"
#include "tools/pilot/Pilot.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    pilot::PaceOptions paceOptions;
    if (std::string error = pilot::TakePaceFlags(args, paceOptions); !error.empty()) {
        std::fprintf(stderr, "zentrix-economy: %s\n", error.c_str());
        return 2;
    }
    auto parsed = engine::ParseLaunchOptions(args);
    if (!parsed.options || parsed.options->battle) {
        std::fprintf(stderr, "zentrix-economy: %s\n%s", parsed.options ? "--battle is not for the economy" : parsed.error.c_str(),
                     engine::LaunchUsage());
        return 2;
    }
    auto runtime = engine::Runtime::Create(*parsed.options, argv[0]);
    if (!runtime) return 1;
    pilot::EconomyPace pace(*runtime, paceOptions);
    game::GameProgram::Register(*runtime);
    // A fresh save starts in the first battle: the pilot plays it and taps home, where the pace
    // takes over.
    pilot::PilotOptions first;
    first.stayAfterEnd = true;
    pilot::Pilot player(*runtime, first);
    player.Install();
    pace.Install();
    runtime->app().world().scenes().LoadScene(game::GameProgram::kLoaderScene);
    const int code = runtime->Run();
    return code != 0 ? code : pace.Succeeded() ? 0 : 1;
}
