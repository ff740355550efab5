// The battle's arithmetic: damage per hit, talents, steering, drone slots, the camera's size,
// the view bounds of bullets and the background tiles.
#include "game/match/camera/AutoSizeCamera.h"
#include "game/match/control/DroneMovementBase.h"
#include "game/match/control/ShipMovementBase.h"
#include "game/match/scenery/BackGround.h"
#include "game/match/ships/BehaviorBase.h"
#include "game/match/weapons/ShipBulletNormal.h"

#include <gtest/gtest.h>

using namespace game;
using ShipType = EnumDefine::ShipType;
using SkillPropertyType = EnumDefine::SkillPropertyType;

// The expected values follow from the level bonus: a ship at level 4 gives 1 + 4 x 0.025 = 1.1,
// and a drone at level 4 gives (1 + 4 x 0.05) x 10 = 12. A level of 0 leaves the scale as it is,
// and kind None gives 0 whatever the other numbers are.
TEST(BattleRules, DamagePerHitGrowsWithTheOwnedLevel) {
    struct Case {
        ShipType kind;
        float scale;
        int level;
        float stat;
        float expected;
    };
    const Case cases[] = {
        {ShipType::Ship, 1.0f, 4, 0.0f, 1.1f},    // 0.025 per level
        {ShipType::Ship, 1.0f, 0, 99.0f, 1.0f},   // the stat is a drone's
        {ShipType::Drone, 1.0f, 4, 10.0f, 12.0f}, // 0.05 per level, times the Damage stat
        {ShipType::Drone, 1.3f, 0, 10.0f, 13.0f},
        {ShipType::None, 5.0f, 9, 10.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(BehaviorBase::DamageOf(c.kind, c.scale, c.level, c.stat), c.expected)
            << static_cast<int>(c.kind) << " level " << c.level;
}

TEST(BattleRules, TalentsAdjustACopyOfTheAttackEntry) {
    TypeAttackData entry;
    entry.scaleDamage = 1.0f;
    entry.rateAttack = 0.5f;
    entry.speedBullet = 10.0f;
    // Two talents of one kind add up before they apply: 0.1 and 0.2 make 1.3, where compounding
    // them would make 1.32. The others are fractions of the entry's own value: 0.5 x 1.2 = 0.6 for
    // the wait and 10 x 0.5 = 5 for the speed.
    const std::vector<PropertySkill> talents{{SkillPropertyType::Damage, 0.1f},
                                             {SkillPropertyType::Damage, 0.2f},
                                             {SkillPropertyType::Firerate, 0.2f},
                                             {SkillPropertyType::Speed, -0.5f},
                                             {SkillPropertyType::NumberBullet, 3.0f},
                                             {SkillPropertyType::Value, 7.0f}};
    const TypeAttackData copy = BehaviorBase::ConverTypeAttack(entry, talents);
    EXPECT_FLOAT_EQ(copy.scaleDamage, 1.3f);
    EXPECT_FLOAT_EQ(copy.rateAttack, 0.6f);  // a positive Firerate lengthens the wait
    EXPECT_FLOAT_EQ(copy.speedBullet, 5.0f);
    EXPECT_FLOAT_EQ(entry.scaleDamage, 1.0f);  // the table's entry is left alone
}

TEST(BattleRules, SteeringClampsToTheViewAndMovesAtMostOneUnitAFrame) {
    const engine::Vec2 half{5.0f, 8.9f};
    struct Case {
        const char* what;
        engine::Vec3 from;
        engine::Vec2 finger, last;
        int mode;
        float sensitive;
        engine::Vec3 expected;
    };
    // In mode 0 the ship heads for the finger itself, and the top stops it half a unit inside the
    // view: 8.9 - 0.5 = 8.4. In mode 1 it moves by the finger's travel since the last frame times
    // the sensitivity, so 0.4 x 2 = 0.8. A ship at the left bound cannot go further out but is
    // free to come back in.
    const Case cases[] = {
        {"mode 0, 3 units away: one unit", {0, 0, 0}, {3, 0}, {0, 0}, 0, 1, {1, 0, 0}},
        {"mode 0, finger above the top", {0, 8.0f, 0}, {0, 20}, {0, 0}, 0, 1, {0, 8.4f, 0}},
        {"mode 1, sensitivity 2", {0, 0, 0}, {0.4f, 0}, {0, 0}, 1, 2, {0.8f, 0, 0}},
        {"mode 1 at the left bound, left", {-5, 0, 0}, {-1, 0}, {0, 0}, 1, 1, {-5, 0, 0}},
        {"mode 1 at the left bound, right", {-5, 0, 0}, {0.3f, 0}, {0, 0}, 1, 1, {-4.7f, 0, 0}},
    };
    for (const Case& c : cases) {
        const engine::Vec3 got = ShipMovementBase::Step(c.from, c.finger, c.last, c.mode, c.sensitive, half);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.what;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.what;
    }
}

// A slot lies the given distance to the side and half a unit below the ship.
TEST(BattleRules, DroneSlotsSitBesideAndBelowTheShipInsideTheView) {
    const engine::Vec2 half{5.0f, 8.9f};
    using D = EnumDefine::IDDirect;
    const engine::Vec3 left = DroneMovementBase::Target(engine::Vec3{0, 0, 0}, {}, D::Left, 1.0f, half);
    EXPECT_FLOAT_EQ(left.x, -1.0f);
    EXPECT_FLOAT_EQ(left.y, -0.5f);
    // The slot would be at 4.9 + 1 = 5.9, so it is held half a unit inside the view's side, at
    // 4.5.
    const engine::Vec3 edge = DroneMovementBase::Target(engine::Vec3{4.9f, 0, 0}, {}, D::Right, 1.0f, half);
    EXPECT_FLOAT_EQ(edge.x, 4.5f);
    // With no ship to follow, the drone stays at its own position, the second argument.
    const engine::Vec3 held = DroneMovementBase::Target(std::nullopt, {2, 3, 0}, D::Left, 1.0f, half);
    EXPECT_FLOAT_EQ(held.x, 2.0f);
    EXPECT_FLOAT_EQ(held.y, 3.0f);
}

// The size is half the view's height, so a half width of 5 on 1080 x 1920 needs 5 x 1920 / 1080 =
// 8.89. On 1080 x 1440 the same sum gives only 6.67, and the size is raised to the 9:16 value of
// 8.89. A screen of no size gives the minimum size back.
TEST(BattleRules, TheCameraKeepsAHalfWidthOfMinSizeAndALandscapeOneThePortraitHeight) {
    EXPECT_NEAR(AutoSizeCamera::SizeFor(5.0f, {1080, 1920}), 8.8889f, 1e-3f);
    EXPECT_NEAR(AutoSizeCamera::SizeFor(5.0f, {1080, 2400}), 11.111f, 1e-3f);
    EXPECT_NEAR(AutoSizeCamera::SizeFor(5.0f, {960, 540}), 8.8889f, 1e-3f);   // enemies fly in whole
    EXPECT_NEAR(AutoSizeCamera::SizeFor(5.0f, {1080, 1440}), 8.8889f, 1e-3f);
    EXPECT_FLOAT_EQ(AutoSizeCamera::SizeFor(5.0f, {0, 0}), 5.0f);
}

TEST(BattleRules, PlayerBulletsLeaveHalfAUnitPastTheTopAndTwoBelow) {
    const engine::Vec2 half{5.0f, 8.9f};
    struct Case {
        engine::Vec3 at;
        bool out;
    };
    // The limits come from the half view: 8.9 + 0.5 = 9.4 at the top, -8.9 - 2 = -10.9 at the
    // bottom and 5 + 0.5 = 5.5 at the sides. A bullet on the limit already counts as out.
    const Case cases[] = {{{0, 9.3f, 0}, false}, {{0, 9.4f, 0}, true}, {{0, -10.8f, 0}, false},
                          {{0, -10.9f, 0}, true}, {{5.4f, 0, 0}, false}, {{-5.5f, 0, 0}, true}};
    for (const Case& c : cases) EXPECT_EQ(ShipBulletNormal::IsOutOfScene(c.at, half), c.out) << c.at.x << "," << c.at.y;
}

// The view is 10 wide and the tile must span 12, so the scale is 12 / 10.24 = 1.171875. A tile
// without a width keeps a scale of 1.
TEST(BattleRules, BackgroundTilesAreOneUnitWiderThanTheViewOnEachSide) {
    EXPECT_FLOAT_EQ(BackGround::TileScale(10.24f, 5.0f), 1.171875f);
    EXPECT_FLOAT_EQ(BackGround::TileScale(0.0f, 5.0f), 1.0f);
}
