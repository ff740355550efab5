// The pieces of bosses 10, 11, 13 and 14: turning rows and homing bullets, falling body pieces
// (and a boss spawned again that has them back), guns that aim and shield the body, claws with
// their skins and the minion phase; on small test bosses and on the authored templates.
#include "game/enemies/BossesFixture.h"

#include "engine/core/World.h"
#include "engine/fx/Skeleton.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/time/Time.h"
#include "game/enemies/bodies/DamagePerSecendsBase.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bosses/AnimationController.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/IBossHpBar.h"
#include "game/enemies/bosses/boss10/Boss10.h"
#include "game/enemies/bosses/boss11/Boss11.h"
#include "game/enemies/bosses/boss13/Boss13.h"
#include "game/enemies/bosses/boss14/Boss14.h"
#include "game/enemies/bodies/HpBarInGame.h"
#include "game/enemies/bullets/BulletAngles.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/bullets/E11BodyBullet.h"
#include "game/framework/pools/PoolExtensions.h"

#include <cmath>

using namespace game;
using engine::Vec3;
using nlohmann::json;

namespace {

using RecordingProgramme = zxtest::RecordingProgrammeOf<>;
using B14RecordingProgramme = zxtest::RecordingProgrammeOf<B14AttackProcess>;

// A phase that ends at once (the ordinary phases of a test boss 14).
class QuickPhase : public ProcessAttack {
public:
    void InitFire() override {}
};

// Common ground for all the tests below. A test writes a template as json, spawns it through the
// pool as the game does, lets time run and then looks at the live components.
class BossesFixture : public zxtest::BossesFixtureBase {
protected:
    // The names registered here are the "type" strings the json trees use, so they have to be
    // known before the first Spawn.
    void SetUp() override {
        BossesFixtureBase::SetUp();
        world.components().Register<RecordingProgramme>("RecordingProgramme");
        world.components().Register<B14RecordingProgramme>("B14RecordingProgramme");
        world.components().Register<QuickPhase>("QuickPhase");
    }

    // Every call stores its tree under a new path, so the pool cannot answer with an object built
    // from an earlier tree. The root of the tree must carry a T, since the result is dereferenced
    // unchecked.
    template <class T>
    T& Spawn(const json& tree, Vec3 at = {0, 4, 0}) {
        const std::string path = "Test/Boss" + std::to_string(count_++);
        templates[path] = tree;
        engine::SceneObject* object = PoolExtensions::Spawn(path, at);
        return *object->GetComponent<T>();
    }
    // The counter has already moved on after a spawn, hence the minus one: after the first Spawn
    // it stands at 1 and the path is Test/Boss0. Only meaningful once something was spawned.
    std::string LastPath() const { return "Test/Boss" + std::to_string(count_ - 1); }

    // The circle, the enemy collider and the contact damage sit on one object, so switching that
    // object off takes all three out of play together, as the shield and the dead claws do.
    static json Collider(const std::string& name = "Collider", float radius = 1.0f) {
        return {{"name", name},
                {"components",
                 {{{"type", "CircleCollider2D"}, {"radius", radius}}, {{"type", "EnemyCollider2D"}},
                  {{"type", "DamagePerSecendsBase"}}}}};
    }
    static json SkeletonChild(const char* asset) {
        return {{"name", "Skeleton"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", asset}}}}};
    }
    // The bar and barSlow settings refer to the two children by name, so the names must change
    // together.
    static json Bar() {
        return {{"name", "HpBar"},
                {"components", {{{"type", "HpBarInGame"}, {"bar", "Fill"}, {"barSlow", "Slow"}}}},
                {"children", {{{"name", "Fill"}}, {{"name", "Slow"}}}}};
    }
    // Bullets in flight, in spawn order.
    std::vector<BulletBase*> Bullets() { return world.FindObjectsOfType<BulletBase>(); }
    // Bullets() returns its own list, so recycling a bullet does not disturb the loop. Recycled
    // bullets are inactive and no longer show up in later searches.
    void ClearBullets() {
        for (BulletBase* b : Bullets()) PoolExtensions::Recycle(b->gameObject());
    }

    int count_ = 0;
};

// Folds a difference into -180..180, so that equal directions written differently compare as
// equal: 270 against -90 differs by 360, which becomes 0.
float Wrap(float angle) { return std::remainder(angle, 360.0f); }

// ---- boss 10 ----

TEST_F(BossesFixture, B10RowsTurnFurtherAndTheOtherWayNextTurn) {
    // With no delay inside a row, all three bullets of a turn appear together, and the second turn
    // follows 0.5 s after the first. The 100 s before the next phase keeps the programme from
    // starting another run during the test.
    json phase = {{"type", "B10ProcessAttack3"}, {"attackPoints", {"Gun"}}, {"bulletPre", kStill},
                  {"rowBullet", 3},           {"timeRowDelay", 0},       {"angleRotate", 10},
                  {"numberTurn", 2},          {"firerate", 0.5}};
    json tree = {{"name", "B10"},
                 {"components",
                  {{{"type", "BossBase"}, {"ID", 17}},
                   {{"type", "BossMoveBase"}, {"canMove", false}},
                   {{"type", "AnimationController"}},
                   {{"type", "RecordingProgramme"}, {"processAttacks", {"[0]"}}, {"timeNextProcess", 100}},
                   phase}},
                 {"children", {{{"name", "Gun"}}, Collider()}}};
    auto& boss = Spawn<BossBase>(tree);
    boss.StartAttack();
    RunSeconds(0.1);
    std::vector<float> angles;
    for (BulletBase* b : Bullets()) angles.push_back(BulletAngles::Angle(b->direction));
    // The first row is still in flight; left in play it would be read again with the second and
    // give nine angles instead of six.
    ClearBullets();
    RunSeconds(0.6);
    for (BulletBase* b : Bullets()) angles.push_back(BulletAngles::Angle(b->direction));
    // Each bullet stands at -90 (straight down) plus its place in the row times angleRotate: 0, 10
    // and 20 are added in the first turn, and the same are taken away in the second, after the
    // sign has flipped.
    const std::vector<float> expected{-90, -80, -70, -90, -100, -110};
    ASSERT_EQ(angles.size(), expected.size());
    for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(Wrap(angles[i] - expected[i]), 0.0f, 0.01f) << i;
    EXPECT_EQ(boss.GetComponent<RecordingProgramme>()->handBacks.size(), 1u);
    // The sign carries over into the phase's next run.
    EXPECT_FLOAT_EQ(boss.GetComponent<B10ProcessAttack3>()->angleRotate, -10.0f);
}

TEST_F(BossesFixture, B10HomingFollowsTheShipForThreeSecondsOfRealTime) {
    templates["Test/Homing"] = {{"name", "Homing"},
                                {"components", {{{"type", "B10BulletFollow"}, {"speed", 1}, {"delayFollow", 0.2}}}}};
    struct Case {
        const char* name;
        float timeScale;
    };
    // The paused case separates real time from game time: with the scale at 0 a game-time timer
    // would never run out.
    for (const Case& c : {Case{"running", 1.0f}, Case{"paused", 0.0f}}) {
        SCOPED_TRACE(c.name);
        // The ship is straight to the right of the bullet's start, so a first aim at it must give
        // x = 1.
        side.ship = Vec3{3, 0, 0};
        auto* bullet = PoolExtensions::Spawn<B10BulletFollow>("Test/Homing", Vec3{0, 0, 0});
        bullet->Init();
        EXPECT_NEAR(bullet->direction.x, 1.0f, 1e-4f);  // aimed at once
        world.time().SetTimeScale(c.timeScale);
        // At speed 1 the bullet drifts at most half a unit before the check, so its aim at the
        // ship three units below stays nearly vertical. Even from x = 0.5 the y part is about
        // -0.986, inside the tolerance.
        side.ship = Vec3{0, -3, 0};
        RunSeconds(0.5);
        if (c.timeScale > 0.0f) {
            EXPECT_NEAR(bullet->direction.y, -1.0f, 0.05f);  // re-aimed
        }
        // Together with the 0.5 s above this makes 3.1 s, just past the limit.
        RunSeconds(2.6);
        EXPECT_FALSE(bullet->IsFollow);  // over after 3 s of real time, paused or not
        // The clock has to run again here; with time still stopped, an unchanged direction would
        // not show that the following has ended. It also leaves the scale at 1 for whatever comes
        // next.
        world.time().SetTimeScale(1.0f);
        const engine::Vec2 last = bullet->direction;
        // The ship jumps to the other side, where a bullet that still followed would have to turn
        // visibly.
        side.ship = Vec3{-3, 3, 0};
        RunSeconds(0.5);
        EXPECT_NEAR(bullet->direction.x, last.x, 1e-4f);
        EXPECT_NEAR(bullet->direction.y, last.y, 1e-4f);
        PoolExtensions::Recycle(bullet->gameObject());
    }
}

// ---- boss 11 ----

class Boss11Test : public BossesFixture {
protected:
    // The four piece objects are built whatever the paths say, so an empty list tests the list
    // itself and not missing children. The programme has no phases, so pieces fall only because of
    // the hits.
    static json Tree(const json& paths) {
        json pieces = json::array();
        for (const char* name : {"P1", "P2", "P3", "P4"})
            pieces.push_back({{"name", name},
                              {"position", {0.5, 0.5, 0}},
                              {"components", {{{"type", "E11BodyBullet"}, {"speed", 4}}, {{"type", "CircleCollider2D"}, {"radius", 0.3}}}}});
        return {{"name", "B11"},
                {"components",
                 {{{"type", "Boss11"}, {"ID", 20}, {"Paths", paths}},
                  {{"type", "BossMoveBase"}},
                  {{"type", "AnimationController"}},
                  {{"type", "RecordingProgramme"}, {"processAttacks", json::array()}}}},
                {"children", {Collider(), {{"name", "Pieces"}, {"children", pieces}}}}};
    }
    static json FourPieces() {
        return {{{"path", "Pieces/P1"}, {"health", 0.8}},
                {{"path", "Pieces/P2"}, {"health", 0.6}},
                {{"path", "Pieces/P3"}, {"health", 0.4}},
                {{"path", "Pieces/P4"}, {"health", 0.2}}};
    }
    // Counts only active pieces; one that has burst is hidden and drops out of the search.
    int Falling() {
        int n = 0;
        for (E11BodyBullet* piece : world.FindObjectsOfType<E11BodyBullet>()) n += piece->droping ? 1 : 0;
        return n;
    }
};

// A hit from full HP drops nothing, however deep it goes, because the fraction before it is still
// 1. That is why the first case opens with 100: the boss stands at 0.9, then the 400 takes it to
// 0.5, past 0.8 and 0.6. Two pieces fall and preHealthDrop moves to the next threshold, 0.4.
TEST_F(Boss11Test, PiecesDropByTheFractionBeforeEachHit) {
    struct Case {
        const char* name;
        bool pieces;
        std::vector<float> hits;  // damage on a 1,000-HP boss
        int dropped;
        float preHealthDrop;
    };
    const std::vector<Case> cases = {
        {"one hit crossing two thresholds drops both", true, {100, 400}, 2, 0.4f},
        {"the check runs on the hit after the crossing", true, {300}, 0, 0.9f},
        {"... and then drops", true, {300, 10}, 1, 0.6f},
        {"HP landing exactly on a threshold drops its piece", true, {100, 100}, 1, 0.6f},
        {"an empty list drops nothing", false, {300, 300, 300}, 0, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& boss = Spawn<Boss11>(Tree(c.pieces ? FourPieces() : json::array()));
        // The thresholds are fractions of this HP, so it must be set before the first hit.
        boss.InitializeScaleHp(1000);
        for (float hit : c.hits) boss.TakeDamage(hit, EnumDefine::TypeGetDamage::Normal);
        EXPECT_EQ(Falling(), c.dropped);
        EXPECT_EQ(boss.Pieces().size(), (c.pieces ? 4u : 0u) - static_cast<std::size_t>(c.dropped));
        EXPECT_FLOAT_EQ(boss.preHealthDrop, c.preHealthDrop);
        RunSeconds(1.2);  // fallen pieces burst after 1 s
        EXPECT_EQ(Falling(), 0);
        // Falling() searches the whole world, so each case removes its boss and pieces before the
        // next one spawns.
        world.DestroyImmediate(boss.gameObject());
    }
}

// Pieces leave the body when they fall, and the pool hands out the same boss object later. The
// respawn therefore has to restore the list, the parents, the positions and the threshold.
TEST_F(Boss11Test, ABossSpawnedAgainHasItsPiecesBack) {
    auto& boss = Spawn<Boss11>(Tree(FourPieces()));
    boss.InitializeScaleHp(1000);
    boss.TakeDamage(150, EnumDefine::TypeGetDamage::Normal);
    boss.TakeDamage(700, EnumDefine::TypeGetDamage::Normal);  // 0.85 -> 0.15: all four fall
    EXPECT_EQ(Falling(), 4);
    RunSeconds(0.5);
    // 150 HP are left after the two hits, so this one kills. The pieces have fallen for 0.5 s of
    // their 1 s, and the next second sees them burst.
    boss.TakeDamage(1000, EnumDefine::TypeGetDamage::Normal);  // dies with its pieces in the air
    RunSeconds(1.0);
    EXPECT_EQ(world.FindObjectsOfType<E11BodyBullet>().size(), 0u);  // burst and hidden, not destroyed
    EXPECT_EQ(world.FindObjectsOfType<E11BodyBullet>(true).size(), 4u);

    auto* again = PoolExtensions::Spawn<Boss11>(LastPath(), Vec3{0, 4, 0});
    // The rest proves something only if this is the used boss from the pool; a freshly built one
    // would have its pieces anyway.
    ASSERT_EQ(again, &boss);
    again->InitializeScaleHp(1000);
    ASSERT_EQ(again->Pieces().size(), 4u);
    EXPECT_FLOAT_EQ(again->preHealthDrop, 0.9f);
    for (const Boss11::Piece& piece : again->Pieces()) {
        ASSERT_NE(piece.path.Get(), nullptr);
        EXPECT_TRUE(piece.path->gameObject().activeInHierarchy());
        EXPECT_FALSE(piece.path->droping);
        EXPECT_TRUE(piece.path->transform().IsChildOf(again->transform()));
        EXPECT_NEAR(piece.path->transform().position().y, 4.5f, 1e-4f);  // in its place on the body
    }
    again->TakeDamage(150, EnumDefine::TypeGetDamage::Normal);
    again->TakeDamage(300, EnumDefine::TypeGetDamage::Normal);  // 0.85 -> 0.55: sheds two again
    EXPECT_EQ(Falling(), 2);
}

// ---- boss 13 ----

class Boss13Test : public BossesFixture {
protected:
    // The gun starts hidden, as the guns phase is what brings it out. The barrel is turned by 180,
    // so the muzzle at +0.5 in its own space ends up below it, on the side it fires toward.
    static json Gun(const char* name) {
        return {{"name", name},
                {"active", false},
                {"components", {{{"type", "GunBoss13"}, {"ID", 47}, {"findPlayer", "Barrel"}, {"hpBarInGame", "HpBar"}}}},
                {"children",
                 {Collider("Collider", 0.4f), Bar(),
                  {{"name", "Barrel"},
                   {"rotation", 180},
                   {"components", {{{"type", "FindPlayer"}}}},
                   {"children", {{{"name", "Muzzle"}, {"position", {0, 0.5, 0}}}}}}}}};
    }
    // Keys in phaseExtra replace those of the phase, so a test can change one setting without
    // rewriting the tree. One muzzle per gun and rows of one bullet make each live gun add exactly
    // one bullet to a volley.
    static json Tree(const json& phaseExtra = json::object()) {
        json phase = {{"type", "B13ProcessAttack"}, {"gunLeft", "Guns/Left"}, {"gunRight", "Guns/Right"}, {"canMove", false},
                      {"shield", "Shield"},         {"enemyCollider2D", "Collider"},
                      {"attackPoints", {"Guns/Left/Barrel/Muzzle", "Guns/Right/Barrel/Muzzle"}},
                      {"bulletPre", kStill},        {"rowBullet", 1}, {"timeRowDelay", 0}, {"firerate", 0.5}};
        phase.update(phaseExtra);
        return {{"name", "B13"},
                {"components",
                 {{{"type", "Boss13"}, {"ID", 24}, {"gunLeft", "Guns/Left"}, {"gunRight", "Guns/Right"}},
                  {{"type", "BossMoveBase"}, {"canMove", false}},
                  {{"type", "AnimationController"}},
                  {{"type", "RecordingProgramme"}, {"processAttacks", {"[0]"}}, {"timeNextProcess", 100}},
                  phase}},
                {"children", {Collider(), {{"name", "Shield"}, {"active", false}}, {{"name", "Guns"}, {"children", {Gun("Left"), Gun("Right")}}}}}};
    }
};

TEST_F(Boss13Test, HomingWeaponsPickAGunWhileTheyAreOut) {
    auto& boss = Spawn<Boss13>(Tree());
    boss.InitializeScaleHp(1000);
    EXPECT_EQ(boss.GetTransformColider(), &boss.enemyCol2D()->transform());  // guns in: the body
    GunBoss13* left = boss.gunLeft.Get();
    GunBoss13* right = boss.gunRight.Get();
    // The guns are switched on before their HP is set, because a hidden gun is only created on its
    // first show.
    left->gameObject().SetActive(true);
    right->gameObject().SetActive(true);
    left->InitializeScaleHp(50);
    right->InitializeScaleHp(50);
    struct Case {
        const char* name;
        bool leftLive, rightLive;
        int rightPicks;  // of 10,000
    };
    // An even-handed draw of 10,000 at 49 in 100 spreads by about 50, so the allowed 200 is some
    // four times that: wide enough not to fail by chance, narrow enough to notice a wrong share.
    for (const Case& c : {Case{"both live: right 49 in 100", true, true, 4900}, Case{"left dead: right", false, true, 10000},
                          Case{"left dead, right dead: still right", false, false, 10000},
                          Case{"right dead: left", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        // Set directly rather than through damage, so that both guns stay shown and only their
        // liveness decides the pick.
        left->IsLive = c.leftLive;
        right->IsLive = c.rightLive;
        int picks = 0;
        for (int i = 0; i < 10000; ++i) picks += boss.GetTransformColider() == right->GetTransformColider() ? 1 : 0;
        EXPECT_NEAR(picks, c.rightPicks, 200);
    }
}

// Each gun gets the larger of a tenth of the boss's row HP and its own least HP. With 500 in the
// row that is 50 for the left gun, whose least is 1, and 80 for the right, whose least is 80.
TEST_F(Boss13Test, GunsTakeATenthOfTheRowHpAndThePhaseLastsUntilBothDie) {
    auto& boss = Spawn<Boss13>(Tree());
    boss.InitializeScaleHp(20000);  // the wave's HP does not size the guns
    boss.enemyData.Hp = 500;
    GunBoss13* left = boss.gunLeft.Get();
    GunBoss13* right = boss.gunRight.Get();
    for (GunBoss13* gun : {left, right}) {  // created (their rows read) on their first show
        gun->gameObject().SetActive(true);
        gun->gameObject().SetActive(false);
    }
    // Written after the first show; reading the row at creation would otherwise overwrite these
    // values.
    left->enemyData.MinHp = 1;
    right->enemyData.MinHp = 80;  // a gun's own least HP wins
    auto* programme = boss.GetComponent<RecordingProgramme>();
    boss.StartAttack();
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(left->totalHP, 50.0f);
    EXPECT_FLOAT_EQ(left->curHP, 50.0f);
    EXPECT_FLOAT_EQ(right->curHP, 80.0f);
    EXPECT_TRUE(boss.GetComponent<B13ProcessAttack>()->shield->activeSelf());
    EXPECT_FALSE(boss.enemyCol2D()->gameObject().activeSelf());  // the body is shielded
    EXPECT_NEAR(left->transform().localPosition().x, 2.0f, 1e-3f);
    EXPECT_NEAR(right->transform().localPosition().x, -2.0f, 1e-3f);
    RunSeconds(2.0);
    const std::size_t volleys = Bullets().size();
    EXPECT_GE(volleys, 6u);  // the volleys repeat, no turns are counted
    // A percent hit is a fraction of the gun's own HP, so 1.0 takes all of it, and it goes in
    // through the collider as a weapon's hit does.
    left->enemyCol2D()->TakeDamage(1.0f, EnumDefine::TypeGetDamage::Percent);
    EXPECT_FALSE(left->IsLive);
    EXPECT_FALSE(left->enemyCol2D()->damePerSec()->Listening());  // a dead gun hurts nobody
    EXPECT_FLOAT_EQ(left->hpBarInGame->Size(), 0.0f);
    ClearBullets();
    // Long enough for two volleys at 0.5 s, each with a single bullet now that the left gun is
    // dead.
    RunSeconds(1.1);
    EXPECT_EQ(programme->handBacks.size(), 0u);
    EXPECT_EQ(Bullets().size(), 2u);  // only the right gun fires
    // Exactly the right gun's HP, so landing on zero must count as dead. With both guns gone the
    // phase hands back, the shield drops and the body can be hit again.
    right->TakeDamage(80, EnumDefine::TypeGetDamage::Normal);
    RunSeconds(0.6);
    EXPECT_EQ(programme->handBacks.size(), 1u);
    EXPECT_FALSE(boss.GetComponent<B13ProcessAttack>()->shield->activeSelf());
    EXPECT_TRUE(boss.enemyCol2D()->gameObject().activeSelf());
    EXPECT_FALSE(left->gameObject().activeSelf());
}

TEST_F(Boss13Test, ASecondGunsPhaseAimsAgainWithFullBars) {
    // The ship lies to the right of both guns, which slide out to x = 2 and -2, so both have to
    // turn the same way.
    side.ship = Vec3{4, -6, 0};
    auto& boss = Spawn<Boss13>(Tree({{"endAnim", ""}}));
    boss.InitializeScaleHp(1000);
    boss.StartAttack();
    RunSeconds(0.6);
    for (GunBoss13* gun : {boss.gunLeft.Get(), boss.gunRight.Get()}) gun->TakeDamage(1e6f, EnumDefine::TypeGetDamage::Normal);
    RunSeconds(0.6);
    ASSERT_EQ(boss.GetComponent<RecordingProgramme>()->handBacks.size(), 1u);
    auto* phase = boss.GetComponent<B13ProcessAttack>();
    // Started by hand, because the programme waits 100 s before its next phase. The guns enter
    // this run dead, with empty bars, and must come out live and full.
    phase->InitFire();
    RunSeconds(1.0);
    for (GunBoss13* gun : {boss.gunLeft.Get(), boss.gunRight.Get()}) {
        EXPECT_TRUE(gun->IsLive);
        EXPECT_TRUE(gun->findPlayer->enabled());
        EXPECT_FLOAT_EQ(gun->hpBarInGame->Size(), 1.0f);
        // Aimed toward the ship (down and to the right), within 30 degrees of straight down.
        EXPECT_GT(gun->Aim().x, 0.1f);
        // Brings the rotation into 0..360 first, so that -150 and 210 count as the same look.
        const float look = std::fmod(gun->findPlayer->transform().rotation() + 360.0f, 360.0f);
        EXPECT_GT(look, 180.0f);
        EXPECT_LE(look, 210.0f + 1e-3f);
    }
}

// 180 looks straight down, and the turn off it follows the direction until 30 degrees. The last
// row gives atan(0.2 / 1) = 11.31, so 191.31, while 45 degrees to either side stops at 210 or 150.
// Directions level with or above the gun end at the same limits.
TEST_F(Boss13Test, FindPlayerClampsItsLookToThirtyDegreesOffDown) {
    const std::vector<std::pair<engine::Vec2, float>> rows = {
        {{0, -1}, 180.0f}, {{1, -1}, 210.0f}, {{-1, -1}, 150.0f}, {{1, 0}, 210.0f}, {{-1, 0.2f}, 150.0f},
        {{0.2f, -1}, 191.31f}};
    for (const auto& [up, rotation] : rows)
        EXPECT_NEAR(FindPlayer::ClampedRotation(up.Normalized()), rotation, 0.01f) << up.x << "," << up.y;
}

// ---- boss 14 ----

class Boss14Test : public BossesFixture {
protected:
    // Unlike a gun, a claw is shown from the start and takes its HP together with the boss.
    static json Claw(const char* name, float x) {
        return {{"name", name},
                {"position", {x, -1, 0}},
                {"components", {{{"type", "B14Claws"}, {"ID", 48}, {"hpBarInGame", "HpBar"}}}},
                {"children", {Collider("Collider", 0.4f), Bar()}}};
    }
    // The phases are appended after the four fixed components and referred to by their place among
    // the phases. The minion phase has to be the last in the list. Two skins serve four states
    // here, so a skin check tells the right claw's loss from a full set but not one claw lost from
    // both.
    static json Tree(const json& phases, const char* style = "RANDOM") {
        json components = {{{"type", "Boss14"},
                            {"ID", 28},
                            {"rightClaws", "ClawR"},
                            {"leftClaws", "ClawL"},
                            {"fullAlll", "default"},
                            {"lostRight", "rage"},
                            {"lostLeft", "default"},
                            {"lostboth", "rage"}},
                           {{"type", "BossMoveBase"}, {"canMove", false}},
                           {{"type", "AnimationController"}, {"idel", "idle"}},
                           {{"type", "B14RecordingProgramme"}, {"styleAttack", style}, {"timeNextProcess", 0.1}}};
        json refs = json::array();
        for (std::size_t i = 0; i < phases.size(); ++i) {
            components.push_back(phases[i]);
            refs.push_back("[" + std::to_string(i) + "]");
        }
        // Index 3 is the programme; a component put in ahead of it would receive the phase list
        // instead.
        components[3]["processAttacks"] = refs;
        return {{"name", "B14"},
                {"components", components},
                {"children", {SkeletonChild("Skeletons/Boss1"), Collider(), Claw("ClawR", 1), Claw("ClawL", -1)}}};
    }
    static json Minions(int count = 5) {
        return {{"type", "B14ProcessAttack2"}, {"prefEnemy", "Test/Minion"}, {"arrPathIndex", {0, 1}},
                {"numberEnemy", count},        {"minionSpeed", 4},           {"timePointDelay", 0.1},
                {"endAnim", "hit"},            {"canMove", false}};
    }
    // The minion phase spawns Test/Minion and its minions loop along paths, so both the template
    // and a PathManager must be in place before a boss is spawned.
    void SetUp() override {
        BossesFixture::SetUp();
        templates["Test/Minion"] = {{"name", "Minion"},
                                    {"components", {{{"type", "B14EnemySp"}, {"ID", 49}}}},
                                    {"children", {Collider("Collider", 0.3f)}}};
        world.CreateObject("PathManager").AddComponent<PathManager>();
    }
    std::vector<B14EnemySp*> Flock() { return world.FindObjectsOfType<B14EnemySp>(); }
};

TEST_F(Boss14Test, ClawsTakeATenthEachKeepTheirDamageAndSetTheSkin) {
    auto& boss = Spawn<Boss14>(Tree(json::array({{{"type", "QuickPhase"}}, Minions()})));
    boss.InitializeScaleHp(1000);
    B14Claws* right = boss.rightClaws.Get();
    B14Claws* left = boss.leftClaws.Get();
    EXPECT_FLOAT_EQ(right->totalHP, 100.0f);
    EXPECT_FLOAT_EQ(left->curHP, 100.0f);
    right->enemyCol2D()->TakeDamage(0.25f, EnumDefine::TypeGetDamage::Percent);
    EXPECT_FLOAT_EQ(right->curHP, 75.0f);            // a fraction of the claw's own HP
    EXPECT_FLOAT_EQ(boss.curHP, 1000.0f);            // and none of it reaches the body
    EXPECT_FLOAT_EQ(right->hpBarInGame->Size(), 0.75f);
    engine::Skeleton& skin = boss.AnimCtrl()->Skeleton()->skeleton();
    // The right claw goes first because its loss changes the skin to rage; losing the left one
    // first would show default, the same as the full set.
    right->TakeDamage(75, EnumDefine::TypeGetDamage::Normal);
    EXPECT_EQ(skin.SkinName(), "rage");              // lostRight
    EXPECT_FALSE(right->enemyCol2D()->gameObject().activeSelf());
    EXPECT_FALSE(boss.CanProcessSpawn());
    left->TakeDamage(100, EnumDefine::TypeGetDamage::Normal);
    EXPECT_TRUE(boss.CanProcessSpawn());
    EXPECT_EQ(skin.SkinName(), "rage");              // lostboth
    EXPECT_TRUE(right->gameObject().activeSelf());   // a claw is not recycled
    boss.SetUpFullClaw();
    EXPECT_EQ(skin.SkinName(), "default");
    EXPECT_TRUE(right->IsLive);
    EXPECT_FLOAT_EQ(right->curHP, 100.0f);
    EXPECT_TRUE(right->enemyCol2D()->gameObject().activeSelf());
}

// The minion phase has the index after the ordinary ones, so with two of those it is 2. While a
// claw lives, ORDER steps from 1 back to 0 instead of on to 2; with both claws down the choice is
// 2 whatever the style.
TEST_F(Boss14Test, PhaseChoiceKeepsTheMinionsForTheClaws) {
    struct Case {
        const char* name;
        const char* style;
        int ordinary;
        bool clawsDown;
        int from;
        int next;
    };
    const std::vector<Case> cases = {
        {"ORDER wraps before the minion phase", "ORDER", 2, false, 1, 0},
        {"ORDER steps on", "ORDER", 2, false, 0, 1},
        {"RANDOM with one ordinary phase picks it", "RANDOM", 1, false, 0, 0},
        {"RANDOM from the minion phase", "RANDOM", 1, false, 1, 0},
        {"RANDOM with two draws the other one", "RANDOM", 2, false, 0, 1},
        {"claws down: the minions, even under RANDOM", "RANDOM", 2, true, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json phases = json::array();
        for (int i = 0; i < c.ordinary; ++i) phases.push_back({{"type", "QuickPhase"}});
        phases.push_back(Minions());
        auto& boss = Spawn<Boss14>(Tree(phases, c.style));
        boss.InitializeScaleHp(1000);
        auto* programme = boss.GetComponent<B14RecordingProgramme>();
        programme->Init(&boss);
        programme->runProcess(c.from);
        if (c.clawsDown)
            for (B14Claws* claw : {boss.rightClaws.Get(), boss.leftClaws.Get()}) claw->TakeDamage(1e6f, EnumDefine::TypeGetDamage::Normal);
        // Repeated because a wrong random pick could hit the expected index by luck; at even odds,
        // twenty such hits in a row come about once in a million.
        for (int draw = 0; draw < 20; ++draw) ASSERT_EQ(programme->GetNextIndex(c.from), c.next);
        world.DestroyImmediate(boss.gameObject());
    }
}

TEST_F(Boss14Test, MinionPhaseEndsAtTheFifthDeathAndTheClawsRegrow) {
    // Spawned off centre, so that returning to the starting place can be told from returning to x
    // = 0.
    auto& boss = Spawn<Boss14>(Tree(json::array({{{"type", "QuickPhase"}}, Minions(5)})), Vec3{0.5f, 4, 0});
    boss.InitializeScaleHp(1000);
    for (B14Claws* claw : {boss.rightClaws.Get(), boss.leftClaws.Get()}) claw->TakeDamage(1e6f, EnumDefine::TypeGetDamage::Normal);
    auto* programme = boss.GetComponent<B14RecordingProgramme>();
    programme->Init(&boss);
    programme->runProcess(1);
    RunSeconds(1.05);
    // The top edge lies at 9.6, and the boss waits one unit beyond it.
    EXPECT_NEAR(boss.transform().position().y, 9.6f + 1.0f, 1e-3f);  // waits above the screen
    RunSeconds(1.0);
    std::vector<B14EnemySp*> minions = Flock();
    ASSERT_EQ(minions.size(), 5u);
    const Vec3 before = minions[0]->transform().position();
    RunSeconds(0.5);
    EXPECT_NE(minions[0]->transform().position().y, before.y);  // they loop along their path
    for (int i = 0; i < 4; ++i) minions[static_cast<std::size_t>(i)]->TakeDamage(1e6f, EnumDefine::TypeGetDamage::Normal);
    RunSeconds(1.0);
    EXPECT_EQ(Flock().size(), 1u);
    EXPECT_FALSE(boss.rightClaws->IsLive);  // the phase waits for the last one
    minions[4]->TakeDamage(1e6f, EnumDefine::TypeGetDamage::Normal);
    // The claws come back with the fifth death itself, before another frame runs. The hand-back
    // comes later, once the boss has flown down again.
    EXPECT_TRUE(boss.rightClaws->IsLive);
    EXPECT_TRUE(boss.leftClaws->IsLive);
    EXPECT_EQ(programme->handBacks.size(), 0u);
    RunSeconds(2.05);
    EXPECT_EQ(programme->handBacks.size(), 1u);
    EXPECT_NEAR(boss.transform().position().y, 4.0f, 1e-3f);  // back where the phase began
    EXPECT_NEAR(boss.transform().position().x, 0.5f, 1e-3f);
}

TEST_F(Boss14Test, LungeTravelsTheHeightAboveTheBottomEdge) {
    // At y = -5.6 the point is 4 above the bottom edge at -9.6, so the lunge covers 4 units toward
    // the target, here sideways, however far away the target is.
    EXPECT_NEAR((B14ProcessAttack1::LungeEnd({0, -5.6f, 0}, {30, -5.6f, 0}, 9.6f) - Vec3{4, -5.6f, 0}).Length(), 0.0f, 1e-4f);
    // Far below the screen, so a lunge that went all the way to the ship would be plain to see:
    // from y = 4 the limit is 4 + 9.6 = 13.6.
    side.ship = Vec3{0, -20, 0};
    json lunge = {{"type", "B14ProcessAttack1"}, {"timeAttack", 0.5}, {"canMove", false}};
    auto& boss = Spawn<Boss14>(Tree(json::array({lunge, Minions()})), Vec3{0, 4, 0});
    boss.InitializeScaleHp(1000);
    boss.StartAttack();
    RunSeconds(0.5);
    EXPECT_NEAR(boss.transform().position().y, -9.6f, 0.01f);  // 13.6 down, not the 24 to the ship
    RunSeconds(1.05);  // back in twice the time
    EXPECT_NEAR(boss.transform().position().y, 4.0f, 0.01f);
    EXPECT_EQ(boss.GetComponent<B14RecordingProgramme>()->handBacks.size(), 1u);
}

// The minions are alive and unhurt when the boss dies, so an empty flock right after shows that
// its death took them along.
TEST_F(Boss14Test, MinionsLeaveWithTheirBossWithoutCountingForTheWave) {
    auto& boss = Spawn<Boss14>(Tree(json::array({{{"type", "QuickPhase"}}, Minions(3)})));
    boss.InitializeScaleHp(1000);
    for (B14Claws* claw : {boss.rightClaws.Get(), boss.leftClaws.Get()}) claw->TakeDamage(1e6f, EnumDefine::TypeGetDamage::Normal);
    auto* programme = boss.GetComponent<B14RecordingProgramme>();
    programme->Init(&boss);
    programme->runProcess(1);
    RunSeconds(1.5);
    ASSERT_EQ(Flock().size(), 3u);
    boss.TakeDamage(1e6f, EnumDefine::TypeGetDamage::Normal);
    RunSeconds(0.1);
    EXPECT_TRUE(Flock().empty());
}

// ---- the authored templates ----

TEST_F(BossesFixture, AuthoredBossesBuildWithTheirParts) {
    for (int n : {10, 11, 13, 14}) {
        SCOPED_TRACE(n);
        engine::SceneObject* object = PoolExtensions::Spawn("Prefabs/Bosses/Boss" + std::to_string(n), Vec3{0, 4, 0});
        ASSERT_NE(object, nullptr);
        auto* boss = object->GetComponent<BossBase>();
        ASSERT_NE(boss, nullptr);
        boss->InitializeScaleHp(5000);
        ASSERT_NE(boss->BAttack(), nullptr);
        EXPECT_GE(boss->BAttack()->processAttacks.size(), 4u);
        for (const auto& phase : boss->BAttack()->processAttacks) EXPECT_NE(phase.Get(), nullptr);
        EXPECT_EQ(boss->enemyCol2D()->enemyBase(), boss);  // the body's own collider comes first
        if (auto* b11 = dynamic_cast<Boss11*>(boss)) {
            EXPECT_EQ(b11->Pieces().size(), 4u);
        }
        if (auto* b13 = dynamic_cast<Boss13*>(boss)) {
            ASSERT_NE(b13->gunLeft.Get(), nullptr);
            EXPECT_FALSE(b13->gunLeft->gameObject().activeSelf());
            EXPECT_NE(b13->gunLeft->hpBarInGame.Get(), nullptr);
        }
        if (auto* b14 = dynamic_cast<Boss14*>(boss)) {
            // A tenth of the 5,000 HP given above.
            EXPECT_FLOAT_EQ(b14->rightClaws->totalHP, 500.0f);
            EXPECT_EQ(boss->AnimCtrl()->Skeleton()->skeleton().SkinName(), "full");
        }
        // Back to the pool before the next template, so only one boss at a time is in play.
        PoolExtensions::Recycle(*object);
    }
}

}  // namespace
