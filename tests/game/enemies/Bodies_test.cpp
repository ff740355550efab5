// Enemy bodies and movers: damage kinds, one death per life, shields, entry flights, dives,
// push-backs, gift-box coins and the formation idle patterns.
#include "EnemiesFixture.h"

#include "engine/core/World.h"
#include "game/data/core/StructDefine.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bodies/EnemyCollider2DShield.h"
#include "game/enemies/bodies/EnemyNormal.h"
#include "game/enemies/movement/EnemyMoveBase.h"
#include "game/enemies/movement/EnemyMoveHandler.h"
#include "game/enemies/showers/GiftBase.h"
#include "game/framework/pools/PoolExtensions.h"

using namespace game;
using engine::Vec3;
using TypeGetDamage = EnumDefine::TypeGetDamage;

namespace {

// Bodies come out of the pools by template name, and a hit is given either through the collider,
// as a bullet's would be, or straight on the body when the collider does not matter. Results are
// read from the body, from its picture (ViewObj) or from the recording side.
class BodiesTest : public zxtest::EnemiesFixture {
protected:
    // The template number is one above the data row the tests quote: Enemy1 reads row 0 and
    // Enemy10 row 9. A caller still has to call InitializeScaleHp, since spawning alone does not
    // choose the HP a test needs.
    EnemyNormal& Spawn(int templateNumber, Vec3 at = {}) {
        auto* enemy = PoolExtensions::Spawn<EnemyNormal>("Prefabs/Enemies/Enemy" + std::to_string(templateNumber), at);
        EXPECT_NE(enemy, nullptr);
        return *enemy;
    }
    static EnemyCollider2D& Collider(EnemyBase& body) { return *body.enemyCol2D(); }
};

TEST_F(BodiesTest, DamageKinds) {
    EnemyNormal& scout = Spawn(1);  // row 0: a Normal enemy, MinHp 3
    scout.InitializeScaleHp(500.0f);
    Collider(scout).TakeDamage(1.0f, TypeGetDamage::Rocket);
    EXPECT_FALSE(scout.IsLive);  // a rocket kills a Normal enemy of any HP

    EnemyNormal& guard = Spawn(10);  // row 9: a mini boss
    guard.InitializeScaleHp(500.0f);
    Collider(guard).TakeDamage(40.0f, TypeGetDamage::Rocket);
    EXPECT_TRUE(guard.IsLive);
    EXPECT_FLOAT_EQ(guard.curHP, 460.0f);
    // Percent takes its share of totalHP, not of what is left: 0.25 of 500 is 125, so 460 falls to
    // 335. A quarter of the current 460 would leave 345.
    Collider(guard).TakeDamage(0.25f, TypeGetDamage::Percent);
    EXPECT_FLOAT_EQ(guard.curHP, 335.0f);

    EnemyNormal& weak = Spawn(1);
    weak.InitializeScaleHp(1.0f);  // below MinHp 3: starts with 3 of 1
    EXPECT_FLOAT_EQ(weak.curHP, 3.0f);
    EXPECT_FLOAT_EQ(weak.totalHP, 1.0f);
    // The share again comes from totalHP, which stayed at 1 although the body started with 3: the
    // hit costs 0.25 and leaves 2.75, where a quarter of the current HP would leave 2.25.
    Collider(weak).TakeDamage(0.25f, TypeGetDamage::Percent);
    EXPECT_FLOAT_EQ(weak.curHP, 2.75f);
}

TEST_F(BodiesTest, ABodyDiesOnceAndAShieldAbsorbsEveryHit) {
    int deaths = 0;
    EventDispatcher::Instance()->AddListener<StructDefine::EnemyDie>([&deaths](const StructDefine::EnemyDie&) { ++deaths; });
    EnemyNormal& enemy = Spawn(2);
    enemy.InitializeScaleHp(10.0f);
    Collider(enemy).TakeDamage(50.0f, TypeGetDamage::Normal);
    Collider(enemy).TakeDamage(50.0f, TypeGetDamage::Normal);  // the same frame: refused
    // A third try at the same death, this time past the damage path, so the one-death rule is
    // tested in EnemyDie as well as in TakeDamage.
    enemy.EnemyDie(true);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(enemy.gameObject().activeSelf());  // back in its pool

    EnemyNormal& shielded = Spawn(3);
    shielded.InitializeScaleHp(10.0f);
    // The shield joins the body's own collider on the same object and is hit directly. 1000 damage
    // against 10 HP would kill at once if any of it reached the body.
    auto& shield = shielded.enemyCol2D()->gameObject().AddComponent<EnemyCollider2DShield>();
    shield.Init(shielded);
    shield.TakeDamage(1000.0f, TypeGetDamage::Normal);
    EXPECT_TRUE(shielded.IsLive);
    EXPECT_FLOAT_EQ(shielded.curHP, 10.0f);
}

TEST_F(BodiesTest, ContactHurtsTheShipOnTouchAndEverySecond) {
    EnemyNormal& enemy = Spawn(2, {0, 0, 0});  // BodyDam 10
    enemy.InitializeScaleHp(10.0f);
    zxtest::PlayerTarget& ship = MakePlayer({0, 0, 0});
    // Hits are due on touch, after 1 s and after 2 s; the extra 0.1 s keeps the third clear of the
    // last frame. Three hits of 10 make the 30 expected below.
    RunSeconds(2.1);
    EXPECT_EQ(ship.hits, 3);
    EXPECT_FLOAT_EQ(ship.taken, 30.0f);
    enemy.EnemyDie(false);
    // Longer than the one-second interval, so a dead body that still hurt would add a fourth hit.
    RunSeconds(1.5);
    EXPECT_EQ(ship.hits, 3);
}

TEST_F(BodiesTest, EntryFlightArrivesThenPushBackNudgesThePicture) {
    EnemyNormal& enemy = Spawn(1);
    enemy.InitializeScaleHp(100.0f);
    EnemyMoveBase& mover = *enemy.eMove();
    int arrived = 0;
    // The body is put on the first path point by the call itself, which is why its position can be
    // checked before any frame has run.
    mover.MoveAppear({{-3, 6, 0}, {-1, 4, 0}, {1, 3, 0}}, 10.0f, Cell{}, 0.2f, [&] {
        ++arrived;
        // Push-backs are allowed from the arrival on. The hit taken in flight must therefore leave
        // the picture alone, and the same hit after arrival must move it.
        mover.canPush = true;
    });
    EXPECT_EQ(enemy.transform().position(), (Vec3{-3, 6, 0}));
    enemy.TakeDamage(1.0f, TypeGetDamage::Normal);
    RunSeconds(0.1);
    EXPECT_EQ(enemy.ViewObj()->localPosition(), enemy.OriPosition);  // no nudge while flying in
    RunSeconds(1.5);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(enemy.transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(enemy.transform().position().y, 3.0f, 1e-3f);
    enemy.TakeDamage(1.0f, TypeGetDamage::Normal);
    RunSeconds(0.1);
    // The nudge lifts the picture by about 0.2 at 0.1 s and has brought it back to OriPosition by
    // 0.25 s. It is measured on the view's local position, apart from the body's place in the
    // formation.
    EXPECT_NEAR(enemy.ViewObj()->localPosition().y, enemy.OriPosition.y + 0.2f, 0.02f);
    RunSeconds(0.15);
    EXPECT_NEAR(enemy.ViewObj()->localPosition().y, enemy.OriPosition.y, 1e-3f);
}

TEST_F(BodiesTest, LoopCountsAsArrivedAtOnceAndAKillReleasesAPendingArrival) {
    EnemyNormal& looping = Spawn(1);
    looping.InitializeScaleHp(10.0f);
    int arrived = 0;
    // No frame runs between this call and the check, so the callback must be called inside
    // MoveLoop. A loop has no end to wait for.
    looping.eMove()->MoveLoop({{0, 5, 0}, {2, 3, 0}}, 4.0f, Cell{}, 0.0f, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1);

    EnemyNormal& flying = Spawn(1);
    flying.InitializeScaleHp(10.0f);
    flying.eMove()->MoveAppear({{0, 5, 0}, {0, 2, 0}}, 1.0f, Cell{}, 0.0f, [&] { ++arrived; });
    RunSeconds(0.5);
    // Killing the body in mid-flight must still call the arrival callback, or whoever counts
    // arrivals would wait for a dead body. The 4 s that follow would show a second call from the
    // abandoned flight.
    flying.EnemyDie(true);
    EXPECT_EQ(arrived, 2);
    RunSeconds(4.0);
    EXPECT_EQ(arrived, 2);
}

TEST_F(BodiesTest, ADiveFliesThePictureAtTheShipAndBack) {
    side.ship = Vec3{2.0f, -4.0f, 0.0f};
    EnemyNormal& enemy = Spawn(2, {0, 3, 0});
    enemy.InitializeScaleHp(10.0f);
    EnemyMoveBase& mover = *enemy.eMove();
    mover.MoveAttackPlayer(engine::Ease::OutQuad);
    EXPECT_TRUE(mover.IsAttacking);
    float lowest = 10.0f;
    // Runs until the dive ends, with a limit of 360 frames (6 s) so that a dive that never
    // finishes fails the checks instead of hanging. The lowest point is taken from the picture's
    // world position, because the body itself does not move.
    for (int frame = 0; frame < 60 * 6 && mover.IsAttacking; ++frame) {
        app.RunFrame();
        lowest = std::min(lowest, enemy.ViewObj()->position().y);
    }
    EXPECT_NEAR(lowest, -4.0f, 0.05f);  // reached the ship's position of the moment it started
    EXPECT_FALSE(mover.IsAttacking);
    EXPECT_TRUE(mover.canPush);
    EXPECT_NEAR(enemy.ViewObj()->localPosition().y, enemy.OriPosition.y, 1e-3f);
    EXPECT_EQ(enemy.transform().position(), (Vec3{0, 3, 0}));  // the body kept its slot

    // The first dive has ended and cleared IsAttacking, so the flag seen after this second call
    // can only come from it.
    mover._isMoveAttack = false;
    mover.MoveAttackPlayer(engine::Ease::OutQuad);
    RunSeconds(1.0);
    EXPECT_TRUE(mover.IsAttacking);  // marked, never picked again, and stays in place
    EXPECT_EQ(enemy.ViewObj()->localPosition(), enemy.OriPosition);
}

TEST_F(BodiesTest, AShotGiftBoxBurstsIntoSixToTwelveCoinsAndOneThatLeavesGivesNone) {
    // The number of coins is random, so twenty boxes are shot to sample the range. The side's
    // counter keeps growing, hence the difference for each box.
    for (int i = 0; i < 20; ++i) {
        auto* gift = PoolExtensions::Spawn<GiftBase>("Prefabs/Gifts/Gift0", Vec3{0, 5, 0});
        gift->InitializeScaleHp(1.0f);
        const int before = side.coins;
        gift->TakeDamage(10.0f, TypeGetDamage::Normal);
        EXPECT_GE(side.coins - before, 6);
        EXPECT_LE(side.coins - before, 12);
    }
    auto* gift = PoolExtensions::Spawn<GiftBase>("Prefabs/Gifts/Gift0", Vec3{0, 9.0f, 0});
    // This box starts at y 9, inside the view's half height of 9.6, and heads down without being
    // hit, so it ends by leaving and must not pay out.
    gift->SetDirect({0, -1});
    gift->InitializeScaleHp(1.0f);
    const int before = side.coins;
    RunSeconds(9.0);
    EXPECT_FALSE(gift->IsLive);
    EXPECT_EQ(side.coins, before);
}

// Idle patterns: the offset of each body from its start after t seconds, with T = 1.
struct IdleCase {
    const char* name;
    WaveDefine::IdleType type;
    float t;
    // In the order of the spawn positions, so entry 0 belongs to the leftmost body.
    std::vector<Vec3> offsets;  // per body
};

TEST_F(BodiesTest, IdlePatternsMoveTheFormationAndStopAtTheWavesEnd) {
    using IT = WaveDefine::IdleType;
    // One row with a left, a middle and a right body. The two-part pattern shows why three are
    // needed: the middle one goes left with the first, and only the last goes right.
    const std::vector<Vec3> starts = {{-2, 4, 0}, {0, 4, 0}, {2, 4, 0}};
    // In the wave jump each body starts 0.2 s after its neighbour and is 0.1 less far down at 1 s:
    // -0.5, -0.4, -0.3. The switch case has t = 0, which runs no frame, so it checks only that
    // setting the pattern moves nobody; the exchange itself is tested after the loop.
    const std::vector<IdleCase> cases = {
        {"still", IT::NotMove, 1.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"stay and jump", IT::StayAndJump, 1.0f, {{0, -0.5f, 0}, {0, -0.5f, 0}, {0, -0.5f, 0}}},
        {"two parts in x", IT::TwoPartX, 1.0f, {{-0.5f, 0, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}}},
        {"wave jump starts 0.2 s apart", IT::WaveJump, 1.0f, {{0, -0.5f, 0}, {0, -0.4f, 0}, {0, -0.3f, 0}}},
        {"switch: the middle one stays", IT::Switch, 0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"move x ends a pass 0.05 left", IT::MoveX, 3.98f, {{-0.05f, 0, 0}, {-0.05f, 0, 0}, {-0.05f, 0, 0}}},
        {"move xy", IT::MoveXY, 1.0f, {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}},
    };
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::Ref<engine::Transform>> bodies;
        for (const Vec3& at : starts) {
            EnemyNormal& e = Spawn(1, at);
            e.InitializeScaleHp(5.0f);
            bodies.emplace_back(e.transform());
        }
        WaveData wave;
        wave.IdleType = c.type;
        wave.TimeMove = 1.0f;
        EnemyMoveHandler::Instance()->SetMoveIdle(bodies, wave);
        RunSeconds(c.t);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const Vec3 moved = bodies[i]->position() - starts[i];
            EXPECT_NEAR(moved.x, c.offsets[i].x, 0.03f) << "body " << i;
            EXPECT_NEAR(moved.y, c.offsets[i].y, 0.03f) << "body " << i;
        }
        // Stop must drop the tweens and leave the bodies where they are, neither finishing the
        // move nor snapping back; half a second more shows that nothing still drives them.
        EnemyMoveHandler::Instance()->Stop();
        EXPECT_EQ(EnemyMoveHandler::Instance()->TweenCount(), 0u);
        const Vec3 stopped = bodies[0]->position();
        RunSeconds(0.5);
        EXPECT_EQ(bodies[0]->position(), stopped);
        // Returned to the pool so that no body of this pattern stays in play during the next one.
        for (auto& b : bodies) PoolExtensions::Recycle(b->gameObject());
    }
    // Switch sends the outer bodies to each other's places.
    std::vector<engine::Ref<engine::Transform>> pair;
    for (const Vec3& at : {Vec3{-2, 4, 0}, Vec3{2, 4, 0}}) {
        EnemyNormal& e = Spawn(1, at);
        e.InitializeScaleHp(5.0f);
        pair.emplace_back(e.transform());
    }
    WaveData wave;
    wave.IdleType = WaveDefine::IdleType::Switch;
    wave.TimeMove = 1.0f;
    EnemyMoveHandler::Instance()->SetMoveIdle(pair, wave);
    float closest = 10.0f;
    // 130 frames are about 2.2 s. The closest approach to x = 2 is kept rather than the final
    // position, so the test does not depend on where the body is when the loop ends.
    for (int frame = 0; frame < 130; ++frame) {
        app.RunFrame();
        closest = std::min(closest, std::abs(pair[0]->position().x - 2.0f));
    }
    EXPECT_LT(closest, 0.05f);
}

}  // namespace
