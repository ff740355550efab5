#pragma once
// The enumerations of the wave records, written into the level tables as integers.
#include <cstdint>

namespace game {

struct WaveDefine {
    WaveDefine() = delete;

    // A wave's kind: a formation flying in along paths, a rock shower, a boss, or gift boxes.
    enum class WaveType : std::int32_t { Enemy = 0, Rock = 1, Boss = 2, GiftBox = 3 };
    // How a formation moves while it waits (carried out by the enemies' idle patterns).
    enum class IdleType : std::int32_t {
        NotMove = 0,
        StayAndJump = 1,
        TwoPartX = 2,
        TwoPartY = 3,
        WaveJump = 4,
        Random = 5,
        Switch = 6,
        RandomSwitch = 7,
        Around = 8,
        MoveX = 9,
        MoveXY = 10,
    };
    // The rock template of each size ("Prefabs/Rocks/Rock{0}").
    enum class RockType : std::int32_t { Small = 0, Normal = 1, Big = 2 };
};

}  // namespace game
