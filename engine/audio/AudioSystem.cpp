/*
 * Applies the audio rules and leaves the sounding to a backend through virtual calls. A music
 * request or setting changes the fader or a level and then goes through Sync, which passes the
 * result to the backend and tells the bank which tunes to keep. Effects bypass the fader: they are
 * checked against the switches, the bank and the overlap limit, then started directly. Update must
 * run regularly, since fades and newly rendered sounds are taken forward there.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SoundBank.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A null bank is replaced by a new one, so the other methods use bank_ without checking it.
AudioSystem::AudioSystem(std::shared_ptr<SoundBank> bank)
    : bank_(bank ? std::move(bank) : std::make_shared<SoundBank>()) {}

AudioSystem::~AudioSystem() = default;

const PcmBuffer* AudioSystem::FindPcm(std::string_view name) const {
    const SoundBank::Sound* sound = bank_->Find(name);
    return sound ? &sound->pcm : nullptr;
}

double AudioSystem::SoundSeconds(std::string_view name) const {
    const PcmBuffer* pcm = FindPcm(name);
    return pcm ? pcm->Seconds() : 0.0;
}

void AudioSystem::WarnOnce(std::string_view what, std::string_view name) {
    // Music and effects share this set, so a name is reported once whichever kind asked first.
    if (warned_.insert(std::string(name)).second)
        Log::Warning("[Audio] no {} named \"{}\" in the sound bank; it stays silent", what, name);
}

void AudioSystem::PlayMusic(std::string_view name, float fadeSeconds) {
    if (!name.empty() && !bank_->Contains(name)) WarnOnce("music", name);
    if (!name.empty()) bank_->Prefer(name);
    fader_.Play(name, fadeSeconds);
    Sync();
}

void AudioSystem::StopMusic(float fadeSeconds) {
    fader_.Stop(fadeSeconds);
    Sync();
}

void AudioSystem::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Sync();
}

void AudioSystem::SetMusicEnabled(bool enabled) {
    musicEnabled_ = enabled;
    Sync();
}

float AudioSystem::MusicVolumeNow() const {
    if (!fader_.Current().Active() || !musicEnabled_) return 0.0f;
    return fader_.Current().gain * musicVolume_;
}

bool AudioSystem::PlayEffect(std::string_view name) { return PlayEffect(name, 1.0f); }

bool AudioSystem::PlayEffect(std::string_view name, float volumeScale) {
    if (!effectsEnabled_ || paused_) return false;
    const PcmBuffer* pcm = FindPcm(name);
    if (!pcm) {
        WarnOnce("effect", name);
        return false;
    }
    if (pcm->Empty()) return false;
    if (CountLiveEffects(name) >= EffectLimit(name)) return false;
    // Clamping would let NaN through, so a non-finite scale counts as 1. A scale of 0.5 at effects
    // volume 0.8 starts at 0.4.
    const float scale = std::isfinite(volumeScale) ? std::clamp(volumeScale, 0.0f, 1.0f) : 1.0f;
    return StartEffect(std::string(name), *pcm, effectsVolume_ * scale);
}

void AudioSystem::SetEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    SetLiveEffectsVolume(effectsVolume_);
}

void AudioSystem::SetEffectsEnabled(bool enabled) {
    effectsEnabled_ = enabled;
    if (!enabled) HaltEffects();
}

void AudioSystem::SetDefaultEffectLimit(int limit) { defaultLimit_ = std::max(1, limit); }

void AudioSystem::SetEffectLimit(std::string_view name, int limit) {
    limits_[std::string(name)] = std::max(1, limit);
}

int AudioSystem::EffectLimit(std::string_view name) const {
    auto it = limits_.find(name);
    return it == limits_.end() ? defaultLimit_ : it->second;
}

void AudioSystem::StopEffects() { HaltEffects(); }

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    PauseBackend(paused);
}

void AudioSystem::Update(float unscaledDt) {
    if (bank_->PendingCount() > 0) {
        for (const std::string& name : bank_->Publish()) OnSoundReady(name);
    }
    // SetPaused holds fades where they are, yet finished sounds are still taken in above and the
    // music is still synced below.
    if (!paused_) {
        fader_.Update(unscaledDt);
        AdvanceBackend(unscaledDt);
    }
    Sync();
}

void AudioSystem::Sync() {
    // Switched-off music reaches the backend as level 0, not as a stop, which is how the track
    // keeps its place.
    SyncMusic(fader_, musicEnabled_ ? musicVolume_ : 0.0f);
    // The tunes not sounding leave memory (read back when asked for again).
    bank_->KeepOnlyMusic({fader_.Current().name, fader_.Outgoing().name});
}

}  // namespace engine
