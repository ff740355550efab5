// The battle overlay's own cost per frame, in the program's real battle (campaign level 5 on the
// software target at 540 x 960): the same running battle measured with the overlay page busy
// (the wave banner sliding, the end-of-wave notice playing, the boss warning flashing, the boss
// bar, the level pips and twenty floating scores in the world) and with the page switched off.
// The difference of the two is what the overlay adds to a frame; each reports the simulated
// part (everything but the Render stage) and the drawn part (the Render stage).
//
// BM_VictoryOverlay is the result page after a win in the same battle: the battle's frames are
// measured first, then the victory panel is opened over it (as the last wave's end opens it) and,
// once it has come in, its frames are measured. draw_ms and p99_draw_ms are the panel's frames,
// battle_draw_ms the battle's before it; share is the first over the second (1 or less is the aim).
// ZX_BENCH_SHOT=file.png keeps the last panel frame.
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/core/StructDefine.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/GameProgram.h"
#include "game/match/LaunchBattle.h"
#include "game/match/screens/HpBarManager.h"
#include "game/match/screens/IngameShipInfo.h"
#include "game/match/screens/ScoreJump.h"
#include "game/match/screens/UIIngameManager.h"
#include "game/match/screens/UIIngamePage.h"

#include "ProgramRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kScoreJumps = 20;
constexpr int kRetrigger = 120;  // frames between rounds of notices (two seconds)

struct OverlayBattle {
    std::filesystem::path data = zxbench::BenchFolder("overlay");
    std::unique_ptr<engine::Runtime> runtime;
    game::LaunchBattle battle{5, game::EnumDefine::IDGameMode::Easy};
    Clock::time_point renderStart, renderEnd;
    game::UIIngamePage* page = nullptr;
    int frame = 0;

    OverlayBattle() {
        std::filesystem::remove_all(data);
        zxbench::MakeReturningPlayer(true, data);
        engine::LaunchOptions options;
        options.headless = true;
        options.dataDir = data.string();
        options.seed = 3;
        runtime = engine::Runtime::Create(options, "bench");
        if (!runtime) return;
        game::GameProgram::Register(*runtime);
        engine::Application& app = runtime->app();
        app.world().services().Set<game::LaunchBattle>(battle);
        const auto hook = app.NewHookOwner();
        app.AddStageCallback(engine::FrameStage::Render, hook, [this](const engine::Time&) { renderStart = Clock::now(); },
                             -1000000);
        app.AddStageCallback(engine::FrameStage::Render, hook, [this](const engine::Time&) { renderEnd = Clock::now(); },
                             1000000);
        app.world().scenes().LoadScene(game::GameProgram::kLoaderScene);
        for (int f = 0; f < 3000 && page == nullptr; ++f) {
            app.RunFrame();
            if (app.world().scenes().activeScene().buildIndex == game::GameProgram::kIngameScene)
                page = game::UIIngamePage::Current();
        }
        app.RunFrames(240);  // the squad in, the first wave flying
    }
    ~OverlayBattle() {
        runtime.reset();
        std::filesystem::remove_all(data);
    }

    // A round of everything the overlay shows at once.
    void Busy() {
        page->ShowNotifyWave("WAVE 2/5");
        page->ShowNotifyEndWave();
        page->ShowNotifyWarning();
        if (game::HpBarManager* bar = page->GetHpBarManager()) {
            bar->Init(1.0f);
            bar->UpDateInfo(0.4f);
        }
        page->SetScore("1,234,567");
        game::StructDefine::ChangeLevelAttack level{game::EnumDefine::IDItem::None, 10, game::EnumDefine::IDRank::S};
        if (auto* info = page->gameObject().GetComponentInChildren<game::IngameShipInfo>()) info->ChangeLevel(level);
        for (int i = 0; i < kScoreJumps; ++i) {
            const engine::Vec3 at{-4.0f + 0.4f * static_cast<float>(i), 2.0f - 0.2f * static_cast<float>(i % 5), 0.0f};
            if (auto* jump = game::PoolExtensions::Spawn<game::ScoreJump>("Prefabs/Effects/ScoreJump", at))
                jump->Init({at.x, at.y}, 100 * (i + 1));
        }
    }
};

void Measure(benchmark::State& state, bool busy) {
    OverlayBattle run;
    if (run.page == nullptr) {
        state.SkipWithError("the battle did not open");
        return;
    }
    run.page->gameObject().SetActive(busy);
    double simulated = 0.0, drawn = 0.0;
    for (auto _ : state) {
        if (busy && run.frame % kRetrigger == 0) run.Busy();
        ++run.frame;
        const Clock::time_point start = Clock::now();
        run.runtime->app().RunFrame();
        const Clock::time_point end = Clock::now();
        const double draw = std::chrono::duration<double, std::milli>(run.renderEnd - run.renderStart).count();
        drawn += draw;
        simulated += std::chrono::duration<double, std::milli>(end - start).count() - draw;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sim_ms"] = simulated / n;
    state.counters["draw_ms"] = drawn / n;
}

// The drawn milliseconds of each of n frames.
std::vector<double> DrawFrames(OverlayBattle& run, int n) {
    std::vector<double> drawn;
    for (int i = 0; i < n; ++i) {
        run.runtime->app().RunFrame();
        drawn.push_back(std::chrono::duration<double, std::milli>(run.renderEnd - run.renderStart).count());
    }
    return drawn;
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

void BM_VictoryOverlay(benchmark::State& state) {
    OverlayBattle run;
    if (run.page == nullptr) {
        state.SkipWithError("the battle did not open");
        return;
    }
    std::vector<double> battle, victory;
    for (auto _ : state) {
        battle = DrawFrames(run, 300);
        game::UIIngameManager* manager = game::UIIngameManager::Instance();
        if (manager == nullptr) {
            state.SkipWithError("no battle screens");
            return;
        }
        manager->OnVictoria();
        run.runtime->app().RunFrames(120);  // the panel in
        victory = DrawFrames(run, 600);
        if (const char* shot = std::getenv("ZX_BENCH_SHOT"); shot != nullptr && *shot != '\0')
            run.runtime->device().Screenshot(shot);
        double total = 0.0;
        for (double ms : victory) total += ms;
        state.SetIterationTime(total / 1000.0);
    }
    const double battleMs = Quantile(battle, 0.5), victoryMs = Quantile(victory, 0.5);
    state.counters["draw_ms"] = victoryMs;
    state.counters["p99_draw_ms"] = Quantile(victory, 0.99);
    state.counters["battle_draw_ms"] = battleMs;
    state.counters["battle_p99_draw_ms"] = Quantile(battle, 0.99);
    state.counters["share"] = battleMs > 0.0 ? victoryMs / battleMs : 0.0;
}
BENCHMARK(BM_VictoryOverlay)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BattleOverlayBusy(benchmark::State& state) { Measure(state, true); }
void BM_BattleOverlayOff(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_BattleOverlayBusy)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_BattleOverlayOff)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
