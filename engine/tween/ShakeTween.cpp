/*
 * Moves a value along straight legs between offsets from its origin. ShakeOffsets or PunchOffsets
 * builds the list, the constructor makes sure it ends on zero, CaptureStart reads the origin, and
 * ApplyCycle places the value on the current leg. Every cycle uses the same origin and list, so
 * loops repeat the motion without drifting.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

int OffsetCount(float duration, float vibrato) {
    // 10 per second over 0.5 s gives 5. The minimum of 2 also keeps count - 1, a divisor in both
    // builders, above zero.
    return std::max(2, static_cast<int>(std::lround(std::max(0.0f, vibrato) * std::max(0.0f, duration))));
}

// Uniform in [lo, hi) from the generator's raw output, the same on every standard library.
float Uniform(std::mt19937& random, float lo, float hi) {
    // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24, so unit stays below
    // 1.
    const float unit = static_cast<float>(random() >> 8) * (1.0f / 16777216.0f);
    return lo + (hi - lo) * unit;
}

}  // namespace

ShakeTween::ShakeTween(Getter getter, Setter setter, std::vector<TVec3> offsets, bool snapping)
    : getter_(std::move(getter)), setter_(std::move(setter)), offsets_(std::move(offsets)), snapping_(snapping) {
    settings.ease = Ease::Linear;
    // The closing zero also keeps the list from being empty, which ApplyCycle's index needs.
    if (offsets_.empty() || !(offsets_.back() == TVec3{})) offsets_.push_back({});
}

std::vector<TVec3> ShakeTween::ShakeOffsets(float duration, TVec3 strength, const ShakeOptions& options,
                                            std::mt19937& random) {
    const int count = OffsetCount(duration, options.vibrato);
    const float spread = std::clamp(options.randomness, 0.0f, 180.0f);
    std::vector<TVec3> out;
    out.reserve(static_cast<std::size_t>(count));
    float angle = Uniform(random, 0.0f, 360.0f);
    for (int i = 0; i + 1 < count; ++i) {
        // With a spread of 90, an angle of 30 is followed by one from 120 to 300.
        if (i > 0) angle += 180.0f + Uniform(random, -spread, spread);
        // For count 5 the fading sizes are 1, 0.75, 0.5 and 0.25, then the closing zero.
        const float size = options.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        const float rad = angle * std::numbers::pi_v<float> / 180.0f;
        // The z number is drawn even when strength.z is 0, so the strength does not change the
        // later angles.
        out.push_back({std::cos(rad) * strength.x * size, std::sin(rad) * strength.y * size,
                       Uniform(random, -1.0f, 1.0f) * strength.z * size});
    }
    out.push_back({});
    return out;
}

std::vector<TVec3> ShakeTween::PunchOffsets(float duration, TVec3 punch, const PunchOptions& options) {
    const int count = OffsetCount(duration, options.vibrato);
    const float elasticity = std::clamp(options.elasticity, 0.0f, 1.0f);
    std::vector<TVec3> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i + 1 < count; ++i) {
        const float size = 1.0f - static_cast<float>(i) / static_cast<float>(count - 1);
        // Count 5 and elasticity 0.5 give factors 1, -0.375, 0.5, -0.125, then zero.
        out.push_back(punch * (size * (i % 2 == 0 ? 1.0f : -elasticity)));
    }
    out.push_back({});
    return out;
}

void ShakeTween::CaptureStart() {
    if (!CheckTarget()) return;
    if (getter_) origin_ = getter_();
}

void ShakeTween::ApplyCycle(long long cycle, double pos) {
    if (!CheckTarget()) return;
    // An ease that leaves 0..1 would otherwise give a negative or too large index.
    const double f = std::clamp(CycleProgress(cycle, pos), 0.0, 1.0);
    const double x = f * static_cast<double>(offsets_.size());
    // With 5 offsets, f = 0.5 gives x = 2.5: leg 2, half way from offset 1 to offset 2. At f = 1,
    // x is 5, so the index is held at 4 and s becomes 1.
    const std::size_t i = std::min(static_cast<std::size_t>(x), offsets_.size() - 1);
    const auto s = static_cast<float>(std::min(1.0, x - static_cast<double>(i)));
    const TVec3 from = i == 0 ? TVec3{} : offsets_[i - 1];
    TVec3 v = origin_ + from + (offsets_[i] - from) * s;
    // Rounds the final position, not the offset.
    if (snapping_) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    if (setter_) setter_(v);
}

}  // namespace engine
