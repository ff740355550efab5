#pragma once
// Tag names that contact code compares with scene-object tags.
#include <string_view>

namespace game {

struct TagDefine {
    TagDefine() = delete;
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr std::string_view PlayerBullet = "PlayerBullet";
};

}  // namespace game
