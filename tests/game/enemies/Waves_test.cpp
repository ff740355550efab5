// The wave manager: announcements, how each kind of wave ends, the hand-over to victory, and the
// queries of the match flow.
#include "EnemiesFixture.h"

#include "engine/time/Time.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/events/GameEvent.h"

using namespace game;
using zxtest::KillAll;
using zxtest::Waves;

namespace {

// Shared ground for the wave tests. Each one hands a small wave list to the manager, advances
// frames, and reads the result from the manager and from the records kept in side.
class WavesTest : public zxtest::EnemiesFixture {
protected:
    ManagerEnemies* manager = nullptr;
    // The base fixture must be set up first because the manager is made in its world. One frame
    // then runs before a test starts its battle.
    void SetUp() override {
        EnemiesFixture::SetUp();
        manager = &zxtest::MakeManager(world);
        app.RunFrame();
    }
    // Runs until the battle is handed to the victory flow (or the time runs out).
    bool RunToFinish(double seconds, bool shoot) {
        // Time is counted in frames at 60 a second, so 20 seconds are 1200 frames. With shoot set,
        // bodies are killed before each frame, which also catches those that appeared in the frame
        // before. Returns at the first hand-over, so a second one has to be looked for by the
        // caller.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (shoot) KillAll(*manager);
            app.RunFrame();
            if (side.finished > 0) return true;
        }
        return false;
    }
};

TEST_F(WavesTest, AnnouncesEachWaveAfterItsDelayWithTheNumbersOfTheGameType) {
    std::vector<WaveData> twelve(12, Waves::Formation({0}));
    manager->OnStartAttack(0, Waves::List(twelve));
    // The checks bracket two moments. The banner comes between 0.75 s and 0.85 s, and the wave
    // spawns between 2.25 s and 2.45 s after the start.
    RunSeconds(0.75);
    EXPECT_TRUE(side.banners.empty());
    RunSeconds(0.1);
    ASSERT_EQ(side.banners, std::vector<std::string>{"WAVE 1/12"});
    EXPECT_FALSE(manager->WaveRunning());  // the banner stays 1.5 s before the wave spawns
    RunSeconds(1.4);
    EXPECT_TRUE(manager->Enemies().empty());
    RunSeconds(0.2);
    EXPECT_TRUE(manager->WaveRunning());
    EXPECT_EQ(manager->Enemies().size(), 1u);
    EXPECT_FLOAT_EQ(manager->GetPercentProcess(), 0.0f);
    KillAll(*manager);
    // Progress counts finished waves, so one of twelve gives 1/12 as soon as the last body dies,
    // before the next banner.
    EXPECT_FLOAT_EQ(manager->GetPercentProcess(), 1.0f / 12.0f);
    RunSeconds(0.9);
    EXPECT_EQ(side.banners.back(), "WAVE 2/12");

    // Starting again does nothing: a battle starts once.
    manager->OnStartAttack(5, Waves::List(twelve));
    // The index is zero-based, so 1 is the second wave. A restart from index 5 would have moved
    // it.
    EXPECT_EQ(manager->CurLevelWave(), 1);
}

TEST_F(WavesTest, EndlessBannersCountRoundsFromTheStartIndex) {
    side.gameType = EnumDefine::IDGameType::Endless;
    std::vector<WaveData> waves(4, Waves::Formation({0}));
    // Start index 2 shows as round 3, and unlike the campaign banner it carries no total.
    manager->OnStartAttack(2, Waves::List(waves));
    RunSeconds(0.9);
    EXPECT_EQ(side.banners, std::vector<std::string>{"ROUND 3"});
}

// Each kind of wave ends by its deaths, whether its bodies are shot or leave the screen.
struct EndCase {
    const char* name;
    WaveData wave;
    bool shoot;
    // Deaths the wave must count before it ends. Empty cells add none, while a body whose template
    // is missing still adds one.
    int totalDeaths;
};

// A formation whose enemies go away by themselves once their flight is over, so the wave can end
// with no shot fired.
WaveData FlyThrough() {
    WaveData wave = Waves::Formation({0, 1, 2}, false);
    wave.DestroyOnFinish = true;
    return wave;
}

// The expected deaths follow from the layout. The cells 0, -1, 2, -1, 3 hold three enemies because
// -1 is an empty cell, and Rocks(2, 1, 1) adds up to four. Boss 77 and enemy 60 have no template,
// yet each counts as a death. Otherwise the wave would wait for a body that never comes.
const EndCase kEndCases[] = {
    {"FormationWithEmptyCellsShot", Waves::Formation({0, -1, 2, -1, 3}), true, 3},
    {"FlyThroughNoneShot", FlyThrough(), false, 3},
    {"RocksLeavingTheBottom", Waves::Rocks(2, 1, 1), false, 4},
    {"GiftBoxesLeavingTheBottom", Waves::Gifts(3), false, 3},
    {"GiftBoxesShot", Waves::Gifts(3), true, 3},
    {"BossWithoutATemplate", Waves::Boss(77), false, 1},
    {"EnemyWithoutATemplate", Waves::Formation({60, 0}), true, 2},
};

class WaveEndTest : public WavesTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(WaveEndTest, EndsOnceByItsDeaths) {
    const EndCase& c = GetParam();
    std::vector<WaveData> list{c.wave};
    int firstDeaths = 0;
    EventDispatcher::Instance()->AddListener<StructDefine::FirstEnemyDeath>(
        [&firstDeaths](const StructDefine::FirstEnemyDeath&) { ++firstDeaths; });
    manager->OnStartAttack(0, Waves::List(list));
    // Long enough for the banner delay and the 1.5 s banner, so the wave's total is known by now.
    RunSeconds(2.4);
    EXPECT_EQ(manager->TotalEnemiesOfWave(), c.totalDeaths);
    ASSERT_TRUE(RunToFinish(20.0, c.shoot));
    EXPECT_EQ(side.updatedWaves, std::vector<int>{0});
    EXPECT_EQ(side.shipFinished, 1);
    EXPECT_EQ(firstDeaths, 1);
    // RunToFinish stops at the first hand-over. The extra second shows that no second one follows.
    RunSeconds(1.0);
    EXPECT_EQ(side.finished, 1);
    EXPECT_EQ(manager->GetPercentProcess(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WaveEndTest, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The mode's factor (Easy 1, Medium 2, Hard 4) sizes every wave body's HP and the boss's.
TEST_F(WavesTest, TheModesFactorSizesTheHpOfEnemiesAndTheBoss) {
    const struct {
        EnumDefine::IDGameMode mode;
        float factor;
    } cases[] = {{EnumDefine::IDGameMode::Easy, 1.0f}, {EnumDefine::IDGameMode::Medium, 2.0f}, {EnumDefine::IDGameMode::Hard, 4.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A manager starts only one battle, so each mode gets a fresh fixture. The mode is set
        // after SetUp and before OnStartAttack, in time for the bodies to be sized by it.
        TearDown();
        SetUp();
        side.gameMode = c.mode;
        WaveData boss = Waves::Boss(1);
        boss.Hp = 100.0f;
        std::vector<WaveData> waves{Waves::Formation({0, 1}), boss};
        manager->OnStartAttack(0, Waves::List(waves));
        RunSeconds(2.6);
        ASSERT_EQ(manager->Enemies().size(), 2u);
        for (const auto& entry : manager->Enemies()) {
            ASSERT_NE(entry.Get(), nullptr);
            // The base of 5 HP becomes 5, 10 and 20 over the three modes, and the boss's 100 below
            // becomes 100, 200 and 400.
            EXPECT_FLOAT_EQ(entry.Get()->GetComponent<EnemyBase>()->totalHP, 5.0f * c.factor);
        }
        ASSERT_EQ(KillAll(*manager), 2);
        // Waits up to 12 s for the boss to be listed. The next loop allows up to 60 more frames
        // for an entry whose object is still null.
        for (int i = 0; i < 12 * 60 && manager->Enemies().size() != 1u; ++i) app.RunFrame();
        ASSERT_EQ(manager->Enemies().size(), 1u) << "the boss";
        for (int i = 0; i < 60 && manager->Enemies().front().Get() == nullptr; ++i) app.RunFrame();
        ASSERT_NE(manager->Enemies().front().Get(), nullptr);
        EXPECT_FLOAT_EQ(manager->Enemies().front().Get()->GetComponent<EnemyBase>()->totalHP, 100.0f * c.factor);
    }
}

TEST_F(WavesTest, TheHandOverWaitsForTheEndNoticeInRealTime) {
    side.endWaveNotice = 1.0f;
    std::vector<WaveData> list{Waves::Formation({0, 0})};
    manager->OnStartAttack(0, Waves::List(list));
    RunSeconds(2.5);
    int endWave = 0;
    EventDispatcher::Instance()->AddListener<GameEvent::OnEndWave>([&endWave] { ++endWave; });
    KillAll(*manager);
    // No frame runs between the kill and this check, so the event is sent within the last death
    // itself.
    EXPECT_EQ(endWave, 1);
    EXPECT_EQ(side.shipFinished, 1);  // the ship stops at once
    world.time().SetTimeScale(0.0f);  // paused: the notice still runs out
    // The notice lasts 1 s, so 0.9 s is still too early and 1.1 s is past it, with game time
    // standing still throughout.
    RunSeconds(0.9);
    EXPECT_EQ(side.finished, 0);
    RunSeconds(0.2);
    EXPECT_EQ(side.finished, 1);
}

TEST_F(WavesTest, HomingTargetIsTheLowestLiveBodyAndNothingBetweenWaves) {
    std::vector<WaveData> list{Waves::Formation({0, 0, 0}), Waves::Formation({0})};
    manager->OnStartAttack(0, Waves::List(list));
    RunSeconds(6.0);  // every enemy in its slot
    ASSERT_EQ(manager->Enemies().size(), 3u);
    auto body = [&](int i) { return manager->Enemies()[static_cast<std::size_t>(i)]->GetComponent<EnemyBase>(); };
    // Puts the middle body well below the others, so the choice rests on height and not on its
    // place in the list.
    body(1)->transform().SetPosition({0.0f, -2.0f, 0.0f});
    EXPECT_EQ(manager->GetEnemyClose(), body(1)->GetTransformColider());
    // Far more than the body's HP, so it dies at once while two others live. The target must then
    // pass to one of them.
    body(1)->TakeDamage(1000.0f, EnumDefine::TypeGetDamage::Normal);
    ASSERT_NE(manager->GetEnemyClose(), nullptr);
    EXPECT_NE(manager->GetEnemyClose(), body(1)->GetTransformColider());
    KillAll(*manager);
    // The last death ends the wave, and the next one is still waiting for its banner, so there is
    // nothing to aim at.
    EXPECT_EQ(manager->GetEnemyClose(), nullptr);
    EXPECT_TRUE(manager->Enemies().empty());
}

TEST_F(WavesTest, ABattleWithoutWavesGoesBackHome) {
    manager->OnStartAttack(0, LevelWaves{});
    // The abort comes within OnStartAttack, before a frame runs. The 3 s that follow are well past
    // the usual banner delay.
    ASSERT_EQ(side.aborted.size(), 1u);
    RunSeconds(3.0);
    EXPECT_TRUE(side.banners.empty());
}

}  // namespace
