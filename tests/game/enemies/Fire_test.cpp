// Fire patterns and bullets: the directions of each style, E4's fan, the damage and speed a
// pooled bullet starts with, the view bounds, held and bursting bullets, and the laser beam.
#include "EnemiesFixture.h"

#include "engine/core/World.h"
#include "engine/render/components/LineRenderer.h"
#include "game/enemies/bodies/EnemyNormal.h"
#include "game/enemies/bullets/BulletAngles.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/bullets/BulletLaser.h"
#include "game/enemies/bullets/E6Bullet.h"
#include "game/enemies/bullets/E8Bullet5Laser.h"
#include "game/enemies/fire/E4Attack.h"
#include "game/enemies/fire/EnemyAttackBase.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/framework/pools/PoolManager.h"

#include <algorithm>
#include <cmath>

using namespace game;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* kStill = "Test/StillBullet";  // a bullet that stays where it is fired

// Most tests fire bullets that stay where they start, so they can be counted and their directions
// read long after the shot.
class FireTest : public zxtest::EnemiesFixture {
protected:
    void SetUp() override {
        EnemiesFixture::SetUp();
        // The template's own damage of 3 and speed of 0 differ from what a shooter sets, so a test
        // can tell which of the two a bullet carries.
        templates[kStill] = {{"name", "Still"}, {"components", {{{"type", "BulletBase"}, {"speed", 0}, {"dame", 3}}}}};
        // The burst fires the still bullet, so its five shots stay in play to be measured.
        templates["Test/Burst"] = {{"name", "Burst"},
                                   {"components", {{{"type", "E8Bullet5Laser"}, {"bulletLaser", kStill}}}}};
        templates["Test/Held"] = {{"name", "Held"}, {"components", {{{"type", "E6Bullet"}, {"timeTaget", 0.5}}}}};
    }

    // A shooter at the origin: enemy row 1 (BulletDam 8) with one fire point.
    EnemyAttackBase& Shooter(const nlohmann::json& attack) {
        // Builds the shooter from JSON rather than from a pool. The child is named Gun because the
        // attack records passed in name their fire point that way; the attack's type may be any
        // subclass of EnemyAttackBase.
        nlohmann::json tree = {{"name", "Shooter"},
                               {"components", {{{"type", "EnemyNormal"}, {"ID", 1}}, attack}},
                               {"children", {{{"name", "Gun"}}}}};
        engine::SceneObject* shooter = world.templates().InstantiateJson(tree, nullptr, "shooter");
        return *shooter->GetComponent<EnemyAttackBase>();
    }

    // The directions (degrees) of the bullets now in play, in spawn order.
    std::vector<float> Angles() {
        // Takes in every bullet in play, whoever fired it, so leftovers must be cleared before a
        // new count. Angles are rounded to a tenth of a degree so that the tests can compare whole
        // lists for equality.
        std::vector<float> angles;
        for (BulletBase* b : world.FindObjectsOfType<BulletBase>())
            angles.push_back(std::round(BulletAngles::Angle(b->direction) * 10.0f) / 10.0f);
        return angles;
    }
};

struct StyleCase {
    const char* name;
    nlohmann::json attack;
    Vec3 ship;
    // Listed from the highest angle to the lowest, the order the test sorts the measured ones
    // into.
    std::vector<float> angles;
};

TEST_F(FireTest, EachStyleAimsItsColumns) {
    // firerate is the time between volleys, so 100 leaves just the first one within the test, and
    // speed 0 keeps its bullets in play.
    auto attack = [](const char* style, int cols, float diff) {
        return nlohmann::json{{"type", "EnemyAttackBase"}, {"attackPoints", {"Gun"}}, {"bulletPre", kStill},
                              {"styleBullet", style}, {"colBullet", cols}, {"diffAngleCol", diff},
                              {"bulletSpeed", 0}, {"firerate", 100}};
    };
    // Columns spread evenly about the centre: two columns 10 degrees apart around -90 give -85 and
    // -95, three give -80, -90 and -100. For a ship at (3, -3) the centre is -45. A ship at (3, 3)
    // lies at +45, but the fan is expected at -45, so it still points down. TARGET ignores the
    // spread: both bullets take the ship's own bearing, -135.
    const std::vector<StyleCase> cases = {
        {"one column straight down", attack("DEFAUL", 1, 10), {0, -6, 0}, {-90}},
        {"two columns", attack("DEFAUL", 2, 10), {0, -6, 0}, {-85, -95}},
        {"three columns right to left", attack("DEFAUL", 3, 10), {0, -6, 0}, {-80, -90, -100}},
        {"fan on the ship", attack("DEFAUL_TARGET", 3, 10), {3, -3, 0}, {-35, -45, -55}},
        {"fan on a ship above, mirrored", attack("DEFAUL_TARGET", 1, 10), {3, 3, 0}, {-45}},
        {"each at the ship", attack("TARGET", 2, 10), {-3, -3, 0}, {-135, -135}},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Bullets and shooters of the case before are destroyed at once, otherwise Angles would
        // count them in this case too.
        for (BulletBase* b : world.FindObjectsOfType<BulletBase>()) world.DestroyImmediate(b->gameObject());
        for (EnemyAttackBase* a : world.FindObjectsOfType<EnemyAttackBase>()) world.DestroyImmediate(a->gameObject());
        side.ship = c.ship;
        Shooter(c.attack).InitFire();
        RunSeconds(0.1);
        std::vector<float> angles = Angles();
        // Reverse iterators sort in descending order. The order in which the columns were fired is
        // therefore not tested, only the set of angles.
        std::sort(angles.rbegin(), angles.rend());
        EXPECT_EQ(angles, c.angles);
    }
}

TEST_F(FireTest, ThePointsRightAxisCentresTheInputStyle) {
    EnemyAttackBase& shooter = Shooter({{"type", "EnemyAttackBase"}, {"attackPoints", {"Gun"}}, {"bulletPre", kStill},
                                        {"styleBullet", "DEFAULT_INPUT"}, {"firerate", 100}});
    // Turned before InitFire, so the volley must read the point's rotation. A result of 30 instead
    // of -90 shows that this style does not fall back to straight down.
    shooter.transform().Find("Gun")->SetRotation(30.0f);
    shooter.InitFire();
    RunSeconds(0.1);
    EXPECT_EQ(Angles(), std::vector<float>{30});
}

TEST_F(FireTest, BulletsCarryTheEnemysDamageAndASpawnerThatSetsNoneGetsTheTemplates) {
    EnemyAttackBase& shooter = Shooter({{"type", "EnemyAttackBase"}, {"attackPoints", {"Gun"}}, {"bulletPre", kStill},
                                        {"bulletSpeed", 0.5}, {"firerate", 100}});
    shooter.InitFire();
    RunSeconds(0.1);
    std::vector<BulletBase*> fired = world.FindObjectsOfType<BulletBase>();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FLOAT_EQ(fired[0]->dame, 5.0f);  // BulletDam of row 1
    EXPECT_FLOAT_EQ(fired[0]->speed, 0.5f);
    // Sent back still holding the shooter's damage of 5 and speed of 0.5; the checks after the
    // next spawn fail if either survives in the pooled copy.
    PoolExtensions::Recycle(fired[0]->gameObject());
    // The same pooled instance, spawned by one that sets neither (as E4 and the burst do).
    auto* again = PoolExtensions::Spawn<BulletBase>(kStill, Vec3{});
    ASSERT_EQ(again, fired[0]);
    // Init without values must bring back the template's 3 and 0, not keep those of the last
    // flight.
    again->Init();
    EXPECT_FLOAT_EQ(again->dame, 3.0f);
    EXPECT_FLOAT_EQ(again->speed, 0.0f);
}

// A bullet with a body flies by it, one without by itself; either turns to face each new
// direction it is given, also as a pooled copy back in play.
TEST_F(FireTest, ABulletFliesByItsBodyOrByItselfAndFacesEachNewDirection) {
    const nlohmann::json base = {{"type", "BulletBase"}, {"speed", 2}};
    templates["Test/Bodied"] = {{"name", "Bodied"},
                                {"components",
                                 {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                  {{"type", "CircleCollider2D"}, {"radius", 0.1}, {"isTrigger", true}},
                                  base}}};
    templates["Test/Bare"] = {{"name", "Bare"}, {"components", {base}}};
    for (const char* kind : {"Test/Bodied", "Test/Bare"}) {
        SCOPED_TRACE(kind);
        // The second flight spawns after the first copy was recycled, so a facing or velocity left
        // over from the first would show here.
        for (int flight = 0; flight < 2; ++flight) {
            auto* b = PoolExtensions::Spawn<BulletBase>(kind, Vec3{});
            ASSERT_NE(b, nullptr);
            // Down at speed 2 for 0.5 s is one unit, so y ends near -1. The picture points up at
            // rotation 0, so the rotation is the direction's angle less 90: -90 gives -180, and 0
            // gives -90 on the next leg.
            b->SetDirect(-90.0f);
            b->Init();
            RunSeconds(0.5);
            EXPECT_NEAR(b->transform().position().y, -1.0f, 0.05f);
            EXPECT_NEAR(b->transform().rotation(), -180.0f, 0.01f);
            // Redirected in flight without a new spawn: the bullet goes on from where it is and
            // covers one unit to the right.
            b->SetDirect(0.0f);
            b->Init();
            RunSeconds(0.5);
            EXPECT_NEAR(b->transform().position().x, 1.0f, 0.05f);
            EXPECT_NEAR(b->transform().rotation(), -90.0f, 0.01f);
            // Written straight to the field, with neither SetDirect nor Init, so the bullet has to
            // notice the change by itself: up is 90 degrees, which makes the rotation 0.
            b->direction = {0.0f, 1.0f};  // turned by hand: the next update faces it
            RunSeconds(0.1);
            EXPECT_NEAR(b->transform().rotation(), 0.0f, 0.01f);
            PoolExtensions::Recycle(b->gameObject());
        }
    }
}

// Plain bullets flown by their bodies are run together, apart from the update list: each still
// leaves by the edge it crosses, in the frame after it crosses it, and goes back to its pool.
TEST_F(FireTest, BulletsFlownByTheirBodiesGoBackToThePoolOnceTheyLeaveTheView) {
    templates["Test/Bodied"] = {{"name", "Bodied"},
                                {"components",
                                 {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                  {{"type", "CircleCollider2D"}, {"radius", 0.1}, {"isTrigger", true}},
                                  {{"type", "BulletBase"}, {"speed", 6}}}}};
    const Vec2 half = side.ViewHalfSize();
    struct Shot {
        float angle;
        float distance;  // to the edge it leaves by (1 past a side or the bottom, 2 above the top)
    };
    // With the default view the distances are 10.6 down, 6.4 to either side and 11.6 up.
    const Shot shots[] = {{-90.0f, half.y + 1.0f}, {0.0f, half.x + 1.0f}, {180.0f, half.x + 1.0f}, {90.0f, half.y + 2.0f}};
    std::vector<engine::Ref<engine::SceneObject>> fired;
    for (const Shot& shot : shots) {
        auto* b = PoolExtensions::Spawn<BulletBase>("Test/Bodied", Vec3{});
        ASSERT_NE(b, nullptr);
        b->SetDirect(shot.angle);
        b->Init();
        // Kept as references to the objects, since the bullets are switched off and pooled during
        // the loop and must still be asked for their state.
        fired.emplace_back(b->gameObject());
    }
    // Frame by frame: each is still out in play up to the frame its step crosses the edge.
    for (int frame = 1; frame <= 240; ++frame) {
        app.RunFrame();
        for (std::size_t i = 0; i < fired.size(); ++i) {
            // One frame less than has run, because a bullet is removed in the frame after its
            // crossing. The margin of 0.11 is just over one step: a side shot (6.4) must be in
            // play up to frame 63 and gone from frame 67, and the frames between are left open.
            const float flown = 6.0f * static_cast<float>(frame - 1) / 60.0f;
            if (flown < shots[i].distance - 0.11f) {
                EXPECT_TRUE(fired[i]->activeInHierarchy()) << "shot " << i << " frame " << frame;
            }
            if (flown > shots[i].distance + 0.11f) {
                EXPECT_FALSE(fired[i]->activeInHierarchy()) << "shot " << i << " frame " << frame;
            }
        }
    }
    // All four copies must be idle in the pool; being switched off is not enough.
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Test/Bodied"), fired.size());
    // Spawned again, the same copies fly again.
    auto* again = PoolExtensions::Spawn<BulletBase>("Test/Bodied", Vec3{});
    again->SetDirect(-90.0f);
    again->Init();
    RunSeconds(0.5);
    EXPECT_NEAR(again->transform().position().y, -3.0f, 0.15f);
}

TEST_F(FireTest, E4FansNColumnsOfNBulletsNDegreesApart) {
    auto* e4 = dynamic_cast<E4Attack*>(&Shooter({{"type", "E4Attack"}, {"attackPoints", {"Gun"}}, {"bulletPre", kStill},
                                                {"numberBulletCol", 3}, {"diffTimeBulletCol", 0.2}, {"firerate", 100}}));
    ASSERT_NE(e4, nullptr);
    e4->InitFire();
    // Just short of the one-second wait, so a volley that started at once or a little early would
    // be seen.
    RunSeconds(0.95);
    EXPECT_TRUE(Angles().empty());  // the volley waits 1 s first
    // Brings the time to 2.15 s, enough for all nine bullets, while the firerate of 100 keeps a
    // second volley out.
    RunSeconds(1.2);
    std::vector<float> angles = Angles();
    std::sort(angles.begin(), angles.end());
    // Three columns 3 degrees apart, from -90.2 up to -84.2, with three bullets in each.
    EXPECT_EQ(angles, (std::vector<float>{-90.2f, -90.2f, -90.2f, -87.2f, -87.2f, -87.2f, -84.2f, -84.2f, -84.2f}));
    // The count sets both the step and the start: with 4 the columns are 4 degrees apart and the
    // first moves to -90.4. ColumnAngle reads the count at the time of the call, so no new volley
    // is needed.
    e4->numberBulletCol = 4;
    EXPECT_FLOAT_EQ(e4->ColumnAngle(0), -90.4f);
    EXPECT_FLOAT_EQ(e4->ColumnAngle(1), -86.4f);
}

TEST_F(FireTest, StopFireEndsTheLoopButNotTheBulletsInFlight) {
    EnemyAttackBase& shooter = Shooter({{"type", "EnemyAttackBase"}, {"attackPoints", {"Gun"}}, {"bulletPre", kStill},
                                        {"timeRowDelay", 0}, {"bulletSpeed", 0}, {"firerate", 0.5}});
    shooter.InitFire();
    // Ends between the third shot at 1.0 s and the fourth due at 1.5 s, so a frame of drift cannot
    // change the count.
    RunSeconds(1.2);
    const std::size_t fired = Angles().size();
    EXPECT_EQ(fired, 3u);  // at 0, 0.5 and 1.0 s
    shooter.StopFire();
    // Long enough for four more shots if the loop were still running. The bullets stand still, so
    // an unchanged count also shows that none was removed.
    RunSeconds(2.0);
    EXPECT_EQ(Angles().size(), fired);
}

TEST_F(FireTest, BulletsLeaveByTheSidesAndTheBottomAndFarAboveTheTop) {
    const Vec2 half{1.5f, 2.5f};
    // The margin is 1 past the sides and the bottom and 2 above the top. With this half size the
    // side limit is 2.5 and the bottom one -3.5, and a bullet exactly on either is already out.
    EXPECT_TRUE(BulletBase::IsOutOfScene({2.5f, 0, 0}, half));
    EXPECT_TRUE(BulletBase::IsOutOfScene({-2.5f, 0, 0}, half));
    EXPECT_TRUE(BulletBase::IsOutOfScene({0, -3.5f, 0}, half));
    EXPECT_FALSE(BulletBase::IsOutOfScene({2.45f, -3.45f, 0}, half));
    // The top limit is 2.5 + 2 = 4.5, and a bullet exactly on it still counts as in play, unlike
    // at the other edges.
    EXPECT_FALSE(BulletBase::IsOutOfScene({0, 4.5f, 0}, half));  // above the top, still in play
    EXPECT_TRUE(BulletBase::IsOutOfScene({0, 4.6f, 0}, half));

    auto* b = PoolExtensions::Spawn<BulletBase>(kStill, Vec3{});
    // The direction has length 2 on purpose: the velocity must come out at 4, the speed alone, and
    // not at 8.
    b->Init({0.0f, -2.0f}, 4.0f, 1.0f);
    EXPECT_EQ(b->direction, (Vec2{0.0f, -2.0f}));  // stored as given
    EXPECT_FLOAT_EQ(b->Velocity().Length(), 4.0f);
    b->SetDirect(-90.0f);
    EXPECT_NEAR(b->direction.x, 0.0f, 1e-6f);
    EXPECT_NEAR(b->direction.y, -1.0f, 1e-6f);
}

TEST_F(FireTest, HeldBulletsHoldTheirFullTimeOnEveryUse) {
    // The second pass uses the bullet after it was recycled. If its hold time were not started
    // afresh, it would move within the first 0.4 s.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        auto* held = PoolExtensions::Spawn<E6Bullet>("Test/Held", Vec3{0, 0, 0});
        ASSERT_NE(held, nullptr);
        held->SetDirect(-90.0f);
        held->speed = 3.0f;
        held->Init();
        RunSeconds(0.4);
        EXPECT_NEAR(held->transform().position().y, 0.0f, 1e-4f);
        // At 0.8 s the bullet has been free for about 0.3 s, up to 0.9 units at speed 3; the check
        // asks for only 0.2, so the exact frame of release does not matter.
        RunSeconds(0.4);
        EXPECT_LT(held->transform().position().y, -0.2f);
        PoolExtensions::Recycle(held->gameObject());
    }
}

TEST_F(FireTest, AStarBurstFiresFiveBullets72DegreesApart) {
    auto* burst = PoolExtensions::Spawn<E8Bullet5Laser>("Test/Burst", Vec3{});
    burst->SetDirect(-90.0f);
    burst->Init();
    RunSeconds(1.1);
    std::vector<float> angles;
    // The burst is itself a BulletBase and turns up in the search, so it is left out of the five.
    for (BulletBase* b : world.FindObjectsOfType<BulletBase>())
        if (b != burst) angles.push_back(BulletAngles::Angle(b->direction));
    ASSERT_EQ(angles.size(), 5u);
    // Adding 720 and taking the remainder by 360 removes the wrap at 180 degrees: from 126 to -162
    // is -288, which becomes 432 and then 72.
    for (std::size_t i = 1; i < angles.size(); ++i)
        EXPECT_NEAR(std::fmod(angles[i] - angles[i - 1] + 720.0f, 360.0f), 72.0f, 0.01f);
    RunSeconds(2.0);
    EXPECT_FALSE(burst->gameObject().activeSelf());  // removed 2 s after the burst
}

TEST_F(FireTest, ABeamEndsAtTheEdgeOfTheView) {
    const Vec2 half{1.5f, 2.5f};
    // The beam ends exactly on the view's edge, without the margin bullets get.
    EXPECT_EQ(BulletLaser::EdgeEnd({0.5f, 1.0f}, {0.0f, -1.0f}, half), (Vec2{0.5f, -2.5f}));
    // The nearer edge decides: going down at 45 degrees the beam meets the side at x 1.5 while it
    // is only 1.5 down, well before the bottom at 2.5.
    const Vec2 diagonal = BulletLaser::EdgeEnd({0, 0}, Vec2{1, -1}.Normalized(), half);
    EXPECT_NEAR(diagonal.x, 1.5f, 1e-5f);
    EXPECT_NEAR(diagonal.y, -1.5f, 1e-5f);
    // Here the bottom comes first: 2.5 down at 0.2 across for each unit gives x -0.5.
    const Vec2 steep = BulletLaser::EdgeEnd({0, 0}, Vec2{-0.2f, -1}.Normalized(), half);
    EXPECT_NEAR(steep.y, -2.5f, 1e-5f);
    EXPECT_NEAR(steep.x, -0.5f, 1e-5f);
}

TEST_F(FireTest, ABeamHurtsTheShipAtOnceAndThenAtItsRate) {
    side.view = {5.4f, 9.6f};
    engine::SceneObject* beamObject = world.templates().Instantiate("Prefabs/Bullets/EnemyBeam", nullptr, {0, 2, 0});
    ASSERT_NE(beamObject, nullptr);
    auto* beam = beamObject->GetComponent<BulletLaser>();
    beam->fireRate = 0.25f;
    beam->Init({0.0f, -1.0f}, 0.0f, 6.0f);
    zxtest::PlayerTarget& ship = MakePlayer({0, -3, 0});
    // A frame passes with the beam still off, so the hits counted below start from the moment it
    // is turned on.
    app.RunFrame();
    beam->TurnOnlaser(true);
    RunSeconds(1.1);
    EXPECT_EQ(ship.hits, 5);  // at 0, 0.25, 0.5, 0.75 and 1.0 s
    // The ship's centre is at -3 and its circle has a radius of 0.4, so the beam meets it at -2.6.
    EXPECT_NEAR(beam->EndPoint().y, -2.6f, 0.05f);  // stops at the ship
    // Four units aside is clear of the beam, which must then forget the ship and reach down to the
    // view's bottom edge at -9.6.
    ship.transform().SetPosition({4.0f, -3.0f, 0.0f});
    RunSeconds(0.1);
    EXPECT_EQ(beam->TouchedCount(), 0);
    EXPECT_NEAR(beam->EndPoint().y, -9.6f, 1e-4f);
    ship.transform().SetPosition({0.0f, -3.0f, 0.0f});
    // Three frames, far less than the 0.25 s between hits, so the sixth hit can only come from
    // touching the beam again.
    RunSeconds(0.05);
    EXPECT_EQ(ship.hits, 6);  // back in the beam: hurt at once
    // The ship is still in the beam and no frame follows, so turning it off must itself clear what
    // it touches.
    beam->TurnOnlaser(false);
    EXPECT_EQ(beam->TouchedCount(), 0);
}

}  // namespace
