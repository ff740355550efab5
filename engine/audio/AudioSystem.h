#pragma once
// The game's audio: one looping music track with fades and cross-fades, and one-shot effects
// by name on their own channels. The rules (volumes, mute flags, fades, how many plays of
// one effect may overlap) live here, so every backend behaves alike; a backend only starts,
// stops and sets the level of what this class asks for.
//
// Fades run on real time: call Update with the unscaled frame time, so music still fades
// while the game is paused or slowed. Only the tunes sounding (playing or fading out) are held
// in memory; the bank reads the others back when they are asked for.
#include "engine/audio/MusicFader.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class PcmBuffer;
class SoundBank;

class AudioSystem {
public:
    static constexpr int kDefaultEffectLimit = 4;

    explicit AudioSystem(std::shared_ptr<SoundBank> bank);
    virtual ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // --- Music -------------------------------------------------------------------------------
    // Starts `name` looping, fading in over fadeSeconds while the previous track fades out.
    // Asking for the track already playing keeps it going. An unknown name logs a warning once.
    // A tune the bank is still rendering is rendered next and joins in when it is ready.
    void PlayMusic(std::string_view name, float fadeSeconds = 1.0f);
    void StopMusic(float fadeSeconds = 1.0f);
    // The music setting (0..1) and its on/off switch. Switched off, the track keeps its place
    // silently, so switching back on resumes it.
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    void SetMusicEnabled(bool enabled);
    bool MusicEnabled() const { return musicEnabled_; }
    // The track playing (or fading out after StopMusic); empty when none.
    const std::string& CurrentMusic() const { return fader_.Current().name; }
    // What the listener hears of the current track now: fade x volume x enabled.
    float MusicVolumeNow() const;
    bool MusicFading() const { return fader_.Fading(); }
    const MusicFader& Fader() const { return fader_; }

    // --- Effects -----------------------------------------------------------------------------
    // Plays a one-shot; false when effects are off, the name is unknown or silent, the
    // effect already plays as often as its limit allows, or no channel is free.
    bool PlayEffect(std::string_view name);
    // The same at volumeScale (0..1) of the effect volume, for this play only.
    bool PlayEffect(std::string_view name, float volumeScale);
    void SetEffectsVolume(float volume);
    float EffectsVolume() const { return effectsVolume_; }
    // Switching effects off also cuts the ones playing.
    void SetEffectsEnabled(bool enabled);
    bool EffectsEnabled() const { return effectsEnabled_; }
    void SetDefaultEffectLimit(int limit);
    void SetEffectLimit(std::string_view name, int limit);
    int EffectLimit(std::string_view name) const;
    int LiveEffectCount(std::string_view name) const { return CountLiveEffects(name); }
    int LiveEffectCount() const { return CountLiveEffects({}); }
    void StopEffects();
    // How long one play of `name` lasts, in seconds; 0 for an unknown name or a sound the bank
    // is still rendering.
    double SoundSeconds(std::string_view name) const;

    // Pauses everything (the application went to the background) or resumes it.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    // Advances fades by real (unscaled) seconds, takes in the sounds the bank finished
    // rendering in the background (a tune asked for before it was ready starts now) and lets
    // the backend retire finished effects.
    void Update(float unscaledDt);

    virtual std::string_view BackendName() const = 0;
    const SoundBank& Bank() const { return *bank_; }

protected:
    const PcmBuffer* FindPcm(std::string_view name) const;
    // The bank to read a sound from as it is asked for (a tune out of memory is read back).
    SoundBank& Sounds() { return *bank_; }

private:
    // A sound of the bank became playable (rendered in the background).
    virtual void OnSoundReady(const std::string& name) { (void)name; }
    // Brings the backend's music channels in line with the fader; `level` is volume x enabled.
    virtual void SyncMusic(const MusicFader& fader, float level) = 0;
    virtual bool StartEffect(const std::string& name, const PcmBuffer& pcm, float volume) = 0;
    virtual void SetLiveEffectsVolume(float volume) = 0;
    virtual void HaltEffects() = 0;
    virtual void PauseBackend(bool paused) = 0;
    virtual void AdvanceBackend(double dt) = 0;
    // Live plays of one effect, or of all effects for an empty name.
    virtual int CountLiveEffects(std::string_view name) const = 0;

    void Sync();
    void WarnOnce(std::string_view what, std::string_view name);

    std::shared_ptr<SoundBank> bank_;
    MusicFader fader_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool musicEnabled_ = true;
    bool effectsEnabled_ = true;
    bool paused_ = false;
    int defaultLimit_ = kDefaultEffectLimit;
    std::map<std::string, int, std::less<>> limits_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
