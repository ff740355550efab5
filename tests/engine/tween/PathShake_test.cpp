/*
 * Drives paths, shakes and punches through a TweenManager and judges them by the values they
 * write. The PathWorld fixture holds one point: the getter hands it to the tween, and the setter
 * stores the new value and appends it to a trail. Tests step the manager with fixed frames, then
 * measure the trail for evenness, closeness to waypoints, or distance from the origin.
 * CatmullRomPath is also tested directly, for its length and for lookups that do not depend on
 * earlier ones.
 */
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

// The straight legs are 1, about 2.83 and 6 units long, so equal time per segment and constant
// speed give clearly different motion.
const std::vector<TVec3> kUneven = {{0, 0, 0}, {1, 0, 0}, {3, 2, 0}, {3, 8, 0}};  // segments of very different length

class PathWorld : public ::testing::Test {
protected:
    TweenManager tweens;
    TVec3 p;
    std::vector<TVec3> trail;

    // The returned function holds a pointer to the fixture and adds one trail entry per write, so
    // the trail's size also tells how many times the tween wrote.
    std::function<void(const TVec3&)> Setter() {
        return [this](const TVec3& v) {
            p = v;
            trail.push_back(v);
        };
    }
    std::function<TVec3()> Getter() {
        return [this] { return p; };
    }
    void Run(float seconds, float dt) {
        // Rounds to the nearest whole number of frames, so a quotient that lands just under an
        // integer does not lose its last frame.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
    }
    // Largest over smallest distance between successive samples.
    float StepSpread() const {
        // With fewer than three samples the loop does not run and the result is practically 0.
        // That would satisfy an upper bound on its own, so a test using one needs another check
        // that the point really moved.
        float lo = 1e9f, hi = 0.0f;
        for (std::size_t i = 1; i + 1 < trail.size(); ++i) {  // the last frame may be clipped
            const float d = Length(trail[i] - trail[i - 1]);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        return hi / lo;
    }
    // Measures to the recorded samples, not to the curve between them, so the result can be as
    // large as half a step even when the path goes exactly through q.
    float Nearest(TVec3 q) const {
        float best = 1e9f;
        for (const TVec3& s : trail) best = std::min(best, Length(s - q));
        return best;
    }
};

void ExpectNear(TVec3 a, TVec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST_F(PathWorld, EqualTimePerSegmentPassesThroughEveryWaypointOnTime) {
    PathOptions options;
    options.constantSpeed = false;
    // Without a getter the path begins at the first listed waypoint. Three segments in 3 s take 1
    // s each, so the i-th run of eight frames ends on waypoint i.
    tweens.Path(nullptr, Setter(), kUneven, 3.0f, options);
    for (std::size_t i = 1; i < kUneven.size(); ++i) {
        Run(1.0f, 0.125f);
        ExpectNear(p, kUneven[i]);
    }
    EXPECT_GT(StepSpread(), 1.5f);  // the long segment is crossed much faster
}

TEST_F(PathWorld, ConstantSpeedKeepsEqualStepsAndStillMeetsTheWaypoints) {
    // Here the duration follows from the speed: the curve length divided by 4 units per second.
    Tween t = tweens.PathAtSpeed(nullptr, Setter(), kUneven, 4.0f);
    const float length = CatmullRomPath(kUneven, false).Length();
    EXPECT_GT(length, 1.0f + std::sqrt(8.0f) + 6.0f - 0.01f);  // at least the straight legs
    EXPECT_NEAR(t.Duration(), length / 4.0f, 1e-4f);
    Run(t.Duration() + 0.5f, 1.0f / 32.0f);
    EXPECT_LT(StepSpread(), 1.03f);
    // At 4 units per second and 32 frames per second a waypoint is at most about 0.0625 from a
    // sample, hence the limit of 0.07.
    for (std::size_t i = 1; i < kUneven.size(); ++i) EXPECT_LT(Nearest(kUneven[i]), 0.07f);  // steps are 0.125 long
    ExpectNear(p, kUneven.back());
}

TEST(CatmullRomPath, LookupsGiveTheSameAnswerWhateverCameBefore) {
    // A path remembers where its last lookup ended; the answer must not depend on it.
    const CatmullRomPath closed(kUneven, true), open(kUneven, false);
    const std::vector<std::vector<float>> orders = {
        {0.0f, 0.01f, 0.02f, 0.03f, 0.5f, 0.51f, 0.99f, 1.0f},   // forwards, small and big steps
        {1.0f, 0.97f, 0.6f, 0.59f, 0.2f, 0.0f},                  // backwards
        {0.98f, 1.02f, 1.5f, -0.25f, 0.75f, 3.99f},              // wrapping round (closed) or clamped (open)
    };
    for (const CatmullRomPath* path : {&closed, &open}) {
        for (const auto& order : orders) {
            // The copy carries its lookup memory through one whole order, while a fresh path is
            // built for each fraction. The comparison is exact, so even a rounding difference
            // between the two ways of searching would fail.
            const CatmullRomPath used = *path;
            for (const float f : order) {
                const CatmullRomPath fresh = CatmullRomPath(kUneven, path->Closed());
                EXPECT_EQ(used.ParamAtFraction(f), fresh.ParamAtFraction(f)) << "fraction " << f;
            }
        }
    }
}

TEST_F(PathWorld, StartsAtTheCurrentValueAndClosedPathsComeBack) {
    p = {-2, 0, 0};
    PathOptions closed;
    closed.closed = true;
    // The getter supplies {-2, 0, 0} as the starting point ahead of the two listed ones, and
    // closing the path adds the way back to it.
    tweens.Path(Getter(), Setter(), {{2, 0, 0}, {0, 2, 0}}, 1.0f, closed);
    // One tiny frame first, so that the first trail entry lies close to the start.
    Run(1.0f / 256.0f, 1.0f / 256.0f);
    EXPECT_LT(Length(trail.front() - TVec3{-2, 0, 0}), 0.1f);
    Run(1.0f, 0.125f);
    ExpectNear(p, {-2, 0, 0});
    EXPECT_LT(Nearest({2, 0, 0}), 0.3f);
}

TEST_F(PathWorld, ReportsTheDirectionOfTravel) {
    std::vector<TVec3> facing;
    PathOptions options;
    options.onDirection = [&](const TVec3& d) { facing.push_back(d); };
    tweens.Path(nullptr, Setter(), {{0, 0, 0}, {4, 0, 0}}, 1.0f, options).SetLoops(2, LoopType::Yoyo);
    Run(0.875f, 0.125f);
    Run(0.125f, 0.125f);  // reaches the end, and the turn starts the way back at once
    // Seven frames on the way report +x. The eighth reports twice, +x for the end and -x for the
    // turn, which makes nine.
    ASSERT_EQ(facing.size(), 9u);
    for (std::size_t i = 0; i < 8; ++i) ExpectNear(facing[i], {1, 0, 0});  // the end of the path included
    Run(0.5f, 0.125f);
    ASSERT_EQ(facing.size(), 13u);
    for (std::size_t i = 8; i < facing.size(); ++i) ExpectNear(facing[i], {-1, 0, 0});  // coming back
}

TEST_F(PathWorld, ShakeStaysWithinItsStrengthFadesAndEndsOnTheOrigin) {
    const TVec3 origin{5, 5, 0};
    const TVec3 strength{1, 2, 0};
    p = origin;
    ShakeOptions options;
    options.vibrato = 20.0f;
    tweens.Shake(Getter(), Setter(), 1.0f, strength, options);
    // The 1 s shake takes 64 frames and the run has 80, so the shake is finished before the final
    // comparison. The quarters below are 16 frames each.
    Run(1.25f, 1.0f / 64.0f);
    ASSERT_GT(trail.size(), 60u);
    float early = 0.0f, late = 0.0f;
    for (std::size_t i = 0; i < trail.size(); ++i) {
        const TVec3 d = trail[i] - origin;
        EXPECT_LE(std::fabs(d.x), strength.x + 1e-4f);
        EXPECT_LE(std::fabs(d.y), strength.y + 1e-4f);
        // An axis with zero strength must stay exactly where it was, not just close to it.
        EXPECT_EQ(d.z, 0.0f);
        if (i < 16) early = std::max(early, Length(d));  // first quarter
        if (i >= 48) late = std::max(late, Length(d));   // last quarter
    }
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(late, early * 0.5f);
    EXPECT_EQ(p, origin);
}

TEST_F(PathWorld, ShakesRepeatWithTheSameSeedAndSnapToWholeUnits) {
    const auto shake = [](std::uint32_t seed, bool snapping) {
        // A manager of its own keeps each call independent of earlier shakes. The 40 frames last
        // 0.625 s, enough to finish the 0.5 s shake, and the returned list holds every value it
        // wrote.
        TweenManager local;
        TVec3 v{10, 10, 10};
        std::vector<TVec3> seen;
        ShakeOptions options;
        options.seed = seed;
        options.snapping = snapping;
        options.fadeOut = false;
        local.Shake([&] { return v; }, [&](const TVec3& n) { v = n; seen.push_back(n); }, 0.5f, {3, 3, 3}, options);
        for (int i = 0; i < 40; ++i) local.Update(1.0f / 64.0f, 1.0f / 64.0f);
        EXPECT_EQ(v, (TVec3{10, 10, 10}));
        return seen;
    };
    EXPECT_EQ(shake(7, false), shake(7, false));
    EXPECT_NE(shake(7, false), shake(8, false));
    // The origin is at whole units, so snapped offsets must give whole positions as well.
    for (const TVec3& v : shake(7, true)) {
        EXPECT_EQ(v.x, std::round(v.x));
        EXPECT_EQ(v.y, std::round(v.y));
        EXPECT_EQ(v.z, std::round(v.z));
    }
    // Without a seed, shakes draw from the manager's generator: same seed, same shake.
    const auto fromManager = [](std::uint32_t seed) {
        TweenManager local;
        local.SetRandomSeed(seed);
        TVec3 v;
        local.Shake([&] { return v; }, [&](const TVec3& n) { v = n; }, 1.0f, {1, 1, 0});
        // Stops after one frame, in the middle of the shake, because at its end both seeds would
        // be back at the origin.
        local.Update(0.1f, 0.1f);
        return v;
    };
    EXPECT_EQ(fromManager(3), fromManager(3));
    EXPECT_NE(fromManager(3), fromManager(4));
}

TEST_F(PathWorld, PunchSwingsAlongItsVectorAndSettles) {
    p = {1, 1, 0};
    PunchOptions options;
    options.elasticity = 0.0f;  // out and back, never past the origin
    options.vibrato = 8.0f;     // one swing every 0.125 s, so frames land on the peak
    tweens.Punch(Getter(), Setter(), {0, 2, 0}, 1.0f, options);
    Run(1.25f, 1.0f / 64.0f);
    float peak = 0.0f;
    // The vector has no x part, so x must stay exactly 1. With zero elasticity y may touch the
    // origin but not pass below it, apart from rounding.
    for (const TVec3& v : trail) {
        EXPECT_EQ(v.x, 1.0f);
        EXPECT_GE(v.y, 1.0f - 1e-5f);
        peak = std::max(peak, v.y - 1.0f);
    }
    EXPECT_NEAR(peak, 2.0f, 1e-4f);
    EXPECT_EQ(p, (TVec3{1, 1, 0}));
}
