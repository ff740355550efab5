#include "engine/app/Runtime.h"

#include "engine/app/FrameTimes.h"
#include "engine/app/StopSignals.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Application.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/text/GlyphCache.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayouter.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/prefs/UserDataFolder.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WindowBackend.h"
#include "engine/time/FramePacer.h"
#include "engine/time/Time.h"

#include <SDL.h>

#include <chrono>
#include <limits>
#include <random>
#include <thread>

namespace engine {

Runtime::Runtime(LaunchOptions options) : options_(std::move(options)) {}

Runtime::~Runtime() {
    // The world's objects may hold textures and sounds: tear the world down first.
    if (ui_) {
        ui_->Uninstall();
        if (app_) app_->world().services().Remove<UiSystem>();
        if (auto* render = app_ ? RenderSystem::Find(app_->world()) : nullptr) render->RemoveScreenPasses(ui_.get());
    }
    app_.reset();
    ui_.reset();
    layouter_.reset();
    ads_.reset();
    audio_.reset();
    textures_.reset();
    fonts_.reset();
    device_.reset();
    if (prefs_) prefs_->Save();
    prefs_.reset();
    dataLock_.reset();  // last: nothing of this run writes into the folder afterwards
}

std::unique_ptr<Runtime> Runtime::Create(const LaunchOptions& options, const char* argv0) {
    std::unique_ptr<Runtime> rt(new Runtime(options));  // private constructor
    if (!rt->Init(argv0)) return nullptr;
    return rt;
}

bool Runtime::Init(const char* argv0) {
    if (options_.seed) {
        seed_ = *options_.seed;
    } else {
        std::random_device device;
        seed_ = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        Log::Info("[Runtime] random seed {} (pass --seed {} to repeat this run)", seed_, seed_);
    }

    // Content.
    std::optional<std::filesystem::path> explicitAssets;
    if (!options_.assetsDir.empty()) explicitAssets = std::filesystem::path(options_.assetsDir);
    auto root = AssetDatabase::Discover(explicitAssets, AssetDatabase::ProgramPath(argv0));
    if (!root) {
        Log::Error("[Runtime] no assets folder found{}; pass --assets DIR",
                   explicitAssets ? fmt::format(" at '{}'", explicitAssets->string()) : std::string());
        return false;
    }
    assets_ = std::make_unique<AssetDatabase>(*root);

    // The player's data: an unusable folder means playing without saving, never not playing.
    std::optional<std::filesystem::path> dataOverride;
    if (!options_.dataDir.empty()) dataOverride = std::filesystem::path(options_.dataDir);
    const std::filesystem::path dataDir = UserDataFolder::Locate(dataOverride);
    if (std::string why; !UserDataFolder::StorePathFits(dataDir, &why)) {
        Log::Error("[Runtime] the data folder '{}' cannot hold the saves: {}; pass a shorter --data-dir",
                   dataDir.string(), why);
        return false;
    }
    dataFolder_ = std::make_unique<DataFolder>(dataDir);
    const bool writable = UserDataFolder::Prepare(dataDir);
    auto lock = DataFolderLock::Acquire(dataDir, writable);
    if (lock.result == DataFolderLock::Result::HeldElsewhere) {
        Log::Error("[Runtime] another copy of the game is running on the data folder '{}'; close it first",
                   dataDir.string());
        return false;
    }
    dataLock_ = std::move(lock.lock);
    std::error_code storeError;
    if (writable) {
        prefs_ = SqlitePreferenceStore::OpenInFolder(dataDir);
    } else if (std::filesystem::exists(dataDir / SqlitePreferenceStore::kFileName, storeError)) {
        // The progress is still there to play; it just cannot be saved this run.
        prefs_ = SqlitePreferenceStore::OpenInFolder(dataDir, SqlitePreferenceStore::Access::ReadOnly);
    }
    if (!prefs_) {
        Log::Warning("[Runtime] progress will not be saved this run");
        prefs_ = std::make_unique<MemoryPreferenceStore>();
    }

    // Rendering: a window, or the offscreen target that needs no display.
    if (options_.headless) {
        device_ = OffscreenBackend::Create(options_.windowWidth, options_.windowHeight);
    } else {
        WindowOptions wo;
        wo.width = options_.windowWidth;
        wo.height = options_.windowHeight;
        wo.renderer = options_.renderer == "gpu"        ? WindowRenderer::Gpu
                      : options_.renderer == "software" ? WindowRenderer::Software
                                                        : WindowRenderer::Auto;
        device_ = WindowBackend::Create(wo);
        if (!device_) Log::Error("[Runtime] cannot open a window; run with --headless to play without a display");
    }
    if (!device_) return false;
    if (!options_.frameTimesPath.empty()) {
        frameTimes_ = std::make_unique<FrameTimes>();
        if (!frameTimes_->Open(options_.frameTimesPath)) return false;
    }
    fonts_ = std::make_unique<FontLibrary>();
    textures_ = std::make_unique<TextureCache>(*device_, [this](std::string_view name) {
        auto path = assets_->ResolveSprite(name);
        return path ? path->string() : std::string();
    });
    // The full-screen backgrounds rasterised once are kept in the data folder for the next start,
    // and apart from them the lists of what each scene asked for on its first frames.
    if (writable) {
        textures_->UseCache(dataDir / "pictures");
        textures_->KeepAskedIn(dataDir / "scenes");
    }

    // Input: the window's events, plus a script when given.
    input_ = std::make_unique<Input>();
    if (!options_.headless) {
        events_ = std::make_unique<EventPump>();
    }
    if (!options_.inputScript.empty()) {
        script_ = std::make_unique<ScriptedInput>();
        if (!script_->LoadFile(options_.inputScript)) {
            Log::Error("[Runtime] cannot read the input script '{}'", options_.inputScript);
            return false;
        }
    }

    // Sound: the kept effects now; the effects to synthesise and the music on worker threads
    // while the loader runs (an effect played before its worker is done is rendered on the spot,
    // each tune joins in when it is ready); every sound rendered once is kept in the data folder
    // for the next start.
    // Silent (never failing) where there is no sound device.
    sounds_ = std::make_shared<SoundBank>();
    if (writable) sounds_->UseCache(dataDir / "sounds");
    sounds_->LoadFolder(assets_->Root() / "Audio", SoundBank::MusicLoad::InBackground);
    // In a window the device opens once the first picture is shown (see InstallStages).
    if (options_.headless) {
        audio_ = std::make_unique<NullAudioBackend>(sounds_);
    } else {
        auto mixer = MixerAudioBackend::Pending(sounds_);
        pendingAudio_ = mixer.get();
        audio_ = std::move(mixer);
    }

    // The ad stand-in.
    auto adSettings = SimulatedAdNetwork::LoadSettings(*dataFolder_);
    SimulatedAdNetwork::ApplyModeArgument(adSettings, options_.adsMode);
    if (options_.headless) adSettings.autoClose = true;
    ads_ = std::make_unique<SimulatedAdNetwork>(adSettings);

    ApplicationConfig config;
    config.fixedStep = options_.headless;
    app_ = std::make_unique<Application>(config);
    World& world = app_->world();
    if (options_.clockStart) {
        manualClock_ = std::make_shared<ManualClock>(*options_.clockStart);
        world.time().SetClock(manualClock_);
    }
    world.templates().SetLoader([this](std::string_view path) { return assets_->LoadJson(path); });
    // Game code reaches the run's facilities through the world's services.
    world.services().Set<Runtime>(*this);
    world.services().Set<AssetDatabase>(*assets_);
    world.services().Set<PreferenceStore>(*prefs_);
    world.services().Set<DataFolder>(*dataFolder_);
    world.services().Set<RenderDevice>(*device_);
    world.services().Set<TextureCache>(*textures_);
    world.services().Set<Input>(*input_);
    world.services().Set<AudioSystem>(*audio_);
    world.services().Set<AdNetwork>(*ads_);
    world.services().Set<FontLibrary>(*fonts_);
    RenderSystem& render = RenderSystem::Install(*app_, *device_, *textures_, *fonts_);
    // And the glyphs each scene made on its first frames, beside its pictures' list.
    if (writable) render.glyphs().KeepAskedIn(dataDir / "scenes");
    if (options_.paintThreads) render.SetPaintThreads(*options_.paintThreads);
    // The UI draws in the render system's screen pass, over the world.
    layouter_ = std::make_unique<TextLayouter>(*fonts_);
    UiComponents::Register(world.components());
    ui_ = std::make_unique<UiSystem>(world, UiResources{textures_.get(), fonts_.get(), &render.glyphs(), layouter_.get(), {}});
    ui_->Install(*app_, *input_, device_.get());
    world.services().Set<UiSystem>(*ui_);
    render.AddScreenPass(ui_.get(), 0, [this](DrawList& list) { ui_->Draw(list); });
    EffectLibrary::Install(world, *assets_).SetRunSeed(SeedFor("particles"));
    TweenSystem::Install(*app_).SetRandomSeed(static_cast<std::uint32_t>(SeedFor("shakes")));
    Physics2DSystem::Install(*app_);
    InstallStages();
    return true;
}

void Runtime::InstallStages() {
    const auto owner = app_->NewHookOwner();
    if (frameTimes_) {
        // The frame's stages are timed from the first callback of its first stage, to the first
        // of its Render stage, to the last of its last.
        using Clock = std::chrono::steady_clock;
        struct Marks {
            Clock::time_point start, render;
            long long frames = 0;
        };
        auto marks = std::make_shared<Marks>();
        constexpr int kFirst = std::numeric_limits<int>::min(), kLast = std::numeric_limits<int>::max();
        app_->AddStageCallback(FrameStage::BeforeFrame, owner, [marks](const Time&) { marks->start = Clock::now(); }, kFirst);
        app_->AddStageCallback(FrameStage::Render, owner, [marks](const Time&) { marks->render = Clock::now(); }, kFirst);
        app_->AddStageCallback(FrameStage::AfterFrame, owner, [this, marks](const Time&) {
            const auto end = Clock::now();
            const RenderSystem* render = RenderSystem::Find(app_->world());
            FrameTimes::Frame f;
            f.index = marks->frames++;
            f.simulate = std::chrono::duration<double>(marks->render - marks->start).count();
            f.draw = std::chrono::duration<double>(end - marks->render).count();
            if (render != nullptr) {
                f.paint = render->lastPaintSeconds();
                f.present = render->lastPresentSeconds();
                f.presented = render->lastPresented();
                f.rows = render->lastPaintRows();
            }
            frameTimes_->Write(f);
        }, kLast);
    }
    app_->AddStageCallback(FrameStage::Input, owner, [this](const Time& time) {
        // --clock: the wall clock moves by the frame's real step, never by the machine's.
        if (manualClock_) manualClock_->AdvanceSeconds(time.unscaledDeltaTime());
        input_->BeginFrame();
        if (events_) {
            events_->SetOutputSize(device_->OutputSize());
            events_->Pump(*input_);
            if (events_->QuitRequested()) windowClosed_ = true;
        }
        if (script_) script_->Apply(static_cast<int>(time.frameCount()), *input_);
    });
    app_->AddStageCallback(FrameStage::Update, owner, [this](const Time& time) {
        // The sound device opens from the second frame, after the first one is on screen, on a
        // worker: no frame waits for the drivers (music asked for meanwhile starts then).
        if (pendingAudio_ != nullptr && ++audioUpdates_ >= 2) {
            pendingAudio_->OpenDeviceInBackground();
            pendingAudio_ = nullptr;
        }
        audio_->Update(time.unscaledDeltaTime());
        ads_->Update(time.unscaledDeltaTime());
    }, -100);
    // The pictures a scene asks for on its first two frames are listed for the next start, so
    // its loader can rasterise them while it waits instead of the scene's first frame.
    app_->world().scenes().AddSceneLoadedCallback([this](const Scene& scene) {
        askedScene_ = scene.name;
        askedMark_ = textures_->AskMark();
        if (RenderSystem* render = RenderSystem::Find(app_->world())) askedGlyphMark_ = render->glyphs().AskMark();
        askedFrames_ = 2;
    });
    app_->AddStageCallback(FrameStage::AfterFrame, owner, [this](const Time&) {
        if (askedFrames_ > 0 && --askedFrames_ == 0) {
            textures_->KeepAsked(askedScene_, textures_->AskedSince(askedMark_));
            if (RenderSystem* render = RenderSystem::Find(app_->world()))
                render->glyphs().KeepAsked(askedScene_, render->glyphs().AskedSince(askedGlyphMark_));
        }
    });
    if (events_) {
        events_->SetCallbacks({
            [this] { windowClosed_ = true; },
            [this](bool focused) { app_->BroadcastFocus(focused); },
            [this](bool paused) {
                app_->BroadcastPause(paused);
                if (paused) prefs_->Save();
            },
            {},
        });
    }
}

std::uint64_t Runtime::SeedFor(std::string_view source) const {
    // FNV-1a of the name, then one splitmix64 round over the run seed and it.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : source) h = (h ^ c) * 1099511628211ull;
    std::uint64_t z = seed_ + h + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Runtime::Fail(std::string_view reason) {
    Log::Error("[Runtime] the game cannot go on: {}", reason);
    exitCode_ = 1;
    if (options_.headless && framesToFailure_ < 0) framesToFailure_ = 2;
}

int Runtime::Run() {
    const std::int64_t maxFrames = options_.frames ? *options_.frames : -1;
    std::int64_t frames = 0;
    // Headless runs may skip putting pixels on the target: every frame still runs whole.
    RenderSystem* render = options_.headless && options_.drawEvery > 1 ? RenderSystem::Find(app_->world()) : nullptr;
    bool drewLast = true;
    // A window keeps to its display's rate: a frame done early (an idle menu, a renderer that
    // does not wait for the display) sleeps out its period rather than drawing again at once.
    const auto* window = options_.headless ? nullptr : dynamic_cast<const WindowBackend*>(device_.get());
    FramePacer pacer;
    if (window != nullptr) pacer.SetRefreshRate(window->RefreshRate());
    // A quit signal stops the run as a window's close does: the frame ends, the quit save runs.
    const StopSignals signals;
    while (!windowClosed_ && !signals.Raised() && !app_->quitRequested() && (maxFrames < 0 || frames < maxFrames) &&
           framesToFailure_ != 0) {
        if (render != nullptr) {
            drewLast = frames % options_.drawEvery == 0 || frames + 1 == maxFrames;
            render->SetRasterise(drewLast);
        }
        app_->RunFrame();
        ++frames;
        if (framesToFailure_ > 0) --framesToFailure_;
        if (window != nullptr) std::this_thread::sleep_until(pacer.NextFrame(FramePacer::Clock::now()));
    }
    if (signals.Raised()) Log::Info("[Runtime] stopped by {} after {} frames; saving", StopSignals::Name(signals.Signal()), frames);
    if (render != nullptr && !drewLast) {
        // The run stopped early: its picture is the state it stopped in.
        render->SetRasterise(true);
        render->RenderFrame();
    }
    if (!options_.screenshotPath.empty()) {
        if (!device_->Screenshot(options_.screenshotPath)) {
            Log::Error("[Runtime] could not write the screenshot '{}'", options_.screenshotPath);
            exitCode_ = 1;
        }
    }
    if (!options_.dumpUiPath.empty()) {
        if (!UiDump::Write(app_->world(), options_.dumpUiPath)) {
            Log::Error("[Runtime] could not write the UI dump '{}'", options_.dumpUiPath);
            exitCode_ = 1;
        }
    }
    if (frameTimes_ && !frameTimes_->Close()) exitCode_ = 1;
    if (afterLastFrame_) afterLastFrame_();
    // Leaving the game is what leaving it on a phone is: focus goes, the app pauses, then it
    // quits (the reminders are handed to the notification service on the way out).
    app_->BroadcastFocus(false);
    app_->BroadcastPause(true);
    app_->BroadcastQuit();
    prefs_->Save();
    return exitCode_;
}

}  // namespace engine
