#pragma once
// Shakes and punches: the value leaves its origin (read when the tween starts) through a
// row of offsets, spaced evenly in time and joined by straight lines, and always ends back on
// the origin.
//
// Shake: `vibrato` offsets per second (at least two in all). The first points in a random
// direction; each next one points roughly the opposite way, turned by a random angle of up to
// `randomness` degrees (0 = back and forth on one line, 180 = anywhere). The x and y sizes
// follow the strength per axis, z gets a random share of its strength. With fadeOut the sizes
// shrink evenly to nothing. The random numbers come from the manager's seeded generator or
// from `seed`, so a shake is repeatable.
// Punch: the value swings out along the punch vector, then back past the origin by
// `elasticity` (0..1) of that, and so on, shrinking evenly to the origin.
// With snapping every written component is rounded to a whole number.
#include "engine/tween/TVec3.h"
#include "engine/tween/TweenCore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace engine {

struct ShakeOptions {
    float vibrato = 10.0f;
    float randomness = 90.0f;
    bool fadeOut = true;
    bool snapping = false;
    std::optional<std::uint32_t> seed;
};

struct PunchOptions {
    float vibrato = 10.0f;
    float elasticity = 1.0f;
    bool snapping = false;
};

class ShakeTween final : public TweenCore {
public:
    using Getter = std::function<TVec3()>;
    using Setter = std::function<void(const TVec3&)>;

    ShakeTween(Getter getter, Setter setter, std::vector<TVec3> offsets, bool snapping);

    static std::vector<TVec3> ShakeOffsets(float duration, TVec3 strength, const ShakeOptions& options,
                                           std::mt19937& random);
    static std::vector<TVec3> PunchOffsets(float duration, TVec3 punch, const PunchOptions& options);

protected:
    void CaptureStart() override;
    void ApplyCycle(long long cycle, double pos) override;

private:
    Getter getter_;
    Setter setter_;
    std::vector<TVec3> offsets_;
    TVec3 origin_;
    bool snapping_ = false;
};

}  // namespace engine
