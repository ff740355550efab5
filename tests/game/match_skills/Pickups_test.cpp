// Boosters and pickups: the power boosters on every ship that enters, the coin's magnet radius
// and homing, the tutorial slow-down to 0.2 and back, and pickups leaving the view.
#include "SkillFixture.h"

#include "game/framework/events/EventDispatcher.h"
#include "game/framework/pools/PoolExtensions.h"

using namespace game;
using IDItem = EnumDefine::IDItem;

namespace {

class PickupTest : public zxskills::SkillFixture {
protected:
    template <class T>
    T* Drop(const char* path, engine::Vec3 at) {
        auto* item = PoolExtensions::Spawn<T>(path, at);
        // A gtest ASSERT_ cannot be used in a function that returns a value, so a failed spawn
        // throws. The test then ends with the path in the message instead of going on with a null
        // pickup.
        if (item == nullptr) throw std::runtime_error(std::string("no pickup ") + path);
        return item;
    }
    // One squad's battle, three seconds in (the ship has flown in): its ship, or nullptr.
    ShipBehaviorBase* OneShipFlying() {
        GiveSquads(1);
        ManagerPlayer& squad = StartSceneBattle();
        Seconds(3.0);
        // This may be null, so the tests assert on it before they use the ship.
        return squad.GetShip();
    }
};

TEST_F(PickupTest, PowerBoostersSetTheLevelOfEveryShipThatEnters) {
    struct Case {
        std::vector<IDItem> chosen;
        int level;
    };
    // The boosters do not add up: 01 gives level 2, 03 gives level 4, and both together give 4,
    // not 6.
    for (const Case& c : {Case{{IDItem::Booster_01}, 2}, Case{{IDItem::Booster_01, IDItem::Booster_03}, 4},
                          Case{{IDItem::Booster_03}, 4}, Case{{}, 0}}) {
        SCOPED_TRACE(c.level);
        // The loop rebuilds the fixture by hand so that a case starts with a fresh world and no
        // boosters from the previous one. The framework's own TearDown then ends the last case.
        TearDown();
        SetUp();
        GiveSquads(2);
        // Set after SetUp, which would otherwise start over, and before the battle, because the
        // first ship to enter is already checked against it.
        ManagerGame::Instance()->listItemBosster = c.chosen;
        ManagerPlayer& squad = StartSceneBattle();
        Seconds(3.0);
        ASSERT_NE(squad.GetShip(), nullptr);
        EXPECT_EQ(squad.GetShip()->Level(), c.level);
        Kill();  // the next squad comes in with the same boosters
        // The ship is asked for again after Kill, since the level to check is that of the
        // newcomer.
        ASSERT_NE(squad.GetShip(), nullptr);
        EXPECT_EQ(squad.GetShip()->Level(), c.level);
    }
}

TEST_F(PickupTest, ACoinIsPulledFromInside1Point5AndKeepsHoming) {
    ShipBehaviorBase* ship = OneShipFlying();
    ASSERT_NE(ship, nullptr);
    const engine::Vec3 home = ship->transform().position();
    // Puts a coin at the ship's height, the given distance to its right, so that distance alone
    // decides whether the magnet takes it.
    auto still = [&](float distance) {
        Coin* coin = Drop<Coin>("Prefabs/Pickups/Coin", home + engine::Vec3{distance, 0.0f, 0.0f});
        coin->mass = 1.0e6f;  // no launch, no fall: it stays where it is put
        coin->gravity = 0.0f;
        coin->drag = 0.0f;
        coin->Init(0, false);
        return coin;
    };
    // 1.6 lies just outside the radius of 1.5, and the 1.4 used further down just inside it.
    Coin* far = still(1.6f);
    app.RunFrames(10);
    EXPECT_FALSE(far->IsMoveToPlayer());
    EXPECT_NEAR(far->transform().position().x, home.x + 1.6f, 0.01f);
    // Taken out before the coins are counted, so that the near coin is the only one that can raise
    // the sum.
    far->Recycle();

    // The coins already among the rewards are summed first, so the final check does not depend on
    // the list starting out empty.
    const int before = [] {
        int coins = 0;
        for (const RewardData& r : ManagerGame::Instance()->rewardsInGame.Datastage())
            if (r.idItem == IDItem::Coin) coins += r.amountMin;
        return coins;
    }();
    Coin* near = still(1.4f);
    app.RunFrame();
    EXPECT_TRUE(near->IsMoveToPlayer());
    // The gap grows to 1.4 + 3 = 4.4, well outside 1.5. A coin that tested the radius again would
    // let go here; once caught, it has to keep following.
    ship->transform().SetPosition(home + engine::Vec3{-3.0f, 0.0f, 0.0f});  // the ship moves away
    app.RunFrames(3);
    EXPECT_TRUE(near->IsMoveToPlayer());
    // The ship is now to the left of the coin, so homing shows as a negative x velocity.
    EXPECT_LT(near->Velocity().x, 0.0f);
    Seconds(2.0);
    EXPECT_FALSE(near->gameObject().activeInHierarchy());  // taken
    int after = 0;
    for (const RewardData& r : ManagerGame::Instance()->rewardsInGame.Datastage())
        if (r.idItem == IDItem::Coin) after += r.amountMin;
    EXPECT_EQ(after, before + 1);
}

TEST_F(PickupTest, TheFirstTutorialDropSlowsTheGameForThreeRealSeconds) {
    GiveSquads(1);
    StartSceneBattle();
    engine::Time& clock = world.time();
    // A later drop of its kind never slows time.
    auto* second = Drop<ItemDropInGameBase>("Prefabs/Pickups/ItemMax", {3.0f, 0.5f, 0.0f});
    // The first argument tells which drop of its kind this is. With 2 the tutorial flag has no
    // effect on the time scale.
    second->Init(2, true);
    Seconds(1.0);
    EXPECT_EQ(clock.timeScale(), 1.0f);
    second->Recycle();

    auto* first = Drop<ItemDropInGameBase>("Prefabs/Pickups/ItemMax", {3.0f, 0.5f, 0.0f});
    first->Init(1, true);
    Seconds(1.0);  // below the camera's centre after 0.31 s
    // The slow-down began at about 0.31 s and has run for 0.69 s here. After 2.2 s more it has run
    // 2.89 s, still under three; after another 0.2 s it has run 3.09 s and is over. Counted in
    // slowed time, three seconds would take 3 / 0.2 = 15 s.
    EXPECT_FLOAT_EQ(clock.timeScale(), 0.2f);
    // The tutorial flag is used up once the slow-down has started.
    EXPECT_FALSE(first->IsTutorial());
    Seconds(2.2);
    EXPECT_FLOAT_EQ(clock.timeScale(), 0.2f);
    Seconds(0.2);
    EXPECT_EQ(clock.timeScale(), 1.0f);

    // Recycled during the slow-down: the time scale comes back at once; a pause is left alone.
    auto* third = Drop<ItemDropInGameBase>("Prefabs/Pickups/ItemLevelUp", {-3.0f, 0.2f, 0.0f});
    third->Init(1, true);
    Seconds(0.5);
    // An ASSERT, because the check after Recycle would prove nothing if time had not been slowed
    // first.
    ASSERT_FLOAT_EQ(clock.timeScale(), 0.2f);
    third->Recycle();
    EXPECT_EQ(clock.timeScale(), 1.0f);

    auto* fourth = Drop<ItemDropInGameBase>("Prefabs/Pickups/ItemLevelUp", {-3.0f, 0.2f, 0.0f});
    fourth->Init(1, true);
    Seconds(0.5);
    ManagerGame::Instance()->PauseGame(true);
    // The slow-down began within the half second before the pause, so its three seconds run out
    // during this wait. Its end must not set the scale back to 1 while the game is paused.
    Seconds(3.0);
    EXPECT_EQ(clock.timeScale(), 0.0f);
}

TEST_F(PickupTest, ATouchedPickupActsAndAnOutOfViewOneIsRecycledUnused) {
    ShipBehaviorBase* ship = OneShipFlying();
    ASSERT_NE(ship, nullptr);
    const int level = ship->Level();
    auto* up = Drop<ItemDropInGameBase>("Prefabs/Pickups/ItemLevelUp", ship->transform().position() + engine::Vec3{0, 0.5f, 0});
    up->Init(1, false);
    Seconds(1.0);
    EXPECT_FALSE(up->gameObject().activeInHierarchy());
    EXPECT_EQ(ship->Level(), level + 1);

    const engine::Vec2 half = BattleView::Half();
    // Pickups may go 4 units past the edge of the view. With a half height of 8.889 the limit is
    // 12.889, and this one starts at 12.989, so a single frame is enough to recycle it.
    auto* gone = Drop<ItemDropInGameBase>("Prefabs/Pickups/ItemPower", {0.0f, half.y + 4.1f, 0.0f});
    gone->Init(1, false);
    app.RunFrame();
    EXPECT_FALSE(gone->gameObject().activeInHierarchy());
    // Leaving the view must not count as picking up: the power item did not make the ship super.
    EXPECT_FALSE(ship->IsSuper());
    EXPECT_FALSE(ItemDropInGameBase::IsOutOfView({0.0f, half.y + 3.9f, 0.0f}, half));
    // Exactly 4 units outside already counts as out, while 3.9 in the line above does not.
    EXPECT_TRUE(ItemDropInGameBase::IsOutOfView({-half.x - 4.0f, 0.0f, 0.0f}, half));
}

// The power pickup puts the ship at the super level (10), the max pickup at its rank's top
// level, each for 5 s of real time.
TEST_F(PickupTest, ThePowerPickupGivesTheSuperLevelAndTheMaxPickupTheRanksTop) {
    ShipBehaviorBase* ship = OneShipFlying();
    ASSERT_NE(ship, nullptr);
    // If the rank's top level were the super level, the two pickups would expect the same number
    // and the test could not tell them apart.
    ASSERT_NE(ship->MaxLevelInRank(), RanksAttackData::kSuperLevel);
    std::vector<int> levels;
    EventDispatcher::Instance()->AddListener<StructDefine::ChangeLevelAttack>(
        [&levels](const StructDefine::ChangeLevelAttack& e) { levels.push_back(e.level); });
    const struct {
        const char* path;
        int level;
    } cases[] = {{"Prefabs/Pickups/ItemPower", RanksAttackData::kSuperLevel}, {"Prefabs/Pickups/ItemMax", ship->MaxLevelInRank()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        levels.clear();
        auto* item = Drop<ItemDropInGameBase>(c.path, ship->transform().position() + engine::Vec3{0, 0.5f, 0});
        item->Init(1, false);
        // Waits for the touch itself, at most 120 frames, so that the times below run from the
        // pickup: 4.8 s is still inside the 5 s and 4.8 + 0.4 = 5.2 s is past them.
        for (int i = 0; i < 120 && item->gameObject().activeInHierarchy(); ++i) app.RunFrame();
        ASSERT_FALSE(item->gameObject().activeInHierarchy()) << "touched";
        ASSERT_FALSE(levels.empty());
        // The list is emptied for each case, so the last entry is the level this pickup led to.
        EXPECT_EQ(levels.back(), c.level);
        Seconds(4.8);
        EXPECT_TRUE(ship->IsSuper());
        Seconds(0.4);
        EXPECT_FALSE(ship->IsSuper());
    }
}

TEST_F(PickupTest, TheDropListAndTheSuperBoostersPowerDrop) {
    GiveSquads(1);
    ManagerPlayer& squad = StartSceneBattle();
    EXPECT_EQ(squad.DropItemCount(), 4);
    ASSERT_NE(ManagerDataIngame::Current(), nullptr);
    // The list has four entries, so valid indices run from 0 to 3; a kind that is not in it gives
    // -1.
    EXPECT_EQ(ManagerDataIngame::Current()->IndexOf(ItemDropInGameBase::ItemType::Power), 3);
    EXPECT_EQ(ManagerDataIngame::Current()->IndexOf(ItemDropInGameBase::ItemType::LevelUp), 0);
    EXPECT_EQ(ManagerDataIngame::Current()->IndexOf(ItemDropInGameBase::ItemType::Halloween), -1);
    squad.SpawnDropItem(1, {0.0f, 3.0f, 0.0f}, 1, false);
    EXPECT_EQ(CountActive<ItemRocket>(), 1);
    squad.SpawnDropItem(7, {0.0f, 3.0f, 0.0f}, 1, false);  // out of the list: nothing
    // Still the one pickup from index 1: the call with index 7 added nothing and did not fail.
    EXPECT_EQ(CountActive<ItemDropInGameBase>(), 1);
}

}  // namespace
