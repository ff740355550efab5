/*
 * Maps progress from 0 to 1 onto an eased value and translates between curves and their names.
 * Evaluate settles both ends first, so each curve starts at exactly 0 and finishes at exactly 1,
 * then hands the inside of the range to tweeny or to a helper here. Back, Elastic and Flash take
 * their shape from EaseParams; the others ignore it. In between, Back and Elastic can leave the
 * range 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The order must match the enum, because both name lookups use the enum value as the index.
constexpr std::array<std::string_view, static_cast<std::size_t>(Ease::Count)> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
    "Flash", "InFlash", "OutFlash", "InOutFlash",
};

// Asks a tweeny curve for its value between 0 and 1, so the result can be used directly as an
// eased fraction.
template <typename Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

// tweeny's exponential curves miss their end points by 2^-10; these hit them.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f)); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t); }
// Each half runs a full curve at double speed and half height; both give 0.5 at the middle, so
// there is no jump.
float InOutExpo(float t) {
    return t < 0.5f ? 0.5f * InExpo(2.0f * t) : 0.5f + 0.5f * OutExpo(2.0f * t - 1.0f);
}

// Back and Elastic are written here because tweeny fixes their parameters.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
// This is InBack turned round, 1 - InBack(1 - t), so it passes 1 near the end instead of dipping
// below 0 at the start.
float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float InOutBack(float t, float s) {
    // Each half is drawn at half height, which would also halve the overshoot; the larger factor
    // makes up for part of that.
    const float k = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * (u * u * ((k + 1.0f) * u - k));
    }
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
}

struct Ring {
    float amplitude, period, shift;
};
// Prepares the sine for the elastic curves. The shift is chosen so that amplitude times the sine
// of the shift's angle is 1, which makes OutElastic start at 0 and InElastic end at 1. A period of
// 0 or less falls back to 0.3, as the curves divide by it.
Ring MakeRing(const EaseParams& p) {
    Ring r{p.amplitude, p.period > 0.0f ? p.period : 0.3f, 0.0f};
    // A smaller amplitude could never reach 1 and would put asin outside its domain. It is raised
    // to 1, whose matching shift is a quarter period: 0.075 for a period of 0.3.
    if (r.amplitude < 1.0f) {
        r.amplitude = 1.0f;
        r.shift = r.period / 4.0f;
    } else {
        r.shift = r.period / (2.0f * kPi) * std::asin(1.0f / r.amplitude);
    }
    return r;
}
float InElastic(float t, const Ring& r) {
    const float u = t - 1.0f;
    return -(r.amplitude * std::exp2(10.0f * u) * std::sin((u - r.shift) * 2.0f * kPi / r.period));
}
float OutElastic(float t, const Ring& r) {
    return r.amplitude * std::exp2(-10.0f * t) * std::sin((t - r.shift) * 2.0f * kPi / r.period) + 1.0f;
}
float InOutElastic(float t, const Ring& r) {
    return t < 0.5f ? 0.5f * InElastic(2.0f * t, r) : 0.5f * OutElastic(2.0f * t - 1.0f, r) + 0.5f;
}

// Swings between a rising baseline x and 1, touching 1 n times before the end. With n = 2, x =
// 0.25 gives 1 and x = 0.5 falls back to 0.5. Overshoot is a count here, rounded and at least 1,
// not a distance as in Back.
float FlashBase(float x, float overshoot) {
    const float n = std::max(1.0f, std::round(overshoot));
    return 1.0f - (1.0f - x) * std::fabs(std::cos(n * kPi * x));
}

// The cast matters because tolower is undefined for negative values other than EOF, which a plain
// char can hold.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

float Evaluate(Ease ease, float t, const EaseParams& params) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return OutExpo(t);
        case Ease::InOutExpo: return InOutExpo(t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InBack: return InBack(t, params.overshoot);
        case Ease::OutBack: return OutBack(t, params.overshoot);
        case Ease::InOutBack: return InOutBack(t, params.overshoot);
        case Ease::InElastic: return InElastic(t, MakeRing(params));
        case Ease::OutElastic: return OutElastic(t, MakeRing(params));
        case Ease::InOutElastic: return InOutElastic(t, MakeRing(params));
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
        case Ease::Flash: return FlashBase(t, params.overshoot);
        // The Flash variants bend only the progress fed to the same curve, so the flashes bunch up
        // or spread out but keep their number.
        case Ease::InFlash: return FlashBase(t * t, params.overshoot);
        case Ease::OutFlash: return FlashBase(1.0f - (1.0f - t) * (1.0f - t), params.overshoot);
        case Ease::InOutFlash: return FlashBase(Run(E::quadraticInOut, t), params.overshoot);
        case Ease::Count: break;
    }
    // Reached for Count or a value outside the enum, which then behave as Linear.
    return t;
}

// Ignores case but needs the whole name: "incubic" finds InCubic, "cubic" finds nothing.
std::optional<Ease> EaseByName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const std::string_view candidate = kNames[i];
        if (candidate.size() != name.size()) continue;
        bool same = true;
        for (std::size_t c = 0; c < name.size() && same; ++c) same = Lower(candidate[c]) == Lower(name[c]);
        if (same) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    // Count and values past the table also answer Linear, in line with how Evaluate treats them.
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace engine
