#pragma once
// Layer names that contact code compares with scene-object layers.
#include <string_view>

namespace game {

struct LayerDefine {
    LayerDefine() = delete;
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Enemy = "Enemy";
};

}  // namespace game
