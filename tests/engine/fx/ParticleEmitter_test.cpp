/*
 * Drives a particle emitter with fixed time steps and checks how many particles are born and die,
 * where they are and how they are drawn. Settings go into the emitter, Play starts its clock,
 * Update advances it under a given transform, and the results are read back as particle views or
 * draw items. Emit makes particles directly, without Play, where a test needs only their starting
 * state or motion. The last tests load the settings from JSON and check that a bad field is
 * reported by name while the good ones still load.
 */
#include "engine/fx/ParticleEmitter.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using engine::FxAffine;
using engine::ParticleEmitter;
using engine::ParticleEmitterSettings;

namespace {

// An emitter whose particles outlive the test unless a case says otherwise.
ParticleEmitterSettings LongLived() {
    ParticleEmitterSettings s;
    // With lives of 100 s nothing dies during a short test, so ParticleCount equals the number of
    // births.
    s.lifetime = {100.0f, 100.0f};
    s.rateOverTime = 0.0f;
    // One cycle of 10 s without looping: a test that runs for less does not meet the end of
    // emission unless it sets a shorter duration.
    s.duration = 10.0f;
    s.looping = false;
    s.maxParticles = 10'000;
    return s;
}

// The transform stays the same for all steps, so a test that moves the emitter calls Update
// itself.
void Step(ParticleEmitter& e, float dt, int steps, const FxAffine& t = {}) {
    for (int i = 0; i < steps; ++i) e.Update(dt, t);
}

}  // namespace

// Deltas are powers of two so that the expected counts are exact.
TEST(ParticleEmitter, RateOverTimeCountsAreExactWhateverTheStep) {
    // The expected count is rate times total time, rounded down. At 100 a second, four steps of
    // 0.25 s give 25 births each.
    struct Case {
        float rate, dt;
        int steps;
        int expected;
    } cases[] = {
        {8.0f, 0.125f, 8, 8},      // one per step
        {8.0f, 0.03125f, 32, 8},   // one every fourth step
        {8.0f, 1.0f, 1, 8},        // one large step
        {100.0f, 0.25f, 4, 100},   // many per step
        {3.0f, 0.5f, 3, 4},        // 4.5 due: the half carries over
    };
    for (const auto& c : cases) {
        auto s = LongLived();
        s.rateOverTime = c.rate;
        ParticleEmitter e(s);
        e.Play();
        Step(e, c.dt, c.steps);
        EXPECT_EQ(e.ParticleCount(), c.expected) << "rate " << c.rate << " dt " << c.dt;
    }
}

TEST(ParticleEmitter, BurstsFireAtTheirTimesCyclesAndEveryLoop) {
    auto s = LongLived();
    // The fields are time, count, cycles and interval. One loop of 2 s thus gives 5 + 3 * 2 = 11
    // particles.
    s.bursts = {{0.0f, 5, 1, 0.0f}, {0.5f, 2, 3, 0.25f}};  // 5 at 0; 2 at 0.5, 0.75, 1.0
    s.duration = 2.0f;
    s.looping = true;
    // A burst due exactly at the end of a step waits for the next one: at 0.5 the count is still
    // 5, and at 2.0 the new loop's burst has not fired. At 2.125 it is 11 + 5 = 16, and at 4.125
    // two full loops and a third opening burst make 22 + 5 = 27.
    struct Check {
        float at;
        int expected;
    } checks[] = {{0.25f, 5}, {0.5f, 5}, {0.625f, 7}, {0.875f, 9}, {1.125f, 11}, {2.0f, 11}, {2.125f, 16}, {4.125f, 27}};
    ParticleEmitter e(s);
    e.Play();
    float now = 0.0f;
    for (const auto& c : checks) {
        // The check times are multiples of 0.0625, which a float adds without error, so the loop
        // stops exactly on them.
        while (now < c.at) {
            e.Update(0.0625f);
            now += 0.0625f;
        }
        EXPECT_EQ(e.ParticleCount(), c.expected) << "at " << c.at;
    }

    // One huge delta crosses the same burst times and loops.
    ParticleEmitter once(s);
    once.Play();
    once.Update(4.125f);
    // The same 27 as in small steps: one update must walk through both loop ends and not fire a
    // burst once per call.
    EXPECT_EQ(once.ParticleCount(), 27);
}

TEST(ParticleEmitter, RepeatingBurstWithoutCycleLimitRunsUntilTheCycleEnds) {
    auto s = LongLived();
    s.duration = 1.0f;
    // Zero cycles means no limit of its own. The burst that would fall on 1.0 belongs to the next
    // cycle, which a non-looping emitter does not have, so 8 fire.
    s.bursts = {{0.0f, 1, 0, 0.125f}};  // 0, 0.125, ... 0.875
    ParticleEmitter e(s);
    e.Play();
    // Runs for 2 s, twice the duration, to show that nothing is added after the cycle ends.
    Step(e, 0.0625f, 32);
    EXPECT_EQ(e.ParticleCount(), 8);
    EXPECT_FALSE(e.IsEmitting());
}

TEST(ParticleEmitter, MaxParticlesCapsBirthsAndCountsTheDropped) {
    auto s = LongLived();
    s.rateOverTime = 1000.0f;
    s.maxParticles = 50;
    ParticleEmitter e(s);
    e.Play();
    Step(e, 0.125f, 4);
    EXPECT_EQ(e.ParticleCount(), 50);
    EXPECT_EQ(e.Capacity(), 50);
    // 1000 a second for 0.5 s makes 500 births due; 50 found room and the other 450 are counted as
    // dropped.
    EXPECT_EQ(e.DroppedCount(), 450);
}

TEST(ParticleEmitter, ParticlesDieAtTheEndOfTheirLifetimeAndTheEmitterThenIsDead) {
    auto s = LongLived();
    s.lifetime = {1.0f, 1.0f};
    s.duration = 0.5f;
    s.bursts = {{0.0f, 10, 1, 0.0f}};
    ParticleEmitter e(s);
    e.Play();
    Step(e, 0.125f, 4);  // 0.5 s
    EXPECT_EQ(e.ParticleCount(), 10);
    EXPECT_FALSE(e.IsEmitting());
    // An emitter that has stopped emitting still counts as alive while particles remain, so its
    // owner must not drop it on IsEmitting alone.
    EXPECT_TRUE(e.IsAlive());
    Step(e, 0.125f, 3);  // 0.875 s
    EXPECT_EQ(e.ParticleCount(), 10);
    // The burst was born at time 0, so its age now equals its lifetime of 1 s. That is already
    // dead: a live particle has an age strictly below its lifetime.
    Step(e, 0.125f, 1);  // 1.0 s
    EXPECT_EQ(e.ParticleCount(), 0);
    EXPECT_FALSE(e.IsAlive());
}

TEST(ParticleEmitter, LifetimeRangeIsRespectedForEveryParticle) {
    auto s = LongLived();
    s.lifetime = {0.5f, 1.5f};
    s.rateOverTime = 200.0f;
    ParticleEmitter e(s);
    e.Play();
    Step(e, 0.0625f, 8);
    // 0.5 s at 200 a second is about 100 births, enough for the shortest and longest lives to come
    // near the ends of the range.
    ASSERT_GT(e.ParticleCount(), 50);
    // Both start outside the range on the wrong side, so the first particle replaces them.
    float shortest = 10.0f, longest = 0.0f;
    for (int i = 0; i < e.ParticleCount(); ++i) {
        const auto p = e.Particle(i);
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LT(p.lifetime, 1.5f);
        EXPECT_LT(p.age, p.lifetime);
        shortest = std::min(shortest, p.lifetime);
        longest = std::max(longest, p.lifetime);
    }
    EXPECT_LT(shortest, 0.7f);  // the range is used, not one end of it
    EXPECT_GT(longest, 1.3f);
    Step(e, 0.0625f, 40);  // emission over at 10 s is far; all born before 0.5 s are gone by 3 s
    for (int i = 0; i < e.ParticleCount(); ++i) EXPECT_LT(e.Particle(i).age, e.Particle(i).lifetime);
}

TEST(ParticleEmitter, StopModesAndClear) {
    auto s = LongLived();
    s.lifetime = {1.0f, 1.0f};
    // 16 a second is two births per step of 0.125 s, hence 8 after four steps.
    s.rateOverTime = 16.0f;
    s.looping = true;

    ParticleEmitter keep(s);
    keep.Play();
    Step(keep, 0.125f, 4);
    ASSERT_EQ(keep.ParticleCount(), 8);
    keep.Stop(ParticleEmitter::StopMode::StopEmitting);
    EXPECT_EQ(keep.ParticleCount(), 8);
    EXPECT_TRUE(keep.IsAlive());
    // Now at 1.125 s. The first step's two were born by 0.125 s and have reached their life of 1
    // s; the second step's two have not.
    Step(keep, 0.125f, 5);
    EXPECT_EQ(keep.ParticleCount(), 6);  // no births; the first step's two died
    // At 1.625 s even the last births, from 0.5 s, are past their 1 s.
    Step(keep, 0.125f, 4);
    EXPECT_EQ(keep.ParticleCount(), 0);
    EXPECT_FALSE(keep.IsAlive());

    ParticleEmitter clear(s);
    clear.Play();
    Step(clear, 0.125f, 4);
    clear.Stop(ParticleEmitter::StopMode::StopEmittingAndClear);
    EXPECT_EQ(clear.ParticleCount(), 0);
    EXPECT_FALSE(clear.IsAlive());
    // Stepping on proves that the emitter was stopped and not merely emptied: at this rate a
    // running one would show 8 again.
    Step(clear, 0.125f, 4);
    EXPECT_EQ(clear.ParticleCount(), 0);

    // Clear alone keeps emitting; Play after Stop starts a fresh cycle.
    clear.Play();
    Step(clear, 0.125f, 4);
    clear.Clear();
    EXPECT_EQ(clear.ParticleCount(), 0);
    EXPECT_TRUE(clear.IsEmitting());
    // One more step gives its usual two births, so Clear removed the particles without pausing
    // emission.
    Step(clear, 0.125f, 1);
    EXPECT_EQ(clear.ParticleCount(), 2);
}

TEST(ParticleEmitter, StartDelayHoldsBackEmissionAndPlayRestartsIt) {
    auto s = LongLived();
    s.startDelay = 1.0f;
    s.rateOverTime = 4.0f;
    s.bursts = {{0.0f, 3, 1, 0.0f}};
    ParticleEmitter e(s);
    e.Play();
    Step(e, 0.25f, 4);
    EXPECT_EQ(e.ParticleCount(), 0);
    // The burst at time 0 counts from the end of the delay, so this second brings its 3 particles
    // and 4 from the rate.
    Step(e, 0.25f, 4);
    EXPECT_EQ(e.ParticleCount(), 3 + 4);
    // Time includes the delay: 1 s of waiting and 1 s of emission.
    EXPECT_DOUBLE_EQ(e.Time(), 2.0);
}

TEST(ParticleEmitter, NonLoopingEmitterStopsEmittingAfterItsDurationButLoopingGoesOn) {
    for (const bool looping : {false, true}) {
        auto s = LongLived();
        s.duration = 1.0f;
        s.looping = looping;
        s.rateOverTime = 8.0f;
        ParticleEmitter e(s);
        e.Play();
        // Runs for 3 s, three cycles when looping: 3 * 8 = 24 births against 8 from the single
        // cycle.
        Step(e, 0.125f, 24);
        EXPECT_EQ(e.IsEmitting(), looping);
        EXPECT_EQ(e.ParticleCount(), looping ? 24 : 8);
    }
}

TEST(ParticleEmitter, SameSeedSameParticlesAndAnotherSeedOthers) {
    auto s = LongLived();
    s.rateOverTime = 50.0f;
    s.shape = ParticleEmitterSettings::Shape::Circle;
    s.radius = 1.0f;
    s.startSpeed = {1.0f, 3.0f};
    s.startSize = {0.1f, 0.3f};
    auto draw = [](ParticleEmitter& e) {
        e.Play();
        Step(e, 0.1f, 10);
        std::vector<engine::FxDrawItem> items;
        e.AppendDrawItems(items);
        return items;
    };
    ParticleEmitter a(s), b(s), c(s);
    // Reseeded before draw calls Play, so the difference checked below also requires that Play
    // does not go back to the seed in the settings.
    c.Reseed(99);
    const auto ia = draw(a), ib = draw(b), ic = draw(c);
    // Must hold before the loop, which uses the indexes of one list on the other.
    ASSERT_EQ(ia.size(), ib.size());
    ASSERT_FALSE(ia.empty());
    // Compared without tolerance: equal seeds and equal steps must repeat the same arithmetic.
    for (std::size_t i = 0; i < ia.size(); ++i) EXPECT_EQ(ia[i].transform, ib[i].transform);
    EXPECT_NE(ia[0].transform, ic[0].transform);
}

TEST(ParticleEmitter, ShapesPlaceAndAimParticles) {
    using Shape = ParticleEmitterSettings::Shape;
    struct Case {
        Shape shape;
        float radius, angle, arc;
        bool edge;
    } cases[] = {
        {Shape::Point, 0.0f, 0.0f, 360.0f, false},
        {Shape::Circle, 2.0f, 0.0f, 90.0f, true},
        {Shape::Circle, 2.0f, 0.0f, 360.0f, false},
        {Shape::Cone, 0.5f, 20.0f, 360.0f, false},
        {Shape::Box, 0.0f, 0.0f, 360.0f, false},
    };
    for (const auto& c : cases) {
        auto s = LongLived();
        s.shape = c.shape;
        s.radius = c.radius;
        s.angle = c.angle;
        s.arc = c.arc;
        s.emitFromEdge = c.edge;
        s.boxWidth = 2.0f;
        s.boxHeight = 1.0f;
        s.startSpeed = {1.0f, 1.0f};
        ParticleEmitter e(s);
        // Emit works without Play, and with no Update after it the views still hold the starting
        // places and velocities under an identity transform.
        e.Emit(200, {});
        ASSERT_EQ(e.ParticleCount(), 200);
        for (int i = 0; i < e.ParticleCount(); ++i) {
            const auto p = e.Particle(i);
            const float dist = std::hypot(p.x, p.y);
            const float dirDeg = std::atan2(p.vy, p.vx) * 180.0f / 3.14159265f;
            // With a start speed of exactly 1 the velocity is a unit vector, whatever the shape.
            EXPECT_NEAR(std::hypot(p.vx, p.vy), 1.0f, 1e-4f);
            switch (c.shape) {
                case Shape::Point:
                    // A point gives no direction to check; only the place is fixed.
                    EXPECT_EQ(dist, 0.0f);
                    break;
                case Shape::Circle:
                    if (c.edge) EXPECT_NEAR(dist, 2.0f, 1e-4f);
                    else EXPECT_LE(dist, 2.0f + 1e-4f);
                    if (c.arc < 360.0f) {  // first quadrant only, aimed outwards
                        EXPECT_GE(p.x, -1e-4f);
                        EXPECT_GE(p.y, -1e-4f);
                        // On the edge the place is the outward direction times the radius of 2, so
                        // twice the velocity must land on the particle.
                        EXPECT_NEAR(p.vx * 2.0f, p.x, 1e-3f);
                    }
                    break;
                case Shape::Cone:
                    // Cone particles start on a flat line as wide as the radius on both sides and
                    // fan out by up to 20 degrees around straight up.
                    EXPECT_EQ(p.y, 0.0f);
                    EXPECT_LE(std::abs(p.x), 0.5f);
                    EXPECT_NEAR(dirDeg, 90.0f, 20.0f + 1e-3f);
                    break;
                case Shape::Box:
                    // The limits are half the box's width of 2 and height of 1, as the box is
                    // centred on the emitter.
                    EXPECT_LE(std::abs(p.x), 1.0f);
                    EXPECT_LE(std::abs(p.y), 0.5f);
                    EXPECT_NEAR(dirDeg, 90.0f, 1e-3f);
                    break;
            }
        }
    }
}

TEST(ParticleEmitter, GravityAndDragShapeTheMotion) {
    auto s = LongLived();
    s.shape = ParticleEmitterSettings::Shape::Box;
    // A box without size starts its particle at the origin and aims it straight up, which leaves
    // no randomness in the motion.
    s.boxWidth = s.boxHeight = 0.0f;
    s.startSpeed = {2.0f, 2.0f};  // straight up
    s.gravityY = -4.0f;
    ParticleEmitter fall(s);
    fall.Emit(1, {});
    Step(fall, 0.01f, 100);
    EXPECT_NEAR(fall.Particle(0).vy, 2.0f - 4.0f, 1e-3f);
    // The exact path gives 2 * 1 - 0.5 * 4 = 0 after 1 s. The wide tolerance leaves room for
    // moving in steps of 0.01 s, which can be off by about 0.02.
    EXPECT_NEAR(fall.Particle(0).y, 2.0f * 1.0f - 0.5f * 4.0f, 0.05f);

    s.gravityY = 0.0f;
    s.drag = 1.5f;
    ParticleEmitter slow(s);
    slow.Emit(1, {});
    Step(slow, 0.01f, 100);
    // Drag must decay exponentially, to 2 * exp(-1.5), about 0.446. Multiplying by 1 - 1.5 * 0.01
    // in each step would give about 0.441 and miss the tolerance.
    EXPECT_NEAR(slow.Particle(0).vy, 2.0f * std::exp(-1.5f), 1e-3f);
}

TEST(ParticleEmitter, ColourAndSizeFollowTheLifetimeKeysIntoTheDrawItems) {
    auto s = LongLived();
    s.lifetime = {2.0f, 2.0f};
    s.startSize = {0.5f, 0.5f};
    s.startSpeed = {0.0f, 0.0f};
    // Equal ends take the random choice out of the colour, so the drawn one can be computed.
    s.startColorMin = s.startColorMax = {1.0f, 0.5f, 0.0f, 1.0f};
    s.colorOverLifetime = engine::FxGradient({{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}});
    s.sizeOverLifetime = engine::FxCurve({{0.0f, 1.0f}, {1.0f, 3.0f}});
    s.blend = engine::FxBlend::Additive;
    s.sprite = "Sprites/Fx/Spark";
    ParticleEmitter e(s);
    e.Emit(1, {});
    Step(e, 0.25f, 4);  // half its life
    std::vector<engine::FxDrawItem> items;
    e.AppendDrawItems(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].sprite, "Sprites/Fx/Spark");
    EXPECT_EQ(items[0].blend, engine::FxBlend::Additive);
    // Start colour times gradient: green is 0.5 * 1, and alpha is 1 * 0.5 because the gradient has
    // faded halfway at 1 s of 2.
    EXPECT_FLOAT_EQ(items[0].color.g, 0.5f);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(items[0].transform.a, 0.5f * 2.0f);  // start size times the curve
    EXPECT_FLOAT_EQ(items[0].transform.d, 1.0f);
}

// The drawn transform of every live particle is FxAffine::FromTRS of its place, rotation and
// size, bit for bit, frame after frame: spinning or not, and as particles die and others take
// their slots.
TEST(ParticleEmitter, DrawnTransformsAreTheParticlesOwnTurnsEveryFrame) {
    struct Case {
        const char* name;
        float spinMin, spinMax;
    };
    for (const Case c : {Case{"still", 0.0f, 0.0f}, Case{"spinning", -360.0f, 360.0f}, Case{"some spin", 0.0f, 90.0f}}) {
        SCOPED_TRACE(c.name);
        auto s = LongLived();
        // Lives of 0.2 to 1 s make particles die while new ones are born, so slots change hands
        // during the run.
        s.lifetime = {0.2f, 1.0f};
        s.rateOverTime = 200.0f;
        s.looping = true;
        s.startRotation = {0.0f, 360.0f};
        s.angularVelocity = {c.spinMin, c.spinMax};
        s.sizeOverLifetime = engine::FxCurve({{0.0f, 1.0f}, {1.0f, 0.25f}});
        ParticleEmitter e(s);
        e.Play();
        for (int frame = 0; frame < 90; ++frame) {
            // Some spinning particles stop: their rotation then holds from frame to frame.
            e.Update(frame % 30 < 20 ? 1.0f / 60.0f : 0.0f);
            int i = 0;
            // The callback receives no index, so the test counts along; drawing must visit
            // particles in the same order as Particle(i).
            e.ForEachDrawn([&](const FxAffine& m, const engine::FxColor&) {
                const ParticleEmitter::ParticleView p = e.Particle(i++);
                const FxAffine want = FxAffine::FromTRS(p.x, p.y, p.rotation, p.size, p.size);
                const float got[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty}, wanted[6] = {want.a, want.b, want.c, want.d, want.tx, want.ty};
                // A bytewise compare also tells 0.0 from -0.0 and catches a last-bit difference,
                // so a faster way to compute the transform must round just as FromTRS does.
                ASSERT_EQ(std::memcmp(got, wanted, sizeof got), 0) << "frame " << frame << ", particle " << i - 1;
            });
            // A failed ASSERT inside the lambda leaves only the lambda, so the test has to stop
            // itself here.
            if (::testing::Test::HasFatalFailure()) return;
            ASSERT_EQ(i, e.ParticleCount());
        }
        EXPECT_GT(e.ParticleCount(), 50);
    }
}

TEST(ParticleEmitter, LocalParticlesFollowTheEmitterAndWorldParticlesStayBehind) {
    for (const auto space : {ParticleEmitterSettings::Space::Local, ParticleEmitterSettings::Space::World}) {
        auto s = LongLived();
        s.space = space;
        s.startSpeed = {0.0f, 0.0f};
        s.shape = ParticleEmitterSettings::Shape::Point;
        s.bursts = {{0.0f, 1, 1, 0.0f}};
        ParticleEmitter e(s);
        e.Play();
        // The first update has no earlier place to start a path from: the burst is born at (1, 0)
        // and not on the way there from the origin.
        e.Update(0.125f, FxAffine::Translation(1.0f, 0.0f));
        e.Update(0.125f, FxAffine::Translation(5.0f, 2.0f));
        std::vector<engine::FxDrawItem> items;
        e.AppendDrawItems(items);
        ASSERT_EQ(items.size(), 1u);
        const bool local = space == ParticleEmitterSettings::Space::Local;
        // A local particle is drawn under the emitter's current transform at 5; a world particle
        // keeps its birthplace at 1.
        EXPECT_FLOAT_EQ(items[0].transform.tx, local ? 5.0f : 1.0f);
        EXPECT_FLOAT_EQ(items[0].transform.ty, local ? 2.0f : 0.0f);
    }
}

TEST(ParticleEmitter, WorldSpaceBirthsSpreadAlongTheEmittersPathWithinAFrame) {
    auto s = LongLived();
    s.space = ParticleEmitterSettings::Space::World;
    s.startSpeed = {0.0f, 0.0f};
    s.shape = ParticleEmitterSettings::Shape::Point;
    s.rateOverTime = 8.0f;
    ParticleEmitter e(s);
    e.Play();
    // An update of no length gives the emitter its starting place. Without it the next update
    // would have no path to spread the births along.
    e.Update(0.0f, FxAffine::Translation(0.0f, 0.0f));
    e.Update(1.0f, FxAffine::Translation(8.0f, 0.0f));  // a trail over 8 units in one frame
    ASSERT_EQ(e.ParticleCount(), 8);
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) xs.push_back(e.Particle(i).x);
    // Sorted because the order in which the births are stored is not part of what is tested.
    std::sort(xs.begin(), xs.end());
    // At 8 a second the births fall on the ends of eighths of a second, so they lie at 1, 2, up to
    // 8, the last at the emitter's final place.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(xs[static_cast<std::size_t>(i)], static_cast<float>(i + 1), 1e-3f);
}

TEST(ParticleEmitterSettings, LoadsEveryFieldFromJson) {
    const auto s = ParticleEmitterSettings::FromJson(nlohmann::json::parse(R"({
        "duration": 2, "looping": false, "startDelay": 0.5, "rateOverTime": 30, "maxParticles": 64,
        "bursts": [{"time": 0.1, "count": 12, "cycles": 2, "interval": 0.3}],
        "lifetime": [0.4, 0.8], "startSpeed": 3, "startSize": [0.1, 0.2],
        "startRotation": [0, 360], "angularVelocity": [-90, 90],
        "startColor": ["#ff8000", "#ffff00cc"],
        "shape": {"type": "circle", "radius": 1.5, "arc": 180, "emitFromEdge": true},
        "gravity": [0, -9.8], "drag": 0.25,
        "colorOverLifetime": [{"t": 0, "color": "#ffffff"}, {"t": 1, "color": [1, 1, 1, 0]}],
        "sizeOverLifetime": [{"t": 0, "value": 1}, {"t": 1, "value": 0}],
        "space": "world", "blend": "additive", "sprite": "Sprites/Fx/Spark",
        "unscaledTime": true, "playOnStart": false, "seed": 42
    })"),
                                                     "Fx/Explosion.json");
    EXPECT_FLOAT_EQ(s.duration, 2.0f);
    EXPECT_FALSE(s.looping);
    EXPECT_FLOAT_EQ(s.startDelay, 0.5f);
    EXPECT_FLOAT_EQ(s.rateOverTime, 30.0f);
    EXPECT_EQ(s.maxParticles, 64);
    ASSERT_EQ(s.bursts.size(), 1u);
    EXPECT_EQ(s.bursts[0].count, 12);
    EXPECT_EQ(s.bursts[0].cycles, 2);
    EXPECT_FLOAT_EQ(s.bursts[0].interval, 0.3f);
    EXPECT_FLOAT_EQ(s.lifetime.max, 0.8f);
    // A single number in place of a pair is read as a range; here its lower end is checked.
    EXPECT_FLOAT_EQ(s.startSpeed.min, 3.0f);
    EXPECT_FLOAT_EQ(s.angularVelocity.min, -90.0f);
    // Colour bytes are divided by 255: hex 80 is 128, and cc in the optional fourth pair is an
    // alpha of 204.
    EXPECT_FLOAT_EQ(s.startColorMin.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(s.startColorMax.a, 204.0f / 255.0f);
    EXPECT_EQ(s.shape, ParticleEmitterSettings::Shape::Circle);
    EXPECT_FLOAT_EQ(s.radius, 1.5f);
    EXPECT_FLOAT_EQ(s.arc, 180.0f);
    EXPECT_TRUE(s.emitFromEdge);
    EXPECT_FLOAT_EQ(s.gravityY, -9.8f);
    EXPECT_FLOAT_EQ(s.drag, 0.25f);
    EXPECT_FLOAT_EQ(s.colorOverLifetime.Evaluate(0.5f).a, 0.5f);
    // The curve falls from 1 to 0 in a straight line, so a quarter of the way it stands at 0.75.
    EXPECT_FLOAT_EQ(s.sizeOverLifetime.Evaluate(0.25f), 0.75f);
    EXPECT_EQ(s.space, ParticleEmitterSettings::Space::World);
    EXPECT_EQ(s.blend, engine::FxBlend::Additive);
    EXPECT_EQ(s.sprite, "Sprites/Fx/Spark");
    EXPECT_TRUE(s.unscaledTime);
    EXPECT_FALSE(s.playOnStart);
    EXPECT_EQ(s.seed, 42u);
}

TEST(ParticleEmitterSettings, BadFieldsAreReportedByNameAndKeepTheirDefaults) {
    // In each row one bad field sits beside a good rate of 7. Besides wrong types, the rows hold
    // values of the right type that are out of bounds, such as a range whose minimum exceeds its
    // maximum. The expected name includes the path to nested fields, as in bursts[0].count.
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"duration": "long", "rateOverTime": 7})", "field 'duration'"},
        {R"({"lifetime": [2, 1], "rateOverTime": 7})", "field 'lifetime'"},
        {R"({"shape": {"type": "star"}, "rateOverTime": 7})", "field 'shape.type'"},
        {R"({"bursts": [{"count": -3}], "rateOverTime": 7})", "field 'bursts[0].count'"},
        {R"({"startColor": "#12", "rateOverTime": 7})", "field 'startColor'"},
        {R"({"colorOverLifetime": [{"t": 2, "color": "#fff"}], "rateOverTime": 7})", "field 'colorOverLifetime[0].t'"},
        {R"({"blend": "screen", "rateOverTime": 7})", "field 'blend'"},
    };
    const ParticleEmitterSettings defaults;
    for (const auto& c : cases) {
        engine::LogCapture log;
        const auto s = ParticleEmitterSettings::Parse(c.json, "Fx/Broken.json");
        // Asserted first, because the messages below read the first line.
        ASSERT_EQ(log.Lines().size(), 1u) << c.json;
        EXPECT_TRUE(log.Contains("Fx/Broken.json")) << log.Lines()[0];
        EXPECT_TRUE(log.Contains(c.field)) << log.Lines()[0];
        EXPECT_FLOAT_EQ(s.rateOverTime, 7.0f);  // the good fields still load
        EXPECT_FLOAT_EQ(s.duration, defaults.duration);
        EXPECT_EQ(s.shape, defaults.shape);
    }
    engine::LogCapture log;
    ParticleEmitterSettings::Parse("{ not json", "Fx/Garbage.json");
    // An unreadable file is logged with its path and, like broken JSON above, does not throw.
    ParticleEmitterSettings::LoadFile("/nonexistent/Fx/Missing.json");
    EXPECT_TRUE(log.Contains("Fx/Garbage.json: not valid JSON"));
    EXPECT_TRUE(log.Contains("Missing.json: cannot open the file"));
}
