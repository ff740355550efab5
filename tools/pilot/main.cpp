// zentrix-pilot: the game played by the scripted player. Takes the game's command line (see
// README.md) and the pilot's flags (see Pilot.h); a test and balancing tool, never shipped.
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "game/match/GameProgram.h"
#include "game/match/LaunchBattle.h"
#include "tools/pilot/Pilot.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    pilot::PilotOptions pilotOptions;
    if (std::string error = pilot::TakePilotFlags(args, pilotOptions); !error.empty()) {
        std::fprintf(stderr, "zentrix-pilot: %s\n", error.c_str());
        return 2;
    }
    auto parsed = engine::ParseLaunchOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "zentrix-pilot: %s\n%s", parsed.error.c_str(), engine::LaunchUsage());
        return 2;
    }
    const engine::LaunchOptions& options = *parsed.options;
    if (options.help || options.checkAssets) {
        std::fputs(engine::LaunchUsage(), stdout);
        std::fputs("pilot: [--pilot-report PATH] [--pilot-time-limit SECONDS] [--pilot-revive gems|video|none] "
                   "[--pilot-stay] [--pilot-hold SECONDS]\n", stdout);
        return options.help ? 0 : 2;
    }
    auto runtime = engine::Runtime::Create(options, argv[0]);
    if (!runtime) return 1;
    game::GameProgram::Register(*runtime);
    // The services hold the battle by address: it lives as long as the run.
    std::optional<game::LaunchBattle> battle = game::LaunchBattle::FromOptions(options);
    if (battle) runtime->app().world().services().Set<game::LaunchBattle>(*battle);
    pilot::Pilot player(*runtime, pilotOptions);
    player.Install();
    runtime->app().world().scenes().LoadScene(game::GameProgram::kLoaderScene);
    return runtime->Run();
}
