#pragma once
// Easing curves for every tween of the game: f(t) maps normalised time t in [0, 1] to
// normalised progress, with f(0) = 0 and f(1) = 1 exactly. Some curves leave [0, 1] on
// the way (Back overshoots, Elastic rings) but all of them end on 1.
//
// Parameters (EaseParams):
//   overshoot  Back: how far the curve swings past its ends (1.70158 gives about 10 %).
//              Flash family: the number of flashes, rounded to the nearest whole number
//              and at least 1.
//   amplitude  Elastic: height of the first ring (values below 1 count as 1).
//   period     Elastic: length of one ring, in normalised time (0.3 by default).
//
// The Flash family. With n flashes, the base curve is
//     F(x) = 1 - (1 - x) * |cos(n * pi * x)|
// It starts on 0, touches the end value n times inside the tween (at x = (2k + 1) / (2n))
// and between the touches falls back towards the start, but only down to the straight line
// y = x; so the flashes lose depth and the value settles on the end. Used on alpha, the
// value blinks n times and is fully shown at the end.
//     Flash      = F(t)              even flashes
//     InFlash    = F(t * t)          flashes slow at first, quicker towards the end
//     OutFlash   = F(1 - (1 - t)^2)  flashes quick at first, slowing down
//     InOutFlash = F(InOutQuad(t))   slow at both ends
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : unsigned char {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    Count  // number of eases, not an ease
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

struct EaseParams {
    float overshoot = 1.70158f;
    float amplitude = 1.0f;
    float period = 0.3f;
};

// Progress for normalised time t (clamped to [0, 1]).
float Evaluate(Ease ease, float t, const EaseParams& params = {});

// "InOutBack" -> Ease::InOutBack; case is ignored. Unknown names give nothing.
std::optional<Ease> EaseByName(std::string_view name);

// The name EaseByName accepts for the ease ("OutQuad").
std::string_view EaseName(Ease ease);

}  // namespace engine
