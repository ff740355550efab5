// The battle tables keep their authored field names, in order, and the real content reads back
// and writes out exactly as authored.
#include "game/data/bosses/BossBattleBase.h"
#include "game/data/levels/EnemyData.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/levels/LevelData.h"
#include "game/data/levels/ModePlayData.h"
#include "game/data/attacks/RanksAttackData.h"
#include "game/data/ships/ShipDataBase.h"
#include "game/data/ships/SkillDataBase.h"

#include "game/data_vocab/TempAssets.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes ordered_json because it keeps the keys in the order they were written; a plain
// nlohmann::json would hand them back sorted and hide a change of order. The value must be an
// object, since key() throws on the elements of an array.
std::vector<std::string> Keys(const nlohmann::ordered_json& json) {
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    return keys;
}

using Keylist = std::vector<std::string>;

// Every record is written from its default state, so the lists also show that a field is written
// when it still holds its default. Adding, renaming or moving a field in a record means changing
// its list here, as the comparison covers names, order and number.
TEST(TablesJson, RecordsWriteTheirAuthoredKeysInOrder) {
    const game::WaveData wave;
    const game::ShipDataBase ship;
    const game::SkillDataBase skill;
    const game::RanksAttackData attacks;
    struct Case {
        const char* name;
        nlohmann::ordered_json json;
        Keylist keys;
    };
    const Keylist itemKeys = {"id", "type", "rank", "level", "amount", "displayName", "displayDescription", "iconsData"};
    // An item's own fields follow the eight shared ones. The list is copied first, so itemKeys
    // stays as it is for the next record.
    auto with = [&](Keylist more) {
        Keylist all = itemKeys;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Case cases[] = {
        {"LevelData", engine::ToJson(game::LevelData{}),
         {"id", "FuelCost", "CoinReward", "ReFightCoinReward", "CombatPower", "EvolveShipNum", "EvolveShipId",
          "EvolveDroneNum", "EvolveDroneId", "Waves"}},
        {"WaveData", engine::ToJson(wave),
         {"WaveType", "FireRate", "TimeDelay", "MinTimeNextAttack", "MaxTimeNextAttack", "Hp", "Items", "HasPower",
          "NoDam", "IsTeam", "DestroyOnFinish", "IdleType", "TimeMove", "Ease", "Paths", "Enemies", "GiftBox",
          "NumEnemyAttack", "SpeedMoveAttack", "DistanceTimeAttack", "LoopTimeAttack", "CombatDiff", "Boss", "Rock",
          "UseWarning", "WarningPositions", "IsShow"}},
        {"PathInfor", engine::ToJson(game::PathInfor{}),
         {"DelayTime", "Distance", "MoveSpeed", "Index", "Offset", "FlipX", "FlipY", "Cells"}},
        {"Cell", engine::ToJson(game::Cell{}), {"Row", "Coll"}},
        {"EnemyWaveData", engine::ToJson(game::EnemyWaveData{}), {"EnemyId", "PathId", "HP"}},
        {"RockData", engine::ToJson(game::RockData{}),
         {"StartPosition", "EndPosition", "Range", "Speed", "NumSmall", "SmallHp", "NumNormal", "NormalHp", "NumBig",
          "BigHp", "Duration"}},
        {"CombatDiff", engine::ToJson(game::CombatDiff{}),
         {"TimeFireRate", "FireRateDecrease", "TimeEnemyAttack", "EnemyAttackDecease", "IsIncreaseNumberFire",
          "TimeIncreaseNumberFire"}},
        {"GiftBoxWaveData", engine::ToJson(game::GiftBoxWaveData{}), {"NumGiftBox", "Duration", "Speed"}},
        {"BossHpsInfor", engine::ToJson(game::BossHpsInfor{}), {"BossIndex", "Hps"}},
        {"EnemyData", engine::ToJson(game::EnemyData{}),
         {"Index", "EnemyName", "enemyType", "Hp", "MinHp", "NumberBarHp", "BodyDam", "BulletDam", "Score", "CanAttack"}},
        {"ModePlayData", engine::ToJson(game::ModePlayData{}), {"idMode", "name", "icon", "enegyRequire"}},
        {"BossBattleBase", engine::ToJson(game::BossBattleBase{}), {"id", "indexData", "levelInGame", "renderBoss", "rewards"}},
        {"ShipDataBase", engine::ToJson(ship),
         with({"shipType", "BuyDescription", "shipPreview", "skeletonDataAsset", "Levels", "EvolveDatas"})},
        {"ShipLevelData", engine::ToJson(game::ShipLevelData{}), {"coinPrice", "statses"}},
        {"ShipEvolveData", engine::ToJson(game::ShipEvolveData{}), {"rank", "increaseLevel", "gemPrice", "debrisPrice"}},
        {"SkillDataBase", engine::ToJson(skill),
         with({"typeSkill", "typeActive", "levelsData", "evolvesData", "itemDir", "idSheets", "nameSheet"})},
        {"SkillLevelData", engine::ToJson(game::SkillLevelData{}),
         {"level", "coin", "combatPower", "timeDuration", "timeCountdown", "lstPropertySkill", "priceData", "statses"}},
        {"PriceData", engine::ToJson(game::PriceData{}), {"type", "idItem", "amount", "discount", "timeCountdown"}},
        {"RewardData", engine::ToJson(game::RewardData{}), {"rewardType", "idItem", "amountMin", "amountMax"}},
        {"RanksAttackData", engine::ToJson(attacks), {"idSheets", "nameSheet", "shipType", "ranks"}},
        {"RankAttackData", engine::ToJson(game::RankAttackData{}), {"rank", "timeSuper", "levels"}},
        {"LevelAttackData", engine::ToJson(game::LevelAttackData{}), {"level", "attacks"}},
        {"TypeAttackData", engine::ToJson(game::TypeAttackData{}),
         {"rateAttack", "scaleDamage", "withBulletLaser", "typeAttack", "speedBullet", "dataAttack"}},
        {"AttackData", engine::ToJson(game::AttackData{}), {"idBullet", "timeDelay", "offset", "eulerAngle"}},
    };
    // The vectors are equal just when they have the same length and the same names in the same
    // places, so an extra key fails as surely as a missing one.
    for (const Case& c : cases) EXPECT_EQ(Keys(c.json), c.keys) << c.name;
}

TEST(TablesJson, FreshRecordsHaveTheirDefaults) {
    const game::WaveData wave;
    // The grid has its full size of 7 by 7 from construction, so code can fill a cell such as
    // Enemies[2].Rows[1] without resizing first.
    ASSERT_EQ(wave.Enemies.size(), 7u);
    for (const auto& row : wave.Enemies) {
        ASSERT_EQ(row.Rows.size(), 7u);
        for (const auto& cell : row.Rows) {
            // -1 is the mark of an empty cell; 0 could not serve, as it is the id of the first
            // enemy row.
            EXPECT_EQ(cell.EnemyId, -1);
            EXPECT_EQ(cell.HP, 1.0f);
        }
    }
    EXPECT_EQ(wave.FireRate, 1.0f);
    EXPECT_TRUE(wave.IsTeam);
    EXPECT_EQ(wave.LoopTimeAttack, 2.0f);
    EXPECT_EQ(wave.DistanceTimeAttack, 0.3f);
    EXPECT_EQ(wave.Boss.BossIndex, 1);
    EXPECT_EQ(wave.Rock.Range, 3.0f);
    EXPECT_EQ(wave.Rock.Speed, 3.0f);
    EXPECT_EQ(wave.Rock.Duration, 5.0f);
    EXPECT_EQ(wave.Rock.SmallHp + wave.Rock.NormalHp + wave.Rock.BigHp, 3.0f);

    const game::EnemyData enemy;
    EXPECT_EQ(enemy.Hp, 100.0f);
    EXPECT_EQ(enemy.MinHp, 1.0f);
    EXPECT_EQ(enemy.BodyDam, 10.0f);
    EXPECT_EQ(enemy.BulletDam, 10.0f);
    EXPECT_EQ(enemy.Score, 10);
    EXPECT_FALSE(enemy.CanAttack);
    EXPECT_EQ(enemy.enemyType, game::EnumDefine::EnemyType::Normal);

    const game::ShipDataBase ship;
    // Twenty level rows exist before anything is loaded, whereas the evolve rows start empty.
    // Stopping here on a mismatch keeps the reads of Levels[0] below within the list.
    ASSERT_EQ(ship.Levels.size(), 20u);
    EXPECT_EQ(ship.Levels[0].coinPrice.amount, 1);
    EXPECT_EQ(ship.Levels[0].coinPrice.idItem, game::IDItem::Coin);
    EXPECT_TRUE(ship.EvolveDatas.empty());
}

// Filling from JSON changes the fields the text names and leaves the rest, so the defaults are
// part of the data format: changing one in code changes the waves that leave that key out.
TEST(TablesJson, AWaveMissingKeysKeepsItsDefaults) {
    engine::LogCapture log;
    game::WaveData wave;
    // The nested Rock object names one field and is merged into the record already there. Were it
    // replaced by a blank one, Duration would not keep its 5 seconds.
    ASSERT_TRUE(engine::FillFromJsonText(wave, R"({"WaveType": 1, "Rock": {"NumSmall": 4}, "IsTeam": false})", "test"));
    EXPECT_EQ(wave.WaveType, game::WaveDefine::WaveType::Rock);
    EXPECT_EQ(wave.Rock.NumSmall, 4);
    EXPECT_EQ(wave.Rock.Duration, 5.0f);  // missing inside a nested record: kept
    EXPECT_FALSE(wave.IsTeam);
    EXPECT_EQ(wave.Enemies.size(), 7u);
    // A missing key is normal and is not logged.
    EXPECT_TRUE(log.Lines().empty());
}

// The real tables read and write back exactly what is authored: no key lost, renamed or added.
TEST(TablesJson, TheRealTablesRoundTripUnchanged) {
    engine::AssetDatabase assets(zx_test::RealAssets());
    engine::LogCapture log;
    // Read after the load, which lets its own parsed copy go.
    game::ItemsDatastageBase root = game::ItemsDatastageBase::Load(assets);
    const nlohmann::json* raw = assets.LoadJson("Data/ItemsData");
    ASSERT_NE(raw, nullptr);
    // Written from the loaded records and not from the parsed text, so a field the records failed
    // to read would be missing or different here.
    const nlohmann::ordered_json written = root.ToJson();
    // Both sides are compared as plain json, where the order of keys does not count; the order is
    // covered by the test of the authored keys. Number and order of array elements still matter.
    for (const char* key : {"levelData", "levelsRewardsData", "dataBossBattles"})
        EXPECT_EQ(nlohmann::json(written.at(key)), raw->at(key)) << key;
    // The ship and skill catalogues, row by row.
    for (std::size_t c = 0; c < root.itemDatastageBase.size(); ++c) {
        // The index c pairs a loaded catalogue with the authored one at the same place, so loading
        // must keep their order and drop none of them.
        const auto& catalogue = *root.itemDatastageBase[c];
        // Catalogues of other item types are passed over and not compared.
        if (catalogue.itemType != game::ItemType::Ship && catalogue.itemType != game::ItemType::Skill) continue;
        EXPECT_EQ(nlohmann::json(catalogue.ToJson()), raw->at("itemDatastageBase").at(c)) << c;
    }
    for (const char* item : {"Ship_01", "Drone_05", "Ship_08"}) {
        const std::string path = std::string("Data/RanksAttack/") + item;
        game::RanksAttackData table;
        // The table is filled from the same file it is compared with below, so what is tested is
        // the reading and the writing together. A field ignored by both would show as a key
        // missing from the written side.
        ASSERT_TRUE(engine::FillFromJson(table, *assets.LoadJson(path), path));
        // A copy, since the key is erased from it next and the document handed out by the database
        // is const.
        nlohmann::json authored = *assets.LoadJson(path);
        authored.erase("generator");  // the name of the script that wrote the table; no record keeps it
        EXPECT_EQ(nlohmann::json(engine::ToJson(table)), authored) << item;
    }
    // Covers the loads above too, including the attack tables: their extra generator key must be
    // passed over without a line. The message calls front() only when the check fails, and then
    // there is a line to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace
