/*
 * Holds clip, volume and play state itself and passes them to the engine's music track when there
 * is one. A system attached later receives volume and pause state only; the clip starts with the
 * next Play.
 */
#include "game/services/MusicSource.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace game {

void MusicSource::SetAudio(engine::AudioSystem* audio) {
    audio_ = audio;
    Apply();
}

void MusicSource::SetVolume(float volume) {
    // NaN would pass through clamp unchanged, so a non-finite volume becomes silence.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (audio_) audio_->SetMusicVolume(volume_);
}

void MusicSource::Play() {
    if (clip_.empty()) return;
    playing_ = true;
    paused_ = false;
    if (!audio_) return;
    audio_->StopMusic(0.0f);  // from the beginning, also when the same clip was playing
    audio_->PlayMusic(clip_, 0.0f);
    // Lifts a mute left by an earlier Pause.
    Apply();
}

void MusicSource::Stop() {
    playing_ = false;
    paused_ = false;
    if (audio_) audio_->StopMusic(0.0f);
}

void MusicSource::Pause() {
    if (!playing_) return;
    paused_ = true;
    Apply();
}

void MusicSource::UnPause() {
    if (!playing_) return;
    paused_ = false;
    Apply();
}

void MusicSource::Apply() {
    if (!audio_) return;
    audio_->SetMusicVolume(volume_);
    audio_->SetMusicEnabled(!paused_);
}

}  // namespace game
