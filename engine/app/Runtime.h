#pragma once
// Runtime: everything one run of the program owns, wired into the frame loop.
//
//     auto rt = Runtime::Create(options, argv[0]);   // nullopt-like: nullptr + error logged
//     rt->app().world().scenes().Register(0, "Loader", ...);
//     return rt->Run();
//
// It picks the backends (a window, or the offscreen target when headless), finds the assets
// folder, opens the preference store in the user's data folder, loads the sound bank and sets
// up input (the window's events, or a scripted input file), the ad stand-in and the wall clock.
// Facilities reach the frame loop through Application stages; game code reaches them through
// the Runtime's accessors (and the World's services where they are registered).
#include "engine/app/LaunchOptions.h"

#include <cstdint>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Application;
class AssetDatabase;
class AudioSystem;
class DataFolder;
class DataFolderLock;
class EventPump;
class FontLibrary;
class FrameTimes;
class ManualClock;
class TextLayouter;
class UiSystem;
class Input;
class PreferenceStore;
class RenderDevice;
class ScriptedInput;
class SimulatedAdNetwork;
class SoundBank;
class MixerAudioBackend;
class TextureCache;

class Runtime {
public:
    // Builds the run. Fatal problems (no assets folder, no way to render, another copy of the
    // game on the same data folder) are logged and answered with nullptr; the caller exits
    // with code 1.
    static std::unique_ptr<Runtime> Create(const LaunchOptions& options, const char* argv0);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Runs frames until the window closes or --frames is reached; then writes the screenshot and
    // the UI dump if asked, and broadcasts quit. Returns the process exit code.
    int Run();

    const LaunchOptions& options() const { return options_; }
    Application& app() { return *app_; }
    AssetDatabase& assets() { return *assets_; }
    PreferenceStore& prefs() { return *prefs_; }
    RenderDevice& device() { return *device_; }
    TextureCache& textures() { return *textures_; }
    FontLibrary& fonts() { return *fonts_; }
    UiSystem& ui() { return *ui_; }
    Input& input() { return *input_; }
    AudioSystem& audio() { return *audio_; }
    SoundBank& sounds() { return *sounds_; }
    SimulatedAdNetwork& ads() { return *ads_; }
    const DataFolder& dataFolder() const { return *dataFolder_; }
    // The seed of this run: --seed, else one drawn at start (and logged, so the run can be
    // repeated). The engine's random sources (shakes, particles) are seeded from it here; the
    // game seeds its own from it too.
    std::uint64_t seed() const { return seed_; }
    // A seed for one random source, told apart by name: the same run seed gives each source its
    // own stream, and the same streams every time.
    std::uint64_t SeedFor(std::string_view source) const;
    bool headless() const { return options_.headless; }

    // The game cannot go on (a start-up that failed): logged as an error; the program exits
    // with code 1. A headless run stops two frames later (so the last screenshot shows what
    // the game put on screen); a window stays open on it until closed.
    void Fail(std::string_view reason);
    bool failed() const { return exitCode_ != 0; }

    // Extra work after the last frame (the UI dump is registered by the UI layer).
    void SetAfterLastFrame(std::function<void()> fn) { afterLastFrame_ = std::move(fn); }

private:
    explicit Runtime(LaunchOptions options);
    bool Init(const char* argv0);
    void InstallStages();

    LaunchOptions options_;
    std::uint64_t seed_ = 1;
    std::unique_ptr<AssetDatabase> assets_;
    std::unique_ptr<DataFolderLock> dataLock_;
    std::unique_ptr<DataFolder> dataFolder_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<EventPump> events_;
    std::unique_ptr<ScriptedInput> script_;
    std::shared_ptr<SoundBank> sounds_;
    std::unique_ptr<AudioSystem> audio_;
    MixerAudioBackend* pendingAudio_ = nullptr;  // audio_ while its device is still to open
    int audioUpdates_ = 0;
    std::unique_ptr<SimulatedAdNetwork> ads_;
    std::unique_ptr<TextLayouter> layouter_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<FrameTimes> frameTimes_;  // --frame-times
    std::shared_ptr<ManualClock> manualClock_;  // --clock
    std::function<void()> afterLastFrame_;
    bool windowClosed_ = false;
    int exitCode_ = 0;
    int framesToFailure_ = -1;  // headless: frames left before a failed run stops
    // The scene just loaded whose pictures are listed for the next start once its first
    // frames are drawn (TextureCache::KeepAsked).
    std::string askedScene_;
    std::uint64_t askedMark_ = 0;
    std::uint64_t askedGlyphMark_ = 0;
    int askedFrames_ = 0;
};

}  // namespace engine
