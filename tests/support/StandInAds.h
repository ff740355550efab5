#pragma once
// The rewarded-video network as a player meets it: a video that is ready and watched to the
// end, none to show, or one the player stops.
//
//     zxtest::StandInAds ads;
//     world.services().Set<game::IRewardVideo>(ads);
//     ads.mode = zxtest::StandInAds::Mode::NoFill;
#include "game/data/core/IRewardVideo.h"

#include <functional>
#include <string_view>

namespace zxtest {

class StandInAds : public game::IRewardVideo {
public:
    enum class Mode { Fill, NoFill, Stop };
    bool HasRewardVideo() const override { return mode != Mode::NoFill; }
    void ShowRewardVideo(std::string_view, std::function<void(bool)> onClosed) override {
        ++shown;
        onClosed(mode == Mode::Fill);
    }
    Mode mode = Mode::Fill;
    int shown = 0;
};

}  // namespace zxtest
