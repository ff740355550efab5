// The squad's lives: the death chain over three squads, protection, the revive booster, the 2 s
// wait that runs while paused, and the finish that waits for a live ship.
#include "SquadFixture.h"

#include "engine/input/Input.h"
#include "game/match/control/ShipMovementBase.h"
#include "game/match/ships/DroneBehaviorBase.h"

using namespace game;

namespace {

using SquadTest = zxmatch::SquadFixture;

// A finger put down on the battle area while the squad flies in, or while the battle scene still
// loads (before the squad exists), and held, steers the ship as soon as movement starts, in both
// control modes; a finger that went up meanwhile does not.
struct EarlyFinger {
    const char* what;
    int mode;
    bool lifted;
    bool beforeShip = false;  // the finger went down before the battle's squad existed
};
class EarlyFingerTest : public zxmatch::SquadFixture, public ::testing::WithParamInterface<EarlyFinger> {};

TEST_P(EarlyFingerTest, AFingerDownDuringTheFlyInSteersOnceMovementStarts) {
    const EarlyFinger c = GetParam();
    engine::Input input;
    world.services().Set<engine::Input>(input);
    ManagerData::Instance()->playerInfo.SetModeControl(c.mode);
    GiveSquads(1);
    if (c.beforeShip) {
        input.BeginFrame();
        input.PointerDown(0, {100.0f, 300.0f});
        app.RunFrame();
        input.BeginFrame();
    }
    ManagerPlayer& squad = StartBattle();
    ShipBehaviorBase* ship = squad.GetShip();
    ASSERT_NE(ship, nullptr);
    ShipMovementBase* steering = ship->gameObject().GetComponent<ShipMovementBase>();
    ASSERT_NE(steering, nullptr);
    ASSERT_FALSE(steering->enableMove) << "the squad is still flying in";
    if (!c.beforeShip) {
        input.BeginFrame();
        input.PointerDown(0, {100.0f, 300.0f});
        app.RunFrame();
    }
    if (c.lifted) {
        input.BeginFrame();
        input.PointerUp(0, {100.0f, 300.0f});
        app.RunFrame();
    }
    for (int frame = 0; frame < 60 * 5 && !steering->enableMove; ++frame) {
        input.BeginFrame();
        app.RunFrame();
    }
    ASSERT_TRUE(steering->enableMove) << "the fly-in ended";
    const engine::Vec3 before = ship->transform().position();
    for (int frame = 1; frame <= 10; ++frame) {
        input.BeginFrame();
        if (!c.lifted) input.PointerMove(0, {100.0f + 8.0f * frame, 300.0f - 8.0f * frame});
        app.RunFrame();
    }
    const engine::Vec3 after = ship->transform().position();
    const float moved = std::hypot(after.x - before.x, after.y - before.y);
    if (c.lifted) EXPECT_LT(moved, 1e-4f);
    else EXPECT_GT(moved, 0.1f);
    world.services().Remove<engine::Input>();
}

INSTANTIATE_TEST_SUITE_P(Steering, EarlyFingerTest,
                         ::testing::Values(EarlyFinger{"HeldMode0", 0, false}, EarlyFinger{"HeldMode1", 1, false},
                                           EarlyFinger{"LiftedMode0", 0, true},
                                           EarlyFinger{"WhileLoadingMode0", 0, false, true},
                                           EarlyFinger{"WhileLoadingMode1", 1, false, true},
                                           EarlyFinger{"WhileLoadingLiftedMode1", 1, true, true}),
                         [](const ::testing::TestParamInfo<EarlyFinger>& info) { return std::string(info.param.what); });

TEST_F(SquadTest, LockedSquadsAndSquadsWithoutAShipAreLeftOut) {
    GiveSquads(2);
    auto& squads = Save().DPSDatastage().datastage;
    ASSERT_GE(squads.size(), 3u);
    squads[1].EquipmentDatastage().GetDataItem(EnumDefine::ItemType::Ship, EnumDefine::IDDirect::Center).isEquip = false;
    const auto usable = ManagerPlayer::UsableSquads(squads);
    ASSERT_EQ(usable.size(), 1u);
    EXPECT_EQ(usable[0].id, squads[0].id);
    squads[0].level = -1;
    EXPECT_TRUE(ManagerPlayer::UsableSquads(squads).empty());
}

TEST_F(SquadTest, ABattleWithoutAUsableSquadGoesHome) {
    GiveSquads(0);
    ManagerGame::Instance()->pageBackHome = 4;
    Begin();
    EXPECT_EQ(ManagerGame::Instance()->pageBackHome, 0);
    app.RunFrames(3);
    EXPECT_EQ(world.scenes().activeScene().buildIndex, 1);
}

TEST_F(SquadTest, EachDeathBringsTheNextSquadProtectedUntilNoneIsLeft) {
    GiveSquads(3);
    ManagerPlayer& squad = StartBattle();
    ASSERT_EQ(squad.ListAirport().size(), 3u);
    Seconds(3.0);  // the intro flight and the drone's move
    ShipBehaviorBase* first = squad.GetShip();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(squad.ShipInPlace());
    EXPECT_EQ(squad.ListDrone().size(), 1u);
    EXPECT_FALSE(first->Protected());
    EXPECT_FALSE(first->AttackComponents().empty());  // firing

    Kill();
    EXPECT_EQ(squad.SquadsBrought(), 2);
    EXPECT_EQ(squad.ListAirportUsing().size(), 1u);
    EXPECT_TRUE(squad.ListDrone().empty());
    ShipBehaviorBase* second = squad.GetShip();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Protected());
    Seconds(3.0);
    Kill();  // protected: nothing happens
    EXPECT_EQ(squad.GetShip(), second);
    Seconds(2.1);
    EXPECT_FALSE(second->Protected());

    Kill();
    EXPECT_EQ(squad.SquadsBrought(), 3);
    Seconds(5.1);
    Kill();  // no squad left: the 2 s wait runs in real time, even paused
    EXPECT_EQ(squad.GetShip(), nullptr);
    ManagerGame::Instance()->PauseGame(true);
    Seconds(1.9);
    EXPECT_FALSE(squad.BattleEnded());
    EXPECT_EQ(RunUntilEnded(0.2), std::optional<bool>(false));
}

TEST_F(SquadTest, TheReviveBoosterRevivesEveryFinalDeathAtTheDeathPoint) {
    GiveSquads(1);
    ManagerGame::Instance()->listItemBosster = {EnumDefine::IDItem::Booster_04};
    ManagerPlayer& squad = StartBattle();
    Seconds(3.0);
    for (int life = 0; life < 3; ++life) {
        ShipBehaviorBase* ship = squad.GetShip();
        ASSERT_NE(ship, nullptr) << life;
        EXPECT_TRUE(ship->CanRevive());
        ship->transform().SetPosition({1.5f, -2.0f, 0.0f});
        Kill();
        ASSERT_NE(squad.GetShip(), nullptr) << life;
        EXPECT_TRUE(squad.IsRevive());
        EXPECT_FLOAT_EQ(squad.GetShip()->transform().position().x, 1.5f);
        EXPECT_TRUE(squad.GetShip()->Protected());
        Seconds(5.1);
    }
    EXPECT_FALSE(squad.BattleEnded());
}

TEST_F(SquadTest, TheFinishWaitsForTheNextShipToBeInPlace) {
    GiveSquads(2);
    ManagerPlayer& squad = StartBattle();
    Seconds(3.0);
    Kill();
    squad.SetShipFinish();  // the last wave ends while the next squad flies in
    squad.OnFinish();
    ShipBehaviorBase* next = squad.GetShip();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Status(), BehaviorBase::StatusShip::Live);
    Seconds(3.0);
    EXPECT_EQ(next->Status(), BehaviorBase::StatusShip::Finish);
    next->GetShipStats()->TakeDamage(1.0e6f);  // a finished ship takes no damage
    EXPECT_EQ(squad.GetShip(), next);
    EXPECT_EQ(RunUntilEnded(4.0), std::optional<bool>(true));  // 2 s, then the flight out
}

TEST_F(SquadTest, ADefeatBeforeAnyLiveShipMeansTheFinishNeverRuns) {
    GiveSquads(1);
    ManagerPlayer& squad = StartBattle();
    Seconds(3.0);
    Kill();
    squad.SetShipFinish();
    squad.OnFinish();
    EXPECT_EQ(RunUntilEnded(2.1), std::optional<bool>(false));
}

}  // namespace
