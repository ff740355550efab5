#pragma once
// What every test fixture that builds the game's templates shares: the one component
// registration of the program, and the reset of the process-wide singletons a test leaves behind.
//
//     zxtest::RegisterGameComponents(world.components());   // in SetUp
//     zxtest::ResetGameSingletons();                         // in TearDown
//     auto runtime = zxtest::BattleRuntime(options, battle);    // the program, set to go to a battle
//     auto runtime = zxtest::GameRuntime(options);              // the whole program
#include <memory>
#include <string>

namespace engine {
class ComponentRegistry;
class Runtime;
struct LaunchOptions;
}  // namespace engine

namespace game {
struct LaunchBattle;
}

namespace zxtest {

void RegisterGameComponents(engine::ComponentRegistry& registry);
// Runs the queued delayed calls, then drops the ad mediator, the event dispatcher, the ads
// configuration and the services profile.
void ResetGameSingletons();
// The program as it starts from the command line with those options, its three scenes and the
// battle's components registered and `battle` (kept by the caller until the run ends) as the
// level to go to; nullptr when it cannot start. Load scene 0, then Run.
std::unique_ptr<engine::Runtime> BattleRuntime(const engine::LaunchOptions& options, game::LaunchBattle& battle);
// The whole program as `zentrix` starts it: every component of the game and its three scenes.
std::unique_ptr<engine::Runtime> GameRuntime(const engine::LaunchOptions& options);
// Options of a headless run of `frames` frames in a window of that size, seed 3, the source
// tree's assets and a fresh data folder build/<name>_data, drawn only on the last frame.
engine::LaunchOptions HeadlessRun(const std::string& name, int frames, int width, int height);

}  // namespace zxtest
