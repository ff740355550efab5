#pragma once
// The placement names the battle screens pass with their ads. Two more are passed as literals:
// "Revive" by the revive panel and "Price" by the price payment. Placements reach the mediator
// but do not change what it does, except that "PassLv5" always shows a paced interstitial.
#include <string_view>

namespace game {

struct PositionAds {
    PositionAds() = delete;

    static constexpr std::string_view PLAYERDIE = "PlayerDie";
    static constexpr std::string_view NEXT = "Next";
    static constexpr std::string_view HOME = "Home";
    static constexpr std::string_view REPLAY = "Replay";
    static constexpr std::string_view UPGRADE = "Upgrade";
    static constexpr std::string_view PASSLV5 = "PassLv5";
};

}  // namespace game
