/*
 * Turns the component's clip and fade flags into music calls on the sound service, at once or
 * after a delay. All these components act on the same music source, so Stop or Pause affects
 * whatever track is playing.
 */
#include "game/services/audio/SoundMusic.h"

#include "engine/core/Ref.h"
#include "game/framework/timers/Excutor.h"
#include "game/services/audio/SFX.h"

namespace game {

void SoundMusic::Play() {
    if (delayAutoPlay == 0.0f) {
        PlayNow();
        return;
    }
    // The component may be gone when the delay ends; the Ref then yields null and nothing plays.
    engine::Ref<SoundMusic> self(this);
    Excutor::Schedule([self] { if (SoundMusic* music = self.Get()) music->PlayNow(); }, delayAutoPlay, true);
}

void SoundMusic::PlayNow() {
    if (SFX* sfx = SFX::Instance()) sfx->PlayBackgroundMusic(audioClip, fadein, fadeout, SFX::FadeDuration);
}

void SoundMusic::Stop() {
    if (SFX* sfx = SFX::Instance()) sfx->StopBackgroundMusic(fadeout, SFX::FadeDuration);
}

void SoundMusic::Pause() {
    if (SFX* sfx = SFX::Instance()) sfx->PauseBackgroundMusic(fadeout, SFX::FadeDuration);
}

void SoundMusic::Resume() {
    if (SFX* sfx = SFX::Instance()) sfx->ResumeBackgroundMusic(fadein, SFX::FadeDuration);
}

}  // namespace game
