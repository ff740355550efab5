// The campaign levels that end with bosses 10, 11, 13 and 14, played headless: the waves before
// the boss are shot down after a while, then a scripted squad hits whatever target is on the
// screen (body, guns, claws, minions; never what hides behind a shield or above the top edge)
// until the boss dies. Each boss must show its own pieces on the way, and the battle must end
// with nothing of the boss left flying.
#include "game/enemies/EnemiesFixture.h"

#include "engine/fx/components/EffectLibrary.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/boss10/Boss10.h"
#include "game/enemies/bosses/boss13/Boss13.h"
#include "game/enemies/bosses/boss14/Boss14.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/bullets/E11BodyBullet.h"
#include "game/enemies/waves/CreateLevelData.h"

#include <cmath>

using namespace game;

namespace {

struct BossLevel {
    int level;  // as the campaign map counts
    int boss;
};

class BossLevelTest : public zxtest::EnemiesFixture, public ::testing::WithParamInterface<BossLevel> {
protected:
    void SetUp() override {
        EnemiesFixture::SetUp();
        engine::EffectLibrary::Install(world, assets);
    }
};

TEST_P(BossLevelTest, SquadShootsTheBossDown) {
    const BossLevel param = GetParam();
    const ItemsDatastageBase root = ItemsDatastageBase::Load(assets);
    const int levelIndex = param.level - 1;
    side.levelSelected = levelIndex;
    LevelWaves waves = CreateLevelData::GetNormalData(root, levelIndex);
    ASSERT_FALSE(waves.empty());
    ASSERT_EQ(waves.Waves.back()->Boss.BossIndex, param.boss);
    const float bossHp = waves.Waves.back()->Hp;
    ManagerEnemies& manager = zxtest::MakeManager(world);
    app.RunFrame();
    manager.OnStartAttack(0, std::move(waves));

    // The squad: a few hits a second on every live target inside the view.
    const float hit = bossHp / 120.0f;
    int waveFrames = 0;
    bool sawBoss = false, sawHoming = false, sawGuns = false, sawMinions = false, clawsRegrew = false;
    int piecesDropped = 0;
    int bossFrames = 0;
    for (int frame = 0; frame < 60 * 60 * 6 && side.finished == 0; ++frame) {
        const std::vector<BossBase*> bosses = world.FindObjectsOfType<BossBase>();
        if (bosses.empty()) {
            waveFrames = manager.WaveRunning() ? waveFrames + 1 : 0;
            if (waveFrames > 60 * 4 && frame % 20 == 0) zxtest::KillAll(manager);
        } else {
            sawBoss = true;
            ++bossFrames;
            if (frame % 12 == 0) {
                for (EnemyCollider2D* target : world.FindObjectsOfType<EnemyCollider2D>()) {
                    const engine::Vec3 p = target->transform().position();
                    if (std::abs(p.y) > side.view.y - 0.3f || std::abs(p.x) > side.view.x) continue;
                    target->TakeDamage(hit, EnumDefine::TypeGetDamage::Normal);
                }
            }
            if (!world.FindObjectsOfType<B10BulletFollow>().empty()) sawHoming = true;
            if (!world.FindObjectsOfType<GunBoss13>().empty()) sawGuns = true;
            if (!world.FindObjectsOfType<B14EnemySp>().empty()) sawMinions = true;
            for (E11BodyBullet* piece : world.FindObjectsOfType<E11BodyBullet>()) piecesDropped += piece->droping ? 1 : 0;
            if (auto* b14 = dynamic_cast<Boss14*>(bosses.front()); b14 != nullptr && sawMinions && !b14->CanProcessSpawn())
                clawsRegrew = true;
        }
        app.RunFrame();
    }
    ASSERT_TRUE(sawBoss);
    EXPECT_EQ(side.finished, 1) << "the boss still lives after " << bossFrames / 60 << " s";
    EXPECT_TRUE(side.aborted.empty());
    EXPECT_LT(bossFrames, 60 * 150) << "the boss fight should not drag on";
    switch (param.boss) {
        case 10: EXPECT_TRUE(sawHoming); break;
        case 11: EXPECT_GT(piecesDropped, 0); break;
        case 13: EXPECT_TRUE(sawGuns); break;
        case 14:
            EXPECT_TRUE(sawMinions);
            EXPECT_TRUE(clawsRegrew);
            break;
        default: break;
    }

    // Nothing of the boss is left in play a few seconds later.
    RunSeconds(8.0);
    EXPECT_TRUE(world.FindObjectsOfType<BossBase>().empty());
    EXPECT_TRUE(world.FindObjectsOfType<B14EnemySp>().empty());
    int falling = 0;
    for (E11BodyBullet* piece : world.FindObjectsOfType<E11BodyBullet>()) falling += piece->droping ? 1 : 0;
    EXPECT_EQ(falling, 0);
    EXPECT_TRUE(world.FindObjectsOfType<BulletBase>().empty());
}

INSTANTIATE_TEST_SUITE_P(Campaign, BossLevelTest,
                         ::testing::Values(BossLevel{25, 10}, BossLevel{30, 11}, BossLevel{35, 13}, BossLevel{40, 14}),
                         [](const ::testing::TestParamInfo<BossLevel>& info) {
                             return "Level" + std::to_string(info.param.level) + "Boss" + std::to_string(info.param.boss);
                         });

}  // namespace
