// The authored levels played headless from the first banner to the hand-over to victory, by
// shooting every live body a few times a second.
#include "EnemiesFixture.h"

#include "game/data/items/ItemsDatastageBase.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/waves/CreateLevelData.h"

using namespace game;

namespace {

class LevelPlayTest : public zxtest::EnemiesFixture, public ::testing::WithParamInterface<int> {
protected:
    ItemsDatastageBase root;
    void SetUp() override {
        EnemiesFixture::SetUp();
        root = ItemsDatastageBase::Load(assets);
    }
};

TEST_P(LevelPlayTest, PlaysEveryWaveToTheEnd) {
    const int levelIndex = GetParam();
    side.levelSelected = levelIndex;
    side.tutorial = levelIndex < 0 ? EnumDefine::IDTutorial::Ingame : EnumDefine::IDTutorial::TutorialFinish;
    LevelWaves waves = CreateLevelData::GetNormalData(root, levelIndex);
    ASSERT_FALSE(waves.empty());
    const std::size_t count = waves.Waves.size();
    ManagerEnemies& manager = zxtest::MakeManager(world);
    app.RunFrame();
    manager.OnStartAttack(0, std::move(waves));
    bool sawBullets = false;
    int waveFrames = 0;
    for (int frame = 0; frame < 60 * 60 * 5 && side.finished == 0; ++frame) {
        // Each wave flies in, idles, fires and dives for a while before it is shot down.
        waveFrames = manager.WaveRunning() ? waveFrames + 1 : 0;
        if (waveFrames > 60 * 8 && frame % 20 == 0) zxtest::KillAll(manager);
        if (!world.FindObjectsOfType<BulletBase>().empty()) sawBullets = true;
        app.RunFrame();
    }
    EXPECT_EQ(side.finished, 1);
    EXPECT_EQ(side.banners.size(), count);
    EXPECT_EQ(side.banners.front(), "WAVE 1/" + std::to_string(count));
    EXPECT_EQ(side.updatedWaves.size(), count);
    EXPECT_FLOAT_EQ(manager.GetPercentProcess(), 1.0f);
    EXPECT_TRUE(side.aborted.empty());
    if (levelIndex < 0) {
        // The first battle hands out its scripted pickups at the fifth death of its waves.
        ASSERT_FALSE(side.drops.empty());
        EXPECT_TRUE(side.drops.front().isTutorial);
    }
    if (levelIndex >= 0) {
        EXPECT_TRUE(sawBullets);  // the formations fired while they waited
    }
}

INSTANTIATE_TEST_SUITE_P(Authored, LevelPlayTest, ::testing::Values(-1, 0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param < 0 ? std::string("Tutorial") : "Level" + std::to_string(info.param + 1);
                         });

}  // namespace

namespace {

class EndlessPlayTest : public zxtest::EnemiesFixture {};

TEST_F(EndlessPlayTest, RoundsFollowOneAnotherFromTheDrawnList) {
    side.gameType = EnumDefine::IDGameType::Endless;
    const ItemsDatastageBase root = ItemsDatastageBase::Load(assets);
    LevelWaves waves = CreateLevelData::GetEndlessData(root, 6);
    ASSERT_GE(waves.Waves.size(), 15u);
    waves.Waves.resize(16);
    ManagerEnemies& manager = zxtest::MakeManager(world);
    app.RunFrame();
    manager.OnStartAttack(0, std::move(waves));
    for (int frame = 0; frame < 60 * 60 * 5 && side.finished == 0; ++frame) {
        if (frame % 30 == 0) zxtest::KillAll(manager);
        app.RunFrame();
    }
    EXPECT_EQ(side.finished, 1);
    ASSERT_EQ(side.banners.size(), 16u);
    EXPECT_EQ(side.banners.front(), "ROUND 1");
    EXPECT_EQ(side.banners.back(), "ROUND 16");
}

}  // namespace
