#pragma once
// The scenes by build index: every scene change names one of these.
namespace game {

enum class IDScene : int { Loader = 0, Home = 1, Ingame = 2 };

}  // namespace game
