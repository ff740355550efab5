#pragma once
// What the program adds to a Runtime before its first frame: the game's components by the type
// names the templates use, the scenes by build index (Loader 0, Home 1, Ingame 2, each authored
// as a template under assets/Scenes/) and the battle's collision matrix.
//
//     auto runtime = engine::Runtime::Create(options, argv[0]);
//     game::GameProgram::Register(*runtime);
//     runtime->app().world().scenes().LoadScene(0);
namespace engine {
class Runtime;
}

namespace game {

class GameProgram {
public:
    static constexpr int kLoaderScene = 0;
    static constexpr int kHomeScene = 1;
    static constexpr int kIngameScene = 2;

    static void Register(engine::Runtime& runtime);
};

}  // namespace game
