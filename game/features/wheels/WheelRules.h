#pragma once
// The rules both prize wheels share, and the single spin's offer after a campaign win.
//
//     const int k = WheelRules::GetRandomIndex(rates, GameRandom::Range(0, 100));
//     const WheelRules::Turn turn = WheelRules::TurnTo(k, 10);   // -972, -2052, rests at 108
#include "engine/time/Clock.h"

#include <vector>

namespace game::WheelRules {

// The first index whose running sum of weights is above r (0..99); the last index when r is
// not below the sum of all weights; 0 for no weights.
int GetRandomIndex(const std::vector<int>& rates, int r);

// The two tween ends of a spin to slot k of n slots (k x 360/n less three, then six full turns)
// and the angle the wheel rests at, between 0 and 360.
struct Turn {
    float phase1 = 0.0f;
    float phase2 = 0.0f;
    float rest = 0.0f;
};
Turn TurnTo(int k, int n);

// An angle read back as the wheel shows it: 0 up to 360.
float Normalized(float degrees);

// Whether a campaign win offers the single spin: always when it raised the unlocked level to
// exactly 5; else from level 6 on outside a hidden hour when the draw (0..9999) is below 3000.
bool OfferSingleSpin(bool raisedToFive, int levelUnlock, engine::Ticks targetHideHour, engine::Ticks now, int draw);

}  // namespace game::WheelRules
