#pragma once
// What the program adds to a Runtime before its first frame: the game's components by the type
// names the templates use, the scenes by build index (Loader 0, Home 1, Ingame 2, each authored
// as a template under assets/Scenes/) and the battle's collision matrix. The loader scene gets the
// debug console only when the run asks for it (--console) or the build is a Debug build.
//
//     auto runtime = engine::Runtime::Create(options, argv[0]);
//     game::GameProgram::Register(*runtime);
//     runtime->app().world().scenes().LoadScene(0);
#include <string>

namespace engine {
struct LaunchOptions;
class Runtime;
class World;
}  // namespace engine

namespace game {

class GameProgram {
public:
    static constexpr int kLoaderScene = 0;
    static constexpr int kHomeScene = 1;
    static constexpr int kIngameScene = 2;

    static void Register(engine::Runtime& runtime);
    // "Home": the name a scene is registered (and its pictures listed) under.
    static std::string SceneName(int buildIndex);
    // "Scenes/Home": the template a scene is built from.
    static std::string ScenePath(int buildIndex);
    // Parses the templates of a scene about to load (its own and every one they name), so its
    // first frame only builds them; nothing when the scene has no template file.
    static void PreloadScene(engine::World& world, int buildIndex);
    // Whether the run places the debug console.
    static bool ConsoleWanted(const engine::LaunchOptions& options);
};

}  // namespace game
