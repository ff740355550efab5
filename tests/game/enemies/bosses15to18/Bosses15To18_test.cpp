// Bosses 15 to 18: boss 15's phase cycle with its super attack, its turning part and its triple
// beam; boss 16's rows, weave and weak point; boss 17's bursts, spirals, hovering drops and
// sweep; boss 18's returning bullet and its paired start. Manual clock (1/60 s frames), seeded
// random source.
#include "game/enemies/EnemiesFixture.h"

#include "engine/core/World.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/time/Time.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/IBossHpBar.h"
#include "game/enemies/bosses/b15to18/Boss15.h"
#include "game/enemies/bosses/b15to18/Boss16.h"
#include "game/enemies/bosses/b15to18/Boss17.h"
#include "game/enemies/bosses/b15to18/Boss18.h"
#include "game/enemies/bullets/BulletAngles.h"
#include "game/enemies/bullets/BulletLaser.h"
#include "game/framework/pools/PoolExtensions.h"

#include <cmath>
#include <map>

using namespace game;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

namespace {

// A phase that writes down its starts and fire-only turns, and ends 0.1 s after it starts.
class LoggingPhase : public ProcessAttack {
public:
    // One pointer shared by all phases, so entries from several components land in one string in
    // the order they happen. Null turns logging off. A test that sets it points it at a local
    // string and must clear it before that string goes out of scope.
    static inline std::string* log = nullptr;
    void InitFire() override {
        if (log != nullptr) *log += std::to_string(Index()) + " ";
        StartTask(End());
    }
    // Writes "f2 " where a normal start of the same phase writes "2 ". It completes inside the
    // call and never asks the programme for the next phase, so a group of phases started together
    // is finished as soon as the last one has been called.
    void StartFireWithOutAnim(std::function<void()> onCompleted) override {
        if (log != nullptr) *log += "f" + std::to_string(Index()) + " ";
        if (onCompleted) onCompleted();
    }

private:
    // Finds the phase by identity in the programme's own list, so the logged number is the list
    // position and not something the phase was told. It is -1 when the object has no programme or
    // the programme does not list this phase.
    int Index() const {
        const auto* programme = GetComponent<BossAttackBase>();
        for (std::size_t i = 0; programme != nullptr && i < programme->processAttacks.size(); ++i)
            if (programme->processAttacks[i].Get() == this) return static_cast<int>(i);
        return -1;
    }
    // The programme is looked up after the wait, so a phase whose programme is gone by then simply
    // ends without moving on.
    engine::Task End() {
        co_await engine::Wait(0.1);
        if (BossAttackBase* programme = bossAttackBase.Get()) programme->NextProcess();
    }
};

// A programme that counts its hand-backs.
class CountingProgramme : public BossAttackBase {
public:
    int handBacks = 0;
    // Does not call the base method, so the programme stops after one phase. A test can then
    // examine a single phase and check that it hands back exactly once.
    void NextProcess() override { ++handBacks; }
};

// Fills the HP bar service with empty methods, since these tests look at no bar.
class NoBar : public IBossHpBar {
public:
    void Init(float) override {}
    void UpDateInfo(float) override {}
    void SetActive(bool) override {}
};

class LateBossTest : public zxtest::EnemiesFixture {
protected:
    NoBar bar;

    // The base set-up comes first because the steps after it use the world, assets and templates.
    // The two test components must be registered before a spawn, as the templates name them by
    // string.
    void SetUp() override {
        EnemiesFixture::SetUp();
        engine::EffectLibrary::Install(world, assets);
        world.components().Register<LoggingPhase>("LoggingPhase");
        world.components().Register<CountingProgramme>("CountingProgramme");
        world.services().Set<IBossHpBar>(bar);
        // Speed 0 keeps a bullet where it was fired unless a phase gives it a speed, so its
        // position tells which gun fired it.
        templates["Test/Still"] = {{"name", "Still"}, {"components", {{{"type", "BulletBase"}, {"speed", 0}}}}};
    }
    // The bar is a member of this fixture, so it is taken out of the services while the world is
    // still up and before the member is destroyed.
    void TearDown() override {
        world.services().Remove<IBossHpBar>();
        EnemiesFixture::TearDown();
    }

    // A boss on a skeleton with these root components (body, patrol, controller, programme and
    // phases) and children; phases are listed in the programme in order.
    static json Boss(const std::string& skeleton, json controller, json programme, const json& phases,
                     json children = json::array()) {
        // Phases are referred to by position: three phases give "[0]", "[1]" and "[2]". They are
        // appended to the components in the same order below, which has to stay so for the
        // references to match.
        json refs = json::array();
        for (std::size_t i = 0; i < phases.size(); ++i) refs.push_back("[" + std::to_string(i) + "]");
        programme["processAttacks"] = refs;
        json components = {{{"type", "BossBase"}, {"ID", 32}},
                           {{"type", "BossMoveBase"}, {"speed", 2}, {"rangeMove", 2}, {"canMove", true}},
                           controller,
                           programme};
        for (const json& p : phases) components.push_back(p);
        children.push_back({{"name", "Skeleton"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", skeleton}}}}});
        // Guns are children, so their places move with the boss: with the boss at x 1, Gun0 fires
        // from x -1. Each has its own x, which lets tests tell the guns apart by where a bullet
        // is.
        children.push_back({{"name", "Gun0"}, {"position", {-2, 0, 0}}});
        children.push_back({{"name", "Gun1"}, {"position", {-1, 0, 0}}});
        children.push_back({{"name", "Gun2"}, {"position", {1, 0, 0}}});
        children.push_back({{"name", "Gun3"}, {"position", {2, 0, 0}}});
        children.push_back({{"name", "Collider"},
                            {"components", {{{"type", "CircleCollider2D"}, {"radius", 1}}, {{"type", "EnemyCollider2D"}}}}});
        return {{"name", "LateBoss"}, {"components", components}, {"children", children}};
    }
    static json Controller() { return {{"type", "AnimationController"}, {"idel", "idle"}, {"hello", ""}}; }
    static json Counting() { return {{"type", "CountingProgramme"}, {"timeNextProcess", 0.2}}; }

    // Every spawn gets a new template path, so one test can spawn differing trees without one
    // replacing another. The path used last is "Test/LateBoss" plus bosses_ - 1. T must sit on the
    // root object, because the result of GetComponent is dereferenced unchecked.
    template <class T = BossBase>
    T& Spawn(const json& tree, Vec3 at = {0, 4, 0}) {
        const std::string path = "Test/LateBoss" + std::to_string(bosses_++);
        templates[path] = tree;
        engine::SceneObject* object = PoolExtensions::Spawn(path, at);
        return *object->GetComponent<T>();
    }
    // The activity check keeps recycled objects, which are switched off but can still exist, out
    // of the counts.
    template <class T>
    std::vector<T*> Active() {
        std::vector<T*> out;
        for (T* b : world.FindObjectsOfType<T>())
            if (b->gameObject().activeInHierarchy()) out.push_back(b);
        return out;
    }
    int bosses_ = 0;
};

// ---- boss 15 ----

json Ring() {
    return {{"name", "Ring"}, {"components", {{{"type", "RotateBase"}, {"speedRotate", 90}, {"turnOn", false}}}}};
}
json B15Controller() {
    // The controller finds its turning part by the child name "Ring", so each boss built with it
    // must also be given Ring() among its children.
    return {{"type", "B15AnimationController"}, {"idel", "idle"}, {"hello", ""}, {"autoRotate", "Ring"}};
}

TEST_F(LateBossTest, B15SuperAttackFollowsEveryCycle) {
    std::string log;
    LoggingPhase::log = &log;
    json phases = json::array();
    // Even entries get a start name and odd ones an empty string: 0 is "Part1_Start", 2 is
    // "Part2_Start", 4 is "Part3_Start".
    for (int i = 0; i < 5; ++i) phases.push_back({{"type", "LoggingPhase"}, {"startAnim", i % 2 == 0 ? "Part" + std::to_string(i / 2 + 1) + "_Start" : ""}});
    json programme = {{"type", "B15AttackProcess"}, {"timeNextProcess", 0.2}, {"part1All", "super1"}, {"part2All", "super2"}};
    BossBase& boss = Spawn(Boss("Skeletons/Boss15", B15Controller(), programme, phases, json::array({Ring()})));
    auto* attack = boss.GetComponent<B15AttackProcess>();
    auto* ring = boss.transform().Find("Ring");
    // Starts off centre, so that finding the boss at x 0 during the super attack shows that it was
    // moved there.
    boss.transform().SetPosition({1.5f, 4, 0});
    boss.StartAttack();
    std::vector<float> superAngles;
    bool wasSuper = false;
    // Gives up after 3600 frames, so a super attack that never comes fails the size check below
    // instead of hanging the test.
    for (int frame = 0; frame < 60 * 60 && superAngles.size() < 4; ++frame) {
        app.RunFrame();
        // Acts only on the frame where the super attack begins. The flag is read again at the end
        // of the loop body, after the 2.1 s run in here, so one super attack is recorded once.
        if (attack->InSuperAttack() && !wasSuper) {
            RunSeconds(1.1);  // the part has turned
            // fmod keeps the sign of its input, so a part at -90 gives -90 and is lifted to 270 to
            // compare with the expected angles.
            float a = std::fmod(ring->localRotation(), 360.0f);
            superAngles.push_back(a < 0 ? a + 360.0f : a);
            RunSeconds(1.0);  // the boss holds the centre
            EXPECT_NEAR(boss.transform().position().x, 0.0f, 1e-3);
            EXPECT_FALSE(boss.BMove()->curCanMove);
        }
        wasSuper = attack->InSuperAttack();
    }
    // Cleared before the checks, since an ASSERT may leave the test early. The expected text below
    // is 61 characters, under the cut at 72, so the whole log has to match: the fourth super
    // attack must not have started its phases yet. Without the f entries the list runs 0 to 4
    // round and round, so a super attack does not restart the cycle.
    LoggingPhase::log = nullptr;
    // Five phases, super (entries 1, 2 and 4 together), four, super, four, super.
    EXPECT_EQ(log.substr(0, 72), "0 1 2 3 4 f1 f2 f4 0 1 2 3 f1 f2 f4 4 0 1 2 f1 f2 f4 3 4 0 1 ");
    ASSERT_EQ(superAngles.size(), 4u);
    for (float a : superAngles) {
        // Part 1 (270) or part 2 (153), never part 3 (31).
        EXPECT_TRUE(std::abs(a - 270.0f) < 1.0f || std::abs(a - 153.0f) < 1.0f) << a;
    }
}

TEST_F(LateBossTest, B15StartNamesTurnThePartWithoutPlaying) {
    BossBase& boss = Spawn(Boss("Skeletons/Boss15", B15Controller(), Counting(), json::array({{{"type", "LoggingPhase"}}}),
                                json::array({Ring()})));
    auto* anim = boss.GetComponent<B15AnimationController>();
    RotateBase* part = anim->autoRotate.Get();
    ASSERT_NE(part, nullptr);
    struct Case {
        const char* key;
        float angle;
    };
    for (const Case& c : std::vector<Case>{{"Part2_Start", 153}, {"Part1_Start", 270}, {"Part3_Start", 31}}) {
        SCOPED_TRACE(c.key);
        // Sets the part spinning again for every case, so each turn starts from wherever the spin
        // left it and not from the previous target.
        anim->SetIdel();
        RunSeconds(0.7);  // spinning
        EXPECT_TRUE(part->turnOn);
        // The call reports 1.5 s although no animation plays, so a caller that waits for the
        // returned length still gives the part time to turn. The turn itself is done by the check
        // at 1.05 s.
        EXPECT_FLOAT_EQ(anim->SetAnimation(1, c.key, false), 1.5f);
        EXPECT_FALSE(part->turnOn);
        EXPECT_EQ(anim->Skeleton()->state().Current(1), nullptr);  // nothing played on the phase track
        RunSeconds(1.05);
        float a = std::fmod(part->transform().localRotation(), 360.0f);
        if (a < 0) a += 360.0f;
        EXPECT_NEAR(a, c.angle, 0.5f);
    }
    // Any other name is the skeleton's own animation.
    EXPECT_GT(anim->SetAnimation(1, "attack", false), 0.0f);
}

TEST_F(LateBossTest, B15TripleBeamLastsOneSecondOfRealTimeWhilePaused) {
    json beams = json::array();
    for (const char* name : {"C", "L", "R"})
        beams.push_back({{"name", name}, {"rotation", 180},
                         {"components", {{{"type", "BulletLaser"}, {"typeAttack", 1}}, {{"type", "LineRenderer"}}}}});
    beams.push_back(Ring());
    json phase = {{"type", "B15ProcessAttack2"}, {"bulletLaserC", "C"}, {"bulletLaserL", "L"}, {"bulletLaserR", "R"}};
    BossBase& boss = Spawn(Boss("Skeletons/Boss15", B15Controller(), Counting(), json::array({phase}), beams));
    // Init starts the phase within the call: the beams are already on and the boss held in place
    // before any frame has run.
    boss.GetComponent<CountingProgramme>()->Init(&boss);
    auto* beam = boss.GetComponent<B15ProcessAttack2>();
    BossMoveBase* move = boss.BMove();
    EXPECT_TRUE(beam->BeamsOn());
    EXPECT_FALSE(move->curCanMove);
    // With scaled time stopped, only a wait on real time can end the beams. The checks at 0.95 s
    // and 1.05 s bracket the one second.
    world.time().SetTimeScale(0.0f);
    RunSeconds(0.95);
    EXPECT_TRUE(beam->BeamsOn());
    RunSeconds(0.1);
    EXPECT_FALSE(beam->BeamsOn());
    EXPECT_TRUE(move->curCanMove);
    EXPECT_EQ(boss.GetComponent<CountingProgramme>()->handBacks, 1);
    world.time().SetTimeScale(1.0f);
}

// ---- boss 16 ----

TEST_F(LateBossTest, B16ThirdPointFiresFullRowsTheOthersAThirdAtTripleSpeed) {
    struct Case {
        int rows;
        int third;
        int others;
    };
    // The third is a whole-number division: 10 rows give 10 / 3 = 3 for the other points, and 2
    // rows give 2 / 3 = 0, so those points fire nothing at all.
    for (const Case& c : std::vector<Case>{{10, 10, 3}, {2, 2, 0}}) {
        SCOPED_TRACE(c.rows);
        json phase = {{"type", "B16ProcessAttack3"}, {"attackPoints", {"Gun0", "Gun1", "Gun2"}}, {"rowBullet", c.rows},
                      {"timeRowDelay", 0},          {"bulletPre", "Test/Still"},              {"bulletSpeed", 2}};
        BossBase& boss = Spawn(Boss("Skeletons/Boss15", Controller(), Counting(), json::array({phase})));
        boss.GetComponent<CountingProgramme>()->Init(&boss);
        // With no delay between rows, every row is out within this short run.
        RunSeconds(0.1);
        std::map<int, int> count;
        std::map<int, float> speed;
        for (BulletBase* b : Active<BulletBase>()) {
            if (b->TypeAttack() == EnumDefine::TypeAttack::Laser) continue;
            // The boss stands at x 0, so the rounded x is the gun's own offset: -2 for Gun0, -1
            // for Gun1 and 1 for Gun2.
            const int x = static_cast<int>(std::lround(b->transform().position().x));
            ++count[x];
            speed[x] = b->GetSpeed();
        }
        EXPECT_EQ(count[1], c.third);  // Gun2, entry 2
        EXPECT_EQ(count[-2], c.others);
        EXPECT_EQ(count[-1], c.others);
        EXPECT_FLOAT_EQ(speed[1], 2.0f);
        // A point that fired nothing has no speed entry, and reading the map would just create a
        // 0.
        if (c.others > 0) {
            EXPECT_FLOAT_EQ(speed[-2], 6.0f);
        }
        // Both the bullets and the boss have to go, or the second case would count those of the
        // first.
        for (BulletBase* b : Active<BulletBase>()) PoolExtensions::Recycle(b->gameObject());
        world.DestroyImmediate(boss.gameObject());
    }
}

TEST_F(LateBossTest, B16WeaveStartsOnItsSideAndFallsStraight) {
    templates["Test/Weave"] = {{"name", "Weave"}, {"components", {{{"type", "B16BulletSin"}, {"speed", 3}}}}};
    auto* weave = PoolExtensions::Spawn<B16BulletSin>("Test/Weave", Vec3{1, 0, 0});
    // The checks below fit x = 1 + sin(angle), with the angle starting at 180. At the start sin
    // 180 = 0 gives x 1; after one frame the angle is 183 and x about 0.95; after another 0.5 s it
    // is 273 and x about 0.001. The fall is separate: 3 units per second for 31 frames is 1.55.
    weave->SetRangeMoveX(1);
    weave->SetCurAngle(180);
    weave->SetDirect(0.0f);  // aimed right: the path ignores it
    weave->Init();
    EXPECT_FLOAT_EQ(weave->transform().position().x, 1.0f);
    app.RunFrame();
    EXPECT_LT(weave->transform().position().x, 1.0f);
    EXPECT_NEAR(weave->transform().position().y, -3.0f / 60.0f, 1e-4);
    RunSeconds(0.5);  // a quarter weave later (180 degrees per second) it is at the far left
    EXPECT_NEAR(weave->transform().position().x, 0.0f, 0.01f);
    EXPECT_NEAR(weave->transform().position().y, -3.0f * (0.5f + 1.0f / 60.0f), 0.01f);

    // The weave of each fire point.
    using W = B16ProcessAttack4::Weave;
    // Points 0 and 1 share a width but start half a weave apart, so they swing in opposite
    // directions. Points 2 and 3 do the same at half the width, and point 4 repeats point 0.
    const std::vector<std::pair<int, W>> weaves = {{0, {1, 0}}, {1, {1, 180}}, {2, {0.5f, 0}}, {3, {0.5f, 180}}, {4, {1, 0}}};
    for (const auto& [point, w] : weaves) {
        EXPECT_FLOAT_EQ(B16ProcessAttack4::WeaveOf(point).width, w.width) << point;
        EXPECT_FLOAT_EQ(B16ProcessAttack4::WeaveOf(point).phase, w.phase) << point;
    }
}

TEST_F(LateBossTest, B16WeakPointOpensForThePhaseAndComesBackClosed) {
    json weak = {{"name", "WeakPoint"}, {"active", false},
                 {"components", {{{"type", "CircleCollider2D"}, {"radius", 0.5}}, {{"type", "EnemyCollider2D"}}}}};
    // "open" lasts 0.8 s, "close" 0.6 s on the boss 16 skeleton.
    json phase = {{"type", "B16ProcessAttack2"}, {"attackPoints", {"Gun0"}}, {"bulletPre", "Test/Still"},
                  {"startAnim", "open"},         {"endAnim", "close"},        {"numberTurn", 2},
                  {"firerate", 0.5},             {"timeRowDelay", 0},         {"enemyCollider", "WeakPoint"}};
    BossBase& boss = Spawn(Boss("Skeletons/Boss16", Controller(), Counting(), json::array({phase}), json::array({weak})));
    auto* programme = boss.GetComponent<CountingProgramme>();
    auto* phase2 = boss.GetComponent<B16ProcessAttack2>();
    programme->Init(&boss);
    // The timeline from Init: 0.8 s of "open" plus the 1 s pause puts the opening at 1.8 s, the
    // second turn follows at 2.3 s, and 0.6 s of "close" ends the phase at 2.9 s. The checks fall
    // at 1.7, 1.9, 2.2, 2.35 and 2.95 s, on either side of each change.
    RunSeconds(1.7);
    EXPECT_FALSE(phase2->WeakPointOpen());  // the start animation and its 1 s pause
    RunSeconds(0.2);
    EXPECT_TRUE(phase2->WeakPointOpen());
    RunSeconds(0.3);  // between the turns (the second fires at 2.3 s)
    EXPECT_TRUE(phase2->WeakPointOpen());
    RunSeconds(0.15);  // the last turn is over: closed while the end animation plays
    EXPECT_FALSE(phase2->WeakPointOpen());
    EXPECT_EQ(programme->handBacks, 0);
    RunSeconds(0.6);
    EXPECT_EQ(programme->handBacks, 1);

    // A boss that dies with the point open comes back as its template has it.
    programme->Init(&boss);
    // Two seconds into the second run lies between the opening at 1.8 s and the closing at 2.3 s,
    // so the boss is recycled with the point still open.
    RunSeconds(2.0);
    ASSERT_TRUE(phase2->WeakPointOpen());
    PoolExtensions::Recycle(boss.gameObject());
    auto* again = PoolExtensions::Spawn<BossBase>("Test/LateBoss" + std::to_string(bosses_ - 1), Vec3{0, 4, 0});
    // The pool must return the same object. Otherwise phase2 would belong to a boss that was not
    // respawned, and the last check would prove nothing.
    ASSERT_EQ(again, &boss);
    EXPECT_FALSE(phase2->WeakPointOpen());
}

// ---- boss 17 ----

TEST_F(LateBossTest, B17BurstsRingTheirArrowsFromStraightUp) {
    // The step is 360 / 16 = 22.5 degrees, and the angle is not wrapped: the last arrow, 15, gets
    // 90 + 337.5 = 427.5.
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(B17BulletGrowUp::BurstAngle(i, 16), 90.0f + 22.5f * static_cast<float>(i));
    templates["Test/Arrow"] = {{"name", "Arrow"}, {"components", {{{"type", "B17BulletArrow"}, {"speed", 9}}}}};
    templates["Test/Grow"] = {{"name", "Grow"},
                              {"components", {{{"type", "B17BulletGrowUp"}, {"speed", 0}, {"bulletPref", "Test/Arrow"}}}}};
    auto* grow = PoolExtensions::Spawn<B17BulletGrowUp>("Test/Grow", Vec3{0, 0, 0});
    grow->SetTimeGrowUp(0.5f);
    grow->SetNumberBullet(3);
    grow->SetSpeedRadius(2);
    grow->SetSpeedAngle(0);
    grow->Init();
    RunSeconds(0.25);
    EXPECT_GT(grow->transform().localScale().x, 1.2f);  // growing toward double size
    EXPECT_LT(grow->transform().localScale().x, 2.0f);
    RunSeconds(0.3);
    EXPECT_FALSE(grow->gameObject().activeInHierarchy());
    std::vector<float> angles;
    for (B17BulletArrow* a : Active<B17BulletArrow>()) {
        float angle = BulletAngles::Angle(a->direction);
        // An angle may come back negative, for example -150 for 210, so it is lifted into 0 to 360
        // before sorting. The sort is needed because the search promises no firing order. Three
        // arrows are 120 degrees apart: 90, 210 and 330.
        angles.push_back(angle < 0 ? angle + 360.0f : angle);
    }
    std::sort(angles.begin(), angles.end());
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_NEAR(angles[0], 90, 0.1);
    EXPECT_NEAR(angles[1], 210, 0.1);
    EXPECT_NEAR(angles[2], 330, 0.1);

    // A growing bullet that leaves the screen before it grows never bursts.
    for (B17BulletArrow* a : Active<B17BulletArrow>()) PoolExtensions::Recycle(a->gameObject());
    // Falling at 4 from y -9.5, it would be at -11.5 when its 0.5 s of growth ends. The 1 s run
    // goes past that moment, so the check covers the time at which it would have burst.
    auto* lost = PoolExtensions::Spawn<B17BulletGrowUp>("Test/Grow", Vec3{0, -9.5, 0});
    lost->SetTimeGrowUp(0.5f);
    lost->SetDirect(-90.0f);
    lost->speed = 4;
    lost->Init();
    RunSeconds(1.0);
    EXPECT_FALSE(lost->gameObject().activeInHierarchy());
    EXPECT_TRUE(Active<B17BulletArrow>().empty());
}

TEST_F(LateBossTest, B17ArrowSpiralsOutAtItsRadialSpeed) {
    templates["Test/Arrow"] = {{"name", "Arrow"}, {"components", {{{"type", "B17BulletArrow"}, {"speed", 9}}}}};
    auto* arrow = PoolExtensions::Spawn<B17BulletArrow>("Test/Arrow", Vec3{0, 0, 0});
    arrow->SetDirect(0.0f);
    EXPECT_NEAR(arrow->transform().up().x, 0.0f, 1e-5);  // fired along +x, it faces along its orbit: +y
    EXPECT_NEAR(arrow->transform().up().y, 1.0f, 1e-5);
    // Distance and angle from the firing point grow separately, and the template's speed of 9
    // plays no part: after 1 s the arrow is 2 units out at 20 degrees, near (1.88, 0.68).
    arrow->SetSpeedRadius(2);
    arrow->SetSpeedAngle(20);
    arrow->Init();
    RunSeconds(1.0);
    const Vec3 at = arrow->transform().position();
    EXPECT_NEAR(std::hypot(at.x, at.y), 2.0f, 0.01f);
    EXPECT_NEAR(BulletAngles::Angle({at.x, at.y}), 20.0f, 0.5f);  // a third of an orbit at 20 degrees per second
}

TEST_F(LateBossTest, B17SpiralPhaseFiresFromTheCentreThenFromItsStart) {
    templates["Test/Arrow"] = {{"name", "Arrow"}, {"components", {{{"type", "B17BulletArrow"}, {"speed", 9}}}}};
    // At a radial speed of 0.01 an arrow drifts only a few hundredths of a unit during the test,
    // so the first one is still there to be counted when the second is fired.
    json phase = {{"type", "B17ProcessAttack4"}, {"attackPoints", {"Gun0"}}, {"bulletPre", "Test/Arrow"},
                  {"numberTurn", 2},             {"firerate", 0.2},         {"timeRowDelay", 0},
                  {"speedRadius", 0.01},         {"speedAngle", 0},          {"canMove", false}};
    BossBase& boss = Spawn(Boss("Skeletons/Boss17", Controller(), Counting(), json::array({phase})), Vec3{1, 4, 0});
    auto* programme = boss.GetComponent<CountingProgramme>();
    programme->Init(&boss);
    RunSeconds(1.1);  // 1 s to the middle of the screen, then the first turn
    std::vector<Vec3> origins;
    for (B17BulletArrow* a : Active<B17BulletArrow>()) origins.push_back(a->OrigPosition());
    ASSERT_EQ(origins.size(), 1u);
    EXPECT_NEAR(origins[0].x, -2.0f, 0.01f);  // Gun0 sits 2 left of the boss
    EXPECT_NEAR(origins[0].y, 0.0f, 0.01f);
    // This brings the clock to 4.4 s. The second turn is due at 1 + 3 + 0.2 = 4.2 s, and by then
    // the boss is back at (1, 4), so Gun0 fires from (-1, 4).
    RunSeconds(3.3);  // 3 s back to the start, firerate, the second turn
    std::vector<Vec3> all;
    for (B17BulletArrow* a : Active<B17BulletArrow>()) all.push_back(a->OrigPosition());
    ASSERT_EQ(all.size(), 2u);
    // The search gives no fixed order, so the second arrow is picked by height: the first started
    // at y 0, the second at y 4.
    const Vec3 second = std::abs(all[0].y) > 1 ? all[0] : all[1];
    EXPECT_NEAR(second.x, -1.0f, 0.01f);
    EXPECT_NEAR(second.y, 4.0f, 0.01f);
    RunSeconds(3.2);
    EXPECT_EQ(programme->handBacks, 1);
}

TEST_F(LateBossTest, B17HoveringBulletsDropOneBySecondAndEndThePhase) {
    templates["Test/Hover"] = {{"name", "Hover"}, {"components", {{{"type", "B17BulletDelay"}, {"speed", 4}}}}};
    json phase = {{"type", "B17ProcessAttack2"}, {"attackPoints", {"Gun0", "Gun1", "Gun2", "Gun3"}},
                  {"bulletPre", "Test/Hover"},   {"bulletSpeed", 4},
                  {"timeRowDelay", 0},           {"timeMoveCenter", 0.5},
                  {"timeDropBullet", 1},         {"timeMove", 0.2},        {"canMove", false}};
    BossBase& boss = Spawn(Boss("Skeletons/Boss17", Controller(), Counting(), json::array({phase})), Vec3{1, 4, 0});
    auto* programme = boss.GetComponent<CountingProgramme>();
    auto* hover = boss.GetComponent<B17ProcessAttack2>();
    programme->Init(&boss);
    // The volleys leave at 0.5 s, when the move ends. With timeMove 0.2 the bullets stop at 0.7 s,
    // and the drops come at 1.2, 2.2, 3.2 and 4.2 s, one timeDropBullet apart. The phase hands
    // back at 5.2 s. The checks fall at 0.55, 0.85, 1.3, 4.3 and 5.3 s.
    RunSeconds(0.55);  // the move to the centre, then the volleys
    EXPECT_NEAR(boss.transform().position().x, 0.0f, 1e-4);
    EXPECT_EQ(hover->Hovering(), 4u);
    RunSeconds(0.3);
    for (B17BulletDelay* b : Active<B17BulletDelay>()) EXPECT_FLOAT_EQ(b->GetSpeed(), 0.0f);  // hovering
    RunSeconds(0.45);  // timeMove + 0.5 after the volleys: the first drop
    EXPECT_EQ(hover->Hovering(), 3u);
    int dropped = 0;
    for (B17BulletDelay* b : Active<B17BulletDelay>()) {
        // Bullets still hovering have speed 0, so any speed marks one that has been dropped.
        if (b->GetSpeed() <= 0.0f) continue;
        ++dropped;
        EXPECT_FLOAT_EQ(b->GetSpeed(), 20.0f);  // 5 x the 4 it was fired with
        EXPECT_FLOAT_EQ(b->direction.y, -1.0f);
    }
    EXPECT_EQ(dropped, 1);
    RunSeconds(3.0);  // the fourth drop
    EXPECT_EQ(hover->Hovering(), 0u);
    EXPECT_EQ(programme->handBacks, 0);
    RunSeconds(1.0);  // one drop wait after the last
    EXPECT_EQ(programme->handBacks, 1);
}

TEST_F(LateBossTest, B17HoveringBulletsLeaveTheListOnAHitAndDieWithTheBoss) {
    templates["Test/Hover"] = {{"name", "Hover"},
                               {"components", {{{"type", "B17BulletDelay"}, {"speed", 4}},
                                               {{"type", "CircleCollider2D"}, {"radius", 0.2}}}}};
    json phase = {{"type", "B17ProcessAttack2"}, {"attackPoints", {"Gun0", "Gun1", "Gun2"}}, {"bulletPre", "Test/Hover"},
                  {"timeRowDelay", 0},           {"timeMoveCenter", 0.1},                  {"timeMove", 0.2},
                  {"bulletSpeed", 4}, {"styleBullet", "DEFAUL"}};
    BossBase& boss = Spawn(Boss("Skeletons/Boss17", Controller(), Counting(), json::array({phase})), Vec3{0, 4, 0});
    auto* hover = boss.GetComponent<B17ProcessAttack2>();
    boss.GetComponent<CountingProgramme>()->Init(&boss);
    RunSeconds(0.15);
    ASSERT_EQ(hover->Hovering(), 3u);
    // The player sits 0.8 below Gun1, which is how far a bullet at speed 4 gets in its 0.2 s of
    // movement. The first drop is not due until 0.1 + 0.2 + 0.5 = 0.8 s, so at 0.45 s a shorter
    // list can only come from the hit.
    MakePlayer({-1.0f, 4.0f - 0.8f, 0}, 0.3f);  // under the middle gun, in its bullet's way
    RunSeconds(0.3);
    EXPECT_EQ(hover->Hovering(), 2u);
    PoolExtensions::Recycle(boss.gameObject());  // the boss dies: the rest go too
    EXPECT_TRUE(Active<B17BulletDelay>().empty());
}

TEST_F(LateBossTest, B17SweepSwingsWithinItsRange) {
    json lasers = json::array({{{"name", "Sweep"},
                                {"rotation", 180},
                                {"components", {{{"type", "BulletLaser"}, {"typeAttack", 1}}, {{"type", "LineRenderer"}}}}}});
    json phase = {{"type", "B17ProcessAttack3"}, {"lstBulletLaser", {"Sweep"}}, {"speedAngle", 30}, {"rangeAngle", 30}};
    int clockwise = 0;
    for (int run = 0; run < 100; ++run) {
        // A new boss for each run draws its first sweep direction afresh.
        BossBase& boss = Spawn(Boss("Skeletons/Boss17", Controller(), Counting(), json::array({phase}), lasers));
        auto* sweep = boss.GetComponent<B17ProcessAttack3>();
        sweep->InitFire();
        RunSeconds(0.55);
        // Angles grow counter-clockwise, so a negative speed is a clockwise sweep.
        clockwise += sweep->CurSpeed() < 0 ? 1 : 0;
        if (run == 0) {
            auto* beam = boss.GetComponentInChildren<BulletLaser>();
            // Both start beyond the far end of the range, so the first sampled angle replaces each
            // of them.
            float low = 0, high = -180;
            RunSeconds(1.0);
            EXPECT_TRUE(sweep->Sweeping());
            // 180 frames are 3 s, and at 30 degrees per second that is 90 degrees of travel across
            // a range 60 degrees wide, from -120 to -60. The limits are compared exactly, so the
            // sweep must turn on them without overshooting.
            for (int frame = 0; frame < 180; ++frame) {
                app.RunFrame();
                low = std::min(low, sweep->CurAngle());
                high = std::max(high, sweep->CurAngle());
                EXPECT_NEAR(BulletAngles::Angle(beam->direction), sweep->CurAngle(), 0.01f);
            }
            EXPECT_FLOAT_EQ(low, -120.0f);
            EXPECT_FLOAT_EQ(high, -60.0f);
        }
        world.DestroyImmediate(boss.gameObject());
    }
    // Drawn from 0 to 99: below 51 sweeps clockwise first.
    EXPECT_GT(clockwise, 35);
    // About 51 of 100 runs should go clockwise. The standard deviation is about 5, so the accepted
    // 36 to 66 is three of them either way.
    EXPECT_LT(clockwise, 67);
}

// ---- boss 18 ----

TEST_F(LateBossTest, B18BulletLeavesTheScreenWhereItsLineDoes) {
    // Half sizes of the view: its sides are at x -3 and 3 and its bottom at y -5.
    const Vec2 half{3, 5};
    struct Case {
        const char* name;
        Vec2 from;
        float angle;
        Vec2 target;
    };
    // The target is where the line first meets a side or the bottom. At -10 from (1, 0) the side
    // is 2 away, giving y -0.35; at -80 from the centre the bottom comes first, at x 0.88. The top
    // edge does not count: at 80 the line runs on to the side at y 17, far above the view.
    const std::vector<Case> cases = {
        {"straight down", {0, 3}, -90, {0, -5}},
        {"45 down right", {0, 0}, -45, {3, -3}},
        {"45 down left", {0, 0}, -135, {-3, -3}},
        {"shallow down right through the side", {1, 0}, -10, {3, -2 * std::tan(10 * BulletAngles::kDegToRad)}},
        {"steep down right through the bottom", {0, 0}, -80, {5 / std::tan(80 * BulletAngles::kDegToRad), -5}},
        {"steep up right meets the side line", {0, 0}, 80, {3, 3 * std::tan(80 * BulletAngles::kDegToRad)}},
        {"steep up left meets the side line", {0, 0}, 100, {-3, 3 * std::tan(80 * BulletAngles::kDegToRad)}},
    };
    // Straight up or down (dx exactly 0): the bottom edge below the origin.
    for (const Vec2 d : {Vec2{0, -1}, Vec2{0, 1}}) {
        // The direction is written out by hand because one computed from degrees can leave a tiny
        // x instead of exactly 0 and so miss this case.
        const Vec2 t = B18BulletBack::GetTargetPosition({0, 3}, d, half);
        EXPECT_FLOAT_EQ(t.x, 0.0f);
        EXPECT_FLOAT_EQ(t.y, -5.0f);
    }
    for (const Case& c : cases) {
        const Vec2 t = B18BulletBack::GetTargetPosition(c.from, BulletAngles::Direction(c.angle), half);
        EXPECT_NEAR(t.x, c.target.x, 1e-3) << c.name;
        EXPECT_NEAR(t.y, c.target.y, 1e-3) << c.name;
    }
}

TEST_F(LateBossTest, B18BulletGoesOutAndComesBack) {
    side.view = {3, 5};
    templates["Test/Back"] = {{"name", "Back"},
                              {"components", {{{"type", "B18BulletBack"}, {"timeComeBack", 5}},
                                              {{"type", "CircleCollider2D"}, {"radius", 0.2}}}}};
    auto* back = PoolExtensions::Spawn<B18BulletBack>("Test/Back", Vec3{0, 3, 0});
    back->SetDirect(-90.0f);
    back->Init();
    // Each leg takes the full timeComeBack of 5 s. The checks come just before the turn at 4.97 s,
    // just before the end at 9.87 s, and after it at 10.07 s, when the bullet has been recycled.
    RunSeconds(4.97);  // out along its line to the bottom edge (the default ease slows it at the end)
    EXPECT_NEAR(back->transform().position().y, -5.0f, 0.01f);
    RunSeconds(4.9);
    EXPECT_TRUE(back->gameObject().activeInHierarchy());
    EXPECT_NEAR(back->transform().position().y, 3.0f, 0.01f);
    RunSeconds(0.2);
    EXPECT_FALSE(back->gameObject().activeInHierarchy());

    // One that hits the ship on the way out is gone at once, and its return leg never runs.
    auto* hit = PoolExtensions::Spawn<B18BulletBack>("Test/Back", Vec3{0, 3, 0});
    hit->SetDirect(-90.0f);
    hit->Init();
    zxtest::PlayerTarget& ship = MakePlayer({0, 0, 0}, 0.3f);
    RunSeconds(3.0);
    EXPECT_EQ(ship.hits, 1);
    EXPECT_FALSE(hit->gameObject().activeInHierarchy());
    // Now 11 s after Init, past the 10 s that both legs would take, so a return leg left running
    // would have had time to show itself.
    RunSeconds(8.0);
    EXPECT_FALSE(hit->gameObject().activeInHierarchy());
}

TEST_F(LateBossTest, B18StartsItsPointsInPairs) {
    json phase = {{"type", "B18ProcessAttack"}, {"bulletPre", "Test/Still"}, {"timePointDelay", 0.5}, {"timeRowDelay", 0}};
    for (int points : {4, 2}) {
        SCOPED_TRACE(points);
        json p = phase;
        p["attackPoints"] = points == 4 ? json{"Gun0", "Gun1", "Gun2", "Gun3"} : json{"Gun0", "Gun1"};
        BossBase& boss = Spawn(Boss("Skeletons/Boss18", Controller(), Counting(), json::array({p})), Vec3{0, 4, 0});
        auto* programme = boss.GetComponent<CountingProgramme>();
        programme->Init(&boss);
        EXPECT_EQ(static_cast<int>(Active<BulletBase>().size()), 2);  // the first pair in the same frame
        RunSeconds(0.45);
        EXPECT_EQ(static_cast<int>(Active<BulletBase>().size()), 2);
        // The 0.5 s delay lies only between pairs. Two points make a single pair and hand back
        // without waiting for it, while four points still have the second pair to come at 0.5 s.
        EXPECT_EQ(programme->handBacks, points == 2 ? 1 : 0);
        RunSeconds(0.1);
        EXPECT_EQ(static_cast<int>(Active<BulletBase>().size()), points);
        EXPECT_EQ(programme->handBacks, 1);
        // Bullets in these counts are not tied to a boss, so the ones from four points must be
        // cleared before the two-point case counts its own.
        for (BulletBase* b : Active<BulletBase>()) PoolExtensions::Recycle(b->gameObject());
        world.DestroyImmediate(boss.gameObject());
    }
}

}  // namespace
