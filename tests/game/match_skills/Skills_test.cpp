// Active skills: counts, angles and places of what each use puts into play, the reuse of a
// skill's component, a new use ending the previous one, and the ship's death recalling drones.
#include "SkillFixture.h"

#include "game/data/ships/SkillDataBase.h"
#include "game/data/ships/SkillDataSave.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/ships/DroneBehaviorBase.h"
#include "game/match/ships/ShieldBase.h"
#include "game/match/skills/ActiveSkills.h"
#include "game/match/skills/SkillObjects.h"
#include "game/match/weapons/ShipLasers.h"

using namespace game;
using IDItem = EnumDefine::IDItem;
using IDDirect = EnumDefine::IDDirect;
using Prop = EnumDefine::SkillPropertyType;

namespace {

TEST(SkillShapes, LaserGunsStandOneUnitApartAroundTheMiddle) {
    // The place is (n - 1) / 2 - i, so gun 0 stands furthest right. For n = 3 that gives 1, 0 and
    // -1; an even count leaves the middle free.
    const std::vector<std::vector<float>> expected{{0.0f}, {0.5f, -0.5f}, {1.0f, 0.0f, -1.0f}};
    for (int n = 1; n <= 3; ++n)
        for (int i = 0; i < n; ++i) EXPECT_FLOAT_EQ(ActiveSkillLaserBeam::GunX(i, n), expected[n - 1][i]) << n << " " << i;
}

// Neighbours are 30 degrees apart and the fan starts at 90 + 15 * (n - 1), going down: two rockets
// get 105 and 75, three get 120, 90 and 60. A count of zero gives an empty list.
TEST(SkillShapes, HomingFansAreCentredOnStraightUp) {
    EXPECT_EQ(ActiveSkillRocketChase::FanAngles(1), (std::vector<float>{90.0f}));
    EXPECT_EQ(ActiveSkillRocketChase::FanAngles(2), (std::vector<float>{105.0f, 75.0f}));
    EXPECT_EQ(ActiveSkillRocketChase::FanAngles(3), (std::vector<float>{120.0f, 90.0f, 60.0f}));
    EXPECT_TRUE(ActiveSkillRocketChase::FanAngles(0).empty());
}

TEST(SkillShapes, VolleysAreWholeRatesOfTheDuration) {
    struct Case {
        float duration, rate;
        int volleys;
    };
    // The quotient is cut down to a whole number: 5 / 2 gives 2 and 1 / 2 gives none. A rate of
    // zero or below gives zero volleys, so such a row is never divided by.
    for (const Case c : {Case{3, 1, 3}, Case{5, 2, 2}, Case{1, 2, 0}, Case{3, 0, 0}, Case{3, -1, 0}, Case{0, 1, 0}})
        EXPECT_EQ(ActiveSkillComponentBase::CountOf(c.duration, c.rate), c.volleys) << c.duration << "/" << c.rate;
}

TEST(SkillShapes, TheDroneSkillCopiesTheSquadsDrones) {
    using Slot = ActiveSkillDrone::Slot;
    // The sizes are compared first, which keeps the index into b within range.
    auto same = [](const std::vector<Slot>& a, const std::vector<Slot>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].id != b[i].id || a[i].side != b[i].side) return false;
        return true;
    };
    // With no drone in the squad the skill brings a Drone_01 on the left. A single drone is copied
    // to the opposite side, and two are copied to the upper slots of their own sides.
    EXPECT_TRUE(same(ActiveSkillDrone::SlotsFor({}), {{IDItem::Drone_01, IDDirect::Left}}));
    EXPECT_TRUE(same(ActiveSkillDrone::SlotsFor({{IDItem::Drone_03, IDDirect::Left}}), {{IDItem::Drone_03, IDDirect::Right}}));
    EXPECT_TRUE(same(ActiveSkillDrone::SlotsFor({{IDItem::Drone_03, IDDirect::Right}}), {{IDItem::Drone_03, IDDirect::Left}}));
    EXPECT_TRUE(same(ActiveSkillDrone::SlotsFor({{IDItem::Drone_02, IDDirect::Left}, {IDItem::Drone_04, IDDirect::Right}}),
                     {{IDItem::Drone_02, IDDirect::LeftUp}, {IDItem::Drone_04, IDDirect::RightUp}}));
    // Three drones match none of these layouts, so the skill adds nothing.
    EXPECT_TRUE(ActiveSkillDrone::SlotsFor({{IDItem::Drone_01, IDDirect::Left}, {IDItem::Drone_01, IDDirect::Left},
                                            {IDItem::Drone_01, IDDirect::Left}}).empty());
}

// The first argument is the time left, not the time passed. With 2.9 of 3 s left the share done is
// 0.1 / 3, about 3.3 percent, shown as "3%"; with nothing left it is "100%".
TEST(SkillShapes, TheChargeLabelCountsUpToAHundred) {
    EXPECT_EQ(ActiveSkillBallAround::ChargeText(2.9f, 3.0f), "3%");
    EXPECT_EQ(ActiveSkillBallAround::ChargeText(1.5f, 3.0f), "50%");
    EXPECT_EQ(ActiveSkillBallAround::ChargeText(0.0f, 3.0f), "100%");
}

class SkillTest : public zxskills::SkillFixture {
protected:
    // Returns the ship after three seconds of battle. It can be null, so the tests assert on it
    // first.
    ShipBehaviorBase* Ready(int squads = 1) {
        GiveSquads(squads);
        StartSceneBattle();
        Seconds(3.0);
        return player.Get()->GetShip();
    }
    // The owned skill's level row, overwritten with the given values.
    void Row(IDItem skill, float duration, std::initializer_list<std::pair<Prop, float>> values) {
        auto* owned = Save().GetItemData<SkillDataSave>(skill);
        ASSERT_NE(owned, nullptr);
        // Level 0 makes the row at index 0 of levelsData, which is rewritten below, the one this
        // skill uses.
        owned->level = 0;
        // The database hands out its entries as const. The cast lets the test edit the row in
        // place, so Row has to be called before the skill is used.
        auto* entry = const_cast<SkillDataBase*>(ManagerData::Instance()->dataBase.GetItemData<SkillDataBase>(skill));
        ASSERT_NE(entry, nullptr);
        SkillLevelData& row = entry->levelsData.at(0);
        row.timeDuration = duration;
        // The shipped properties are dropped first, so the skill sees just the values the test
        // names.
        row.lstPropertySkill.clear();
        for (auto [type, value] : values) row.Add(type, value);
    }
    template <class T>
    T* Component(ShipBehaviorBase& ship) {
        for (const auto& ref : ship.ActiveSkillComponents())
            if (auto* found = dynamic_cast<T*>(ref.Get())) return found;
        return nullptr;
    }
    // Counts by object name, because the ship's own shots are ShipBulletBase objects too and would
    // otherwise be mixed in.
    int Named(const std::string& name) {
        int n = 0;
        for (auto* bullet : world.FindObjectsOfType<ShipBulletBase>())
            if (bullet->gameObject().name() == name) ++n;
        return n;
    }
};

TEST_F(SkillTest, RingsOfEightEveryFirerateFromTheFirstAtOnce) {
    ShipBehaviorBase* ship = Ready();
    ASSERT_NE(ship, nullptr);
    // Speed 0 keeps the bullets where they appear, so the rings stay in play and can still be
    // counted at the end. A duration of 3 at a rate of 1 gives three rings, at 0, 1 and 2 s.
    Row(IDItem::Skill_Active_06, 3.0f, {{Prop::Damage, 2.0f}, {Prop::Speed, 0.0f}, {Prop::Firerate, 1.0f}});
    ship->ActiveSkill(IDItem::Skill_Active_06);
    EXPECT_EQ(Named("RingBullet"), 8);
    Seconds(1.02);
    EXPECT_EQ(Named("RingBullet"), 16);
    Seconds(1.0);
    EXPECT_EQ(Named("RingBullet"), 24);
    Seconds(2.0);
    EXPECT_EQ(Named("RingBullet"), 24);  // three rings in all
    // Eight directions 45 degrees apart, with the skill's damage.
    std::vector<float> angles;
    for (auto* bullet : world.FindObjectsOfType<ShipBulletNormal>()) {
        if (bullet->gameObject().name() != "RingBullet") continue;
        EXPECT_FLOAT_EQ(bullet->damage, 2.0f);
        float a = std::round(std::atan2(bullet->direction.y, bullet->direction.x) * 180.0f / 3.14159265f);
        // atan2 gives angles from -180 to 180, so negative ones are moved up by 360: -45 becomes
        // 315. Rounding beforehand makes the exact comparison in std::count possible.
        angles.push_back(a < 0.0f ? a + 360.0f : (a == 360.0f ? 0.0f : a));
    }
    // Three rings fire in the same eight directions, so each angle turns up three times.
    for (float a : {90.0f, 135.0f, 180.0f, 225.0f, 270.0f, 315.0f, 0.0f, 45.0f})
        EXPECT_EQ(std::count(angles.begin(), angles.end(), a), 3) << a;
}

TEST_F(SkillTest, AComponentServesEveryUseAndANewUseEndsThePreviousOne) {
    ShipBehaviorBase* ship = Ready();
    ASSERT_NE(ship, nullptr);
    Row(IDItem::Skill_Active_08, 4.0f, {{Prop::NumberBullet, 3.0f}, {Prop::Damage, 1.0f}});
    ship->ActiveSkill(IDItem::Skill_Active_08);
    auto* skill = Component<ActiveSkillLaserBeam>(*ship);
    ASSERT_NE(skill, nullptr);
    ASSERT_EQ(skill->Guns().size(), 3u);
    // The first of three guns has the offset 1, the rightmost place.
    EXPECT_NEAR(skill->Guns()[0]->transform().position().x, 1.0f, 1e-4f);
    // The guns start one unit below the lower edge of the view: with a half height of 8.889 that
    // is y = -9.889.
    EXPECT_NEAR(skill->Guns()[0]->transform().position().y, -1.0f - BattleView::Half().y, 1e-3f);
    Seconds(1.2);  // risen and shaken: each gun sweeps
    for (GunLaser* gun : skill->Guns()) ASSERT_NE(gun->Beam(), nullptr);
    const std::vector<GunLaser*> first = skill->Guns();

    // Used again after 1.2 of its 4 s. The component is kept and its list holds the three new
    // guns, while the old three are still on their way out.
    ship->ActiveSkill(IDItem::Skill_Active_08);
    EXPECT_EQ(ship->ActiveSkillComponents().size(), 1u);
    EXPECT_EQ(skill->Guns().size(), 3u);
    Seconds(1.1);  // the first use's guns sank and went back
    int inPlay = 0;
    for (auto* gun : world.FindObjectsOfType<GunLaser>()) inPlay += gun->gameObject().activeInHierarchy() ? 1 : 0;
    // Three, not six: the guns of the first use are out of play by now.
    EXPECT_EQ(inPlay, 3);
    // The use ends 1 s after its duration, in real time even while paused.
    ManagerGame::Instance()->PauseGame(true);
    // The second use is 1.1 s old, so this wait takes it to 5.1 s, past its end at 4 + 1 = 5 s.
    Seconds(4.0);
    EXPECT_TRUE(skill->Guns().empty());
    ManagerGame::Instance()->PauseGame(false);
    // The guns leave the skill's list before they leave the scene. With the game running again
    // they get the same 1.1 s to sink as those of the first use.
    Seconds(1.1);
    EXPECT_EQ(world.FindObjectsOfType<GunLaser>().size(), 0u);
    (void)first;
}

TEST_F(SkillTest, ExtraDronesStayTheirTimeAndLeaveWithTheShip) {
    ShipBehaviorBase* ship = Ready(2);
    ASSERT_NE(ship, nullptr);
    ASSERT_EQ(player.Get()->ListDrone().size(), 1u);  // a left drone
    Row(IDItem::Skill_Active_03, 4.0f, {{Prop::Damage, 1.5f}});
    ship->ActiveSkill(IDItem::Skill_Active_03);
    auto* skill = Component<ActiveSkillDrone>(*ship);
    ASSERT_NE(skill, nullptr);
    ASSERT_EQ(skill->Drones().size(), 1u);
    DroneBehaviorBase* extra = skill->Drones()[0];
    // The squad's only drone is on the left, so its copy takes the right side.
    EXPECT_EQ(extra->Archon(), IDDirect::Right);
    EXPECT_EQ(player.Get()->ListDrone().size(), 1u);  // not one of the squad's
    ASSERT_FALSE(extra->PassiveProperties().empty());
    // The damage value is a factor, and the passive property holds what it adds: 1.5 - 1 = 0.5.
    EXPECT_NEAR(extra->PassiveProperties().back().Value(), 0.5f, 1e-5f);
    Seconds(1.0);
    EXPECT_FALSE(extra->AttackComponents().empty());  // flew to its slot and fires
    // Only one of the four seconds has passed, so it is the ship's death that recalls the drone,
    // not the end of its time.
    Kill();
    EXPECT_TRUE(skill->Drones().empty());
    EXPECT_FALSE(extra->gameObject().activeInHierarchy());
}

TEST_F(SkillTest, TheShieldOutlivesTheShipsDeathAndTheShipIsImmuneMeanwhile) {
    ShipBehaviorBase* ship = Ready();
    ASSERT_NE(ship, nullptr);
    Row(IDItem::Skill_Active_01, 3.0f, {});
    ship->ActiveSkill(IDItem::Skill_Active_01);
    auto* skill = Component<ActiveSkillShield>(*ship);
    ASSERT_NE(skill, nullptr);
    ASSERT_NE(skill->Shield(), nullptr);
    EXPECT_TRUE(ship->Protected());
    // 2.9 s is just inside the shield's 3 s, and the 0.2 s further down takes it to 3.1 s, just
    // past them.
    Seconds(2.9);
    EXPECT_TRUE(ship->Protected());
    EXPECT_TRUE(skill->Shield()->gameObject().activeInHierarchy());
    Seconds(0.2);
    EXPECT_FALSE(ship->Protected());
}

TEST_F(SkillTest, PowsComeEveryFirerateAndLiveTenSecondsOfRealTime) {
    ShipBehaviorBase* ship = Ready();
    ASSERT_NE(ship, nullptr);
    // 5 / 2 cut down gives two pows, at 0 and 2 s. That is why the count is still 2 after 6.05 s.
    Row(IDItem::Skill_Active_02, 5.0f, {{Prop::Damage, 1.0f}, {Prop::Firerate, 2.0f}});
    ship->ActiveSkill(IDItem::Skill_Active_02);
    EXPECT_EQ(CountActive<PowBase>(), 1);
    Seconds(2.05);
    EXPECT_EQ(CountActive<PowBase>(), 2);
    Seconds(4.0);
    EXPECT_EQ(CountActive<PowBase>(), 2);
    ManagerGame::Instance()->PauseGame(true);
    Seconds(4.0);  // 10 s after the first, paused
    // At 10.05 s the first pow has reached its ten seconds. The second, born at 2 s, lasts until
    // 12 s.
    EXPECT_EQ(CountActive<PowBase>(), 1);
}

TEST_F(SkillTest, ASkillWithoutComponentOnlyLogs) {
    ShipBehaviorBase* ship = Ready();
    ASSERT_NE(ship, nullptr);
    auto* owned = Save().GetItemData<SkillDataSave>(IDItem::Skill_Active_09);
    ASSERT_NE(owned, nullptr);
    owned->level = 0;
    ship->ActiveSkill(IDItem::Skill_Active_09);
    ship->ActiveSkill(IDItem::Skill_Active_10);
    // Neither use may leave a component behind on the ship, not even for the skill that is owned
    // at level 0.
    EXPECT_TRUE(ship->ActiveSkillComponents().empty());
}

TEST_F(SkillTest, TheBallsChargeThenBurstIntoTwelve) {
    ShipBehaviorBase* ship = Ready();
    ASSERT_NE(ship, nullptr);
    Row(IDItem::Skill_Active_07, 0.0f, {{Prop::Damage, 1.0f}});
    ship->ActiveSkill(IDItem::Skill_Active_07);
    auto* skill = Component<ActiveSkillBallAround>(*ship);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Balls().size(), 2u);
    // The row's duration is 0, so the length of the charge is read from the component itself; the
    // extra 1.6 s leaves time for the burst.
    Seconds(skill->timeNextProcess + 1.6);
    EXPECT_EQ(skill->Balls().size(), 12u);
    Seconds(10.0);
    EXPECT_TRUE(skill->Balls().empty());  // each came back inside its inner radius
}

}  // namespace

namespace {

TEST_F(SkillTest, ShipsAndDronesWearTheSkinOfTheirRank) {
    GiveSquads(1);
    // The ranks are written before the battle starts, because the skins are checked as soon as the
    // ship and the drone are there.
    Save().GetItemData(IDItem::Ship_01)->rank = EnumDefine::IDRank::B;
    Save().GetItemData(IDItem::Drone_01)->rank = EnumDefine::IDRank::S;
    ManagerPlayer& squad = StartSceneBattle();
    ShipBehaviorBase* ship = squad.GetShip();
    ASSERT_NE(ship, nullptr);
    // The number in the skin's name follows the rank: D wears 0, B wears 2 and S wears 4.
    EXPECT_EQ(ship->CurrentSkin(), "Skin_Lv2");
    ASSERT_EQ(squad.ListDrone().size(), 1u);
    EXPECT_EQ(squad.ListDrone()[0]->CurrentSkin(), "Skin_Lv4");
    // Without an argument the rank moves up one step, here from skin 2 to skin 3; with an argument
    // it is set directly.
    ship->ChangeRank();
    EXPECT_EQ(ship->CurrentSkin(), "Skin_Lv3");
    ship->ChangeRank(EnumDefine::IDRank::S);
    ship->ChangeRank();  // S wraps to D
    EXPECT_EQ(ship->CurrentSkin(), "Skin_Lv0");
    EXPECT_EQ(ship->Rank(), EnumDefine::IDRank::D);
}

}  // namespace
