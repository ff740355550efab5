// The hostile side under a full formation: 100 enemies from the game's templates idling in their
// pattern and firing their volleys, so that about 2,000 enemy bullets fly, with tweens, tasks and
// trigger physics stepping every frame (simulation only; the goal is 1 ms a frame on one core).
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameComponents.h"
#include "game/data/levels/WaveData.h"
#include "game/match/BattleLayers.h"
#include "game/enemies/bodies/EnemyNormal.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/fire/EnemyAttackBase.h"
#include "game/enemies/movement/EnemyMoveHandler.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/pools/PoolExtensions.h"

#include "StillSquad.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using zxbench::StillSquad;

void FormationFiring(benchmark::State& state) {
    engine::Application app;
    engine::World& world = app.world();
    const auto root = engine::AssetDatabase::Discover(std::nullopt, engine::AssetDatabase::ProgramPath("bench"));
    if (!root) {
        state.SkipWithError("no assets folder");
        return;
    }
    engine::AssetDatabase assets(*root);
    game::GameServices::Scope services(nullptr, &assets);
    engine::TweenSystem::Install(app);
    engine::Physics2DSystem::Install(app);
    game::RegisterGameComponents(world.components());
    world.templates().SetLoader([&assets](std::string_view path) { return assets.LoadJson(path); });
    world.scenes().Register(0, "Ingame", [](engine::World&, const engine::Scene&) {});
    world.scenes().LoadScene(0);
    app.RunFrame();
    StillSquad squad;
    world.services().Set<game::IBattleSide>(squad);
    game::BattleLayers::Apply(*engine::Physics2DSystem::Of(world));  // as the battle scene's wave manager does

    std::vector<engine::Ref<engine::Transform>> bodies;
    for (int i = 0; i < 100; ++i) {
        const engine::Vec3 at{-4.5f + static_cast<float>(i % 10), 1.0f + 0.8f * static_cast<float>(i / 10), 0.0f};
        auto* enemy = game::PoolExtensions::Spawn<game::EnemyNormal>("Prefabs/Enemies/Enemy" + std::to_string(1 + i % 7), at);
        enemy->InitializeScaleHp(100.0f);
        enemy->eAttack()->firerate = 0.6f;
        enemy->eAttack()->InitFire();
        bodies.emplace_back(enemy->transform());
    }
    game::WaveData wave;
    wave.IdleType = game::WaveDefine::IdleType::MoveXY;
    wave.TimeMove = 1.0f;
    game::EnemyMoveHandler::Instance()->SetMoveIdle(bodies, wave);
    app.RunFrames(60 * 5);  // the volleys fill the screen

    for (auto _ : state) app.RunFrame();
    state.counters["bullets"] = static_cast<double>(world.FindObjectsOfType<game::BulletBase>().size());
    world.services().Remove<game::IBattleSide>();
}
BENCHMARK(FormationFiring)->Unit(benchmark::kMillisecond);

}  // namespace
