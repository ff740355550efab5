/*
 * Plays one clip either on the engine's music track or as a timed effect voice, and keeps its
 * playing and paused flags even without an audio system. For music, Apply pushes volume and pause
 * state to the engine after a change. A voice counts down its clip's length in Advance, which ends
 * or restarts it.
 */
#include "game/services/audio/MusicSource.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace game {

void MusicSource::SetAudio(engine::AudioSystem* audio) {
    audio_ = audio;
    Apply();
}

void MusicSource::SetVolume(float volume) {
    // std::clamp would let a NaN through, so non-finite values become silence.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (audio_ && output_ == Output::Music) audio_->SetMusicVolume(volume_);
}

void MusicSource::Play() {
    if (clip_.empty()) return;
    playing_ = true;
    paused_ = false;
    if (output_ == Output::Voice) return StartVoice();
    if (!audio_) return;
    audio_->StopMusic(0.0f);  // from the beginning, also when the same clip was playing
    audio_->PlayMusic(clip_, 0.0f);
    Apply();
}

void MusicSource::Stop() {
    playing_ = false;
    paused_ = false;
    remaining_ = 0.0;
    if (audio_ && output_ == Output::Music) audio_->StopMusic(0.0f);
}

void MusicSource::StartVoice() {
    // Without an audio system, or for a clip the bank lacks, the play ends at once.
    remaining_ = audio_ ? audio_->SoundSeconds(clip_) : 0.0;
    // This also covers a null audio_, which the call below would dereference.
    if (remaining_ <= 0.0) {
        playing_ = false;
        return;
    }
    audio_->PlayEffect(clip_, volume_);
}

void MusicSource::Advance(double seconds) {
    if (output_ != Output::Voice || !isPlaying() || !(seconds > 0.0)) return;
    remaining_ -= seconds;
    if (remaining_ > 0.0) return;
    // A restart counts the full length again; time overshot is not carried over.
    if (loop_) return StartVoice();
    playing_ = false;
    remaining_ = 0.0;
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
    if (!audio_ || output_ == Output::Voice) return;
    audio_->SetMusicVolume(volume_);
    audio_->SetMusicEnabled(!paused_);
}

}  // namespace game
