/*
 * Turns a draw into a slot, a slot into wheel angles, and a campaign win into a single-spin offer.
 * Nothing is stored; random draws come in as arguments.
 */
#include "game/features/wheels/WheelRules.h"

#include <cmath>

namespace game::WheelRules {

// Weights 50, 30, 20 with r = 60 give running sums 50 and 80, so index 1.
int GetRandomIndex(const std::vector<int>& rates, int r) {
    if (rates.empty()) return 0;
    int sum = 0;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        sum += rates[i];
        if (r < sum) return static_cast<int>(i);
    }
    return static_cast<int>(rates.size()) - 1;
}

Turn TurnTo(int k, int n) {
    const int delta = n > 0 ? 360 / n : 0;
    const float slot = static_cast<float>(k * delta);
    return {slot - 3.0f * 360.0f, slot - 6.0f * 360.0f, Normalized(slot)};
}

float Normalized(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which counts as 0.
    return a >= 360.0f ? 0.0f : a;
}

bool OfferSingleSpin(bool raisedToFive, int levelUnlock, engine::Ticks targetHideHour, engine::Ticks now, int draw) {
    if (raisedToFive) return true;
    return levelUnlock >= 6 && targetHideHour <= now && draw < 3000;
}

}  // namespace game::WheelRules
