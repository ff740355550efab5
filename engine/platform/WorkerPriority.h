#pragma once
// Background workers (the sound renderers, the freeing of forgotten asset trees) call this first
// on their own thread, so the frames keep their pace even where the game has one core.

namespace engine {

// Lowers the calling thread to the lowest priority and asks for short turns on the core (see
// the .cpp); does nothing where the platform offers neither.
void YieldToTheGame();

}  // namespace engine
