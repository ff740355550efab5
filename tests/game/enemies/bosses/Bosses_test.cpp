// The boss framework: the entrance, the programme's phase order, the phase timeline of each
// phase kind, real-time pauses against game-time volleys, the hit flash, the trailing bar, the
// patrol, the quest credit, a recycled boss starting clean; and the pieces of bosses 5 to 9:
// ring bursts, crossing sweeps, walls, hand fans and the two halves of boss 7.
#include "game/enemies/BossesFixture.h"

#include "engine/core/World.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/time/Time.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "game/data/core/StructDefine.h"
#include "game/enemies/bodies/DamagePerSecendsBase.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bosses/AnimationController.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/IBossHpBar.h"
#include "game/enemies/bosses/ProcessAttack.h"
#include "game/enemies/bosses/programmes/Boss5.h"
#include "game/enemies/bosses/programmes/Boss7.h"
#include "game/enemies/bullets/BulletAngles.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/pools/PoolExtensions.h"

#include <cmath>

using namespace game;
using engine::Vec3;
using nlohmann::json;

namespace {

using RecordingProgramme = zxtest::RecordingProgrammeOf<>;

// A phase that only counts its starts and ends at once.
class CountingPhase : public ProcessAttack {
public:
    // Counts starts for this one phase, while the programme's started list keeps the order across
    // phases.
    int starts = 0;
    void InitFire() override {
        ++starts;
        // The phase sits on the same object as its programme, so it can report its index there.
        // Without a RecordingProgramme it only counts.
        if (auto* programme = GetComponent<RecordingProgramme>()) programme->started.push_back(programme->IndexProcess());
    }
};

// Stands in for the HP bar on screen. Init and UpDateInfo append to the same list, so a test
// compares the initial fill and the later updates as one sequence. Only calls that hide the bar
// are counted in hidden.
class RecordingBar : public IBossHpBar {
public:
    std::vector<float> fills;
    int hidden = 0;
    void Init(float fill) override { fills.push_back(fill); }
    void UpDateInfo(float fill) override { fills.push_back(fill); }
    void SetActive(bool show) override { hidden += show ? 0 : 1; }
};

class BossTest : public zxtest::BossesFixtureBase {
protected:
    RecordingBar bar;

    // The two test components must be registered before a template that names them is built, and
    // the bar must be in the services before a boss looks for it.
    void SetUp() override {
        BossesFixtureBase::SetUp();
        world.components().Register<RecordingProgramme>("RecordingProgramme");
        world.components().Register<CountingPhase>("CountingPhase");
        world.services().Set<IBossHpBar>(bar);
        templates["Test/Fast"] = {{"name", "Fast"}, {"components", {{{"type", "BulletBase"}, {"speed", 5}}}}};
    }
    // The bar is a member of the fixture, registered by reference, so its entry is taken out
    // before the base fixture is torn down.
    void TearDown() override {
        world.services().Remove<IBossHpBar>();
        BossesFixtureBase::TearDown();
    }

    // A boss on the sample skeleton with the given phases (on its root) and programme.
    static json Boss(const json& phases, const json& programme, const std::string& hello = "") {
        // The order matters: the programme is the fourth component, and index 3 is used below to
        // fill in its phases. A component added before it would shift that index.
        json components = {{{"type", "BossBase"}, {"ID", 8}},
                           {{"type", "BossMoveBase"}, {"speed", 2}, {"rangeMove", 2}, {"canMove", true}},
                           {{"type", "AnimationController"}, {"idel", "idle"}, {"hello", hello}},
                           programme};
        json refs = json::array();
        for (std::size_t i = 0; i < phases.size(); ++i) {
            components.push_back(phases[i]);
            // The number counts phases, not components. The first phase is component 4 on the root
            // but is referred to as "[0]".
            refs.push_back("[" + std::to_string(i) + "]");
        }
        components[3]["processAttacks"] = refs;
        return {{"name", "TestBoss"},
                {"components", components},
                {"children",
                 {{{"name", "Skeleton"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "Skeletons/Boss1"}}}}},
                  {{"name", "Gun"}},
                  {{"name", "Gun2"}, {"position", {1, 0, 0}}},
                  {{"name", "Beam"},
                   {"rotation", 180},
                   {"components", {{{"type", "BulletLaser"}, {"typeAttack", 1}}, {{"type", "LineRenderer"}}}}},
                  {{"name", "Collider"},
                   {"components",
                    {{{"type", "CircleCollider2D"}, {"radius", 1}}, {{"type", "EnemyCollider2D"}},
                     {{"type", "DamagePerSecendsBase"}}}}}}}};
    }
    // The second argument is the pause in seconds between a phase's hand-back and the start of the
    // next phase. Tests that watch a single phase pass 100 to keep the next one away.
    static json Programme(const char* style = "ORDER", float next = 0.5f) {
        return {{"type", "RecordingProgramme"}, {"styleAttack", style}, {"timeNextProcess", next}};
    }

    // Each tree gets a template path of its own, so the pools never hand out an older boss kind.
    BossBase& Spawn(const json& tree) {
        const std::string path = "Test/Boss" + std::to_string(bosses_++);
        templates[path] = tree;
        engine::SceneObject* object = PoolExtensions::Spawn(path, Vec3{0, 4, 0});
        return *object->GetComponent<BossBase>();
    }
    // Number of trees spawned so far. The path of the latest one ends in bosses_ - 1, which the
    // recycling test uses to spawn from the same pool again.
    int bosses_ = 0;
    // Bullets in flight (the boss's own beam is not one).
    int Bullets() {
        // A boss built by Boss() carries a BulletLaser from the start, so counting it would make
        // each total one too high.
        int count = 0;
        for (BulletBase* b : world.FindObjectsOfType<BulletBase>())
            count += b->TypeAttack() == EnumDefine::TypeAttack::Laser ? 0 : 1;
        return count;
    }
};

TEST_F(BossTest, EntranceGreetsThenComesAliveAndDrops) {
    // For a boss this event marks the moment it comes alive, not a death, so its time stamp
    // measures the whole entrance.
    std::vector<double> firstDeaths;
    EventDispatcher::Instance()->AddListener<StructDefine::FirstEnemyDeath>(
        [&](const StructDefine::FirstEnemyDeath&) { firstDeaths.push_back(world.time().time()); });
    // Takes the path that boss 1 of the wave list is spawned from. The greeting is "hit", whose
    // 0.3 s length gives the second part of the entrance.
    templates["Prefabs/Bosses/Boss1"] = Boss(json::array({{{"type", "CountingPhase"}}}), Programme(), "hit");
    ManagerEnemies& manager = zxtest::MakeManager(world);
    app.RunFrame();
    const std::vector<game::WaveData> waves{zxtest::Waves::Boss(1)};
    manager.OnStartAttack(0, zxtest::Waves::List(waves));
    // The banner delay and the banner come first, so the loop waits for the spawn, for at most 600
    // frames or 10 s.
    for (int frame = 0; frame < 600 && manager.Enemies().empty(); ++frame) app.RunFrame();
    const double start = world.time().time();  // the boss is spawned: its 5 s entrance begins
    RunSeconds(ManagerEnemies::kBossEntryTime - 0.1);
    ASSERT_EQ(manager.Enemies().size(), 1u);
    auto* boss = manager.Enemies()[0].Get()->GetComponent<BossBase>();
    EXPECT_FALSE(boss->IsLive);
    EXPECT_FALSE(boss->enemyCol2D()->damePerSec()->canDamage);
    // The bar is set to full once during the entrance, while the boss still can neither fight nor
    // hurt by touch.
    EXPECT_EQ(bar.fills, std::vector<float>{1.0f});
    RunSeconds(0.2);  // the move is over: the 0.3 s greeting plays
    EXPECT_FALSE(boss->IsLive);
    EXPECT_NEAR(boss->transform().position().y, 9.6f - 2.0f, 0.01f);
    RunSeconds(0.3);
    EXPECT_TRUE(boss->IsLive);
    EXPECT_TRUE(boss->enemyCol2D()->damePerSec()->canDamage);
    ASSERT_EQ(firstDeaths.size(), 1u);
    // The 5 s move plus the 0.3 s greeting give 5.3 s, and the tolerance of 0.05 s covers timers
    // that end on a frame.
    EXPECT_NEAR(firstDeaths[0] - start, 5.3, 0.05);
    EXPECT_EQ(boss->BAttack()->GetProcess(), boss->BAttack()->processAttacks[0].Get());
}

// StartAttack starts the first phase and each NextProcess asks for one more, so the five entries
// need four calls. RANDOM with two phases must alternate, because a phase does not follow itself
// while there is another to pick. With a single phase it repeats. That makes the result fixed
// without a seed.
TEST_F(BossTest, PhasesFollowTheirStyle) {
    struct Case {
        const char* style;
        int phases;
        std::vector<int> order;
    };
    const std::vector<Case> cases = {
        {"ORDER", 3, {0, 1, 2, 0, 1}},
        {"RANDOM", 2, {0, 1, 0, 1, 0}},
        {"RANDOM", 1, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " with " + std::to_string(c.phases));
        json phases = json::array();
        for (int i = 0; i < c.phases; ++i) phases.push_back({{"type", "CountingPhase"}});
        BossBase& boss = Spawn(Boss(phases, Programme(c.style, 0.1f)));
        auto* programme = boss.GetComponent<RecordingProgramme>();
        boss.StartAttack();
        for (std::size_t i = 1; i < c.order.size(); ++i) {
            programme->NextProcess();
            // The pause between phases is 0.1 s, so 0.15 s lets exactly the next phase start
            // before the following hand-back.
            RunSeconds(0.15);
        }
        EXPECT_EQ(programme->started, c.order);
        // The finished boss goes away so that it does not run on beside the next case's boss.
        world.DestroyImmediate(boss.gameObject());
    }
}

TEST_F(BossTest, TwoHandBacksStartOnePhase) {
    BossBase& boss = Spawn(Boss(json::array({{{"type", "CountingPhase"}}, {{"type", "CountingPhase"}}}), Programme()));
    boss.StartAttack();
    auto* programme = boss.GetComponent<RecordingProgramme>();
    programme->NextProcess();
    // Comes while the 0.5 s pause of the first call is running. After 1 s a second pending start
    // would show as a third entry in started.
    programme->NextProcess();
    RunSeconds(1.0);
    EXPECT_EQ(programme->started, (std::vector<int>{0, 1}));
}

TEST_F(BossTest, PhaseTimelines) {
    // Gives a plain one-bullet volley, and each case overrides only the keys it is about through
    // update.
    auto e8 = [](json extra) {
        json phase = {{"type", "E8ProcessAttack"}, {"attackPoints", {"Gun"}}, {"bulletPre", kStill},
                      {"colBullet", 1},           {"timeRowDelay", 0},       {"firerate", 0.5}};
        phase.update(extra);
        return phase;
    };
    struct Case {
        const char* name;
        json phase;
        double handBack;  // seconds from the phase start to NextProcess
        int bullets;
    };
    // The hand-back time is the sum of the phase's parts. For three turns that is the 1.2 s
    // "attack" animation, the 1 s pause after it, two gaps of 0.5 s between the turns and the 0.3
    // s "hit" animation, 3.5 s in all. Five bullets 0.1 s apart take 0.5 s and not 0.4 s, because
    // the delay also follows the last bullet. A phase with neither animation nor delay hands back
    // after about one frame. The laser case expects no bullets because Bullets() skips beams.
    const std::vector<Case> cases = {
        {"no animations, one turn", e8(json::object()), 1 / 60.0, 1},
        {"three turns with start and end", e8({{"startAnim", "attack"}, {"endAnim", "hit"}, {"numberTurn", 3}}),
         1.2 + 1 + 0.5 * 2 + 0.3, 3},
        {"numberTurn 0 is one turn", e8({{"numberTurn", 0}}), 1 / 60.0, 1},
        {"E8 five bullets 0.1 s apart", e8({{"colBullet", 5}, {"timeRowDelay", 0.1}}), 0.5, 5},
        {"laser turn", {{"type", "ProcessAttackLaser"}, {"lstBulletLaser", {"Beam"}}}, 3.0, 0},
        {"E11 rows 0.2 s apart",
         {{"type", "E11ProcessAttack"}, {"attackPoints", {"Gun"}}, {"bulletPre", "Test/Fast"}, {"spacing", 1}},
         1.0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pause of 100 s keeps the phase from starting again, so one hand-back and one set of
        // bullets are measured.
        BossBase& boss = Spawn(Boss(json::array({c.phase}), Programme("ORDER", 100)));
        auto* programme = boss.GetComponent<RecordingProgramme>();
        const double start = world.time().time();
        boss.StartAttack();
        RunSeconds(c.handBack + 0.1);
        ASSERT_EQ(programme->handBacks.size(), 1u);
        EXPECT_NEAR(programme->handBacks[0] - start, c.handBack, 0.1);  // timers end on frames
        EXPECT_EQ(Bullets(), c.bullets);
        // Bullets outlive the boss that fired them and would be counted in the next case. The beam
        // is part of the boss and goes with it.
        for (BulletBase* b : world.FindObjectsOfType<BulletBase>())
            if (b->TypeAttack() != EnumDefine::TypeAttack::Laser) world.DestroyImmediate(b->gameObject());
        world.DestroyImmediate(boss.gameObject());
    }
}

TEST_F(BossTest, LaserStaysOnThreeSecondsOfGameTime) {
    BossBase& boss = Spawn(Boss(json::array({{{"type", "ProcessAttackLaser"}, {"lstBulletLaser", {"Beam"}}}}), Programme()));
    auto* laser = boss.GetComponentInChildren<BulletLaser>();
    boss.StartAttack();
    // The beam must still be on at 2.9 s and off at 3.1 s, which brackets the three seconds.
    RunSeconds(2.9);
    EXPECT_TRUE(laser->TurnOn);
    RunSeconds(0.2);
    EXPECT_FALSE(laser->TurnOn);
}

TEST_F(BossTest, PausedBattleRunsPhaseTimersButFreezesVolleys) {
    BossBase& boss = Spawn(Boss(json::array({{{"type", "E8ProcessAttack"},
                                               {"attackPoints", {"Gun"}},
                                               {"bulletPre", kStill},
                                               {"startAnim", "hit"},
                                               {"colBullet", 5},
                                               {"timeRowDelay", 0.1}}}),
                                Programme()));
    boss.StartAttack();
    world.time().SetTimeScale(0.0f);
    RunSeconds(2.0);  // the 0.3 s start animation and its 1 s pause pass in real time
    // The first bullet of a volley leaves without a delay, so it appears even while game time
    // stands still. The other four wait for 0.1 s of game time each.
    EXPECT_EQ(Bullets(), 1);
    world.time().SetTimeScale(1.0f);
    // The four remaining bullets need 0.4 s of game time, so 0.5 s completes the volley.
    RunSeconds(0.5);
    EXPECT_EQ(Bullets(), 5);
}

TEST_F(BossTest, HitsFlashOnceAndTheBarTrailsOneHit) {
    BossBase& boss = Spawn(Boss(json::array({{{"type", "CountingPhase"}}}), Programme()));
    boss.InitializeScaleHp(1000);
    AnimationController* anim = boss.AnimCtrl();
    boss.TakeDamage(100, EnumDefine::TypeGetDamage::Normal);
    RunSeconds(0.05);
    EXPECT_LT(anim->Skeleton()->color().g, 1.0f);  // turning red
    RunSeconds(0.45);
    // Falls 0.5 s after the first hit, while its flash is still running, and must not start the
    // flash again.
    boss.TakeDamage(100, EnumDefine::TypeGetDamage::Normal);
    // The first 1.0 comes from setting up the HP. Each hit then shows the fill from before it: the
    // first sends 1.0 although 900 of 1000 HP are left, and the second sends 0.9 although 800 are
    // left.
    EXPECT_EQ(bar.fills, (std::vector<float>{1.0f, 1.0f, 0.9f}));
    // A flash restarted by the second hit would last until about 1.5 s and still be running here.
    RunSeconds(0.75);  // 1.25 s after the first hit: one flash of 1 s and its last blink are over
    EXPECT_FALSE(anim->IsFlashing());
    EXPECT_EQ(anim->Skeleton()->color(), engine::Color::White());
}

TEST_F(BossTest, PatrolTurnsBackAndStopsForAStillPhase) {
    BossBase& boss = Spawn(Boss(json::array({{{"type", "CountingPhase"}, {"canMove", false}}}), Programme()));
    BossMoveBase* move = boss.BMove();
    // At speed 2 a frame moves the boss by about 0.033, so from 1.99 it reaches about 2.023. That
    // is past the range of 2, and the turn is made after the step, not by clamping the position.
    boss.transform().SetPosition({1.99f, 4, 0});
    boss.SetDefaulMove();
    app.RunFrame();
    EXPECT_GT(boss.transform().position().x, 2.0f);
    EXPECT_FLOAT_EQ(move->curSpeed, -2.0f);
    app.RunFrame();
    EXPECT_LT(boss.transform().position().x, 2.0f);
    boss.StartAttack();  // the phase holds the boss still
    const float x = boss.transform().position().x;
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(boss.transform().position().x, x);
    boss.BAttack()->NextProcess();  // between phases the boss patrols again
    // Shorter than the 0.5 s pause between phases, so the still phase has not started again. The
    // boss goes on to the left, which shows that the turned speed survived the halt.
    RunSeconds(0.2);
    EXPECT_LT(boss.transform().position().x, x);
}

TEST_F(BossTest, KillCreditsTheQuestOfItsRowAndMode) {
    using Q = EnumDefine::QuestType;
    using M = EnumDefine::IDGameMode;
    const std::vector<std::pair<int, int>> rows = {{7, 1},  {10, 2}, {13, 3}, {17, 4},  {20, 5}, {24, 6},
                                                   {28, 7}, {32, 8}, {36, 9}, {40, 10}, {46, 11}, {8, 0}};
    // Medium gives the boss's own quest alone. Easy and Hard add a second quest for the mode,
    // placed after it, as the checks below show.
    for (const auto& [id, quest] : rows)
        EXPECT_EQ(BossBase::QuestCredit(id, M::Medium), std::vector<Q>{static_cast<Q>(quest)}) << id;
    EXPECT_EQ(BossBase::QuestCredit(10, M::Hard), (std::vector<Q>{Q::DefeatMeditalien, Q::ClearBossBattleHard}));
    // Id 11 credits the same quest as id 8, so ids next to each other need not have quests in
    // sequence.
    EXPECT_EQ(BossBase::QuestCredit(11, M::Medium), std::vector<Q>{Q::DefeatSwarmCommander});
    EXPECT_EQ(BossBase::QuestCredit(7, M::Easy), (std::vector<Q>{Q::DefeatSpacePirate, Q::ClearBossbattleEasy}));

    std::vector<Q> sent;
    EventDispatcher::Instance()->AddListener<StructDefine::QuestUpdateValue>(
        [&](const StructDefine::QuestUpdateValue& q) { sent.push_back(q.questType); });
    side.gameMode = M::Hard;
    BossBase& boss = Spawn(Boss(json::array({{{"type", "CountingPhase"}}}), Programme()));
    boss.InitializeScaleHp(1000);
    // One hit larger than the 1000 HP kills the boss. Its ID of 8 and the Hard mode decide the two
    // quests, and the bar is hidden once.
    boss.TakeDamage(5000, EnumDefine::TypeGetDamage::Normal);
    EXPECT_EQ(sent, (std::vector<Q>{Q::DefeatSwarmCommander, Q::ClearBossBattleHard}));
    EXPECT_EQ(bar.hidden, 1);
}

TEST_F(BossTest, ARecycledBossStartsClean) {
    BossBase& boss = Spawn(Boss(json::array({{{"type", "CountingPhase"}}}), Programme(), "hit"));
    boss.InitializeScaleHp(1000);
    boss.IsLive = false;                // entering, as the wave manager leaves it
    boss.StartAttack();                 // greeting under way
    PoolExtensions::Recycle(boss.gameObject());
    // The greeting lasts 0.3 s, so a timer that outlived the recycling would have fired by now and
    // made the boss live again.
    RunSeconds(1.0);                    // its greeting timer died with it

    // Spawn() would make a new path and with it a new pool. Only the same path can give the
    // recycled body back.
    const std::string path = "Test/Boss" + std::to_string(bosses_ - 1);
    BossBase* again = PoolExtensions::Spawn<BossBase>(path, Vec3{0, 4, 0});
    ASSERT_EQ(again, &boss);            // the pool gave the same body back
    EXPECT_FALSE(again->IsLive);
    EXPECT_EQ(again->BAttack()->GetProcess(), nullptr);
    again->InitializeScaleHp(1000);
    // Leaves traces of an earlier fight on purpose: a turned patrol, movement switched on and a
    // flash under way. The second InitializeScaleHp must clear all of them.
    again->BMove()->curSpeed = -2.0f;
    again->BMove()->curCanMove = true;
    again->TakeDamage(1, EnumDefine::TypeGetDamage::Normal);  // a flash under way
    RunSeconds(0.05);
    again->InitializeScaleHp(1000);
    EXPECT_FALSE(again->BMove()->curCanMove);
    EXPECT_FLOAT_EQ(again->BMove()->curSpeed, 2.0f);
    EXPECT_FALSE(again->AnimCtrl()->IsFlashing());
    EXPECT_EQ(again->AnimCtrl()->Skeleton()->color(), engine::Color::White());
}

// SetAnimation, Hello and SetIdel return the length of what they start, and callers can wait for
// that time. An empty or unknown name gives 0, so such a wait is over at once.
TEST_F(BossTest, AnimationNamesThatAreEmptyOrUnknownPlayNothing) {
    BossBase& boss = Spawn(Boss(json::array({{{"type", "CountingPhase"}}}), Programme()));
    AnimationController* anim = boss.AnimCtrl();
    EXPECT_FLOAT_EQ(anim->SetAnimation(1, "attack", true), 1.2f);
    EXPECT_FLOAT_EQ(anim->SetAnimation(1, "", true), 0.0f);
    EXPECT_FLOAT_EQ(anim->SetAnimation(1, "nope", true), 0.0f);
    EXPECT_FLOAT_EQ(anim->Hello(), 0.0f);
    anim->idel = "";
    EXPECT_FLOAT_EQ(anim->SetIdel(), 0.0f);
    // An empty idle name makes SetIdel do nothing, so track 1 keeps "attack". With a real name it
    // returns the 2 s of "idle" and clears the track, as the last check shows.
    EXPECT_NE(anim->Skeleton()->state().Current(1), nullptr);  // the phase animation plays on
    anim->idel = "idle";
    EXPECT_FLOAT_EQ(anim->SetIdel(), 2.0f);
    EXPECT_EQ(anim->Skeleton()->state().Current(1), nullptr);
}

// The bullets in flight (not beams) as (x, direction angle), in spawn order.
struct Shot {
    float x;
    float angle;
};

class ProgrammeTest : public BossTest {
protected:
    std::vector<Shot> Shots() {
        std::vector<Shot> shots;
        for (BulletBase* b : world.FindObjectsOfType<BulletBase>()) {
            if (b->TypeAttack() == EnumDefine::TypeAttack::Laser) continue;
            // Position is rounded to hundredths and direction to whole degrees, so that float
            // noise from the trigonometry does not reach the comparisons.
            shots.push_back({std::round(b->transform().position().x * 100.0f) / 100.0f,
                             std::round(BulletAngles::Angle(b->direction))});
        }
        return shots;
    }
    // The phase alone on a boss, started and run for a moment.
    std::vector<Shot> Fire(const json& phase) {
        // The pause of 100 s leaves the phase alone on the boss, and 0.1 s is enough for its first
        // volley. The boss is not returned, so the caller has to find and remove it.
        BossBase& boss = Spawn(Boss(json::array({phase}), Programme("ORDER", 100)));
        boss.StartAttack();
        RunSeconds(0.1);
        return Shots();
    }
    // Brings a difference of angles into -180 to 180, so that equal directions compare as equal:
    // -180 against 180 differs by -360 and becomes 0.
    static float Wrap(float angle) { return std::remainder(angle, 360.0f); }
};

TEST_F(ProgrammeTest, PhaseGeometry) {
    struct Case {
        const char* name;
        json phase;
        std::vector<Shot> shots;
    };
    auto phase = [](const char* type, json extra) {
        // Bullet speed 0 keeps the shots where they were spawned, so their x is that of the
        // muzzle. The fire rate of 100 s holds back a second turn, and three bullets 10 degrees
        // apart are the base pattern.
        json p = {{"type", type},     {"attackPoints", {"Gun"}}, {"bulletPre", kStill}, {"colBullet", 3},
                  {"diffAngleCol", 10}, {"liveAnim", "attack"},  {"firerate", 100}, {"bulletSpeed", 0}};
        p.update(extra);
        return p;
    };
    // Angles are in degrees, with 0 to the right and -90 straight down. The sweep runs from -80 to
    // -100 and back, and its six shots are all at x 0, where Gun stands, although Gun2 at x 1 is
    // listed first. A wall aimed at the ship spreads by 0.5 to each side, while the default style
    // drops its three bullets from one spot. The second hand stands at x 1 and fans around 180, to
    // the left.
    const std::vector<Case> cases = {
        {"boss 6 sweeps cross from the last point",
         phase("B6ProcessAttack2", {{"attackPoints", {"Gun2", "Gun"}}}),
         {{0, -80}, {0, -90}, {0, -100}, {0, -100}, {0, -90}, {0, -80}}},
        {"boss 7 wall across the line to the ship below",
         phase("B7ProcessAttack1", {{"styleBullet", "DEFAUL_TARGET"}, {"range", 0.5}}),
         {{0.5f, -90}, {0, -90}, {-0.5f, -90}}},
        {"boss 7 wall straight down from one spot",
         phase("B7ProcessAttack1", {{"range", 0.5}}), {{0.5f, -90}, {0.5f, -90}, {0.5f, -90}}},
        {"boss 9 hands fan right, then left",
         phase("B9ProcessAttack3", {{"attackPoints", {"Gun", "Gun2"}}}),
         {{0, 10}, {0, 0}, {0, -10}, {1, -170}, {1, 180}, {1, 170}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Shot> shots = Fire(c.phase);
        // Must be an ASSERT, since the loop below indexes both lists by the size of the first.
        ASSERT_EQ(shots.size(), c.shots.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_FLOAT_EQ(shots[i].x, c.shots[i].x) << i;
            EXPECT_NEAR(Wrap(shots[i].angle - c.shots[i].angle), 0.0f, 0.01f) << i;
        }
        // Fire leaves the bullets and the boss in the world, and Shots would count the old ones in
        // the next case.
        for (BulletBase* b : world.FindObjectsOfType<BulletBase>()) world.DestroyImmediate(b->gameObject());
        for (BossBase* b : world.FindObjectsOfType<BossBase>()) world.DestroyImmediate(b->gameObject());
    }
}

// The ring bullet stands still for timeDrop, 0.2 s, then throws 36 bullets per turn and goes away
// after its last turn. It is itself a BulletBase, so it adds one to the count while it lives.
TEST_F(ProgrammeTest, RingBulletBurstsItsRingsThenLeaves) {
    templates["Test/Ring"] = {{"name", "Ring"},
                              {"components",
                               {{{"type", "B5BulletSpawn"}, {"speed", 0}, {"timeDrop", 0.2}, {"bulletLaser", kStill}}}}};
    for (int turns : {2, 1}) {
        SCOPED_TRACE(turns);
        auto* ring = PoolExtensions::Spawn<B5BulletSpawn>("Test/Ring", Vec3{0, 0, 0});
        // Set between Spawn and Init, so the number of turns is in place before the bullet begins
        // its run.
        ring->numberTurn = turns;
        ring->Init();
        RunSeconds(0.25);
        EXPECT_EQ(Bullets(), 36 + 1);
        RunSeconds(1.0);
        // With two turns the second ring is out by 1.25 s and the ring bullet is still there, 73
        // in all. With one turn it has already left, so 36 remain.
        EXPECT_EQ(Bullets(), 36 * turns + (turns == 1 ? 0 : 1));
        RunSeconds(0.3);
        EXPECT_EQ(Bullets(), 36 * turns);  // the ring bullet is gone
        // Empties the world for the next count by giving the bullets back to their pools, the way
        // they leave in play.
        for (BulletBase* b : world.FindObjectsOfType<BulletBase>()) PoolExtensions::Recycle(b->gameObject());
    }
}

TEST_F(ProgrammeTest, Boss7HalvesShareTheirHpAndFlashApart) {
    // Builds one half of the boss with its own skeleton and collider. The side number goes into
    // iDDirect, by which the two colliders are told apart later.
    auto half = [](const char* name, int side, float x) {
        return json{{"name", name},
                    {"position", {x, 0, 0}},
                    {"children",
                     {{{"name", "Skeleton"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "Skeletons/Boss1"}}}}},
                      {{"name", "Collider"},
                       {"components",
                        {{{"type", "CircleCollider2D"}, {"radius", 1}},
                         {{"type", "B7EnemyCollider2D"}, {"iDDirect", side}},
                         {{"type", "DamagePerSecendsBase"}}}}}}}};
    };
    json tree = {{"name", "Boss7"},
                 {"components",
                  {{{"type", "Boss7"}, {"ID", 8}, {"enemyCol2D2", "Left/Collider"}},
                   {{"type", "BossMoveBase"}},
                   {{"type", "B7AnimationController"}, {"skeleton", "Right/Skeleton"}, {"skeleton2", "Left/Skeleton"},
                    {"idel", "idle"}},
                   Programme(),
                   {{"type", "CountingPhase"}}}},
                 {"children", {half("Right", 3, 1.5f), half("Left", 2, -1.5f)}}};  // IDDirect Right, Left
    // Index 3 is the programme in the component list above. Its "[0]" names the first phase, the
    // CountingPhase placed after it.
    tree["components"][3]["processAttacks"] = {"[0]"};
    auto& boss = static_cast<Boss7&>(Spawn(tree));
    boss.InitializeScaleHp(1000);
    boss.SetBodyDamage(true);
    auto* halves = static_cast<B7AnimationController*>(boss.AnimCtrl());
    std::vector<B7EnemyCollider2D*> colliders = world.FindObjectsOfType<B7EnemyCollider2D>();
    ASSERT_EQ(colliders.size(), 2u);
    // The order in which the colliders are found is not relied on; the half is picked by its side.
    B7EnemyCollider2D* right = colliders[0]->iDDirect == EnumDefine::IDDirect::Right ? colliders[0] : colliders[1];
    B7EnemyCollider2D* left = right == colliders[0] ? colliders[1] : colliders[0];
    // SetBodyDamage on the boss has to reach the second collider as well as the first.
    EXPECT_TRUE(left->damePerSec()->canDamage);

    right->TakeDamage(100, EnumDefine::TypeGetDamage::Normal);
    EXPECT_TRUE(halves->IsFlashing());
    EXPECT_FALSE(halves->IsFlashing2());
    left->TakeDamage(0.1f, EnumDefine::TypeGetDamage::Percent);
    EXPECT_TRUE(halves->IsFlashing2());
    // Both halves take from one pool of 1000 HP. The percent hit of 0.1 is reckoned from the
    // total, which gives 100 and leaves 800. Reckoned from the 900 left after the first hit it
    // would take 90 and leave 810.
    EXPECT_FLOAT_EQ(boss.curHP, 1000 - 100 - 100);
    EXPECT_EQ(bar.fills, (std::vector<float>{1.0f, 1.0f, 0.9f}));

    int first = 0;
    // The homing target is drawn anew at each call, and the right half should come up in about 51
    // of 100 draws. Over 10000 draws the usual scatter is about 50, so the tolerance of 200 is
    // four times that and a chance failure is very rare.
    for (int i = 0; i < 10000; ++i) first += boss.GetTransformColider() == &right->transform() ? 1 : 0;
    EXPECT_NEAR(first, 5100, 200);
}

}  // namespace
