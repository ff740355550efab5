// Beams: the nearest enemy in the path takes the hits at the beam's rhythm, the beam reaches the
// top of any view, the sweep stays between 75 and 105 degrees, and the attack kind places and
// removes its beams.
#include "SkillFixture.h"

#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/weapons/ShipLasers.h"

using namespace game;

namespace {

class BeamTest : public zxskills::SkillFixture {
protected:
    ShipBulletLaser* Beam(const char* path, engine::Vec3 at, float rate) {
        auto* beam = PoolExtensions::Spawn<ShipBulletLaser>(path, at);
        if (beam == nullptr) throw std::runtime_error(std::string("no beam ") + path);
        beam->damage = 1.0f;
        beam->SetFireRate(rate);
        beam->Initialized();
        return beam;
    }
};

TEST_F(BeamTest, OnlyTheLowerOfTwoStackedEnemiesIsHitUntilItGoes) {
    Camera(8.889f);
    zxskills::HitCounter* lower = Enemy(0.0f, 1.0f);
    zxskills::HitCounter* upper = Enemy(0.0f, 4.0f);
    app.RunFrame();
    ShipBulletLaser* beam = Beam("Prefabs/ShipBullets/Bullet_Laser_1", {0.0f, -5.0f, 0.0f}, 0.5f);
    app.RunFrame();
    EXPECT_EQ(lower->hits, 1);  // in the frame the beam reaches it
    EXPECT_NEAR(beam->EndPoint().y, 0.6f, 0.05f);
    EXPECT_NEAR(beam->EndPoint().x, 0.0f, 1e-4f);
    Seconds(1.05);
    EXPECT_EQ(lower->hits, 3);  // at 0, 0.5 and 1 s
    EXPECT_EQ(upper->hits, 0);

    lower->gameObject().SetActive(false);
    app.RunFrames(2);
    EXPECT_EQ(upper->hits, 1);  // the beam reaches on and hits at once
    EXPECT_NEAR(beam->EndPoint().y, 3.6f, 0.05f);

    // Leaving the path stops the hits; coming back hits again at once.
    upper->transform().SetPosition({3.0f, 4.0f, 0.0f});
    app.RunFrames(2);
    EXPECT_TRUE(beam->TargetId().IsNull());
    Seconds(1.0);
    EXPECT_EQ(upper->hits, 1);
    upper->transform().SetPosition({0.0f, 4.0f, 0.0f});
    app.RunFrames(2);
    EXPECT_EQ(upper->hits, 2);

    beam->Remove();
    EXPECT_FALSE(beam->gameObject().activeSelf());
}

TEST_F(BeamTest, AFreeBeamEndsAtTheTopOfTheViewHoweverTallItIs) {
    struct Case {
        float halfHeight;
        float enemyY;  // no enemy when above the view
    };
    Camera(8.889f);
    for (const Case c : {Case{8.889f, 100.0f}, Case{20.0f, 100.0f}, Case{20.0f, 18.0f}}) {
        SCOPED_TRACE(c.halfHeight);
        MainCamera::Instance()->main()->SetOrthographicSize(c.halfHeight);
        EventDispatcher::Instance()->Dispatch(StructDefine::OnCameraChanged{});
        zxskills::HitCounter* enemy = Enemy(0.0f, c.enemyY);
        app.RunFrame();
        ShipBulletLaser* beam = Beam("Prefabs/ShipBullets/Bullet_Laser_2", {0.0f, -c.halfHeight + 1.0f, 0.0f}, 0.2f);
        app.RunFrames(2);
        if (c.enemyY < c.halfHeight) {
            EXPECT_EQ(enemy->hits, 1);  // 35 units up: beyond a fixed cast, not beyond the view
            EXPECT_NEAR(beam->EndPoint().y, c.enemyY - 0.4f, 0.05f);
        } else {
            EXPECT_EQ(enemy->hits, 0);
            EXPECT_NEAR(beam->EndPoint().y, c.halfHeight, 0.01f);
        }
        beam->Remove();
        enemy->transform().parent()->gameObject().SetActive(false);
    }
}

TEST_F(BeamTest, TheSweepTurnsAt105And75) {
    Camera(8.889f);
    auto* beam = dynamic_cast<ShipBulletLaserRotate*>(Beam("Prefabs/Skills/SweepBeam", {0.0f, -8.0f, 0.0f}, 0.25f));
    ASSERT_NE(beam, nullptr);
    beam->SetCurAngle(90.0f);
    beam->speedAngle = 2.0f;
    Seconds(7.5);
    EXPECT_NEAR(beam->CurAngle(), 105.0f, 0.05f);
    const float step = 2.0f / 60.0f;
    float low = 1000.0f, high = -1000.0f;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        app.RunFrame();
        low = std::min(low, beam->CurAngle());
        high = std::max(high, beam->CurAngle());
    }
    EXPECT_NEAR(low, 75.0f, step + 1e-3f);
    EXPECT_NEAR(high, 105.0f, step + 1e-3f);
    // The free end lies on the view's edge along the beam.
    const engine::Vec3 end = beam->EndPoint();
    const engine::Vec2 half = BattleView::Half();
    EXPECT_TRUE(std::abs(std::abs(end.x) - half.x) < 0.01f || std::abs(end.y - half.y) < 0.01f) << end.x << "," << end.y;
}

TEST_F(BeamTest, EdgeOfTheViewAlongASlantedBeam) {
    Camera(10.0f);
    auto* beam = dynamic_cast<ShipBulletLaserRotate*>(Beam("Prefabs/Skills/SweepBeam", {0.0f, -9.0f, 0.0f}, 0.25f));
    ASSERT_NE(beam, nullptr);
    beam->speedAngle = 0.0f;
    const engine::Vec2 half = BattleView::Half();
    // Steep: the top edge; shallow enough to miss the corner: the side.
    for (float angle : {80.0f, 100.0f, 89.0f}) {
        beam->SetCurAngle(angle);
        app.RunFrame();
        const engine::Vec3 end = beam->EndPoint();
        const engine::Vec2 dir = ShipBulletLaserRotate::FloatToAngle(angle);
        const float toTop = (half.y + 9.0f) / dir.y;
        const float toSide = (dir.x > 0 ? half.x : -half.x) / dir.x;
        const float t = std::min(toTop, toSide);
        EXPECT_NEAR(end.x, dir.x * t, 0.01f) << angle;
        EXPECT_NEAR(end.y, -9.0f + dir.y * t, 0.01f) << angle;
    }
}

TEST_F(BeamTest, TheDronePulseShowsNothingWithoutEnemiesAndCatchesUpOnTheFirst) {
    Camera(8.889f);
    world.templates().InstantiateJson(nlohmann::json::parse(R"({"name": "ManagerEnemies",
        "components": [{"type": "ManagerEnemies"}]})"), nullptr);
    app.RunFrame();
    auto* beam = dynamic_cast<Drone5BulletLaser*>(Beam("Prefabs/ShipBullets/Drone_5_Bullet_laser", {0.0f, -5.0f, 0.0f}, 0.2f));
    ASSERT_NE(beam, nullptr);
    Seconds(3.0);
    EXPECT_FALSE(beam->StatusOn());
    EXPECT_NEAR(beam->EndPoint().y, -5.0f, 1e-4f);  // no visible beam

    zxskills::HitCounter* enemy = Enemy(1.0f, 3.0f);
    auto* body = enemy->transform().parent()->gameObject().GetComponent<EnemyBase>();
    body->IsLive = true;
    ManagerEnemies::Current()->AddEnemyToEnemies(body->transform());
    app.RunFrames(2);
    EXPECT_TRUE(beam->StatusOn());
    EXPECT_EQ(enemy->hits, 1);
    EXPECT_NEAR(beam->EndPoint().x, 1.0f, 0.4f);  // aimed at it
    // Missed seconds are made up one a frame, then one pulse a second.
    app.RunFrames(4);
    const float now = static_cast<float>(world.time().time());
    EXPECT_GT(beam->TimeNextTarget(), now);
    EXPECT_LT(beam->TimeNextTarget(), now + 1.0f);
    Seconds(0.3);  // the (caught-up) pulse's 0.2 s are over
    EXPECT_FALSE(beam->StatusOn());
    const int before = enemy->hits;
    Seconds(1.0);
    EXPECT_EQ(enemy->hits, before + 1);  // the next pulse hits once more
}

TEST_F(BeamTest, ALaserShipPlacesItsBeamsAndTheirEndComesWithThePause) {
    GiveSquads(1);
    Save().DPSDatastage().datastage[0].EquipmentDatastage()
        .GetDataItem(EnumDefine::ItemType::Ship, EnumDefine::IDDirect::Center).SetEquipment(true, EnumDefine::IDItem::Ship_07);
    ManagerPlayer& squad = StartSceneBattle();
    Seconds(3.0);
    ShipBehaviorBase* ship = squad.GetShip();
    ASSERT_NE(ship, nullptr);
    ShipAttackLaserComponent* lasers = nullptr;
    for (const auto& ref : ship->AttackComponents())
        if (auto* found = dynamic_cast<ShipAttackLaserComponent*>(ref.Get())) lasers = found;
    ASSERT_NE(lasers, nullptr);
    ASSERT_FALSE(lasers->BulletLasers().empty());
    ShipBulletLaser* beam = lasers->BulletLasers()[0].Get();
    EXPECT_GT(beam->damage, 0.0f);
    EXPECT_GT(beam->FireRate(), 0.0f);
    ship->PauseAttack();
    EXPECT_TRUE(lasers->BulletLasers().empty());
    EXPECT_FALSE(beam->gameObject().activeSelf());
    ship->ChangeLevel(1);  // a level change places fresh beams
    EXPECT_FALSE(lasers->BulletLasers().empty());
}

}  // namespace
