// The validator's battle-table rules on a broken fixture: each break names its file, row and rule.
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/BattleTablesValidator.h"

#include "game/data_vocab/TempAssets.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Builds a throwaway asset folder whose battle tables break many rules at once, runs the
// battle-table checks over it and looks for each expected message in the report. Items assembles
// the large items table as text, with Grid supplying the cells of its formation wave, and the test
// writes it beside the smaller tables before validating. The validator puts its findings into the
// AssetValidator it is given, so the tests read report.Errors() only after ValidateAll has run.
// Joined and AnyContains serve that reading: one prints the whole list when a check fails, the
// other searches it for a fragment.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// Matches a fragment inside a single line, so an expected text may leave out the start or end of a
// message but cannot span two errors. An empty list gives false.
bool AnyContains(const std::vector<std::string>& lines, const std::string& fragment) {
    for (const std::string& line : lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

// A 7 x 7 grid of empty cells with some cells set: "r,c,enemy".
std::string Grid(const std::vector<std::array<int, 3>>& set) {
    std::string out = "[";
    for (int r = 0; r < 7; ++r) {
        // Every row but the first brings its own leading comma, because JSON allows none after the
        // last element.
        out += r ? ",{\"Rows\":[" : "{\"Rows\":[";
        for (int c = 0; c < 7; ++c) {
            // -1 stands for an empty cell and stays unless a triple names this row and column. The
            // search does not stop at a match, so the last of two triples for one cell would win,
            // and a triple outside the 7 x 7 range would have no effect.
            int enemy = -1;
            for (const auto& s : set)
                if (s[0] == r && s[1] == c) enemy = s[2];
            // The std::string in the middle is needed: the comma choice and the key are both plain
            // character pointers, which cannot be added to each other.
            out += (c ? "," : "") + std::string("{\"EnemyId\":") + std::to_string(enemy) + "}";
        }
        out += "]}";
    }
    return out + "]";
}

// Pieces the items table together from raw strings, closing the literal wherever a repeated or
// computed part goes in: the stats block, the evolve rows and the enemy grid. The faults sit in
// the values, not in the syntax, so the text still has to parse as JSON for the rules to be
// reached.
std::string Items() {
    // A full set of four stats, each worth 1. Levels 0 and 2 of the ship use it, while level 1
    // carries just stat 0 with value 2. That gap causes the "0 entries of Damage" error at level
    // 1, and the fall from 2 back to 1 causes the "less power" error at level 2.
    const std::string stats = R"({"datastage":[{"id":0,"value":1},{"id":1,"value":1},{"id":2,"value":1},{"id":3,"value":1}]})";
    // %R is a placeholder for the rank number, so this text is not valid JSON until ev has filled
    // it in.
    const std::string evolve = R"({"rank":%R,"increaseLevel":2,"gemPrice":{"idItem":1,"amount":5},"debrisPrice":{"idItem":100,"amount":1}})";
    auto ev = [&](int rank) {
        std::string s = evolve;
        // Works on a copy, so the template keeps its placeholder for the next rank. The
        // placeholder has to be present, since replace throws when find returns npos.
        s.replace(s.find("%R"), 2, std::to_string(rank));
        return s;
    };
    // The ship's upgrade prices run 0, 50, 40: the step from 50 to 40 breaks the rising rule, and
    // the 50 is paid in item 1, which the report calls Gem. Its evolve rows cover ranks 0 to 3, so
    // the row for S is missing, and four increases of 2 give the cap of 8 that passes the three
    // level rows. The skill's first level row is numbered 1 where 0 belongs.
    return std::string(R"({"itemDatastageBase":[
      {"itemType":0,"datastage":[{"id":0,"type":0},{"id":1,"type":0}]},
      {"itemType":11,"datastage":[{"id":100,"type":11,"shipType":1}]},
      {"itemType":1,"datastage":[{"id":50,"type":1,"shipType":2,
         "Levels":[{"coinPrice":{"idItem":0,"amount":0},"statses":)") + stats + R"(},
                   {"coinPrice":{"idItem":1,"amount":50},"statses":{"datastage":[{"id":0,"value":2}]}},
                   {"coinPrice":{"idItem":0,"amount":40},"statses":)" + stats + R"(}],
         "EvolveDatas":[)" + ev(0) + "," + ev(1) + "," + ev(2) + "," + ev(3) + R"(]}]},
      {"itemType":3,"datastage":[{"id":601,"type":3,"typeSkill":10,"levelsData":[{"level":1,"coin":0}],"evolvesData":[]}]}
    ],
    "levelData":{"datastage":[
      {"id":0,"Waves":[
        {"WaveType":0,"Enemies":)" + Grid({{2, 1, 0}, {3, 3, 9}}) + R"(,"Paths":[
          {"Index":5,"Cells":[{"Row":2,"Coll":1},{"Row":7,"Coll":0},{"Row":2,"Coll":2},{"Row":3,"Coll":3},{"Row":2,"Coll":1}]}]},
        {"WaveType":1,"Rock":{"NumSmall":0}},
        {"WaveType":2,"Hp":300,"Boss":{"BossIndex":1}}]},
      {"id":2,"Waves":[]}]},
    "levelsRewardsData":{"datastage":[{"id":0,"datastage":[
        {"id":0,"rewardsData":{"datastage":[{"idItem":404,"amountMin":5}]}},
        {"id":1,"rewardsData":{"datastage":[{"rewardType":1,"idItem":0,"amountMin":10,"amountMax":10}]}}]}]},
    "dataBossBattles":{"lstDataBoss":[{"id":2,"indexData":0,"levelInGame":0},{"id":1,"indexData":3,"levelInGame":7},{"id":3,"indexData":1,"levelInGame":1}]}
    })";
}

TEST(BattleTablesValidator, ABrokenFixtureNamesFileRowAndRule) {
    zx_test::TempAssets dir;
    // Wave 0 has one path with five cells, and each cell after the first breaks a different rule:
    // row 7 lies past the last row 6, (2, 2) is empty, (3, 3) holds enemy 9, and (2, 1) comes a
    // second time. Wave 1 is a rock wave with no rocks.
    dir.Write("Data/ItemsData.json", Items());
    // Two enemy rows make 0 and 1 the valid enemy numbers, so the 9 in the grid has no row. Row 1
    // is the boss of level 0 wave 2: its MinHp of 400 lies above that wave's Hp of 300.
    dir.Write("Database/EnemiesData.json",
              R"({"Datas":[{"EnemyName":"Scout"},{"EnemyName":"Hive","enemyType":2,"Hp":400,"MinHp":400}],)"
              R"("Rocks":[{"EnemyName":"Pebble","enemyType":3}]})");
    dir.Write("Data/PathsData.json", R"({"Paths":[{"Positions":[{"x":0,"y":5}]}]})");
    // The second mode has no name, which is reported as named "", and the third mode has no row at
    // all.
    dir.Write("Data/SmallsData.json",
              R"({"modesPlay":{"datastage":[{"idMode":0,"name":"Easy","enegyRequire":5},{"idMode":1,"enegyRequire":0}]}})");
    dir.Write("Data/ShipBulletsData.json", R"({"bullets":[{"idBullet":0,"bulletPrefab":"Prefabs/Bullets/Bullet_None_1","sprite":"Sprites/Bullets/Bullet_None_1"}]})");
    // The single attack row breaks two rules at once, with a rate of 0 and a bullet the catalogue
    // above does not hold. Rank D stops at level 0, so its levels 5 and 10 are reported missing.
    dir.Write("Data/RanksAttack/Ship_01.json", R"({"shipType":1,"ranks":[{"rank":0,"levels":[
        {"level":0,"attacks":[{"rateAttack":0,"dataAttack":[{"idBullet":2}]}]}]}]})");
    engine::AssetDatabase assets(dir.Root());
    engine::LogCapture log;
    game::AssetValidator report(assets);
    EXPECT_FALSE(game::BattleTablesValidator(assets, report).ValidateAll());

    // The two prefixes are shared by many messages below. Spelling them out in full checks that a
    // message names the file as well as the row.
    const std::string wave = "Data/ItemsData.json levelData id 0 wave 0";
    const std::string ship = "Data/ItemsData.json ships row 0 (Ship_01)";
    // Each entry is part of a message, and the order of the entries does not matter. The count of
    // 2 formation or rock waves comes from level 0, whose boss wave is left out, while level 2 has
    // no waves. In the boss list, ids 2, 1, 3 fail to rise at the second row only, and enemy row 0
    // is an ordinary enemy.
    const std::vector<std::string> expected = {
        // levels and waves
        wave + " path 0: Index 5 is outside the 1 paths (rule: path indexes inside the path set)",
        wave + " path 0 cell 1 (row 7, coll 0): outside the grid (rule: cells inside the 7 x 7 grid)",
        wave + " path 0 cell 2 (row 2, coll 2): the cell holds no enemy (rule: no empty cells in path lists)",
        wave + " path 0 cell 3 (row 3, coll 3): enemy 9 has no row in the enemy table (rule: enemy numbers that exist)",
        wave + " path 0 cell 4 (row 2, coll 1): already served by a path of this wave (rule: a cell is served once)",
        "levelData id 0 wave 1: nothing to defeat (rule: every wave holds a body)",
        "levelData datastage[1]: id 2 where 1 belongs (rule: level ids run 0, 1, 2, ... in order)",
        "levelData id 2: no wave (rule: a level has waves)",
        "levelData: no level 1 (rule: the tutorial and the first two campaign levels exist)",
        "levelData: levels 0 to 2 hold 2 formation or rock waves (rule: the endless opening draws from at least five waves)",
        // rewards and boss battles
        "levelsRewardsData id 0 Easy reward 0: item 404 has no record (rule: ids that exist)",
        "levelsRewardsData id 0 Medium reward 0: roll 10..10 is empty (rule: a rolled reward has a range)",
        "levelsRewardsData id 0: no Hard row (rule: rewards for every mode)",
        "levelsRewardsData id 2: no row (rule: every level has rewards)",
        "lstDataBoss[0] (id 2): indexData 0 is not a boss (rule: a boss battle names a boss)",
        "lstDataBoss[1] (id 1): the id does not rise (rule: sorted by rising id)",
        "lstDataBoss[1] (id 1): levelInGame 7 has no campaign level (rule: ids that exist)",
        "lstDataBoss[1] (id 1): indexData 3 has no enemy row (rule: ids that exist)",
        "lstDataBoss[2] (id 3): level 2 does not end in a boss wave (rule: a boss battle's level ends in its boss)",
        // other tables
        "Data/SmallsData.json modesPlay mode Easy: named \"Easy\" (rule: the mode is named \"EASY\")",
        "Data/SmallsData.json modesPlay mode Medium: named \"\" (rule: the mode is named \"MEDIUM\")",
        "Data/SmallsData.json modesPlay mode Medium: energy 0 is not positive (rule: a battle costs energy)",
        "Data/SmallsData.json modesPlay mode Hard: 0 rows (rule: one row per mode)",
        "Database/EnemiesData.json Datas[1] (Hive): MinHp 400 is not below the Easy HP 300 of level 0 wave 2 "
        "(rule: a boss's least HP is below its Easy HP)",
        "Database/EnemiesData.json Rocks: 1 rows (rule: a row per rock size)",
        "Database/EnemiesData.json Gifts: no row (rule: a row for the gift box)",
        "Data/PathsData.json Paths[0]: fewer than two points (rule: a path has a start and an end)",
        "Data/ShipBulletsData.json: Bullet_None_2 has no entry (rule: every bullet kind has an entry)",
        // the ship, its rows and its attack table
        ship + ": shipType Drone does not fit the id (rule: the kind fits the id)",
        ship + " level 1: 0 entries of Damage (rule: a level row holds each stat once)",
        ship + " level 1: the upgrade price is paid in Gem (rule: prices in the right item)",
        ship + " level 2: costs less than the level before (rule: upgrade prices rise)",
        ship + " level 2: has less power than the level before",
        ship + " evolve S: missing or out of order (rule: one evolve row per rank, D to S)",
        ship + ": the S cap 8 passes the 3 level rows (rule: caps within the level rows)",
        "Data/RanksAttack/Ship_01.json rank D: no level 5 (rule: every attack level the battle reaches)",
        "Data/RanksAttack/Ship_01.json rank D: no level 10",
        "Data/RanksAttack/Ship_01.json rank C: 0 rows (rule: one row per rank, D to S)",
        "Data/RanksAttack/Ship_01.json rank D level 0 attack 0: rateAttack is not positive (rule: volleys take time)",
        "Data/RanksAttack/Ship_01.json rank D level 0 attack 0 shot 0: Bullet_None_2 is not in the bullet catalogue "
        "(rule: bullets that exist)",
        // the skill
        "skills row 0 (Skill_Active_01): typeSkill Talent does not fit the id (rule: the kind fits the id)",
        "skills row 0 (Skill_Active_01) level 0: level 1 (rule: level rows numbered in order)",
        "skills row 0 (Skill_Active_01) level 0: no property (rule: every level has its values)",
        "skills row 0 (Skill_Active_01) evolve D: missing or out of order",
    };
    // Errors beyond the expected ones do not fail this loop, so a new rule that also trips on the
    // fixture leaves it passing. On a failure the full report is printed next to the missing
    // fragment.
    for (const std::string& fragment : expected)
        EXPECT_TRUE(AnyContains(report.Errors(), fragment)) << fragment << "\n-- got --\n" << Joined(report.Errors());
    // The sound parts pass: the first cell, the level 0 stats, the Easy row's count.
    EXPECT_FALSE(AnyContains(report.Errors(), "cell 0 (row 2, coll 1)")) << Joined(report.Errors());
    // The colon keeps the check to level 0 of the ship itself. Level 0 costs nothing and has all
    // four stats, so a message here would mean a rule fires on good data.
    EXPECT_FALSE(AnyContains(report.Errors(), ship + " level 0:")) << Joined(report.Errors());
    // The evolve rows pay in item 100, which the table defines with shipType 1, so the debris rule
    // has nothing to report.
    EXPECT_FALSE(AnyContains(report.Errors(), "debris price")) << Joined(report.Errors());
}

// Writes just an items table with no records, so the other tables cannot be found. ValidateAll
// must go on after the first missing table, or the later messages would not be there.
TEST(BattleTablesValidator, MissingTablesAreOneErrorEach) {
    zx_test::TempAssets dir;
    dir.Write("Data/ItemsData.json", R"({"itemDatastageBase":[]})");
    engine::AssetDatabase assets(dir.Root());
    engine::LogCapture log;
    game::AssetValidator report(assets);
    EXPECT_FALSE(game::BattleTablesValidator(assets, report).ValidateAll());
    for (const char* fragment :
         {"Data/SmallsData.json: the mode table is missing", "Data/PathsData.json: the path set is missing",
          "Data/ShipBulletsData.json: the bullet catalogue is missing",
          "Database/EnemiesData.json: the enemy table is missing"})
        EXPECT_TRUE(AnyContains(report.Errors(), fragment)) << fragment << "\n" << Joined(report.Errors());
}

}  // namespace
