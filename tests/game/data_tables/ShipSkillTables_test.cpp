// Level caps, level and evolve lookups at their boundaries, for ships, drones and skills.
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/ships/ShipDataBase.h"
#include "game/data/ships/SkillDataBase.h"
#include "game/data/ships/SkillsDataBase.h"

#include "game/data_vocab/TempAssets.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::IDItem;
using game::IDRank;
using game::PriceData;

// Builds an evolve row with just the gem amount replaced; the gem price's item and the whole
// debris price stay at the row's defaults.
game::ShipEvolveData Evolve(IDRank rank, int increase, int gems = 0) {
    game::ShipEvolveData row;
    row.rank = rank;
    row.increaseLevel = increase;
    row.gemPrice.amount = gems;
    return row;
}

// MaxLevelInRank adds increaseLevel over the rows whose rank is at or below the one asked for,
// then limits the sum to the number of level rows. The order of the rows plays no part: with C 4,
// D 3, C 2 the cap is 3 at D and 4 + 3 + 2 = 9 at C. A rank without a row adds nothing, so it
// keeps the cap of the rank below.
TEST(ShipDataBase, LevelCapsSumTheRanksUpToTheRowsOfLevels) {
    engine::LogCapture log;
    struct Case {
        const char* name;
        std::vector<game::ShipEvolveData> evolves;
        std::size_t levels;
        std::vector<int> caps;  // D C B A S
    };
    const Case cases[] = {
        {"a new ship", {}, 20, {0, 0, 0, 0, 0}},
        {"ten per rank", {Evolve(IDRank::D, 10), Evolve(IDRank::C, 10), Evolve(IDRank::B, 10), Evolve(IDRank::A, 10),
                          Evolve(IDRank::S, 10)}, 50, {10, 20, 30, 40, 50}},
        {"uneven steps", {Evolve(IDRank::D, 10), Evolve(IDRank::C, 5), Evolve(IDRank::B, 5), Evolve(IDRank::A, 5)},
         50, {10, 15, 20, 25, 25}},
        {"two rows of one rank both count", {Evolve(IDRank::C, 4), Evolve(IDRank::D, 3), Evolve(IDRank::C, 2)}, 50,
         {3, 9, 9, 9, 9}},
        {"caps clamp to the level rows", {Evolve(IDRank::D, 10), Evolve(IDRank::C, 10), Evolve(IDRank::B, 10)}, 20,
         {10, 20, 20, 20, 20}},
    };
    for (const Case& c : cases) {
        game::ShipDataBase ship;
        ship.EvolveDatas = c.evolves;
        // The contents of the level rows do not matter here, just their number, which is the upper
        // limit of the cap.
        ship.Levels.resize(c.levels);
        // Ranks are the numbers 0 to 4 in the order D, C, B, A, S, and the caps of a case are
        // listed in that order.
        for (int r = 0; r < 5; ++r) EXPECT_EQ(ship.MaxLevelInRank(static_cast<IDRank>(r)), c.caps[r]) << c.name << " rank " << r;
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ShipDataBase, LevelLookupsAnswerInsideTheRowsAndZeroOutside) {
    game::ShipDataBase ship;
    ship.id = IDItem::Ship_02;
    // Gives the rows distinct values that reveal their index: row 19 costs 100 + 19 = 119 coins
    // and has 10 * 19 = 190 power. An answer taken from a neighbouring row would show at once.
    for (std::size_t i = 0; i < ship.Levels.size(); ++i) {
        ship.Levels[i].coinPrice.amount = static_cast<int>(100 + i);
        ship.Levels[i].statses.datastage = {{game::EnumDefine::IDStats::Power, 10.0f * static_cast<float>(i)}};
    }
    engine::LogCapture log;
    struct Case {
        int level;
        int coins;
        float power;
    };
    // Levels count from 0, so with the default twenty rows these are the first and the last.
    for (const Case& c : {Case{0, 100, 0.0f}, Case{19, 119, 190.0f}}) {
        EXPECT_EQ(ship.GetCoinUpgradeLevel(c.level), c.coins);
        EXPECT_EQ(ship.GetPowerLevel(c.level), c.power);
        EXPECT_EQ(ship.GetStatsesLevel(c.level).datastage.size(), 1u);
    }
    EXPECT_TRUE(log.Lines().empty());
    // The nearest levels outside the rows. GetLevelData answers null, while the getters built on
    // the level answer zero or an empty list, so their callers need no null check but cannot tell
    // a missing level from a free one.
    for (int level : {-1, 20}) {
        EXPECT_EQ(ship.GetLevelData(level), nullptr);
        EXPECT_EQ(ship.GetCoinUpgradeLevel(level), 0);
        EXPECT_EQ(ship.GetPowerLevel(level), 0.0f);
        EXPECT_TRUE(ship.GetStatsesLevel(level).datastage.empty());
    }
    EXPECT_TRUE(log.Contains("Ship_02 has no level 20 (20 level rows)"));
    EXPECT_TRUE(log.Contains("Ship_02 has no level -1"));
}

// The lookup needs an exact match of the rank and does not fall back to a neighbouring one: B has
// no row here and gives nothing, although C and A do. When a rank has two rows the first wins,
// unlike in MaxLevelInRank, which adds both.
TEST(ShipDataBase, EvolvePricesComeFromTheRowOfExactlyThatRank) {
    game::ShipDataBase ship;
    ship.EvolveDatas = {Evolve(IDRank::D, 10, 0), Evolve(IDRank::C, 10, 120), Evolve(IDRank::C, 10, 999),
                        Evolve(IDRank::A, 10, 900)};
    ship.EvolveDatas[1].debrisPrice = PriceData(IDItem::Ship_Debris_02, 20);
    // The prices come back as optionals, so this stops the test before an empty one is read below.
    ASSERT_TRUE(ship.GetGemPriceEvolve(IDRank::C).has_value());
    EXPECT_EQ(ship.GetGemPriceEvolve(IDRank::C)->amount, 120);  // the first row of the rank
    EXPECT_EQ(ship.GetDebrisPriceEvolve(IDRank::C)->idItem, IDItem::Ship_Debris_02);
    EXPECT_EQ(ship.GetDebrisPriceEvolve(IDRank::C)->amount, 20);
    EXPECT_EQ(ship.GetGemPriceEvolve(IDRank::A)->amount, 900);
    EXPECT_FALSE(ship.GetGemPriceEvolve(IDRank::B).has_value());  // no row: nothing
    EXPECT_FALSE(ship.GetDebrisPriceEvolve(IDRank::S).has_value());
    // This getter answers with a pointer, so a missing rank is null here rather than an empty
    // optional.
    EXPECT_EQ(ship.GetDrebrisEvolve(IDRank::B), nullptr);
}

TEST(UpgradeEvovle, AnEvolveRowMissingItsPricesKeepsItsKindsDefaults) {
    // A ship row read without prices costs no gems and one ship debris; a skill row names no
    // debris of its own (the skill's debris item comes with the row).
    game::ShipEvolveData ship;
    // Keys absent from the text leave the fields as they were constructed, which is where the
    // prices checked below come from. Ranks are stored as numbers, 2 being B.
    ASSERT_TRUE(engine::FillFromJsonText(ship, R"({"rank": 2, "increaseLevel": 5})", "ship row"));
    EXPECT_EQ(ship.rank, IDRank::B);
    EXPECT_EQ(ship.increaseLevel, 5);
    EXPECT_EQ(ship.GemPrice().idItem, IDItem::Gem);
    EXPECT_EQ(ship.GemPrice().amount, 0);
    EXPECT_EQ(ship.DebrisPrice().idItem, IDItem::Ship_Debris_01);
    EXPECT_EQ(ship.DebrisPrice().amount, 1);
    const game::SkillEvolveData skill;
    EXPECT_EQ(skill.GemPrice().idItem, IDItem::Gem);
    EXPECT_EQ(skill.DebrisPrice().idItem, PriceData().idItem);
    EXPECT_EQ(skill.DebrisPrice().amount, PriceData().amount);
    // The arguments are rank, added levels, gem amount, debris amount, debris item. Three of them
    // are plain ints in a row, so swapping 150 and 10 would still compile and exchange the two
    // prices.
    const game::SkillEvolveData built(IDRank::C, 4, 150, 10, IDItem::Skill_Active_Debris_03);
    EXPECT_EQ(built.Rank(), IDRank::C);
    EXPECT_EQ(built.IncreaseLevel(), 4);
    EXPECT_EQ(built.GemPrice().amount, 150);
    EXPECT_EQ(built.DebrisPrice().idItem, IDItem::Skill_Active_Debris_03);
    EXPECT_EQ(built.DebrisPrice().amount, 10);
}

// The wildcard item is worked out from the record's type when asked, not stored, so changing the
// type changes the answer. A ship record of type None takes the ship debris, and a skill left at
// its default type takes the talent debris.
TEST(UpgradeEvovle, TheWildcardDebrisFollowsTheKind) {
    struct Case {
        game::EnumDefine::ShipType ship;
        IDItem expected;
    };
    for (const Case& c : {Case{game::EnumDefine::ShipType::Ship, IDItem::Golden_Ship_Debris},
                          Case{game::EnumDefine::ShipType::Drone, IDItem::Golden_Drone_Debris},
                          Case{game::EnumDefine::ShipType::None, IDItem::Golden_Ship_Debris}}) {
        game::ShipDataBase ship;
        ship.shipType = c.ship;
        EXPECT_EQ(ship.IdItemSupport(), c.expected);
    }
    game::SkillDataBase skill;
    EXPECT_EQ(skill.IdItemSupport(), IDItem::Golden_Skill_Talent_Debris);
    skill.typeSkill = game::EnumDefine::SkillType::Active;
    EXPECT_EQ(skill.IdItemSupport(), IDItem::Golden_Skill_Active_Debris);
}

// GetLevelData returns a reference, so a level outside the rows has to be answered with an empty
// row rather than null. The other getters then read zeros from it without a check of their own,
// and the log line is the sign that the level was missing.
TEST(SkillDataBase, ALevelOutsideTheRowsIsAnEmptyRowAndALine) {
    game::SkillDataBase skill;
    skill.id = IDItem::Skill_Active_03;
    skill.levelsData.resize(3);
    skill.levelsData[2].coin = 450;
    skill.levelsData[2].combatPower = 70;
    // The property can be read back by type or by its position in the row; being the first added,
    // it is at index 0.
    skill.levelsData[2].Add(game::EnumDefine::SkillPropertyType::Damage, 0.25f);
    skill.evolvesData = {game::SkillEvolveData(IDRank::D, 2, 100, 0, IDItem::Skill_Active_Debris_03),
                         game::SkillEvolveData(IDRank::C, 5, 150, 10, IDItem::Skill_Active_Debris_03)};
    engine::LogCapture log;
    EXPECT_EQ(skill.GetCoinUpgradeLevel(2), 450);
    EXPECT_EQ(skill.GetPowerLevel(2), 70.0f);
    EXPECT_EQ(skill.GetLevelData(2).GetValueBySkillType(game::EnumDefine::SkillPropertyType::Damage), 0.25f);
    EXPECT_EQ(skill.GetLevelData(2).GetValueByIndex(0), 0.25f);
    EXPECT_EQ(skill.GetLevelData(2).GetValueByIndex(1), 0.0f);
    EXPECT_EQ(skill.GetLevelData(2).GetValueBySkillType(game::EnumDefine::SkillPropertyType::Speed), 0.0f);
    // A property the row does not have, by index or by type, answers 0 without a line. Only a
    // level outside the rows is reported.
    EXPECT_TRUE(log.Lines().empty());
    // 3 is the number of rows, so it is the first level past the end.
    for (int level : {-1, 3}) {
        const game::SkillLevelData& row = skill.GetLevelData(level);
        EXPECT_EQ(row.coin, 0);
        EXPECT_EQ(row.combatPower, 0);
        EXPECT_EQ(row.timeDuration, 0.0f);
        EXPECT_EQ(row.GetValueBySkillType(game::EnumDefine::SkillPropertyType::Damage), 0.0f);
        EXPECT_EQ(skill.GetCoinUpgradeLevel(level), 0);
    }
    EXPECT_TRUE(log.Contains("Data Skill Skill_Active_03 Level -1 Not Yet"));
    EXPECT_TRUE(log.Contains("Data Skill Skill_Active_03 Level 3 Not Yet"));
    EXPECT_EQ(skill.MaxLevel(), 3);
    EXPECT_EQ(skill.MaxLevelInRank(IDRank::D), 2);
    EXPECT_EQ(skill.MaxLevelInRank(IDRank::C), 3);  // 7 clamps to the three rows
    EXPECT_EQ(skill.GetDebrisPriceEvolve(IDRank::C)->idItem, IDItem::Skill_Active_Debris_03);
    EXPECT_FALSE(skill.GetGemPriceEvolve(IDRank::B).has_value());
}

TEST(SkillsDataBase, ATypeIsUnlockedOnlyByASkillOfThatType) {
    game::SkillsDataBase skills;
    skills.datastage.resize(2);
    skills.datastage[0].id = IDItem::Skill_Talent_01;
    skills.datastage[1].id = IDItem::Skill_Active_01;
    skills.datastage[1].typeSkill = game::EnumDefine::SkillType::Active;
    const std::set<IDItem> owned = {IDItem::Skill_Talent_01};
    // Ownership is asked through this callback, as the table knows the skills but not what the
    // player has.
    auto isOwned = [&](IDItem id) { return owned.contains(id); };
    EXPECT_TRUE(skills.SkillTypeHasUnlock(game::EnumDefine::SkillType::Talent, isOwned));
    // The table does hold an active skill, but it is not owned, and the owned talent skill must
    // not count for it.
    EXPECT_FALSE(skills.SkillTypeHasUnlock(game::EnumDefine::SkillType::Active, isOwned));
}

// The hangar's paths exist in the real content: every ship and drone can be bought, upgraded to
// the S cap within its rows, and evolved; upgrade prices rise 12-18 % a level.
TEST(ShipContent, EveryShipAndDroneHasItsBuyUpgradeAndEvolvePaths) {
    engine::AssetDatabase assets(zx_test::RealAssets());
    engine::LogCapture log;
    const game::ItemsDatastageBase root = game::ItemsDatastageBase::Load(assets);
    int checked = 0;
    // Relies on the ships and drones having sixteen consecutive ids from 50, with their debris
    // items in the same order from 100: item 53 evolves with debris 103. Moving ids in the enum
    // breaks this pairing.
    for (int n = 0; n < 16; ++n) {
        const auto id = static_cast<IDItem>(50 + n);
        const auto* ship = root.GetItemData<game::ShipDataBase>(id);
        ASSERT_NE(ship, nullptr) << n;
        ++checked;
        EXPECT_TRUE(ship->GetGemPriceEvolve(ship->rank).has_value());  // its purchase price
        // The cap is limited to the number of rows, so equality fails when the rank steps add up
        // to fewer levels than there are rows, which would leave the last rows out of reach.
        EXPECT_EQ(ship->MaxLevelInRank(IDRank::S), ship->TotalLevel());
        // Starts one rank above the ship's own, because the row of its own rank holds the purchase
        // price, and ends at 4, which is S.
        for (int r = static_cast<int>(ship->rank) + 1; r <= 4; ++r) {
            const auto debris = ship->GetDebrisPriceEvolve(static_cast<IDRank>(r));
            ASSERT_TRUE(debris.has_value());
            EXPECT_EQ(debris->idItem, static_cast<IDItem>(100 + n));
            EXPECT_GT(debris->amount, 0);
            // The first step has just the purchase price before it, so it is not compared. A ship
            // that starts at D is checked for B over C, A over B and S over A. Both rows are known
            // to exist here, since the debris check passed for this rank and the previous one.
            if (r > static_cast<int>(ship->rank) + 1) {  // each step steeper than the one before
                EXPECT_GT(ship->GetGemPriceEvolve(static_cast<IDRank>(r))->amount,
                          ship->GetGemPriceEvolve(static_cast<IDRank>(r - 1))->amount);
            }
        }
        // The first comparison is level 2 against level 1, so the price of level 0 is outside the
        // growth rule. The last index is TotalLevel() - 1.
        for (int level = 2; level < ship->TotalLevel(); ++level) {
            // The cast must come before the division: on ints, 115 / 100 would be 1 and fail the
            // lower bound.
            const double growth = static_cast<double>(ship->GetCoinUpgradeLevel(level)) / ship->GetCoinUpgradeLevel(level - 1);
            EXPECT_GE(growth, 1.12) << game::EnumNames::Text(id) << " level " << level;
            EXPECT_LE(growth, 1.18) << game::EnumNames::Text(id) << " level " << level;
            EXPECT_GT(ship->GetPowerLevel(level), ship->GetPowerLevel(level - 1));
        }
    }
    EXPECT_EQ(checked, 16);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace
