#pragma once
// A headless run of the battle scene on its own, drawn as the program draws it: the game's
// components, "Scenes/Ingame" as build index 2, the recording player's side, and the last frame
// written as a picture to build/<name>.png (an older one is removed first).
//
//     zxtest::BattleScreenRun run("boss_on_screen", 60 * 16);
//     run.PlayWaves(waves, [&](int frame, game::ManagerEnemies& manager) { ... });
//     EXPECT_EQ(run.Run(), 0);
#include "game/enemies/EnemiesFixture.h"

#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/GameComponents.h"
#include "game/data/levels/WaveData.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/waves/ManagerEnemies.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zxtest {

class BattleScreenRun {
public:
    BattleScreenRun(const std::string& name, int frames, std::uint64_t seed = 5) {
        const std::filesystem::path build(ZENTRIX_BUILD_DIR);
        picture = build / (name + ".png");
        std::filesystem::remove(picture);
        engine::LaunchOptions options;
        options.headless = true;
        options.frames = frames;
        options.screenshotPath = picture.string();
        options.dataDir = (build / (name + "_data")).string();
        options.assetsDir = (std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets").string();
        options.seed = seed;
        runtime = engine::Runtime::Create(options, "zentrix");
        if (runtime == nullptr) return;
        engine::World& w = world();
        game::RegisterGameComponents(w.components());
        w.scenes().Register(2, "Ingame", [](engine::World& at, const engine::Scene&) {
            at.templates().InstantiateScene("Scenes/Ingame");
        });
        w.services().Set<game::IBattleSide>(side);
    }
    ~BattleScreenRun() {
        if (runtime != nullptr) world().services().Remove<game::IBattleSide>();
    }
    BattleScreenRun(const BattleScreenRun&) = delete;
    BattleScreenRun& operator=(const BattleScreenRun&) = delete;

    bool Started() const { return runtime != nullptr; }
    engine::World& world() { return runtime->app().world(); }
    // Starts the waves on the third frame, once the scene's wave manager is up; from then on
    // `each` runs in every frame's update with the frame's number (counting from 1) and the manager.
    void PlayWaves(game::LevelWaves& waves, std::function<void(int, game::ManagerEnemies&)> each) {
        runtime->app().AddStageCallback(engine::FrameStage::Update, runtime->app().NewHookOwner(),
                                        [this, &waves, each = std::move(each)](const engine::Time&) {
                                            game::ManagerEnemies* manager = game::ManagerEnemies::Current();
                                            if (++frame_ == 3 && manager != nullptr) manager->OnStartAttack(0, waves);
                                            if (manager != nullptr) each(frame_, *manager);
                                        });
    }
    // The boss of a boss wave under way, or nullptr.
    static game::BossBase* Boss(const game::ManagerEnemies& manager) {
        if (manager.Enemies().empty() || manager.Enemies()[0].Get() == nullptr) return nullptr;
        return manager.Enemies()[0].Get()->GetComponent<game::BossBase>();
    }
    // A list of one boss wave.
    static game::WaveData BossWave(int index, float hp = 1.0f) {
        game::WaveData wave;
        wave.WaveType = game::WaveDefine::WaveType::Boss;
        wave.Boss.BossIndex = index;
        wave.Hp = hp;
        return wave;
    }
    // Loads the battle scene and runs the frames; the program's exit code.
    int Run() {
        world().scenes().LoadScene(2);
        return runtime->Run();
    }

    std::filesystem::path picture;
    RecordingBattleSide side;
    std::unique_ptr<engine::Runtime> runtime;

private:
    int frame_ = 0;
};

}  // namespace zxtest
