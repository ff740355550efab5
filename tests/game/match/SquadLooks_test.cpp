// The squad's looks and helpers in battle: the super frame in each ship's looks, the coin talent
// on a reward list, the ship and drone templates by id, the pickup sparkle and the super loop's
// length by rank, and the pure fits of backdrops and far objects.
#include "SquadFixture.h"

#include "engine/ui/Image.h"
#include "game/data/economy/RewardsData.h"
#include "game/data/ships/SkillDataBase.h"
#include "game/enemies/bosses/boss14/Boss14.h"
#include "game/match/camera/FillToScreen.h"
#include "game/match/screens/SkillView.h"

using namespace game;
using IDItem = EnumDefine::IDItem;

namespace {

// SetUp runs before each of these tests, so each gets its own app, world and in-memory store with
// the save loaded. The super loop test alone gives out squads and starts a battle; the rest work
// on a template or call the managers directly.
class SquadLooksTest : public zxmatch::SquadFixture {};

// One frame is driven through the whole table, so each row starts from the state the row before it
// left. Level 10 shows the frame and level 9 hides it, with the same rank throughout. Reordering
// the rows would change which ship supplies the looks.
TEST_F(SquadLooksTest, TheSuperFrameTakesTheFirstSuperShipsLooksAndKeepsItsPiece) {
    engine::SceneObject* row = world.templates().Instantiate("Prefabs/UI/SkillRow");
    ASSERT_NE(row, nullptr);
    auto* border = row->GetComponentInChildren<BorderSupper>(true);
    ASSERT_NE(border, nullptr);
    auto image = [&](const char* name) {
        for (auto* img : row->GetComponentsInChildren<engine::Image>(true))
            if (img->gameObject().name() == name) return img;
        // The cast gives both returns the type Image*; a bare nullptr would make the lambda's
        // deduced return types conflict.
        return static_cast<engine::Image*>(nullptr);
    };
    struct Case {
        IDItem ship;
        int level;
        bool shown;
        std::string top;  // the top band's sprite afterwards
    };
    const std::vector<Case> cases{
        {IDItem::Drone_01, 10, true, "Sprites/UI/WarningStripe"},     // no looks for it: the frame as authored
        {IDItem::Drone_01, 9, false, "Sprites/UI/WarningStripe"},
        {IDItem::Ship_02, 10, true, "Sprites/UI/Overlay/RibbonPurple"},
        {IDItem::Ship_03, 10, true, "Sprites/UI/Overlay/RibbonPurple"},  // already shown: nothing changes
        {IDItem::Ship_03, 9, false, "Sprites/UI/Overlay/RibbonPurple"},
        {IDItem::Ship_03, 10, true, "Sprites/UI/Overlay/RibbonPurple"},  // the piece is made once, for Ship_02
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        border->ChangeLevel({c.ship, c.level, EnumDefine::IDRank::D});
        EXPECT_EQ(border->StatusSuper(), c.shown) << i;
        ASSERT_NE(image("Top"), nullptr);
        EXPECT_EQ(image("Top")->spriteName(), c.top) << i;
    }
    // The last row passed Ship_03, yet the piece and the recorded ship must still be those of
    // Ship_02, the first ship in the table with looks of its own.
    ASSERT_NE(border->BotContent(), nullptr);
    EXPECT_EQ(border->BotContent()->name(), "PowerBot_Ship_02");
    ASSERT_TRUE(border->PowerShipShown().has_value());
    EXPECT_EQ(border->PowerShipShown()->id, IDItem::Ship_02);
    // The expected channels are bytes over 255: 0x40 gives about 0.251 and 0xc0 about 0.753. One
    // byte step is about 0.0039, so the 1e-3 tolerance still catches a value that is off by one.
    const engine::Color glow = image("Glow")->color();
    EXPECT_NEAR(glow.a, 0x40 / 255.0f, 1e-3f);
    EXPECT_NEAR(glow.r, 0xc0 / 255.0f, 1e-3f);
}

// A talent value of 0.5 multiplies coins by 1.5: 5 gives 7.5 and rounds to 8, 3 gives 4.5 and
// rounds to 4, 1 gives 1.5 and rounds to 2. Gems keep their amount, and the maximum stays as given
// even for coins.
TEST_F(SquadLooksTest, TheCoinTalentRoundsCoinRewardsHalfToEvenAndLeavesTheRest) {
    SkillDataBase talent;
    talent.typeActive = EnumDefine::TypeActive::Coin;
    talent.levelsData.resize(1);
    talent.levelsData[0].Add(EnumDefine::SkillPropertyType::Value, 0.5f);
    ManagerGame* match = ManagerGame::Instance();
    // The map holds the address of the local talent, paired with 0, the index of the one level
    // filled in above.
    match->dicPassiveSkill = {{&talent, 0}};
    struct Case {
        IDItem item;
        int amount, max;
        int expected;
    };
    const std::vector<Case> cases{{IDItem::Coin, 5, 9, 8}, {IDItem::Coin, 3, 0, 4}, {IDItem::Coin, 1, 0, 2},
                                  {IDItem::Coin, 0, 0, 0}, {IDItem::Gem, 5, 0, 5}};
    for (const Case& c : cases) {
        RewardsData rewards;
        rewards.Add(RewardData(c.item, c.amount, EnumDefine::RewardType::None, c.max));
        RewardsData& same = match->AddInGameAndPassiveSKill(rewards);
        // The list is changed in place and handed back by reference, so the checks below can read
        // the original.
        EXPECT_EQ(&same, &rewards);
        ASSERT_EQ(rewards.datastage.size(), 1u);
        EXPECT_EQ(rewards.datastage[0].AmountMin(), c.expected) << c.amount;
        EXPECT_EQ(rewards.datastage[0].AmountMax(), c.max) << c.amount;
    }
    // The entry must go before talent leaves scope, or the manager would keep a dangling pointer.
    // With no skills left the coin factor is 1, which leaves amounts unchanged.
    match->dicPassiveSkill.clear();
    EXPECT_FLOAT_EQ(match->GetPlusCoinFromPassiveSkill(), 1.0f);
}

TEST_F(SquadLooksTest, ShipAndDroneTemplatesAreFoundByTheirIds) {
    // Comparing whole optionals makes a missing template fail the check, with no empty value being
    // dereferenced.
    EXPECT_EQ(ManagerPlayer::GetShipResource(IDItem::Ship_03), std::optional<std::string>("Prefabs/Ship/Ship_03"));
    EXPECT_EQ(ManagerPlayer::GetDroneResource(IDItem::Drone_04), std::optional<std::string>("Prefabs/Drone/Drone_04"));
    EXPECT_EQ(ManagerPlayer::GetShipResource(IDItem::Drone_04), std::nullopt);  // a drone is no ship
    EXPECT_EQ(ManagerPlayer::GetDroneResource(IDItem::Ship_01), std::nullopt);
}

TEST_F(SquadLooksTest, TheShipsSuperLoopLastsItsRanksSuperAndAPickupSparkles) {
    GiveSquads(1);
    StartBattle();
    // 180 frames, enough for the squad's intro flight to end before the ship is examined.
    Seconds(3.0);
    ShipBehaviorBase* ship = player.Get()->GetShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_NEAR(ship->SuperLoopDuration(), ship->TimeSuper(), 1e-5f);
    auto* sparkle = ship->transform().Find("GetItem");
    ASSERT_NE(sparkle, nullptr);
    auto* particles = sparkle->gameObject().GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // Starting from zero shows that the particles counted later come from EffectGetItem and were
    // not already there.
    EXPECT_EQ(particles->particleCount(), 0);
    ship->EffectGetItem();
    app.RunFrame();
    EXPECT_GT(particles->particleCount(), 0);
}

// Here the width ratio is 12/10 = 1.2 and the height ratio 18/20 = 0.9. With one side fitted,
// ratio copies its scale to the other axis; without ratio the other stays 1. With both sides
// fitted each keeps its own scale, even though ratio is set, and with neither the scale is 1.
TEST(SquadRules, ABackdropFitsTheViewByItsChosenSides) {
    struct Case {
        engine::Vec2 sprite, view;
        bool fitX, fitY, ratio;
        engine::Vec3 expected;
    };
    for (const Case c : {Case{{10, 20}, {10, 18}, true, false, true, {1, 1, 0}},
                         Case{{10, 20}, {12, 18}, true, false, true, {1.2f, 1.2f, 0}},
                         Case{{10, 20}, {12, 18}, true, false, false, {1.2f, 1, 0}},
                         Case{{10, 20}, {12, 18}, false, true, true, {0.9f, 0.9f, 0}},
                         Case{{10, 20}, {12, 18}, true, true, true, {1.2f, 0.9f, 0}},
                         Case{{10, 20}, {12, 18}, false, false, true, {1, 1, 0}}}) {
        const engine::Vec3 got = FillToScreen::FitScale(c.sprite, c.view, c.fitX, c.fitY, c.ratio);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
        EXPECT_EQ(got.z, 0.0f);
    }
}

// The limits themselves still count as near, as the first case shows. Passing the limit on a
// single axis is enough, and distance is measured in both directions, so -501 up and -1001 deep
// are far.
TEST(SquadRules, FarObjectsLieBeyondAThousandAcrossFiveHundredUpOrAThousandDeep) {
    struct Case {
        engine::Vec3 at;
        bool far;
    };
    for (const Case c : {Case{{1000, 500, 1000}, false}, Case{{1000.5f, 0, 0}, true}, Case{{0, -501, 0}, true},
                         Case{{0, 0, -1001}, true}, Case{{-999, 499, 0}, false}})
        EXPECT_EQ(Boss14::IsFar(c.at), c.far) << c.at.x << "," << c.at.y << "," << c.at.z;
}

}  // namespace
