// The peak battle frame on the software target at 540 x 960, built from the engine's own
// components and the game's real art: the boss skeleton, 100 drones flying along paths,
// 2,000 pooled trigger bullets (some recycled and respawned every frame), 10,000 particles
// in ten emitters and the overlay's widgets (score, wave text, hit-point bar, pause button).
// The world keeps running between measured frames; each frame reports the simulated part
// (everything up to the Render stage) and the drawn part (the Render stage) separately.
//
// BM_BattleFrameBoss17 is the same frame with the Abyss Lord (the game's own template and
// components) in its growing-bullet phase: seeds that grow and burst into rings of spiralling
// arrows while the squad's fire hits it.
//
// BM_RealBattle is the game itself: the program's own start-up into campaign level 5 (a real
// level of the level table: its waves, the fresh save's squad, boss 5 last), steered by a
// scripted finger that sweeps the ship across the screen while it fires. Every frame of the
// battle is measured as the program runs it; the figures are the mean over the battle, the mean
// while the boss is on screen, and the 99th-percentile frame.
//
// BM_PeakRealBattle is the peak frame made of the game's own battle objects: the program's start-up
// into campaign level 5 with the ship at rank S, its top level and the super attack held on, 100
// real enemies flying loops over the upper half (kept alive), 2,000 real enemy bullets fired down
// from them (refilled as they leave), and 10,000 particles of the real explosion emitters kept
// emitting. prep_ms is the part of draw_ms spent before and around painting: the renderers'
// drawing, recording the frame, sorting its calls into bands (everything but the painting itself).
// Its two arguments are the bullets and particles kept in flight: the peak (2,000 and 10,000),
// twice the bullets, and twice the particles. median_draw_ms is the middle frame's drawing and
// over_16ms the share of frames whose drawing takes more than 16.7 ms; median_sim_ms and p99_sim_ms
// are the same for the simulated part, and median_sim_run_ms and p99_sim_run_ms those of the time
// the main thread ran in it (a core shared with other programs stretches the first, not the
// second). The measured frames begin once start-up's tunes are rendered (music_wait_frames counts
// the frames that waited for them). ZX_BENCH_PAINT_THREADS=1 paints on one thread.
//
// BM_PlainSdlUprightSprites and BM_EngineUprightSprites draw the same upright sprites of a
// battle frame (the drones and bullets, at the sizes they are shown) with plain SDL rectangle
// copies and with the engine's draw list, side by side in one run.
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleEmitterSettings.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/fx/components/ParticleSystem.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/input/Input.h"
#include "engine/physics/components/CircleCollider2D.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayouter.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameComponents.h"
#include "game/data/core/IBattleSide.h"
#include "game/enemies/BattleLayers.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/b15to18/Boss17.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/framework/pools/PoolManager.h"
#include "game/match/LaunchBattle.h"
#include "game/match/squad/ManagerPlayer.h"
#include "game/match/weapons/ShipBulletNormal.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/enemies/bodies/EnemyBase.h"

#include "ProgramRun.h"

#include "LiveBullets.h"
#include "StillSquad.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/fx/ParticleEmitter.h"
#include "game/data/ships/ShipDataBase.h"
#include "game/data/ships/ShipDataSave.h"
#include "game/enemies/bodies/EnemyNormal.h"
#include "game/enemies/movement/EnemyMoveBase.h"
#include "game/framework/pools/AutoRecycle.h"
#include "game/match/ships/ShipBehaviorBase.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEnemies = 100;
constexpr int kBullets = 2000;
constexpr int kEmitters = 10;
constexpr int kParticlesPerEmitter = 1000;
constexpr float kHalfWidth = 5.4f, kHalfHeight = 9.6f;  // the battle camera shows 10.8 x 19.2 units
const char* const kBulletTemplate = "Bench/Bullet";

const char* const kDroneSprites[] = {"Sprites/Drones/Drone_01", "Sprites/Drones/Drone_02", "Sprites/Drones/Drone_03",
                                     "Sprites/Drones/Drone_04"};

// Flies a closed path round the upper half of the screen.
struct PathFlyer : Component {
    std::shared_ptr<const CatmullRomPath> path;
    float fraction = 0.0f, speed = 0.05f;
    void Update() override {
        fraction = std::fmod(fraction + speed * time().deltaTime(), 1.0f);
        const TVec3 p = path->PointAtFraction(fraction);
        transform().SetPosition({p.x, p.y, 0.0f});
    }
};

// Keeps the bullets coming: bullets that leave the screen go back to the pool and new ones
// are spawned at the top, as the battle's guns do. It keeps each bullet's transform beside
// it and loads a few ahead, as a bullet looking at its own transform in its update finds it
// at hand.
struct BulletStream : Component {
    std::vector<SceneObject*> live;
    std::vector<const Transform*> where;  // live[i]'s transform
    std::mt19937 random{11};
    void Spawn() {
        std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(-kHalfHeight, kHalfHeight);
        std::uniform_real_distribution<float> vx(-1.0f, 1.0f), vy(-6.0f, -3.0f);
        SceneObject* b = game::PoolManager::Instance()->Spawn(kBulletTemplate, nullptr, {x(random), y(random), 0},
                                                              {1, 1, 1}, 0.0f, true);
        if (!b) return;
        b->GetComponent<Rigidbody2D>()->SetVelocity({vx(random), vy(random)});
        live.push_back(b);
        where.push_back(&b->transform());
    }
    void Update() override {
        zxbench::RecycleLeaving(live, where, [](const engine::Vec3& p) { return p.y > -kHalfHeight - 0.5f; });
        while (static_cast<int>(live.size()) < kBullets) Spawn();
    }
};

ParticleEmitterSettings Sparks() {
    ParticleEmitterSettings s;
    s.looping = true;
    s.duration = 1.0f;
    s.rateOverTime = static_cast<float>(kParticlesPerEmitter);  // one second of life: about 1,000 alive
    s.maxParticles = kParticlesPerEmitter;
    s.lifetime = {1.0f, 1.0f};
    s.startSpeed = {0.5f, 2.5f};
    s.startSize = {0.08f, 0.2f};
    s.startRotation = {0.0f, 360.0f};
    s.shape = ParticleEmitterSettings::Shape::Circle;
    s.sprite = "Sprites/Effects/Spark";
    s.blend = FxBlend::Additive;
    return s;
}

struct BattleFrame {
    std::unique_ptr<OffscreenBackend> device = OffscreenBackend::Create(540, 960);
    AssetDatabase assets{AssetDatabase::Discover(std::nullopt, AssetDatabase::ProgramPath("bench_battle_frame"))
                             .value_or("assets")};
    TextureCache textures{*device, [this](std::string_view name) {
                              const auto file = assets.ResolveSprite(name);
                              return file ? file->string() : std::string();
                          }};
    FontLibrary fonts;
    GlyphCache glyphs{*device, fonts};
    TextLayouter layouter{fonts};
    std::unique_ptr<Application> app = std::make_unique<Application>();
    RenderSystem* render = nullptr;
    std::unique_ptr<UiSystem> ui;
    Input input;
    nlohmann::json bulletTemplate;
    std::vector<SpriteRenderer*> uprights;  // drones and bullets
    Clock::time_point renderStart, renderEnd;
    BulletStream* stream = nullptr;

    BattleFrame() {
        World& world = app->world();
        render = &RenderSystem::Install(*app, *device, textures, fonts);
        EffectLibrary::Install(world, assets);
        Physics2DSystem::Install(*app);
        world.components().Register<PathFlyer>("BenchPathFlyer");
        world.components().Register<BulletStream>("BenchBulletStream");
        // The enemy bullets' layer, with the battle's layer table: bullets meet the squad, never each other.
        game::BattleLayers::Apply(*Physics2DSystem::Of(world));
        bulletTemplate = {{"name", "Bullet"},
                          {"layer", game::BattleLayers::kEnemyBullet},
                          {"components",
                           {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Bullets/Enemy_Round"}, {"orderInLayer", 5}},
                            {{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                            {{"type", "CircleCollider2D"}, {"radius", 0.08f}, {"isTrigger", true}}}}};
        world.templates().SetLoader([this](std::string_view path) -> const nlohmann::json* {
            return path == kBulletTemplate ? &bulletTemplate : nullptr;
        });
        const auto hook = app->NewHookOwner();
        app->AddStageCallback(FrameStage::Render, hook, [this](const Time&) { renderStart = Clock::now(); }, -1000000);
        app->AddStageCallback(FrameStage::Render, hook, [this](const Time&) { renderEnd = Clock::now(); }, 1000000);

        SceneObject& cam = world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        auto& camera = cam.AddComponent<Camera>();
        camera.SetOrthographicSize(kHalfHeight);
        camera.SetBackgroundColor({0.02f, 0.03f, 0.09f, 1.0f});

        SceneObject& background = world.CreateObject("Background");
        background.AddComponent<SpriteRenderer>().SetSprite("Sprites/Backgrounds/Space");

        SceneObject& boss = world.CreateObject("Boss");
        boss.transform().SetPosition({0.0f, 5.5f, 0.0f});
        auto& skeleton = boss.AddComponent<SkeletonAnimator>();
        skeleton.SetSkeletonAsset("Skeletons/Boss1");
        skeleton.SetInitialAnimation("idle");

        std::mt19937 random(5);
        std::uniform_real_distribution<float> x(-kHalfWidth + 0.5f, kHalfWidth - 0.5f), y(0.0f, kHalfHeight - 1.0f);
        for (int i = 0; i < kEnemies; ++i) {
            std::vector<TVec3> points;
            for (int k = 0; k < 5; ++k) points.push_back({x(random), y(random), 0.0f});
            SceneObject& drone = world.CreateObject("Drone");
            auto& sprite = drone.AddComponent<SpriteRenderer>();
            sprite.SetSprite(kDroneSprites[i % 4]);
            sprite.SetSortingOrder(3);
            uprights.push_back(&sprite);
            auto& flyer = drone.AddComponent<PathFlyer>();
            flyer.path = std::make_shared<CatmullRomPath>(std::move(points), true);
            flyer.fraction = static_cast<float>(i) / kEnemies;
        }

        for (int i = 0; i < kEmitters; ++i) {
            SceneObject& fx = world.CreateObject("Sparks");
            fx.transform().SetPosition({-4.0f + static_cast<float>(i % 5) * 2.0f, i < 5 ? 2.0f : -3.0f, 0.0f});
            auto& particles = fx.AddComponent<ParticleSystem>();
            particles.SetSettings(Sparks());
            particles.SetSortingOrder(8);
        }

        game::PoolManager::Instance()->RegisterPool(kBulletTemplate, kBullets);
        stream = &world.CreateObject("Guns").AddComponent<BulletStream>();

        ui = std::make_unique<UiSystem>(world, UiResources{&textures, &fonts, &glyphs, &layouter, {}});
        ui->Install(*app, input, device.get());
        render->AddScreenPass(this, 0, [this](DrawList& list) { ui->Draw(list); });
        BuildOverlay(world);

        app->RunFrames(70);  // emitters full, bullets streaming, sprites resolved
        for (SceneObject* b : stream->live) uprights.push_back(b->GetComponent<SpriteRenderer>());
    }
    ~BattleFrame() {
        render->RemoveScreenPasses(this);
        app.reset();
    }

    static RectTransform& RT(SceneObject& o) { return static_cast<RectTransform&>(o.transform()); }
    RectTransform& Widget(World& world, SceneObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
        RectTransform& rt = RT(world.CreateObject<RectTransform>(name, &parent));
        rt.SetAnchors(anchor, anchor);
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        return rt;
    }
    void BuildOverlay(World& world) {
        SceneObject& canvas = world.CreateObject<RectTransform>("Overlay");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        auto text = [&](const char* name, Vec2 anchor, Vec2 pos, const char* value, int size) {
            auto& t = Widget(world, canvas, name, anchor, pos, {400, 60}).gameObject().AddComponent<Text>();
            t.SetText(value);
            t.SetFontSize(size);
        };
        text("Score", {0.5f, 1}, {0, -40}, "1,234,567", 36);
        text("Wave", {0.5f, 1}, {0, -90}, "WAVE 12", 24);
        text("Coins", {0, 1}, {120, -40}, "8,420", 24);
        auto image = [&](const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* sprite) {
            Widget(world, canvas, name, anchor, pos, size).gameObject().AddComponent<Image>().SetSprite(sprite);
        };
        image("HpFrame", {0.5f, 0}, {0, 60}, {400, 28}, "Sprites/UI/SliderTrack");
        image("Pause", {1, 1}, {-50, -50}, {64, 64}, "Sprites/UI/ButtonRed");
        image("Coin", {0, 1}, {40, -40}, {40, 40}, "Sprites/Icons/Coin");
    }
};

// Runs the measured frames (`beforeFrame` first, untimed) and reports the mean simulated and drawn
// milliseconds of a frame.
void MeasureFrames(BattleFrame& battle, benchmark::State& state, const std::function<void()>& beforeFrame) {
    double simulated = 0.0, drawn = 0.0;
    for (auto _ : state) {
        beforeFrame();
        const Clock::time_point start = Clock::now();
        battle.app->RunFrame();
        const Clock::time_point end = Clock::now();
        const double draw = std::chrono::duration<double, std::milli>(battle.renderEnd - battle.renderStart).count();
        drawn += draw;
        simulated += std::chrono::duration<double, std::milli>(end - start).count() - draw;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sim_ms"] = simulated / n;
    state.counters["draw_ms"] = drawn / n;
}

// One frame of the running battle: simulated = everything before the Render stage (and after
// it), drawn = the Render stage (clear, world pass, overlay pass, present).
// Argument 0: the engine's rasteriser; 1: SDL's renderer with turned rectangle copies (the
// software path before the rasteriser), for comparison in the same run.
void BM_BattleFrame(benchmark::State& state) {
    BattleFrame battle;
    if (state.range(0) == 1) battle.render->SetSoftwarePath(SoftwarePath::SdlCopies);
    MeasureFrames(battle, state, [] {});
    state.counters["commands"] = battle.render->lastStats().commands;
    state.counters["triangles"] = battle.render->lastStats().triangles;
    state.counters["pixels"] = static_cast<double>(battle.render->lastStats().pixels);
    state.counters["bullets"] = static_cast<double>(battle.stream->live.size());
    int particles = 0;
    battle.app->world().ForEachObject([&](SceneObject& o) {
        if (auto* p = o.GetComponent<ParticleSystem>()) particles += p->particleCount();
        return true;
    });
    state.counters["particles"] = particles;
}
BENCHMARK(BM_BattleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);


void BM_BattleFrameBoss17(benchmark::State& state) {
    BattleFrame battle;
    World& world = battle.app->world();
    game::GameServices::Scope services(nullptr, &battle.assets);
    TweenSystem::Install(*battle.app);
    game::RegisterGameComponents(world.components());
    world.templates().SetLoader([&battle](std::string_view path) -> const nlohmann::json* {
        return path == kBulletTemplate ? &battle.bulletTemplate : battle.assets.LoadJson(path);
    });
    zxbench::StillSquad side({kHalfWidth, kHalfHeight}, 54);
    world.services().Set<game::IBattleSide>(side);
    game::BattleLayers::Apply(*engine::Physics2DSystem::Of(world));
    auto* boss = game::PoolExtensions::Spawn<game::BossBase>("Prefabs/Bosses/Boss17", Vec3{0.0f, 6.0f, 0.0f});
    if (boss == nullptr || boss->BAttack() == nullptr || boss->BAttack()->processAttacks.empty()) {
        state.SkipWithError("no boss 17 template");
        world.services().Remove<game::IBattleSide>();
        return;
    }
    boss->InitializeScaleHp(1.0e9f);
    boss->BAttack()->processAttacks.resize(1);  // the growing-bullet phase, turn after turn
    boss->StartAttack();
    battle.app->RunFrames(60 * 6);  // the greeting, then seeds growing and bursting
    int frame = 0;
    MeasureFrames(battle, state, [&] {
        // The squad's fire: ten hits a second on the boss's collider.
        if (++frame % 6 != 0) return;
        if (game::EnemyCollider2D* collider = boss->enemyCol2D())
            collider->TakeDamage(50.0f, game::EnumDefine::TypeGetDamage::Normal);
    });
    int arrows = 0, seeds = 0;
    for (game::B17BulletArrow* a : world.FindObjectsOfType<game::B17BulletArrow>()) arrows += a->gameObject().activeInHierarchy() ? 1 : 0;
    for (game::B17BulletGrowUp* g : world.FindObjectsOfType<game::B17BulletGrowUp>()) seeds += g->gameObject().activeInHierarchy() ? 1 : 0;
    state.counters["bullets"] = static_cast<double>(battle.stream->live.size() + arrows + seeds);
    state.counters["arrows"] = arrows;
    int particles = 0;
    world.ForEachObject([&](SceneObject& o) {
        if (auto* p = o.GetComponent<ParticleSystem>()) particles += p->particleCount();
        return true;
    });
    state.counters["particles"] = particles;
    world.services().Remove<game::IBattleSide>();
}
BENCHMARK(BM_BattleFrameBoss17)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The squad's pilot: the talk of a fresh save tapped through, the movement hand touched, then
// a finger held down and swept from side to side for the rest of the battle.
std::filesystem::path WritePilotScript(const std::filesystem::path& dir) {
    const std::filesystem::path script = dir / "pilot.input";
    std::ofstream input(script);
    for (int f = 300; f <= 330; f += 10) input << "frame " << f << " down 270 680\nframe " << f + 2 << " up 270 680\n";
    input << "frame 345 down 270 730\nframe 347 up 270 730\nframe 400 down 270 800\n";
    for (int f = 405; f < 60 * 60 * 10; f += 5)
        input << "frame " << f << " move " << std::lround(270.0 + 250.0 * std::sin((f - 405) / 90.0)) << " 800\n";
    return script;
}

// The program's own start-up, headless in a fresh data folder under dir, into campaign level 5
// on easy, with the scripted pilot; renderStart and renderEnd are stamped at the start and the
// end of every frame's Render stage. prepare runs on the world before the loader starts.
std::unique_ptr<engine::Runtime> StartLevel5(const std::filesystem::path& dir, Clock::time_point& renderStart,
                                             Clock::time_point& renderEnd,
                                             const std::function<void(World&)>& prepare = {}) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::LaunchOptions options;
    options.headless = true;
    options.dataDir = (dir / "data").string();
    options.inputScript = WritePilotScript(dir).string();
    options.seed = 3;
    // ZX_BENCH_PAINT_THREADS=n paints in bands on n threads whatever the processors allowed
    // (the band sort then shows in prep_ms on a benchmark pinned to one core).
    if (const char* threads = std::getenv("ZX_BENCH_PAINT_THREADS"); threads != nullptr && *threads != '\0')
        options.paintThreads = std::max(0, std::atoi(threads));
    auto runtime = engine::Runtime::Create(options, "bench_battle_frame");
    if (!runtime) return runtime;
    game::GameProgram::Register(*runtime);
    Application& app = runtime->app();
    World& world = app.world();
    if (prepare) prepare(world);
    world.services().Add(std::make_unique<game::LaunchBattle>(game::LaunchBattle{5, game::EnumDefine::IDGameMode::Easy}));
    const auto hook = app.NewHookOwner();
    app.AddStageCallback(FrameStage::Render, hook, [&renderStart](const Time&) { renderStart = Clock::now(); }, -1000000);
    app.AddStageCallback(FrameStage::Render, hook, [&renderEnd](const Time&) { renderEnd = Clock::now(); }, 1000000);
    world.scenes().LoadScene(game::GameProgram::kLoaderScene);
    return runtime;
}

// The frames of a program run as it plays: each frame's simulated and drawn milliseconds, and
// whether the boss was on screen.
struct MeasuredFrame {
    double sim = 0.0, draw = 0.0;
    bool boss = false;
    double prep = 0.0;  // of draw: everything but painting the recorded frame's pixels
    double simRun = 0.0;  // of sim: the time the main thread ran (its CPU time), where measured
    double drawRun = 0.0;  // of draw: the same
};

// The main thread's CPU time in milliseconds: it stands still while the thread waits for the
// core, so a frame's share of it is the frame's own work, whatever else the core ran meanwhile.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}
using MeasuredPart = double MeasuredFrame::*;

double TotalSeconds(const std::vector<MeasuredFrame>& frames) {
    double total = 0.0;
    for (const MeasuredFrame& f : frames) total += f.sim + f.draw;
    return total / 1000.0;
}

// The mean of one part over every frame, or over the boss's frames only (0 when there are none).
double MeanMs(const std::vector<MeasuredFrame>& frames, MeasuredPart part, bool bossOnly = false) {
    double sum = 0.0;
    int n = 0;
    for (const MeasuredFrame& f : frames)
        if (!bossOnly || f.boss) sum += f.*part, ++n;
    return n ? sum / n : 0.0;
}

double P99Ms(const std::vector<MeasuredFrame>& frames, MeasuredPart part) {
    std::vector<double> v;
    for (const MeasuredFrame& f : frames) v.push_back(f.*part);
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

// The frames measured and their mean simulate and draw times; false (the case skipped with an
// error) when no battle frame was measured.
bool CountFrames(benchmark::State& state, const std::vector<MeasuredFrame>& frames) {
    if (frames.empty()) {
        state.SkipWithError("the battle did not start");
        return false;
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["sim_ms"] = MeanMs(frames, &MeasuredFrame::sim);
    state.counters["draw_ms"] = MeanMs(frames, &MeasuredFrame::draw);
    return true;
}

double MedianMs(const std::vector<MeasuredFrame>& frames, MeasuredPart part) {
    std::vector<double> v;
    for (const MeasuredFrame& f : frames) v.push_back(f.*part);
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double ShareOver(const std::vector<MeasuredFrame>& frames, MeasuredPart part, double ms) {
    if (frames.empty()) return 0.0;
    double over = 0.0;
    for (const MeasuredFrame& f : frames) over += f.*part > ms ? 1.0 : 0.0;
    return over / static_cast<double>(frames.size());
}

void BM_RealBattle(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = zxbench::BenchFolder("real-battle");
    std::vector<MeasuredFrame> frames;
    int mostBullets = 0, mostEnemies = 0, mostParticles = 0, wavesReached = 0, waveCount = 0;
    bool won = false;
    for (auto _ : state) {
        Clock::time_point renderStart, renderEnd;
        auto runtime = StartLevel5(dir, renderStart, renderEnd);
        if (!runtime) {
            state.SkipWithError("the program did not start");
            return;
        }
        Application& app = runtime->app();
        World& world = app.world();
        frames.clear();
        bool boss = false;
        for (int frame = 0; frame < 60 * 60 * 4; ++frame) {
            const Clock::time_point start = Clock::now();
            app.RunFrame();
            const Clock::time_point end = Clock::now();
            game::ManagerEnemies* enemies = game::ManagerEnemies::Current();
            if (enemies == nullptr || !enemies->WaveRunning()) {
                if (!frames.empty() && game::ManagerPlayer::Current() != nullptr &&
                    game::ManagerPlayer::Current()->BattleEnded())
                    break;
                if (frames.empty()) continue;  // start-up, the fly-in and the talk
            }
            const double draw = std::chrono::duration<double, std::milli>(renderEnd - renderStart).count();
            frames.push_back({std::chrono::duration<double, std::milli>(end - start).count() - draw, draw, boss});
            if (frame % 15 != 0) continue;
            // Counted between frames, outside the measured time.
            int bullets = 0, particles = 0, bodies = 0;
            boss = false;
            for (game::BulletBase* b : world.FindObjectsOfType<game::BulletBase>())
                bullets += b->gameObject().activeInHierarchy() ? 1 : 0;
            for (game::ShipBulletBase* b : world.FindObjectsOfType<game::ShipBulletBase>())
                bullets += b->gameObject().activeInHierarchy() ? 1 : 0;
            for (game::EnemyBase* e : world.FindObjectsOfType<game::EnemyBase>()) {
                if (!e->gameObject().activeInHierarchy()) continue;
                ++bodies;
                boss = boss || dynamic_cast<game::BossBase*>(e) != nullptr;
            }
            for (ParticleSystem* p : world.FindObjectsOfType<ParticleSystem>()) particles += p->particleCount();
            mostBullets = std::max(mostBullets, bullets);
            mostEnemies = std::max(mostEnemies, bodies);
            mostParticles = std::max(mostParticles, particles);
            if (enemies != nullptr) wavesReached = std::max(wavesReached, enemies->CurLevelWave() + 1), waveCount = enemies->WaveCount();
        }
        won = game::ManagerPlayer::Current() != nullptr && game::ManagerPlayer::Current()->Won();
        world.services().Remove<game::LaunchBattle>();
        state.SetIterationTime(TotalSeconds(frames));
    }
    if (!CountFrames(state, frames)) return;
    state.counters["boss_sim_ms"] = MeanMs(frames, &MeasuredFrame::sim, true);
    state.counters["boss_draw_ms"] = MeanMs(frames, &MeasuredFrame::draw, true);
    state.counters["p99_sim_ms"] = P99Ms(frames, &MeasuredFrame::sim);
    state.counters["p99_draw_ms"] = P99Ms(frames, &MeasuredFrame::draw);
    state.counters["most_bullets"] = mostBullets;
    state.counters["most_enemies"] = mostEnemies;
    state.counters["most_particles"] = mostParticles;
    state.counters["waves"] = wavesReached;
    state.counters["of_waves"] = waveCount;
    state.counters["won"] = won ? 1 : 0;
    fs::remove_all(dir);
}
BENCHMARK(BM_RealBattle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The upright sprites of one battle frame as screen rectangles, with the pixels they show.
struct UprightScene {
    struct Item {
        std::shared_ptr<const Sprite> sprite;
        SDL_Rect rect;
    };
    std::vector<Item> items;
    explicit UprightScene(BattleFrame& battle) {
        Camera2D view = Camera::Main(battle.app->world())->View();
        const Affine2D world = view.WorldToScreenMatrix();
        for (SpriteRenderer* r : battle.uprights) {
            std::shared_ptr<const Sprite> sprite = r->resolvedSprite();
            if (!sprite || !sprite->texture) continue;
            const Vec3 p = r->transform().position();
            const Vec2F size = sprite->WorldSize();
            const Vec2F a = world.Apply({p.x - size.x * 0.5f, p.y + size.y * 0.5f});
            const Vec2F b = world.Apply({p.x + size.x * 0.5f, p.y - size.y * 0.5f});
            items.push_back({sprite, {static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                                      static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))}});
        }
    }
};

BattleFrame& SharedBattle() {
    static BattleFrame battle;  // lives for the run: shared by the side-by-side pair
    return battle;
}

// Plain SDL: a software renderer on its own surface, one SDL_RenderCopy per sprite.
void BM_PlainSdlUprightSprites(benchmark::State& state) {
    UprightScene scene(SharedBattle());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    // Same pixels as the engine's textures: re-rasterised at the shown size from the same files.
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> draws;
    std::vector<SDL_Texture*> made;
    std::vector<const Sprite*> seen;
    for (const auto& item : scene.items) {
        size_t k = 0;
        while (k < seen.size() && seen[k] != item.sprite.get()) ++k;
        if (k == seen.size()) {
            SDL_Surface* s = IMG_LoadSizedSVG_RW(SDL_RWFromFile(item.sprite->path.c_str(), "rb"),
                                                 static_cast<int>(item.sprite->source.w),
                                                 static_cast<int>(item.sprite->source.h));
            made.push_back(s ? SDL_CreateTextureFromSurface(renderer, s) : nullptr);
            if (made.back()) SDL_SetTextureBlendMode(made.back(), SDL_BLENDMODE_BLEND);
            if (s) SDL_FreeSurface(s);
            seen.push_back(item.sprite.get());
        }
        if (made[k]) draws.push_back({made[k], item.rect});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 5, 8, 24, 255);
        SDL_RenderClear(renderer);
        for (const auto& [texture, rect] : draws) SDL_RenderCopy(renderer, texture, nullptr, &rect);
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(target->pixels);
    }
    state.counters["sprites"] = static_cast<double>(draws.size());
    for (SDL_Texture* t : made)
        if (t) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_PlainSdlUprightSprites)->Unit(benchmark::kMillisecond);

// The engine: the same rectangles through a draw list onto the offscreen target.
void BM_EngineUprightSprites(benchmark::State& state) {
    BattleFrame& battle = SharedBattle();
    UprightScene scene(battle);
    DrawList list;
    Camera2D camera;
    battle.device->SetClearColor(RGBA::FromBytes(5, 8, 24));
    for (auto _ : state) {
        battle.device->Clear();
        list.Clear();
        list.SetPass(DrawPass::Screen);
        for (const auto& item : scene.items) {
            const RectF rect{static_cast<float>(item.rect.x), static_cast<float>(item.rect.y),
                             static_cast<float>(item.rect.w), static_cast<float>(item.rect.h)};
            list.AddImage(*item.sprite, rect, Affine2D::Identity());
        }
        list.Render(*battle.device, camera);
        battle.device->Present();
        benchmark::DoNotOptimize(battle.device->Surface()->pixels);
    }
    state.counters["sprites"] = static_cast<double>(scene.items.size());
}
BENCHMARK(BM_EngineUprightSprites)->Unit(benchmark::kMillisecond);


// ---- the peak frame of the real battle ----

constexpr int kPeakEnemies = 100;
constexpr int kPeakBullets = 2000;
constexpr int kPeakEmitters = 40;
constexpr int kPeakParticlesPerEmitter = 250;  // 40 x 250 = 10,000
const char* const kPeakEnemyTemplates[] = {"Prefabs/Enemies/Enemy1", "Prefabs/Enemies/Enemy2", "Prefabs/Enemies/Enemy3",
                                           "Prefabs/Enemies/Enemy4"};
const char* const kPeakBulletTemplates[] = {"Prefabs/Bullets/EnemyRound", "Prefabs/Bullets/EnemyStar",
                                            "Prefabs/Bullets/EnemyLong"};
const char* const kPeakExplosion = "Prefabs/Effects/EnemyExplode";

// The crowd of the peak frame, run inside the frame as the battle's own spawners are: bodies that
// died or were taken back by their pool are spawned again, and the bodies' guns fire real enemy
// bullets down until 2,000 are in flight again (bullets go back to their pool when they leave).
// The bullets in flight are the copies of the bullet templates their pools have handed out and
// not had back (the wave's own guns, firing the same bullets, count among them): a count the
// pools keep, so the crowd's bookkeeping costs the frame nothing a battle would not spend.
struct PeakCrowd : Component {
    std::vector<Ref<game::EnemyBase>> bodies;
    std::mt19937 random{17};
    int spawnedBodies = 0;
    int bulletsWanted = kPeakBullets;

    static bool Alive(const game::EnemyBase* e) { return e != nullptr && e->gameObject().activeInHierarchy() && e->IsLive; }
    game::EnemyBase* SpawnBody(int i) {
        game::ManagerEnemies* manager = game::ManagerEnemies::Current();
        if (manager == nullptr) return nullptr;
        std::uniform_real_distribution<float> x(-kHalfWidth + 0.6f, kHalfWidth - 0.6f), y(0.5f, kHalfHeight - 1.5f);
        std::vector<Vec3> loop;
        for (int k = 0; k < 5; ++k) loop.push_back({x(random), y(random), 0.0f});
        loop.push_back(loop.front());
        SceneObject* object = game::PoolExtensions::Spawn(kPeakEnemyTemplates[i % 4], &manager->transform(), loop.front());
        auto* body = object ? object->GetComponent<game::EnemyNormal>() : nullptr;
        auto* mover = object ? object->GetComponent<game::EnemyMoveBase>() : nullptr;
        if (body == nullptr || mover == nullptr) return nullptr;
        body->InitializeScaleHp(1.0e9f);  // the squad's fire never brings one down
        mover->MoveLoop(std::move(loop), 1.5f, game::Cell{i / 10, i % 10}, 0.0f, [] {});
        ++spawnedBodies;
        return body;
    }
    static int BulletsInFlight() {
        const game::PoolManager* pools = game::PoolManager::Instance();
        std::size_t n = 0;
        for (const char* path : kPeakBulletTemplates) n += pools != nullptr ? pools->InPlayCount(path) : 0;
        return static_cast<int>(n);
    }
    void Update() override {
        if (bodies.size() < kPeakEnemies) bodies.resize(kPeakEnemies);
        for (int i = 0; i < kPeakEnemies; ++i)
            if (!Alive(bodies[i].Get()))
                if (game::EnemyBase* body = SpawnBody(i)) bodies[i] = Ref<game::EnemyBase>(*body);
        std::uniform_int_distribution<int> gun(0, kPeakEnemies - 1), kind(0, 2);
        std::uniform_real_distribution<float> angle(-110.0f, -70.0f), speed(3.0f, 6.0f);
        int inFlight = BulletsInFlight();
        for (int tries = 0; inFlight < bulletsWanted && tries < bulletsWanted * 2; ++tries) {
            const game::EnemyBase* muzzle = bodies[gun(random)].Get();
            if (!Alive(muzzle)) continue;
            auto* b = game::PoolExtensions::Spawn<game::BulletBase>(kPeakBulletTemplates[kind(random)],
                                                                    muzzle->transform().position());
            if (b == nullptr) break;
            b->SetDirect(angle(random));
            b->SetSpeed(speed(random));
            b->Init();
            ++inFlight;
        }
    }
    int LiveBodies() const {
        int n = 0;
        for (const Ref<game::EnemyBase>& b : bodies) n += Alive(b.Get()) ? 1 : 0;
        return n;
    }
};

// The real explosion template, held on: its emitters loop with their rates raised so that each
// copy keeps about `particles` particles alive, in the explosion's own proportions.
void KeepExploding(World& world, Vec3 at, int particles) {
    SceneObject* fx = world.templates().Instantiate(kPeakExplosion, nullptr, at);
    if (fx == nullptr) return;
    if (auto* recycle = fx->GetComponent<game::AutoRecycle>()) world.Destroy(*recycle);
    std::vector<ParticleSystem*> systems = fx->GetComponentsInChildren<ParticleSystem>();
    int templateMax = 0;
    for (ParticleSystem* p : systems) templateMax += p->emitter().Settings().maxParticles;
    int left = particles;
    for (size_t i = 0; i < systems.size(); ++i) {
        ParticleSystem* p = systems[i];
        ParticleEmitterSettings s = p->emitter().Settings();
        s.maxParticles = i + 1 == systems.size()
                             ? std::max(1, left)  // the rounding goes to the last (the sparks)
                             : std::max(1, s.maxParticles * particles / std::max(1, templateMax));
        left -= s.maxParticles;
        s.looping = true;
        s.duration = 1.0f;
        s.bursts.clear();
        s.rateOverTime = 2.0f * static_cast<float>(s.maxParticles) / std::max(0.05f, 0.5f * (s.lifetime.min + s.lifetime.max));
        p->SetSettings(s);
        p->Play();
    }
}

void BM_PeakRealBattle(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = zxbench::BenchFolder("peak-battle");
    std::vector<MeasuredFrame> frames;
    int enemiesSeen = 0, allEnemies = 0, bulletsSeen = 0, particlesSeen = 0, rank = -1, superLevel = -1, shipLevel = -1, ownedLevel = -1;
    int width = 0, height = 0, respawned = 0, musicWaitFrames = 0;
    for (auto _ : state) {
        Clock::time_point renderStart, renderEnd;
        auto runtime = StartLevel5(dir, renderStart, renderEnd,
                                   [](World& w) { w.components().Register<PeakCrowd>("BenchPeakCrowd"); });
        if (!runtime) {
            state.SkipWithError("the program did not start");
            return;
        }
        Application& app = runtime->app();
        World& world = app.world();
        double renderRunStart = 0.0, renderRunEnd = 0.0;
        const auto runHook = app.NewHookOwner();
        app.AddStageCallback(FrameStage::Render, runHook, [&](const Time&) { renderRunStart = ThreadMs(); }, -999999);
        app.AddStageCallback(FrameStage::Render, runHook, [&](const Time&) { renderRunEnd = ThreadMs(); }, 999999);
        // The owned ships at rank S and the top level of that rank, in the save the battle reads.
        bool saved = false;
        PeakCrowd* crowd = nullptr;
        game::ShipBehaviorBase* ship = nullptr;
        int warm = -1;
        frames.clear();
        for (int frame = 0; frame < 60 * 60 * 2 && static_cast<int>(frames.size()) < 600; ++frame) {
            game::ManagerData* data = game::ManagerData::Instance();
            if (!saved && data != nullptr && data->dataSave != nullptr) {
                for (game::ItemSaveData* item : data->dataSave->GetItemDatastage(game::EnumDefine::ItemType::Ship)) {
                    auto* owned = dynamic_cast<game::ShipDataSave*>(item);
                    if (owned == nullptr || !owned->Unlock()) continue;
                    owned->rank = game::EnumDefine::IDRank::S;
                    if (const auto* entry = data->dataBase.GetItemData<game::ShipDataBase>(owned->ID()))
                        owned->level = std::max(0, std::min(entry->MaxLevelInRank(game::EnumDefine::IDRank::S),
                                                            entry->TotalLevel() - 1));
                }
                saved = true;
            }
            if (crowd == nullptr) {
                game::ManagerEnemies* enemies = game::ManagerEnemies::Current();
                game::ManagerPlayer* squad = game::ManagerPlayer::Current();
                ship = squad ? squad->GetShip() : nullptr;
                if (enemies != nullptr && enemies->WaveRunning() && ship != nullptr && squad->ShipInPlace()) {
                    // Immune for the run (the collider off, as the protected entry does), at the
                    // rank's top level, with the super attack (level 10) held on.
                    ship->UnGetDamage(1.0e6f);
                    ship->ChangeLevel(ship->MaxLevelInRank());
                    ship->ActiveLevelTime(game::RanksAttackData::kSuperLevel, 1.0e6f);
                    crowd = &world.CreateObject("Peak Crowd").AddComponent<PeakCrowd>();
                    crowd->bulletsWanted = static_cast<int>(state.range(0));
                    // Where the crowd's bodies burst: over the upper two thirds of the screen.
                    std::mt19937 place(29);
                    std::uniform_real_distribution<float> x(-kHalfWidth + 0.5f, kHalfWidth - 0.5f), y(-3.0f, kHalfHeight - 1.0f);
                    const int perEmitter = static_cast<int>(state.range(1)) / kPeakEmitters;
                    for (int i = 0; i < kPeakEmitters; ++i) KeepExploding(world, {x(place), y(place), 0.0f}, perEmitter);
                    warm = frame + 60 * 4;  // four seconds: bullets across the screen, emitters full
                }
            }
            // The tunes still rendering at start-up share the one core with the battle: the
            // measured frames wait until they are done (as they are, on a phone, long before a
            // battle peaks), so the figures are the battle's own.
            if (warm >= 0 && frame >= warm && frames.empty() && runtime->sounds().PendingCount() > 0 &&
                frame < warm + 60 * 30) {
                ++musicWaitFrames;
                warm = frame + 1;
            }
            const double runStart = ThreadMs();
            const Clock::time_point start = Clock::now();
            app.RunFrame();
            const Clock::time_point end = Clock::now();
            const double runEnd = ThreadMs();
            if (warm < 0 || frame < warm) continue;
            const double draw = std::chrono::duration<double, std::milli>(renderEnd - renderStart).count();
            const RenderSystem* render = RenderSystem::Find(world);
            const double paint = render ? render->lastPaintSeconds() * 1000.0 : 0.0;
            frames.push_back({std::chrono::duration<double, std::milli>(end - start).count() - draw, draw, false, draw - paint,
                              (runEnd - runStart) - (renderRunEnd - renderRunStart), renderRunEnd - renderRunStart});
            if (frames.size() % 30 != 1) continue;
            // Counted between frames, outside the measured time: the smallest count seen.
            int bullets = 0, particles = 0, bodies = 0;
            for (game::BulletBase* b : world.FindObjectsOfType<game::BulletBase>())
                bullets += b->gameObject().activeInHierarchy() ? 1 : 0;
            for (game::EnemyBase* e : world.FindObjectsOfType<game::EnemyBase>()) bodies += PeakCrowd::Alive(e) ? 1 : 0;
            for (ParticleSystem* p : world.FindObjectsOfType<ParticleSystem>()) particles += p->particleCount();
            const bool first = frames.size() == 1;
            enemiesSeen = first ? crowd->LiveBodies() : std::min(enemiesSeen, crowd->LiveBodies());
            allEnemies = first ? bodies : std::min(allEnemies, bodies);
            bulletsSeen = first ? bullets : std::min(bulletsSeen, bullets);
            particlesSeen = first ? particles : std::min(particlesSeen, particles);
            ship = game::ManagerPlayer::Current() ? game::ManagerPlayer::Current()->GetShip() : nullptr;
            rank = ship ? static_cast<int>(ship->Rank()) : -1;
            shipLevel = ship ? ship->Level() : -1;
            data = game::ManagerData::Instance();
            const auto* owned = ship && data && data->dataSave ? data->dataSave->GetItemData<game::ShipDataSave>(ship->IDShip()) : nullptr;
            ownedLevel = owned ? owned->Level() : -1;
            superLevel = ship && ship->IsSuper() ? game::RanksAttackData::kSuperLevel : -1;
        }
        // ZX_BENCH_FRAMES=FILE writes each measured frame's simulated, drawn and prepared
        // milliseconds and the main thread's time in the drawing, one frame a line, to find what
        // the slow ones do.
        if (const char* out = std::getenv("ZX_BENCH_FRAMES"); out != nullptr && *out != '\0') {
            if (std::FILE* file = std::fopen(out, "w")) {
                for (const MeasuredFrame& f : frames)
                    std::fprintf(file, "%.3f %.3f %.3f %.3f\n", f.sim, f.draw, f.prep, f.drawRun);
                std::fclose(file);
            }
        }
        const SizeI size = runtime->device().OutputSize();
        width = size.w;
        height = size.h;
        respawned = crowd ? crowd->spawnedBodies - kPeakEnemies : 0;
        if (const char* shot = std::getenv("ZX_BENCH_SHOT"); shot != nullptr && *shot != '\0')
            runtime->device().Screenshot(shot);
        world.services().Remove<game::LaunchBattle>();
        state.SetIterationTime(TotalSeconds(frames));
    }
    if (!CountFrames(state, frames)) return;
    state.counters["prep_ms"] = MeanMs(frames, &MeasuredFrame::prep);
    state.counters["p99_sim_ms"] = P99Ms(frames, &MeasuredFrame::sim);
    state.counters["median_sim_ms"] = MedianMs(frames, &MeasuredFrame::sim);
    // The same for the time the main thread ran in the simulated part: a p99_sim_ms far above
    // p99_sim_run_ms is the core taken by other programs, not the game's own work.
    state.counters["p99_sim_run_ms"] = P99Ms(frames, &MeasuredFrame::simRun);
    state.counters["median_sim_run_ms"] = MedianMs(frames, &MeasuredFrame::simRun);
    state.counters["p99_draw_ms"] = P99Ms(frames, &MeasuredFrame::draw);
    state.counters["median_draw_ms"] = MedianMs(frames, &MeasuredFrame::draw);
    // The main thread's time in the drawing (which it paints with one painter thread): a
    // p99_draw_ms far above p99_draw_run_ms is time the core gave to other threads.
    state.counters["p99_draw_run_ms"] = P99Ms(frames, &MeasuredFrame::drawRun);
    // Frames held back from the measure while start-up's tunes were still rendering.
    state.counters["music_wait_frames"] = musicWaitFrames;
    // The share of frames drawn in more than a 60 Hz frame's 16.7 ms.
    state.counters["over_16ms"] = ShareOver(frames, &MeasuredFrame::draw, 1000.0 / 60.0);
    state.counters["enemies"] = enemiesSeen;
    state.counters["all_enemies"] = allEnemies;
    state.counters["bullets"] = bulletsSeen;
    state.counters["particles"] = particlesSeen;
    state.counters["ship_rank"] = rank;
    state.counters["ship_level"] = shipLevel;
    state.counters["owned_level"] = ownedLevel;
    state.counters["super_level"] = superLevel;
    state.counters["respawned"] = respawned;
    state.counters["width"] = width;
    state.counters["height"] = height;
    fs::remove_all(dir);
}
// Arguments: the bullets and the particles kept in flight. The first is the peak frame; the
// others are where a frame's drawing should still fit in 16.7 ms (over_16ms near 0).
BENCHMARK(BM_PeakRealBattle)
    ->ArgNames({"bullets", "particles"})
    ->Args({kPeakBullets, kPeakEmitters * kPeakParticlesPerEmitter})
    ->Args({4000, 10000})
    ->Args({2000, 20000})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
