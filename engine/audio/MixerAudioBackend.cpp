#include "engine/audio/MixerAudioBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/SoundBank.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {
namespace {

int MixLevel(float level) { return static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Brings up SDL audio with one driver (empty = SDL's choice) and opens the mixer on it.
bool TryOpenDevice(const std::string& driver, int bufferFrames, std::string& why) {
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) {
        why = SDL_GetError();
        return false;
    }
    // The mixer works in the bank's own format whatever the device's (SDL converts on the way
    // out), so it can play the bank's samples as they are.
    if (Mix_OpenAudioDevice(PcmBuffer::kSampleRate, AUDIO_S16SYS, PcmBuffer::kChannels, bufferFrames, nullptr, 0) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void Flush(std::vector<std::pair<LogLevel, std::string>>& lines) {
    for (const auto& [level, line] : lines) Log::Write(level, line);
    lines.clear();
}

}  // namespace

// The driver the mixer opened on: the one asked for, else the dummy driver when allowed; none
// (logged) when the device is open elsewhere or no driver opens.
MixerAudioBackend::Opening MixerAudioBackend::OpenMixer(const Options& options) {
    Opening out;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        out.lines.emplace_back(LogLevel::Warning, "[Audio] the audio device is already open elsewhere; this audio system plays nothing");
        return out;
    }
    std::vector<std::string> drivers{options.driver};
    if (options.allowDummy && options.driver != "dummy") drivers.emplace_back("dummy");
    for (const std::string& driver : drivers) {
        std::string why;
        if (TryOpenDevice(driver, options.bufferFrames, why)) {
            const char* current = SDL_GetCurrentAudioDriver();
            std::string opened = current ? current : driver;
            out.lines.emplace_back(LogLevel::Info, fmt::format("[Audio] mixer open on the \"{}\" audio driver", opened));
            out.driver = std::move(opened);
            return out;
        }
        out.lines.emplace_back(
            LogLevel::Warning,
            fmt::format("[Audio] cannot open audio on {}: {}",
                        driver.empty() ? std::string("the default driver") : fmt::format("the \"{}\" driver", driver), why));
    }
    out.lines.emplace_back(LogLevel::Warning, "[Audio] no audio device; the game goes on silently");
    return out;
}

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<AudioSystem> MixerAudioBackend::Open(std::shared_ptr<SoundBank> bank, const Options& options) {
    Opening opening = OpenMixer(options);
    Flush(opening.lines);
    if (!opening.driver) return std::make_unique<NullAudioBackend>(std::move(bank));
    return std::make_unique<MixerAudioBackend>(std::move(bank), OpenedDevice{std::move(*opening.driver)}, options);
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Pending(std::shared_ptr<SoundBank> bank, const Options& options) {
    return std::make_unique<MixerAudioBackend>(std::move(bank), options, PendingTag{});
}

MixerAudioBackend::MixerAudioBackend(std::shared_ptr<SoundBank> bank, OpenedDevice device,
                                     const Options& options)
    : AudioSystem(std::move(bank)), options_(options), open_(true), tried_(true), driver_(std::move(device.driver)) {
    SetUpDevice();
}

MixerAudioBackend::MixerAudioBackend(std::shared_ptr<SoundBank> bank, const Options& options, PendingTag)
    : AudioSystem(std::move(bank)), options_(options), name_("mixer (opening)") {}

void MixerAudioBackend::OpenDevice() {
    if (opening_.valid()) return TakeOpenedDevice(true);
    if (tried_) return;
    tried_ = true;
    FinishOpening(OpenMixer(options_));
}

void MixerAudioBackend::OpenDeviceInBackground() {
    if (tried_) return;
    tried_ = true;
    std::promise<Opening> promise;
    opening_ = promise.get_future();
    opener_ = std::jthread([promise = std::move(promise), options = options_]() mutable {
        promise.set_value(OpenMixer(options));
        SDL_TLSCleanup();  // SDL's error text of this thread (not an SDL thread: nothing frees it else)
    });
}

void MixerAudioBackend::TakeOpenedDevice(bool wait) {
    if (!opening_.valid()) return;
    if (!wait && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    FinishOpening(opening_.get());
}

void MixerAudioBackend::FinishOpening(Opening opening) {
    Flush(opening.lines);
    if (!opening.driver) {
        name_ = "null";
        return;
    }
    open_ = true;
    driver_ = std::move(*opening.driver);
    SetUpDevice();
    // What was asked for while the device was opening.
    if (Paused()) Mix_Pause(-1);
    SyncMusic(Fader(), MusicEnabled() ? MusicVolume() : 0.0f);
}

void MixerAudioBackend::SetUpDevice() {
    name_ = driver_ == "dummy" ? "mixer (dummy)" : "mixer";
    Uint16 format = 0;
    if (Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_) == 0) deviceRate_ = deviceChannels_ = 0;
    deviceS16_ = format == AUDIO_S16SYS;
    channels_ = Mix_AllocateChannels(kMusicChannels + std::max(1, options_.effectChannels));
    Mix_ReserveChannels(kMusicChannels);
    channelSound_.assign(static_cast<std::size_t>(channels_), std::string());
    for (const std::string& name : Bank().Names()) AddChunk(name);
}

void MixerAudioBackend::AddChunk(const std::string& name) {
    if (!open_) return;  // every sound is handed over when the device opens
    // A tune gets its chunk when it is to sound (SyncMusic), not before: it is long.
    const SoundBank::Sound* known = Bank().Find(name);
    if (known != nullptr && known->kind == SoundBank::Kind::Music && !MusicWanted(name)) return;
    const SoundBank::Sound* sound = Sounds().Find(name);  // a tune out of memory is read back
    if (!sound || sound->pcm.Empty() || chunks_.contains(name)) return;
    const PcmBuffer& pcm = sound->pcm;
    Held held;
    const std::size_t bytes = pcm.Samples().size() * sizeof(std::int16_t);
    if (pcm.SampleRate() == deviceRate_ && pcm.Channels() == deviceChannels_ && deviceS16_ &&
        bytes <= std::numeric_limits<Uint32>::max()) {
        // The device takes the samples as they are: the chunk plays the bank's own, in place,
        // and holds them while it lives (no copy, nothing to convert).
        held.samples = pcm.SharedSamples();
        auto* data = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(held.samples->data()));
        held.chunk.reset(Mix_QuickLoad_RAW(data, static_cast<Uint32>(bytes)));
    } else {
        const std::vector<std::uint8_t> wav = pcm.ToWav();
        held.chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
    }
    if (!held.chunk) {
        Log::Error("[Audio] the mixer refused the sound \"{}\": {}", name, Mix_GetError());
        return;
    }
    chunks_.emplace(name, std::move(held));
}

void MixerAudioBackend::OnSoundReady(const std::string& name) { AddChunk(name); }

MixerAudioBackend::~MixerAudioBackend() {
    TakeOpenedDevice(true);  // a device opened meanwhile is closed like any other
    if (!open_) return;
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::MusicWanted(std::string_view name) const {
    return !name.empty() && (Fader().Current().name == name || Fader().Outgoing().name == name);
}

Mix_Chunk* MixerAudioBackend::Chunk(std::string_view name) const {
    auto it = chunks_.find(name);
    return it == chunks_.end() ? nullptr : it->second.chunk.get();
}

void MixerAudioBackend::SyncMusic(const MusicFader& fader, float level) {
    if (!open_) TakeOpenedDevice(false);  // every update syncs the music: the device is taken up here
    if (!open_) return;
    const MusicFader::Voice* voices[] = {&fader.Current(), &fader.Outgoing()};
    auto wanted = [&voices, this](const std::string& name) {
        return !name.empty() && Chunk(name) &&
               std::any_of(std::begin(voices), std::end(voices),
                           [&name](const MusicFader::Voice* v) { return v->name == name; });
    };
    // The tunes to sound get their chunks (read back by the bank when out of memory).
    for (const MusicFader::Voice* v : voices)
        if (v->Active() && !Chunk(v->name)) AddChunk(v->name);
    for (int ch = 0; ch < kMusicChannels; ++ch) {
        std::string& playing = channelSound_[static_cast<std::size_t>(ch)];
        if (!playing.empty() && !wanted(playing)) {
            Mix_HaltChannel(ch);
            playing.clear();
        }
    }
    // A tune no longer sounding gives its chunk back (it is long); it is made again when asked for.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        const SoundBank::Sound* sound = Bank().Find(it->first);
        const bool tune = sound != nullptr && sound->kind == SoundBank::Kind::Music;
        const bool sounding = std::any_of(channelSound_.begin(), channelSound_.begin() + kMusicChannels,
                                          [&](const std::string& n) { return n == it->first; });
        if (tune && !sounding && !MusicWanted(it->first)) it = chunks_.erase(it);
        else ++it;
    }
    for (const MusicFader::Voice* v : voices) {
        Mix_Chunk* chunk = v->Active() ? Chunk(v->name) : nullptr;
        if (!chunk) continue;
        int channel = -1;
        for (int ch = 0; ch < kMusicChannels; ++ch)
            if (channelSound_[static_cast<std::size_t>(ch)] == v->name) channel = ch;
        if (channel < 0) {
            for (int ch = 0; ch < kMusicChannels && channel < 0; ++ch)
                if (channelSound_[static_cast<std::size_t>(ch)].empty()) channel = ch;
            if (channel < 0) continue;
            Mix_Volume(channel, 0);
            if (Mix_PlayChannel(channel, chunk, -1) < 0) {
                Log::Warning("[Audio] cannot start the music \"{}\": {}", v->name, Mix_GetError());
                continue;
            }
            if (Paused()) Mix_Pause(channel);
            channelSound_[static_cast<std::size_t>(channel)] = v->name;
        }
        Mix_Volume(channel, MixLevel(v->gain * level));
    }
}

bool MixerAudioBackend::StartEffect(const std::string& name, const PcmBuffer&, float volume) {
    if (!open_) return false;
    Mix_Chunk* chunk = Chunk(name);
    if (!chunk) {
        // An effect the bank finished on the spot (it was still waiting for a worker) has no
        // chunk yet: it gets it now.
        AddChunk(name);
        chunk = Chunk(name);
    }
    if (!chunk) return false;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return false;  // every effect channel is busy
    Mix_Volume(channel, MixLevel(volume));
    channelSound_[static_cast<std::size_t>(channel)] = name;
    return true;
}

void MixerAudioBackend::SetLiveEffectsVolume(float volume) {
    for (int ch = kMusicChannels; ch < channels_; ++ch) Mix_Volume(ch, MixLevel(volume));
}

void MixerAudioBackend::HaltEffects() {
    for (int ch = kMusicChannels; ch < channels_; ++ch) {
        Mix_HaltChannel(ch);
        channelSound_[static_cast<std::size_t>(ch)].clear();
    }
}

void MixerAudioBackend::PauseBackend(bool paused) {
    if (!open_) return;  // applied when the device opens
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void MixerAudioBackend::AdvanceBackend(double) {
    for (int ch = kMusicChannels; ch < channels_; ++ch)
        if (!Mix_Playing(ch)) channelSound_[static_cast<std::size_t>(ch)].clear();
}

int MixerAudioBackend::CountLiveEffects(std::string_view name) const {
    int count = 0;
    for (int ch = kMusicChannels; ch < channels_; ++ch) {
        const std::string& sound = channelSound_[static_cast<std::size_t>(ch)];
        if (!sound.empty() && (name.empty() || sound == name) && Mix_Playing(ch)) ++count;
    }
    return count;
}

}  // namespace engine
