#pragma once
// Audio through SDL2_mixer. Music plays on two reserved channels (so a cross-fade can sound
// both tracks), effects on the rest. Every effect in the bank is handed to the mixer once, at
// open or when the bank finishes rendering it; a tune only while it sounds (they are long), and
// again when it is asked for again. Where the device took the bank's own format (16-bit, its
// rate and channels) the mixer plays the bank's samples in place, sharing them, so a sound is
// in memory once; otherwise it gets a copy converted to whatever format the device accepted.
//
// The mixer device is one per process: Open refuses a second while one is open.
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend final : public AudioSystem {
public:
    struct Options {
        std::string driver;      // SDL audio driver to try first; empty = SDL's choice
        bool allowDummy = true;  // then SDL's "dummy" driver (plays into the void, keeps timing)
        int effectChannels = 24;
        int bufferFrames = 1024;
    };

    // Opens the device; when that fails tries the dummy driver; when that fails too returns a
    // NullAudioBackend. Never returns null and never stops the game.
    static std::unique_ptr<AudioSystem> Open(std::shared_ptr<SoundBank> bank, const Options& options);
    static std::unique_ptr<AudioSystem> Open(std::shared_ptr<SoundBank> bank) { return Open(std::move(bank), {}); }
    // The same system with its device not opened yet, so a window can show its first picture
    // without waiting for the sound device (opening one can take a tenth of a second, most of
    // it spent on drivers that fail). Until OpenDevice it plays nothing: effects are refused
    // and the music asked for starts once the device is open. When no driver opens it stays
    // silent ("null") and the game goes on.
    static std::unique_ptr<MixerAudioBackend> Pending(std::shared_ptr<SoundBank> bank, const Options& options);
    static std::unique_ptr<MixerAudioBackend> Pending(std::shared_ptr<SoundBank> bank) { return Pending(std::move(bank), {}); }
    // Opens the device of a pending system (as Open would); nothing once it was tried.
    void OpenDevice();
    // The same on a worker thread, so no frame waits for the drivers: the next update after
    // the device opened takes it up (OpenDevice meanwhile waits for it).
    void OpenDeviceInBackground();
    bool DeviceOpen() const { return open_; }

    struct OpenedDevice {
        std::string driver;
    };
    // Use Open; the device must already be open.
    MixerAudioBackend(std::shared_ptr<SoundBank> bank, OpenedDevice device, const Options& options);
    // Use Pending: the key can only be made inside the class.
    class PendingTag {
        friend class MixerAudioBackend;
        PendingTag() = default;
    };
    MixerAudioBackend(std::shared_ptr<SoundBank> bank, const Options& options, PendingTag);
    ~MixerAudioBackend() override;

    std::string_view BackendName() const override { return name_; }
    const std::string& Driver() const { return driver_; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    // A sound handed to the mixer: its chunk, and the samples it plays in place (when shared).
    struct Held {
        std::shared_ptr<const std::vector<std::int16_t>> samples;
        ChunkPtr chunk;  // declared last: freed (and halted) before its samples go
    };
    static constexpr int kMusicChannels = 2;

    void OnSoundReady(const std::string& name) override;
    void SyncMusic(const MusicFader& fader, float level) override;
    bool StartEffect(const std::string& name, const PcmBuffer& pcm, float volume) override;
    void SetLiveEffectsVolume(float volume) override;
    void HaltEffects() override;
    void PauseBackend(bool paused) override;
    void AdvanceBackend(double dt) override;
    int CountLiveEffects(std::string_view name) const override;

    // What opening the device came to: the driver, and the lines to log on the game's thread.
    struct Opening {
        std::optional<std::string> driver;
        std::vector<std::pair<LogLevel, std::string>> lines;
    };
    static Opening OpenMixer(const Options& options);
    // Takes up the device a worker opened, once it is done (nothing before).
    void TakeOpenedDevice(bool wait);
    void FinishOpening(Opening opening);
    // Channels and the bank's sounds on the device just opened.
    void SetUpDevice();

    Mix_Chunk* Chunk(std::string_view name) const;
    // The fader plays or fades out this tune.
    bool MusicWanted(std::string_view name) const;
    void AddChunk(const std::string& name);

    Options options_;
    bool open_ = false;
    bool tried_ = false;  // OpenDevice ran (or the device was open from the start)
    std::string driver_;
    std::string name_;
    int channels_ = 0;
    int deviceRate_ = 0;      // what the device opened with
    int deviceChannels_ = 0;
    bool deviceS16_ = false;
    std::map<std::string, Held, std::less<>> chunks_;
    std::vector<std::string> channelSound_;  // what each channel was last started with
    std::future<Opening> opening_;  // the worker's device, until taken up
    std::jthread opener_;           // last: joined before the rest goes
};

}  // namespace engine
