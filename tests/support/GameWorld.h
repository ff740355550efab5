#pragma once
// What every test fixture that builds the game's templates shares: the one component
// registration of the program, and the reset of the process-wide singletons a test leaves behind.
//
//     zxtest::RegisterGameComponents(world.components());   // in SetUp
//     zxtest::ResetGameSingletons();                         // in TearDown
namespace engine {
class ComponentRegistry;
}

namespace zxtest {

void RegisterGameComponents(engine::ComponentRegistry& registry);
// Runs the queued delayed calls, then drops the ad mediator, the event dispatcher, the ads
// configuration and the services profile.
void ResetGameSingletons();

}  // namespace zxtest
