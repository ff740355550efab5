// Zentrix: the program. Reads the command line, builds the run and registers the scenes.
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/EnemyWavesValidator.h"
#include "game/data/validate/LoadAllValidator.h"
#include "game/GameComponents.h"
#include "game/match/GameProgram.h"
#include "game/match/LaunchBattle.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// --check-assets: loads every table, builds every template and reads every sprite, skeleton and
// sound recipe, and checks the rules of the authored content. Exit code 1 when a rule is broken;
// every broken rule is printed with its file and row.
int CheckAssets(const engine::LaunchOptions& options, const char* argv0) {
    std::optional<std::filesystem::path> explicitDir;
    if (!options.assetsDir.empty()) explicitDir = std::filesystem::path(options.assetsDir);
    auto root = engine::AssetDatabase::Discover(explicitDir, engine::AssetDatabase::ProgramPath(argv0));
    if (!root) {
        std::fprintf(stderr, "zentrix: no assets folder found; pass --assets DIR\n");
        return 1;
    }
    engine::AssetDatabase assets(*root);
    game::AssetValidator validator(assets);
    bool ok = validator.ValidateAll();
    ok = game::EnemyWavesValidator(assets, validator).ValidateAll() && ok;
    ok = game::LoadAllValidator(assets, validator, game::RegisterGameComponents).ValidateAll() && ok;
    for (const auto& w : validator.Warnings()) std::fprintf(stderr, "warning: %s\n", w.c_str());
    for (const auto& e : validator.Errors()) std::fprintf(stderr, "error: %s\n", e.c_str());
    std::printf("%s: %zu errors, %zu warnings\n", root->string().c_str(), validator.Errors().size(),
                validator.Warnings().size());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = engine::ParseLaunchOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "zentrix: %s\n%s", parsed.error.c_str(), engine::LaunchUsage());
        return 2;
    }
    const engine::LaunchOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(engine::LaunchUsage(), stdout);
        return 0;
    }

    if (options.checkAssets) return CheckAssets(options, argv[0]);

    auto runtime = engine::Runtime::Create(options, argv[0]);
    if (!runtime) return 1;
    game::GameProgram::Register(*runtime);
    // The services hold the battle by address: it lives as long as the run.
    std::optional<game::LaunchBattle> battle = game::LaunchBattle::FromOptions(options);
    if (battle) runtime->app().world().services().Set<game::LaunchBattle>(*battle);
    runtime->app().world().scenes().LoadScene(game::GameProgram::kLoaderScene);
    return runtime->Run();
}
