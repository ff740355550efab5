#pragma once
// What a tutorial hint does to the control it points at.
namespace game {

enum class HowToType { None = 0, Scale = 1, Arrow = 2 };

}  // namespace game
