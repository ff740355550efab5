// The validator's rules for what waves spawn, on a broken fixture: missing and incomplete enemy
// templates, rocks that never leave, showers without their bodies, and a boss without its template.
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/EnemyWavesValidator.h"

#include "game/data/items/ItemsDatastageBase.h"
#include "game/data_vocab/TempAssets.h"
#include "engine/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;

namespace {

// Runs the checks on what waves spawn against small sets of template files in a temporary folder.
// Formation and Root build the level data in code, so each test has only to write the templates
// and list its waves. One test shows a sound set passing, the other breaks several rules in one
// level and counts the errors. A wave is named in the errors by its position in the list given to
// Root.
bool AnyContains(const std::vector<std::string>& lines, const std::string& fragment) {
    for (const std::string& line : lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

// Puts the enemies side by side in row 0 and lists the same cells, in order, in a single path. It
// takes at most seven ids, since the row has seven cells and is indexed without a check.
WaveData Formation(std::vector<int> ids) {
    WaveData wave;
    wave.Enemies.assign(7, EnemyRowData{std::vector<EnemyWaveData>(7)});
    PathInfor path;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        wave.Enemies[0].Rows[i].EnemyId = ids[i];
        path.Cells.push_back({0, static_cast<int>(i)});
    }
    wave.Paths.push_back(path);
    return wave;
}

// Wraps the waves in a single level with id 0, the id the wave errors begin with.
ItemsDatastageBase Root(std::vector<WaveData> waves) {
    ItemsDatastageBase root;
    LevelData level;
    level.id = 0;
    level.Waves = std::move(waves);
    root.levelData.Datastage().push_back(std::move(level));
    return root;
}

// Has what the enemy rules ask for: a mover, a "Render" child and a bullet. The bullet is only a
// path, so a test using this must write Round.json too.
const char* kGoodEnemy = R"({"name": "Enemy1", "components": [{"type": "EnemyNormal"}, {"type": "EnemyMoveBase"},
    {"type": "EnemyAttackBase", "bulletPre": "Prefabs/Bullets/Round"}], "children": [{"name": "Render"}]})";

// Enemy numbers count from 0 and template names from 1, so enemy 0 needs Enemy1. The normal rocks
// need Rock1. The rocks start at height 10 and keep the default end position, which the rule
// accepts as moving down.
TEST(EnemyWavesValidatorTest, AGoodFixturePasses) {
    zx_test::TempAssets temp;
    temp.Write("Prefabs/Enemies/Enemy1.json", kGoodEnemy);
    temp.Write("Prefabs/Bullets/Round.json", R"({"name": "Round"})");
    temp.Write("Prefabs/Rocks/Rock1.json", R"({"name": "Rock1", "components": [{"type": "RockBase"}]})");
    WaveData rocks;
    rocks.WaveType = WaveDefine::WaveType::Rock;
    rocks.Rock.StartPosition = {0, 10, 0};
    rocks.Rock.NumNormal = 3;
    engine::AssetDatabase assets(temp.Root());
    AssetValidator report(assets);
    EXPECT_TRUE(EnemyWavesValidator(assets, report).ValidateLevels(Root({Formation({0, 0}), rocks})));
    EXPECT_TRUE(report.Errors().empty());
}

TEST(EnemyWavesValidatorTest, EachBreakNamesItsWaveAndRule) {
    zx_test::TempAssets temp;
    temp.Write("Prefabs/Enemies/Enemy1.json", kGoodEnemy);
    // One template with three faults: no mover, no "Render" child, and an attack whose bullet file
    // is not written.
    temp.Write("Prefabs/Enemies/Enemy2.json",
               R"({"name": "Enemy2", "components": [{"type": "EnemyNormal"}, {"type": "E4Attack", "bulletPre": "Prefabs/Bullets/Gone"}]})");
    temp.Write("Prefabs/Bullets/Round.json", R"({"name": "Round"})");
    temp.Write("Prefabs/Gifts/Gift0.json", R"({"name": "Gift0", "components": [{"type": "RockBase"}]})");
    WaveData rocks;
    rocks.WaveType = WaveDefine::WaveType::Rock;
    // Starts at -10 and ends at 10, so these rocks climb. As small rocks they also need Rock0,
    // which is not written.
    rocks.Rock.StartPosition = {0, -10, 0};
    rocks.Rock.EndPosition = {0, 10, 0};
    rocks.Rock.NumSmall = 2;
    WaveData gifts;
    gifts.WaveType = WaveDefine::WaveType::GiftBox;
    gifts.GiftBox.NumGiftBox = 2;
    WaveData boss;
    boss.WaveType = WaveDefine::WaveType::Boss;
    boss.Boss.BossIndex = 3;
    engine::AssetDatabase assets(temp.Root());
    AssetValidator report(assets);
    // The order of this list fixes the wave numbers in the checks below: formation 0, rocks 1,
    // gifts 2, boss 3.
    EXPECT_FALSE(EnemyWavesValidator(assets, report).ValidateLevels(Root({Formation({0, 1, 5}), rocks, gifts, boss})));
    const auto& errors = report.Errors();
    EXPECT_TRUE(AnyContains(errors, "id 0 wave 0: enemy 5 has no template Prefabs/Enemies/Enemy6"));
    EXPECT_TRUE(AnyContains(errors, "Prefabs/Enemies/Enemy2 has no EnemyMoveBase"));
    EXPECT_TRUE(AnyContains(errors, "Prefabs/Enemies/Enemy2 has no \"Render\" child"));
    EXPECT_TRUE(AnyContains(errors, "fires \"Prefabs/Bullets/Gone\", which has no template"));
    // The good enemy stands in the same wave as the broken ones and must not be blamed for them.
    EXPECT_FALSE(AnyContains(errors, "Enemy1"));
    EXPECT_TRUE(AnyContains(errors, "wave 1: the rocks do not move down"));
    EXPECT_TRUE(AnyContains(errors, "wave 1: no template Prefabs/Rocks/Rock0"));
    EXPECT_TRUE(AnyContains(errors, "wave 2: Prefabs/Gifts/Gift0 has no GiftBase"));
    // Boss numbers go into the template name unchanged, without the step of one that enemy numbers
    // get.
    EXPECT_TRUE(AnyContains(errors, "wave 3: boss 3 has no template Prefabs/Bosses/Boss3"));
    // The eight messages checked above are the whole report, so a fault reported twice or a new
    // rule that fires here fails the test.
    EXPECT_EQ(errors.size(), 8u);
    EXPECT_TRUE(report.Warnings().empty());
}

}  // namespace
