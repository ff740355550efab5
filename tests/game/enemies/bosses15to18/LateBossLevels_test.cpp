// The campaign levels that end with bosses 15 to 18, played headless: the formations are shot
// down as they come, and the boss is worn down by a squad's steady fire through its collider so
// that it runs through its whole programme before it dies. Afterwards nothing it fired is left.
#include "game/enemies/EnemiesFixture.h"

#include "engine/fx/components/EffectLibrary.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/IBossHpBar.h"
#include "game/enemies/bosses/b15to18/Boss15.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/waves/CreateLevelData.h"

#include <set>

using namespace game;

namespace {

class NoBar : public IBossHpBar {
public:
    void Init(float) override {}
    void UpDateInfo(float) override {}
    void SetActive(bool) override {}
};

struct Level {
    int number;  // as the campaign map counts
    int boss;
};

class LateBossLevelTest : public zxtest::EnemiesFixture, public ::testing::WithParamInterface<Level> {
protected:
    NoBar bar;
    void SetUp() override {
        EnemiesFixture::SetUp();
        engine::EffectLibrary::Install(world, assets);
        world.services().Set<IBossHpBar>(bar);
    }
    void TearDown() override {
        world.services().Remove<IBossHpBar>();
        EnemiesFixture::TearDown();
    }
};

// The squad's fire takes the boss down in about this many seconds once it fights.
constexpr double kFightSeconds = 75.0;
constexpr int kShotsPerSecond = 6;

TEST_P(LateBossLevelTest, BossFightsItsWholeProgrammeAndDies) {
    const Level level = GetParam();
    side.levelSelected = level.number - 1;
    const ItemsDatastageBase root = ItemsDatastageBase::Load(assets);
    LevelWaves waves = CreateLevelData::GetNormalData(root, side.levelSelected);
    ASSERT_FALSE(waves.empty());
    ASSERT_EQ(waves.Waves.back()->Boss.BossIndex, level.boss);
    ManagerEnemies& manager = zxtest::MakeManager(world);
    app.RunFrame();
    manager.OnStartAttack(0, std::move(waves));

    engine::Ref<BossBase> boss;
    std::set<int> phases;
    bool superAttack = false;
    bool bossDied = false;
    int waveFrames = 0;
    for (int frame = 0; frame < 60 * 60 * 8 && side.finished == 0; ++frame) {
        app.RunFrame();
        if (!boss) {
            for (const auto& entry : manager.Enemies())
                if (engine::Transform* t = entry.Get())
                    if (auto* b = t->GetComponent<BossBase>()) boss = *b;
        }
        BossBase* b = boss.Get();
        if (b == nullptr) {
            // The formations idle and fire for a while before they are shot down.
            waveFrames = manager.WaveRunning() ? waveFrames + 1 : 0;
            if (waveFrames > 60 * 6 && frame % 20 == 0) zxtest::KillAll(manager);
            continue;
        }
        if (!b->gameObject().activeInHierarchy() || (!b->IsLive && bossDied)) continue;
        if (!b->IsLive) continue;  // entering, greeting
        phases.insert(b->BAttack()->IndexProcess());
        if (auto* b15 = dynamic_cast<B15AttackProcess*>(b->BAttack())) superAttack = superAttack || b15->InSuperAttack();
        if (frame % (60 / kShotsPerSecond) == 0) {
            const float shot = b->totalHP / static_cast<float>(kFightSeconds * kShotsPerSecond);
            b->enemyCol2D()->TakeDamage(shot, EnumDefine::TypeGetDamage::Normal);
            if (!b->IsLive) bossDied = true;
        }
    }
    ASSERT_TRUE(bossDied) << "boss " << level.boss << " never died";
    EXPECT_EQ(side.finished, 1);
    EXPECT_TRUE(side.aborted.empty());
    ASSERT_NE(boss.Get(), nullptr);
    EXPECT_FALSE(boss.Get()->gameObject().activeInHierarchy());
    EXPECT_EQ(phases.size(), boss.Get()->BAttack()->processAttacks.size()) << "every phase ran";
    if (level.boss == 15) {
        EXPECT_TRUE(superAttack);
    }

    // What the boss fired is gone within a few seconds (returning bullets glide back first).
    RunSeconds(8.0);
    int left = 0;
    for (BulletBase* bullet : world.FindObjectsOfType<BulletBase>()) left += bullet->gameObject().activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(left, 0);
    int bodies = 0;
    for (EnemyBase* body : world.FindObjectsOfType<EnemyBase>()) bodies += body->gameObject().activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(bodies, 0);
}

INSTANTIATE_TEST_SUITE_P(Campaign, LateBossLevelTest,
                         ::testing::Values(Level{45, 15}, Level{50, 16}, Level{55, 17}, Level{60, 18}),
                         [](const ::testing::TestParamInfo<Level>& info) {
                             return "Level" + std::to_string(info.param.number) + "Boss" + std::to_string(info.param.boss);
                         });

}  // namespace
