// The campaign's boss levels 5, 10, 15 and 20 played headless with the real templates: the waves
// before the boss are shot down once they have flown in, then a scripted squad of heavy guns fires
// at the boss where homing weapons aim (GetTransformColider) until it dies. Every phase of the boss
// must have run, its bullets must have flown, and a few seconds after its death no boss bullet may
// be left in play and the level must be won.
#include "game/enemies/EnemiesFixture.h"

#include "engine/core/World.h"
#include "engine/fx/components/EffectLibrary.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/IBossHpBar.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/bullets/BulletLaser.h"
#include "game/enemies/waves/CreateLevelData.h"
#include "game/home/campaign/LevelItem.h"

#include <set>

using namespace game;

namespace {

struct BossLevel {
    int level;      // as the campaign map counts
    int bossIndex;  // the boss its last wave names
    int enemyRow;   // the boss's row of the enemy table
};

class QuietBar : public IBossHpBar {
public:
    std::vector<float> fills;
    void Init(float fill) override { fills.push_back(fill); }
    void UpDateInfo(float fill) override { fills.push_back(fill); }
    void SetActive(bool) override {}
};

class BossLevelTest : public zxtest::EnemiesFixture, public ::testing::WithParamInterface<BossLevel> {
protected:
    ItemsDatastageBase root;
    QuietBar bar;

    void SetUp() override {
        EnemiesFixture::SetUp();
        engine::EffectLibrary::Install(world, assets);
        world.services().Set<IBossHpBar>(bar);
        root = ItemsDatastageBase::Load(assets);
    }
    void TearDown() override {
        world.services().Remove<IBossHpBar>();
        EnemiesFixture::TearDown();
    }

    // Enemy bullets in play (lasers of the boss are its own parts, not pooled bullets).
    int BulletsInPlay() const {
        int count = 0;
        for (BulletBase* b : world.FindObjectsOfType<BulletBase>())
            if (dynamic_cast<BulletLaser*>(b) == nullptr) ++count;
        return count;
    }
};

TEST_P(BossLevelTest, TheBossRunsEveryPhaseAndDiesToAHeavySquad) {
    const BossLevel param = GetParam();
    side.levelSelected = param.level - 1;
    LevelWaves waves = CreateLevelData::GetNormalData(root, param.level - 1);
    ASSERT_FALSE(waves.empty());
    const WaveData* last = waves.Waves.back();
    ASSERT_EQ(last->WaveType, WaveDefine::WaveType::Boss);
    ASSERT_EQ(last->Boss.BossIndex, param.bossIndex);
    const float bossHp = last->Hp;
    MakePlayer({0.0f, -6.0f, 0.0f});

    ManagerEnemies& manager = zxtest::MakeManager(world);
    app.RunFrame();
    manager.OnStartAttack(0, std::move(waves));

    BossBase* boss = nullptr;
    std::set<int> phasesSeen;
    std::set<const EnemyCollider2D*> halvesHit;
    int bossBullets = 0;
    int waveFrames = 0;
    int deathFrame = -1;
    constexpr int kMaxFrames = 60 * 60 * 6;
    for (int frame = 0; frame < kMaxFrames && (deathFrame < 0 || frame < deathFrame + 60 * 8); ++frame) {
        waveFrames = manager.WaveRunning() ? waveFrames + 1 : 0;
        if (boss == nullptr) {
            for (const auto& entry : manager.Enemies())
                if (entry.Get() != nullptr && entry.Get()->GetComponent<BossBase>() != nullptr)
                    boss = entry.Get()->GetComponent<BossBase>();
            if (boss == nullptr && waveFrames > 60 * 4 && frame % 20 == 0) zxtest::KillAll(manager);
        } else if (deathFrame < 0) {
            if (!boss->gameObject().activeInHierarchy() || (!boss->IsLive && boss->curHP <= 0.0f)) {
                deathFrame = frame;
            } else if (boss->IsLive) {
                if (BossAttackBase* programme = boss->BAttack()) phasesSeen.insert(programme->IndexProcess());
                bossBullets = std::max(bossBullets, BulletsInPlay());
                // The squad: ten heavy shots a second at where homing weapons aim, the boss dying
                // in about 40 s, long enough for its programme to loop.
                if (frame % 6 == 0) {
                    engine::Transform* aim = boss->GetTransformColider();
                    auto* collider = aim ? aim->GetComponent<EnemyCollider2D>() : nullptr;
                    ASSERT_NE(collider, nullptr);
                    halvesHit.insert(collider);
                    collider->TakeDamage(bossHp / 400.0f, EnumDefine::TypeGetDamage::Normal);
                }
            }
        }
        app.RunFrame();
    }

    ASSERT_NE(boss, nullptr) << "no boss came on";
    ASSERT_GE(deathFrame, 0) << "the boss did not die";
    EXPECT_EQ(boss->ID, param.enemyRow);
    const int phases = static_cast<int>(boss->BAttack()->processAttacks.size());
    EXPECT_GE(phases, 3);
    EXPECT_EQ(static_cast<int>(phasesSeen.size()), phases) << "every phase ran";
    EXPECT_GT(bossBullets, 10);
    if (param.bossIndex == 7) {
        EXPECT_EQ(halvesHit.size(), 2u) << "both halves took hits";
    }
    EXPECT_FALSE(bar.fills.empty());
    EXPECT_EQ(BulletsInPlay(), 0) << "boss bullets left in play after its death";
    for (BulletLaser* beam : world.FindObjectsOfType<BulletLaser>()) EXPECT_FALSE(beam->gameObject().activeInHierarchy());
    EXPECT_EQ(side.finished, 1);
    EXPECT_TRUE(side.aborted.empty());
}

INSTANTIATE_TEST_SUITE_P(Campaign, BossLevelTest,
                         ::testing::Values(BossLevel{5, 5, 8}, BossLevel{10, 6, 7}, BossLevel{15, 7, 10},
                                           BossLevel{20, 9, 13}),
                         [](const ::testing::TestParamInfo<BossLevel>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

// The campaign map crowns exactly the levels whose last wave is a boss.
TEST_F(BossLevelTest, TheMapCrownsTheLevelsABossCloses) {
    int levels = 0;
    for (int index = 0;; ++index) {
        LevelWaves waves = CreateLevelData::GetNormalData(root, index);
        if (waves.empty()) break;
        ++levels;
        const bool bossLast = waves.Waves.back()->WaveType == WaveDefine::WaveType::Boss;
        EXPECT_EQ(LevelItem::IsBossLevel(index), bossLast) << "level shown " << index + 1;
    }
    EXPECT_GE(levels, 20);
}

}  // namespace
