// Particles and skeletons as components: lifecycle with the object, clocks, simulation space,
// assets through the effect library, hit flashes; and bad template fields.
#include "RenderWorldFixture.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/ParticleEmitterSettings.h"
#include "engine/fx/Skeleton.h"
#include "engine/fx/SkeletonData.h"
#include "engine/fx/components/ParticleSystem.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/log/Log.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/time/Time.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace engine;
using rglue_test::Near;
using rglue_test::RenderWorldFixture;

namespace {

// 10 still particles, born 0.5 s into the cycle.
ParticleEmitterSettings LateBurst() {
    ParticleEmitterSettings s;
    s.looping = false;
    s.duration = 2.0f;
    // With no steady rate the burst is the only source of particles, so the tests can expect exact
    // counts.
    s.rateOverTime = 0.0f;
    s.bursts = {{0.5f, 10, 1, 0.1f}};
    // Ten seconds is far longer than the 40 or so frames a test runs, so no particle expires
    // before it is counted.
    s.lifetime = {10.0f, 10.0f};
    // Without speed, and born at a point, a particle stays where it was born, so its position
    // shows which origin the emitter used.
    s.startSpeed = {0.0f, 0.0f};
    s.shape = ParticleEmitterSettings::Shape::Point;
    return s;
}

// The emitter appends to the list it is given, so a new vector for each call keeps the items of an
// earlier frame out.
std::vector<FxDrawItem> Items(const ParticleSystem& p) {
    std::vector<FxDrawItem> items;
    p.emitter().AppendDrawItems(items);
    return items;
}

}  // namespace

using EffectComponents = RenderWorldFixture;

TEST_F(EffectComponents, ParticlesPlayOnEnableAndStopAndClearWithTheObject) {
    SceneObject& o = world().CreateObject("Fx");
    // The object stays inactive until the settings are in, because playback begins on enable and
    // would otherwise start with the default settings.
    o.SetActive(false);
    auto& fx = o.AddComponent<ParticleSystem>();
    fx.SetSettings(LateBurst());
    o.SetActive(true);
    EXPECT_TRUE(fx.isEmitting());
    // A frame is a sixtieth of a second, so 40 frames are about 0.67 s and the burst at 0.5 s is
    // behind them.
    app->RunFrames(40);  // past 0.5 s
    EXPECT_EQ(fx.particleCount(), 10);

    o.SetActive(false);
    EXPECT_FALSE(fx.isAlive());
    o.SetActive(true);  // reused from a pool: the burst comes again
    app->RunFrames(40);
    // Ten proves two things. A cycle resumed at 0.67 s would already be past its burst and give
    // none, and particles left from the first run would make twenty.
    EXPECT_EQ(fx.particleCount(), 10);

    // playOnStart off: nothing until Play.
    SceneObject& idle = world().CreateObject("Idle");
    idle.SetActive(false);
    auto& quiet = idle.AddComponent<ParticleSystem>();
    ParticleEmitterSettings s = LateBurst();
    s.playOnStart = false;
    quiet.SetSettings(s);
    idle.SetActive(true);
    app->RunFrames(40);
    EXPECT_EQ(quiet.particleCount(), 0);
    // The cycle counts from Play and not from enable: 40 idle frames have already gone by, yet the
    // burst still arrives within the next 40.
    quiet.Play();
    app->RunFrames(40);
    EXPECT_EQ(quiet.particleCount(), 10);
}

// One clock choice, the game's time scale, and the number of particles expected after 40 frames.
struct ClockCase {
    bool unscaled;
    float timeScale;
    int expected;
};
// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ParticleClock : public RenderWorldFixture, public ::testing::WithParamInterface<ClockCase> {};
// At scale 1 the game clock passes 0.5 s and the burst gives 10. At scale 0 it stands still and
// gives 0, while the unscaled clock ignores the 0 and still gives 10.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleClock,
                         ::testing::Values(ClockCase{false, 1.0f, 10}, ClockCase{false, 0.0f, 0}, ClockCase{true, 0.0f, 10}));

TEST_P(ParticleClock, AdvancesOnTheClockItsSettingsName) {
    ParticleEmitterSettings s = LateBurst();
    s.unscaledTime = GetParam().unscaled;
    SceneObject& o = world().CreateObject("Fx");
    o.SetActive(false);
    o.AddComponent<ParticleSystem>().SetSettings(s);
    o.SetActive(true);
    // The scale is set before the first frame, so all 40 frames run under it.
    world().time().SetTimeScale(GetParam().timeScale);
    app->RunFrames(40);
    EXPECT_EQ(o.GetComponent<ParticleSystem>()->particleCount(), GetParam().expected);
}

TEST_F(EffectComponents, LocalParticlesFollowTheObjectWorldParticlesStayPut) {
    for (const auto space : {ParticleEmitterSettings::Space::Local, ParticleEmitterSettings::Space::World}) {
        SceneObject& o = world().CreateObject("Fx");
        o.transform().SetPosition({1, 1});
        o.SetActive(false);
        ParticleEmitterSettings s = LateBurst();
        s.space = space;
        auto& fx = o.AddComponent<ParticleSystem>();
        fx.SetSettings(s);
        o.SetActive(true);
        app->RunFrames(40);
        ASSERT_EQ(fx.particleCount(), 10);
        EXPECT_NEAR(Items(fx)[0].transform.tx, 1.0f, 1e-4f);
        // The move comes after the birth at x = 1. A local particle is then drawn at 3 with its
        // object, while a world one keeps the 1 it was born at.
        o.transform().SetPosition({3, 1});
        app->RunFrame();
        const bool local = space == ParticleEmitterSettings::Space::Local;
        EXPECT_NEAR(Items(fx)[0].transform.tx, local ? 3.0f : 1.0f, 1e-4f) << (local ? "local" : "world");
        // Destroyed at once, so the next round starts without this object. The references o and fx
        // must not be used after this.
        world().DestroyImmediate(o);
    }
}

TEST_F(EffectComponents, EffectAssetsLoadOnceThroughTheLibraryAndMissingOnesAreReported) {
    const std::filesystem::path root = std::filesystem::path(ZENTRIX_BUILD_DIR) / "rglue_assets";
    // The folders must exist before the file is written, since an ofstream does not create them.
    std::filesystem::create_directories(root / "Effects");
    // The burst and the particle limit are both 7, so a live count of 7 or a capacity of 7 shows
    // that the values came from this file. The temporary stream closes at the end of the
    // statement, which leaves the file complete before anything loads it.
    std::ofstream(root / "Effects" / "Spark.json") << R"({"looping": false, "rateOverTime": 0, "maxParticles": 7,
        "bursts": [{"time": 0, "count": 7}], "lifetime": 5, "startColor": "#00ffff"})";
    AssetDatabase folder(root);
    EffectLibrary& library = EffectLibrary::Install(world(), folder);

    LogCapture log;
    const nlohmann::json fx = {{"type", "ParticleSystem"}, {"asset", "Effects/Spark"}};
    SceneObject* a = Build({{"name", "A"}, {"components", {fx}}});
    SceneObject* b = Build({{"name", "B"}, {"components", {fx}}});
    SceneObject* missing = Build({{"name", "C"}, {"components", {{{"type", "ParticleSystem"}, {"asset", "Effects/Nope"}}}}});
    app->RunFrame();
    EXPECT_EQ(a->GetComponent<ParticleSystem>()->particleCount(), 7);
    EXPECT_EQ(b->GetComponent<ParticleSystem>()->emitter().Capacity(), 7);
    // This counts the library's entries, not live particles, of which A and B alone have 14. The
    // three objects name two different assets between them.
    EXPECT_EQ(library.particleCount(), 2u);
    EXPECT_TRUE(log.Contains("Effects/Nope"));
    // A component whose asset is missing keeps the default settings, so its capacity is the
    // default limit.
    EXPECT_EQ(missing->GetComponent<ParticleSystem>()->emitter().Capacity(), ParticleEmitterSettings{}.maxParticles);
    EXPECT_EQ(log.Lines().size(), 1u);

    // With no library but the asset folder as a service, the first effect starts one.
    world().services().Remove<EffectLibrary>();
    world().services().Set<AssetDatabase>(folder);
    SceneObject* late = Build({{"name", "D"}, {"components", {fx}}});
    app->RunFrame();
    EXPECT_EQ(late->GetComponent<ParticleSystem>()->particleCount(), 7);
    EXPECT_NE(world().services().Get<EffectLibrary>(), nullptr);
}

TEST_F(EffectComponents, SkeletonAnimatesOnTheGameClockFiresEventsAndFlashesWithItsTint) {
    SceneObject* boss = Build({{"name", "Boss"},
                               {"components",
                                {{{"type", "SkeletonAnimation"}, {"skeleton", "Skeletons/Boss1"}, {"animation", "attack"},
                                  {"loop", false}, {"timeScale", 2}}}}});
    auto* anim = boss->GetComponent<SkeletonAnimator>();
    ASSERT_NE(anim, nullptr);
    ASSERT_TRUE(anim->skeleton().Data().IsValid());
    std::vector<int> shots;
    anim->state().SetOnEvent([&](const TrackEntry&, const SkeletonEvent& e) { shots.push_back(e.intValue); });
    // The pose callback captures this by reference, so assigning to it later turns the turret
    // without registering the callback again.
    float aim = 0.0f;
    anim->SetOnPose([&](Skeleton& s) {
        if (const int bone = s.FindBone("turret"); bone >= 0) s.Bone(bone).rotation = aim;
    });

    // 38 frames are 0.63 s, and at twice the speed about 1.27 s of animation. With looping off the
    // attack has ended by then, so little but the turret's aim should change in the next frame.
    app->RunFrames(38);  // 0.63 s at twice the speed: past both shots of the 1.2 s attack
    EXPECT_EQ(shots, (std::vector<int>{0, 1}));

    // The pose callback runs before the world transforms: the turret turns with it.
    const int turret = anim->skeleton().FindBone("turret");
    const float before = anim->skeleton().BoneWorld(turret).RotationDegrees();
    aim = 40.0f;
    // The new aim only reaches the bone's world transform when a frame runs the callback and
    // recomputes the pose.
    app->RunFrame();
    EXPECT_NEAR(anim->skeleton().BoneWorld(turret).RotationDegrees() - before, 40.0f, 0.5f);

    // A hit flash: tinted red, the body loses its green and blue.
    const RGBA plain = PixelAt(0, 0);
    anim->SetColor({1, 0, 0, 1});
    app->RunFrame();
    const RGBA flashed = PixelAt(0, 0);
    // The untinted body must show some green or blue, or the two checks below would pass without
    // any tint.
    EXPECT_GT(plain.g + plain.b, 0.2f);
    EXPECT_NEAR(flashed.g, 0.0f, 0.02f);
    EXPECT_NEAR(flashed.b, 0.0f, 0.02f);
    // Red has to survive, which tells a tinted body from one drawn black.
    EXPECT_GT(flashed.r, 0.2f);
    ASSERT_TRUE(device->Screenshot(rglue_test::ScreenshotPath("rglue_boss_flash")));

    // A missing skeleton is one error line and draws nothing.
    LogCapture log;
    anim->SetSkeletonAsset("Skeletons/Nope");
    app->RunFrame();
    EXPECT_TRUE(log.Contains("Skeletons/Nope"));
    // The background at the boss's place shows that the previous skeleton is not kept when the new
    // one fails to load.
    EXPECT_TRUE(Near(PixelAt(0, 0), RGBA{kBackground}));
}

struct BadField {
    nlohmann::json component;
    const char* fragment;  // the error names the component and field
};
class BadFields : public RenderWorldFixture, public ::testing::WithParamInterface<BadField> {};
// Each row has one bad field, so one error line is expected. In the LineRenderer row the first
// point is valid and the second has a single number, hence the zero-based 'points[1]' in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFields,
    ::testing::Values(BadField{{{"type", "SpriteRenderer"}, {"color", "pink"}}, "SpriteRenderer field 'color'"},
                      BadField{{{"type", "SpriteRenderer"}, {"orderInLayer", 1.5}}, "SpriteRenderer field 'orderInLayer'"},
                      BadField{{{"type", "LineRenderer"}, {"points", {{0, 0}, {1}}}}, "LineRenderer field 'points[1]'"},
                      BadField{{{"type", "Camera"}, {"orthographicSize", "big"}}, "Camera field 'orthographicSize'"},
                      BadField{{{"type", "ParticleSystem"}, {"settings", 3}}, "ParticleSystem field 'settings'"},
                      BadField{{{"type", "SkeletonAnimation"}, {"loop", "yes"}}, "SkeletonAnimation field 'loop'"},
                      BadField{{{"type", "SkeletonAnimation"}, {"sortingLayer", 4}}, "SkeletonAnimation field 'sortingLayer'"}));

TEST_P(BadFields, AreReportedOnceAndTheComponentStillLoads) {
    LogCapture log;
    SceneObject* o = Build({{"name", "Broken"}, {"components", {GetParam().component}}});
    ASSERT_NE(o, nullptr);
    // The frame runs before the log is counted, so an error repeated on the first update would
    // break the count of one.
    app->RunFrame();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(GetParam().fragment)) << log.Lines().front();
    // The two are the component from the template and the Transform that the object has anyway.
    EXPECT_EQ(o->componentCount(), 2u);
    if (auto* line = o->GetComponent<LineRenderer>()) {
        // One bad point rejects the whole list: the valid {0, 0} before it is not kept either.
        EXPECT_EQ(line->pointCount(), 0u);
    }
    if (auto* sprite = o->GetComponent<SpriteRenderer>()) {
        // A refused field leaves its default, so both hold for either SpriteRenderer row,
        // whichever of the two fields was bad.
        EXPECT_EQ(sprite->color(), Color::White());
        EXPECT_EQ(sprite->sortingOrder(), 0);
    }
}
