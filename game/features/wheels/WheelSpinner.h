#pragma once
// The turn of a prize wheel, shared by the lucky wheel and the single spin: the slot is drawn by
// weight and its rewards are granted as the spin starts (so leaving, pausing or closing the game
// mid-spin loses nothing); the wheel then turns for 2 s (InSine) to three turns short of the
// slot, 5 s (OutQuad) six more turns onto it, and the highlight flashes three times and
// settles (0.4 s), 7.4 s in all; then the page's end runs.
//
//     spinner.Run(wheel, highlight, rates, "luckywheelpage", /*unscaled=*/false, [this] { EndSpin(); });
#include "engine/ui/Image.h"
#include "engine/core/Transform.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/economy/RewardsData.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class World;
}  // namespace engine

namespace game {

class WheelSpinner {
public:
    static constexpr float kPhase1 = 2.0f;
    static constexpr float kPhase2 = 5.0f;
    static constexpr float kFlash = 0.1f;

    // Draws the slot, grants its rolled rewards and starts the turn; returns the slot index.
    int Run(engine::World& world, engine::Transform& wheel, engine::Image* highlight, const std::vector<int>& rates,
            const std::vector<const RewardsData*>& rewards, std::string_view location, bool unscaled,
            std::function<void()> onEnd);
    // Stops a running turn (no end call).
    void Kill();
    bool Running() const { return tween_.IsAlive(); }
    int lastIndex() const { return lastIndex_; }
    const RewardsData& lastRewards() const { return lastRewards_; }

private:
    engine::Tween tween_;
    int lastIndex_ = -1;
    RewardsData lastRewards_;
};

}  // namespace game
