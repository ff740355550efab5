/*
 * Evaluates easing curves at chosen times and compares them with closed-form values, end points
 * and shape properties such as peak height or number of swings. Sweeps over the enum cover what
 * the curves have in common, while the later tests vary the overshoot, amplitude and period in
 * EaseParams. Name lookup is checked in both directions, from ease to name and back.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
Ease EaseAt(int i) { return static_cast<Ease>(i); }
// This is the loop bound for the sweep below, which relies on the eases being numbered from zero
// without gaps and on Count coming after them.
constexpr int kEaseCount = static_cast<int>(Ease::Count);

// Takes the highest of 1001 samples from t = 0 to t = 1, both ends included. A peak between two
// samples is slightly underestimated, so callers compare it with a margin.
float PeakOver(Ease e, const EaseParams& p = {}) {
    float peak = -10.0f;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Evaluate(e, static_cast<float>(i) / 1000.0f, p));
    return peak;
}
}  // namespace

TEST(Ease, EveryEaseStartsOnZeroEndsOnOneAndHasAName) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease e = EaseAt(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);  // clamped
        EXPECT_EQ(Evaluate(e, 2.0f), 1.0f);
        // Near the ends every curve is continuous with its end points.
        EXPECT_NEAR(Evaluate(e, 1e-4f), 0.0f, 0.02f);
        EXPECT_NEAR(Evaluate(e, 1.0f - 1e-4f), 1.0f, 0.02f);
        ASSERT_EQ(EaseByName(EaseName(e)), e);
    }
}

TEST(Ease, KnownMidpoints) {
    struct Case { Ease ease; float t; float expected; };
    // Expected values come from the curve formulas. InBack at 0.5, for example, is 0.25 * (1.35079
    // - 1.70158), about -0.088, so it is still below the start. OutBounce first reaches 1 at t = 1
    // / 2.75, and InBounce mirrors that as a 0.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)}, {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)}, {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f}, {Ease::InBounce, 1.0f - 1.0f / 2.75f, 0.0f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
    }
}

TEST(Ease, BackOvershootIsSettable) {
    EXPECT_GT(PeakOver(Ease::OutBack), 1.05f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);  // pulls back below the start first
    EaseParams strong;
    strong.overshoot = 4.0f;
    EXPECT_GT(PeakOver(Ease::OutBack, strong), PeakOver(Ease::OutBack) + 0.1f);
    EaseParams none;
    none.overshoot = 0.0f;  // no overshoot at all: the cubic curve
    for (float t : {0.2f, 0.5f, 0.8f}) EXPECT_NEAR(Evaluate(Ease::OutBack, t, none), Evaluate(Ease::OutCubic, t), 1e-5f);
}

TEST(Ease, ElasticAmplitudeAndPeriodShapeTheRings) {
    // Counts how often the curve passes through its end value 1. The samples run from 0.001 to
    // 0.999, leaving out the two fixed end points.
    const auto crossings = [](const EaseParams& p) {
        int n = 0;
        float prev = Evaluate(Ease::OutElastic, 0.001f, p) - 1.0f;
        for (int i = 2; i < 1000; ++i) {
            const float v = Evaluate(Ease::OutElastic, static_cast<float>(i) / 1000.0f, p) - 1.0f;
            // A sample exactly on the end value counts as not above it, so touching the line from
            // below adds no crossing.
            n += (v > 0.0f) != (prev > 0.0f) ? 1 : 0;
            prev = v;
        }
        return n;
    };
    EaseParams tall;
    tall.amplitude = 2.0f;
    EXPECT_GT(PeakOver(Ease::OutElastic, tall), PeakOver(Ease::OutElastic) + 0.2f);
    EaseParams quick;
    quick.period = 0.1f;
    EXPECT_GT(crossings(quick), crossings({}) + 3);
}

TEST(Ease, FlashTouchesTheEndTheGivenNumberOfTimesAndSettles) {
    EaseParams three;
    three.overshoot = 3.0f;
    // With overshoot 3 the peaks lie at odd multiples of 1 / 6, and the curve meets the straight
    // line at the even multiples 1 / 3 and 2 / 3.
    for (float t : {1.0f / 6.0f, 0.5f, 5.0f / 6.0f}) EXPECT_NEAR(Evaluate(Ease::Flash, t, three), 1.0f, 1e-5f);
    // Between the flashes it falls back to the straight line, so each dip is shallower.
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f / 3.0f, three), 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 2.0f / 3.0f, three), 2.0f / 3.0f, 1e-5f);
    for (Ease e : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        SCOPED_TRACE(std::string(EaseName(e)));
        float lowest = 1.0f;
        // Looks at the last 5% of the curve, where even the plain straight line is at 0.95 or
        // more.
        for (int i = 950; i <= 1000; ++i) lowest = std::min(lowest, Evaluate(e, static_cast<float>(i) / 1000.0f, three));
        EXPECT_GT(lowest, 0.9f);  // settled on the end
        EXPECT_LE(PeakOver(e, three), 1.0f + 1e-6f);
    }
}

TEST(Ease, NamesIgnoreCaseAndUnknownNamesGiveNothing) {
    EXPECT_EQ(EaseByName("InOutBack"), Ease::InOutBack);
    EXPECT_EQ(EaseByName("outquad"), Ease::OutQuad);
    EXPECT_EQ(EaseByName("OutQuadd"), std::nullopt);
    EXPECT_EQ(EaseByName(""), std::nullopt);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}
