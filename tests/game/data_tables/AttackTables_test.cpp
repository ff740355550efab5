// Attack rows by rank and level, and the real attack tables: every ship and drone fires at every
// level the battle reaches, in its own way, and grows stronger smoothly.
#include "game/data/core/EnumDefine.h"
#include "game/data/attacks/RanksAttackData.h"
#include "game/data/ships/ShipBulletsData.h"

#include "game/data_vocab/TempAssets.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::IDRank;
using IDBullet = game::EnumDefine::IDBullet;

// The row holds one attack with no shots, so the scale serves purely as a mark that tells which
// row a lookup returned.
game::LevelAttackData LevelRow(int level, float scale) {
    game::TypeAttackData attack;
    attack.scaleDamage = scale;
    return {level, {attack}};
}

TEST(RanksAttackData, RowsAreFoundByRankAndByTheLevelField) {
    game::RanksAttackData table;
    game::RankAttackData d;
    d.rank = IDRank::D;
    d.timeSuper = 6.0f;
    // The positions disagree with the level numbers on purpose. A lookup by position would give
    // 3.0 for level 0 and find nothing at 10.
    d.levels = {LevelRow(3, 3.0f), LevelRow(0, 1.0f), LevelRow(3, 9.0f), LevelRow(10, 5.0f)};
    table.ranks = {d};
    engine::LogCapture log;
    const game::RankAttackData& rank = table.GetAttackRank(IDRank::D);
    EXPECT_EQ(rank.timeSuper, 6.0f);
    struct Case {
        int level;
        float scale;
    };
    // Level 3 is found by its field though it is the first row; the earlier of two rows wins.
    for (const Case& c : {Case{3, 3.0f}, Case{0, 1.0f}, Case{10, 5.0f}})
        EXPECT_EQ(rank.GetLevelAttack(c.level).attacks.at(0).scaleDamage, c.scale) << c.level;
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_TRUE(rank.GetLevelAttack(1).attacks.empty());  // a gap: nothing fires
    EXPECT_TRUE(log.Contains("Level Không tồn tại"));
    const game::RankAttackData& missing = table.GetAttackRank(IDRank::A);
    EXPECT_EQ(missing.timeSuper, 5.0f);
    EXPECT_TRUE(missing.levels.empty());
    EXPECT_TRUE(log.Contains("Rank Không tồn tại"));
    // Asking for rank A must not add a row to the table: the fallback row comes from elsewhere.
    EXPECT_EQ(table.ranks.size(), 1u);
}

// Damage per second of a level's patterns before the item's own level: shots x factor / wait.
float Strength(const game::LevelAttackData& level) {
    // Two shots at factor 1.5 with a wait of 0.5 count as 2 x 1.5 / 0.5 = 6, and the patterns of a
    // level add up. A pattern without shots adds nothing.
    float total = 0.0f;
    for (const auto& attack : level.attacks)
        total += static_cast<float>(attack.dataAttack.size()) * attack.scaleDamage / attack.rateAttack;
    return total;
}

class RealAttackTables : public ::testing::Test {
protected:
    engine::AssetDatabase assets{zx_test::RealAssets()};

    game::RanksAttackData Load(game::IDItem item) {
        game::RanksAttackData table;
        const std::string path = game::RanksAttackData::AssetPath(item);
        const nlohmann::json* json = assets.LoadJson(path);
        // ASSERT_NE cannot be used in a function that returns a value, so a missing asset is
        // recorded here and the table goes back unfilled. The callers then stop at their own check
        // for empty attacks.
        EXPECT_NE(json, nullptr) << path;
        if (json != nullptr) engine::FillFromJson(table, *json, path);
        return table;
    }
};

// Within a rank every attack level is a little stronger than the one below; at one attack level a
// higher rank is stronger; the super attack tops the rank.
TEST_F(RealAttackTables, ShipsFireAtEveryLevelAndGrowSmoothly) {
    engine::LogCapture log;
    std::set<std::set<IDBullet>> styles;
    for (int n = 1; n <= 8; ++n) {
        // Ships take the even ids from 50 (n = 1) to 64 (n = 8); the drones below take the odd ids
        // from 51 to 65.
        const auto item = static_cast<game::IDItem>(48 + 2 * n);
        const game::RanksAttackData table = Load(item);
        EXPECT_EQ(table.shipType, game::EnumDefine::ShipType::Ship);
        std::set<IDBullet> bullets;
        for (int r = 0; r <= 4; ++r) {
            const game::RankAttackData& row = table.GetAttackRank(static_cast<IDRank>(r));
            const game::RankAttackData* below = r > 0 ? &table.GetAttackRank(static_cast<IDRank>(r - 1)) : nullptr;
            float previous = 0.0f;
            // The top level rises with the rank: rank 0 is checked over levels 0 to 5, rank 4 over
            // 0 to 9.
            for (int level = 0; level <= r + 5; ++level) {
                const game::LevelAttackData& attacks = row.GetLevelAttack(level);
                ASSERT_FALSE(attacks.attacks.empty()) << n << " rank " << r << " level " << level;
                const float strength = Strength(attacks);
                if (level > 0) {
                    // After a level of strength 100 the next must lie strictly between 105 and
                    // 125. Level 0 has nothing below it to be measured against.
                    EXPECT_GT(strength, previous * 1.05f) << n << " rank " << r << " level " << level;
                    EXPECT_LT(strength, previous * 1.25f) << n << " rank " << r << " level " << level;
                }
                // The rank below ends one level earlier, at r + 4. Asking it for level r + 5 could
                // log a miss, which would fail the empty log check at the end.
                if (below != nullptr && level <= r + 4) {
                    EXPECT_GT(strength, Strength(below->GetLevelAttack(level))) << n << " rank " << r << " level " << level;
                }
                previous = strength;
                for (const auto& attack : attacks.attacks)
                    for (const auto& shot : attack.dataAttack) bullets.insert(shot.idBullet);
            }
            // Here previous holds the strength of the rank's highest normal level, so a top level
            // of 40 needs a super attack above 48.
            EXPECT_GT(Strength(row.GetLevelAttack(game::RanksAttackData::kSuperLevel)), previous * 1.2f) << n << " super";
        }
        // Two ships with exactly the same set of bullets collapse into one element and leave fewer
        // than 8. Sharing only some bullets still passes.
        styles.insert(bullets);
    }
    EXPECT_EQ(styles.size(), 8u);  // each ship fires its own bullets
    // The streamed front() is evaluated only when the check fails, and then there is at least one
    // line to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(RealAttackTables, DronesFireAtEveryRankWithTheirOwnBullets) {
    engine::LogCapture log;
    std::set<std::set<IDBullet>> styles;
    for (int n = 1; n <= 8; ++n) {
        const game::RanksAttackData table = Load(static_cast<game::IDItem>(49 + 2 * n));
        EXPECT_EQ(table.shipType, game::EnumDefine::ShipType::Drone);
        std::set<IDBullet> bullets;
        // Starting from zero makes rank 0 prove that it deals some damage. Drones are compared
        // across ranks at level 0 alone.
        float previous = 0.0f;
        for (int r = 0; r <= 4; ++r) {
            const game::LevelAttackData& level = table.GetAttackRank(static_cast<IDRank>(r)).GetLevelAttack(0);
            ASSERT_FALSE(level.attacks.empty()) << n << " rank " << r;
            EXPECT_GT(Strength(level), previous) << n << " rank " << r;
            previous = Strength(level);
            for (const auto& attack : level.attacks)
                for (const auto& shot : attack.dataAttack) bullets.insert(shot.idBullet);
        }
        styles.insert(bullets);
    }
    EXPECT_EQ(styles.size(), 8u);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST(ShipBulletsData, EveryKindHasOneEntryAndAMissIsLogged) {
    engine::AssetDatabase assets(zx_test::RealAssets());
    game::ShipBulletsData catalogue;
    ASSERT_TRUE(engine::FillFromJson(catalogue, *assets.LoadJson(game::ShipBulletsData::kAssetPath), "bullets"));
    // Capturing starts after the load, so the log check covers the lookups alone.
    engine::LogCapture log;
    for (const auto& member : game::EnumNames::Members<IDBullet>()) {
        const game::ShipBulletData* entry = catalogue.GetBullet(member.value);
        ASSERT_NE(entry, nullptr) << member.name;
        // The prefab path is built from the enum member's name, so renaming a member means
        // changing its entry in the asset too.
        EXPECT_EQ(entry->bulletPrefab, std::string("Prefabs/ShipBullets/") + std::string(member.name));
        EXPECT_TRUE(assets.ResolveSprite(entry->sprite)) << member.name << " wears " << entry->sprite;
    }
    EXPECT_TRUE(log.Lines().empty());
    // This relies on Drone_6_Bullet being the last entry of the asset. If another kind is appended
    // after it, the lookup below still finds it and the test fails.
    catalogue.bullets.pop_back();
    EXPECT_EQ(catalogue.GetBullet(IDBullet::Drone_6_Bullet), nullptr);
    EXPECT_TRUE(log.Contains("Bullet Không tồn tại hoặc chưa được Setup ID Drone_6_Bullet"));
}

}  // namespace
