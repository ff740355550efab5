// Zentrix: the program. Reads the command line, builds the run and registers the scenes.
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/log/Log.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The scenes by build index. Each is authored as a template under assets/Scenes/.
void RegisterScenes(engine::Runtime& rt) {
    auto& scenes = rt.app().world().scenes();
    const char* names[] = {"Loader", "Home", "Ingame"};
    for (int index = 0; index < 3; ++index) {
        const std::string path = std::string("Scenes/") + names[index];
        scenes.Register(index, names[index], [&rt, path](engine::World& world, const engine::Scene&) {
            const auto file = rt.assets().FileFor(path + ".json");
            if (file && std::filesystem::exists(*file)) world.templates().InstantiateScene(path);
        });
    }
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

    auto runtime = engine::Runtime::Create(options, argv[0]);
    if (!runtime) return 1;
    if (options.checkAssets) {
        engine::Log::Info("[Assets] content at '{}' checked", runtime->assets().Root().string());
        return 0;
    }
    RegisterScenes(*runtime);
    runtime->app().world().scenes().LoadScene(0);
    return runtime->Run();
}
