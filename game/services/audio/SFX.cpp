/*
 * Plays background music with fades, sound effects and vibration, all governed by settings in the
 * preference store. The music setters save a value and then raise an event, and the handlers added
 * in OnAwake start, pause or re-level the music. Starting, switching, pausing and stopping share
 * one source_ and one fade_ slot, so a new fade replaces the running one together with its
 * callback. Update moves that fade and the cloned voices forward by the unscaled frame time.
 */
#include "game/services/audio/SFX.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Haptics.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "game/framework/helpers/GameServices.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

// Infinity is not finite either, so it gives 0 and not 1.
float Clamp01(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

}  // namespace

SFX::SFX() = default;
SFX::~SFX() = default;

void SFX::OnAwake() {
    source_.SetAudio(world().services().Get<engine::AudioSystem>());
    OnBackgroundMusicEnableHandler().Add(this, &SFX::HandleBackgroundMusicEnable);
    OnBackgroundMusicVolumeHandler().Add(this, &SFX::HandleBackgroundMusicVolumeChange);
}

// Undoes the two Add calls of OnAwake, so neither handler is left bound to a destroyed object.
void SFX::OnDestroy() {
    OnBackgroundMusicEnableHandler().Remove(this, &SFX::HandleBackgroundMusicEnable);
    OnBackgroundMusicVolumeHandler().Remove(this, &SFX::HandleBackgroundMusicVolumeChange);
    SingletonFreeAlive<SFX>::OnDestroy();
}

engine::PreferenceStore* SFX::Prefs() const { return GameServices::Prefs(); }

// ---- settings ----------------------------------------------------------------------------------

bool SFX::BackgroundMusicEnable() const {
    const engine::PreferenceStore* prefs = Prefs();
    // Without a store or a saved value music counts as on; a saved value other than 1 means off.
    return prefs == nullptr || prefs->GetInt(PrefKey::BackgroundMusicEnable, 1) == 1;
}

void SFX::SetBackgroundMusicEnable(bool value) {
    engine::PreferenceStore* prefs = Prefs();
    if (prefs == nullptr || value == BackgroundMusicEnable()) return;
    // Saved before the listeners run, because PlayBackgroundMusic reads this preference and would
    // return at once if it still said off.
    prefs->SetInt(PrefKey::BackgroundMusicEnable, value ? 1 : 0);
    onMusicEnable_.Invoke(value);
}

float SFX::BackgroundVolume() const {
    const engine::PreferenceStore* prefs = Prefs();
    return prefs ? prefs->GetFloat(PrefKey::BackgroundMusicVolume, 1.0f) : 1.0f;
}

void SFX::SetBackgroundVolume(float value) {
    engine::PreferenceStore* prefs = Prefs();
    // Clamped before the comparison, so asking for 1.5 when 1.0 is stored counts as no change and
    // raises nothing.
    value = Clamp01(value);
    if (prefs == nullptr || value == BackgroundVolume()) return;
    prefs->SetFloat(PrefKey::BackgroundMusicVolume, value);
    onMusicVolume_.Invoke(value);
}

bool SFX::SoundEffectEnable() const {
    const engine::PreferenceStore* prefs = Prefs();
    return prefs == nullptr || prefs->GetInt(PrefKey::SoundEffectEnable, 1) == 1;
}

void SFX::SetSoundEffectEnable(bool value) {
    // No event is raised: PlaySoundEffect reads the setting on each call, so a change takes effect
    // with the next sound.
    if (engine::PreferenceStore* prefs = Prefs()) prefs->SetInt(PrefKey::SoundEffectEnable, value ? 1 : 0);
}

float SFX::SoundEffectVolume() const {
    const engine::PreferenceStore* prefs = Prefs();
    return prefs ? prefs->GetFloat(PrefKey::SoundEffectVolume, 1.0f) : 1.0f;
}

void SFX::SetSoundEffectVolume(float value) {
    if (engine::PreferenceStore* prefs = Prefs()) prefs->SetFloat(PrefKey::SoundEffectVolume, Clamp01(value));
}

bool SFX::VibrateEnable() const {
    const engine::PreferenceStore* prefs = Prefs();
    return prefs == nullptr || prefs->GetInt(PrefKey::VibrateEnable, 1) == 1;
}

void SFX::SetVibrateEnable(bool value) {
    if (engine::PreferenceStore* prefs = Prefs()) prefs->SetInt(PrefKey::VibrateEnable, value ? 1 : 0);
}

void SFX::HandleBackgroundMusicEnable(bool enable) {
    // After a completed pause this starts the clip from its beginning; ResumeBackgroundMusic is
    // the call that keeps the place.
    if (enable) PlayBackgroundMusic(true, FadeDuration);
    else PauseBackgroundMusic(true, FadeDuration);
}

void SFX::HandleBackgroundMusicVolumeChange(float volume) { SetAudioSourceVolume(volume); }

// ---- music -------------------------------------------------------------------------------------

void SFX::PlayBackgroundMusic(std::string_view music, bool fadein, bool fadeoutCurrent, float fadeDuration) {
    if (music.empty() || !BackgroundMusicEnable()) return;
    if (source_.isPlaying() && source_.clip() == music) {
        // Asked for again while it fades out towards a pause or a switch: it stays and comes back up.
        if (FadingOutMusic()) StartVolume(fadein, fadeDuration);
        return;
    }
    if (source_.isPlaying() && fadeoutCurrent) {
        // The old clip keeps playing until the fade ends, and only then does SwitchTo run. The
        // name is copied because the caller's view may be gone by that time. Asking for a third
        // clip during the fade replaces the callback, so the second one never starts.
        StartFade(source_.volume(), 0.0f, fadeDuration, true,
                  [this, next = std::string(music), fadein, fadeDuration] { SwitchTo(next, fadein, fadeDuration); });
        return;
    }
    SwitchTo(std::string(music), fadein, fadeDuration);
}

void SFX::SwitchTo(std::string music, bool fadein, float fadeDuration) {
    // A paused source is not stopped here; Play clears the pause and starts the new clip from the
    // beginning.
    if (source_.isPlaying()) source_.Stop();
    source_.SetClip(std::move(music));
    source_.Play();
    StartVolume(fadein, fadeDuration);
}

// Step 3 of a start: a fade from 0 up to the music volume, or the volume at once. A fade-out
// still running towards a pause is replaced by a fade back up from where it is.
void SFX::StartVolume(bool fadein, float fadeDuration) {
    // Read before fade_ is cleared below. A fade-out caught at 0.4 climbs again from 0.4, while a
    // fresh start climbs from 0.
    const float from = FadingOutMusic() ? source_.volume() : 0.0f;
    // This drops the old fade's callback too, so a pending pause, stop or switch no longer
    // happens.
    fade_ = Fade{};
    if (fadein) StartFade(from, BackgroundVolume(), fadeDuration, false, {});
    else source_.SetVolume(BackgroundVolume());
}

void SFX::PlayBackgroundMusic(bool fadein, float fadeDuration) {
    if (!BackgroundMusicEnable() || source_.clip().empty()) return;
    if (source_.isPlaying()) {
        if (FadingOutMusic()) StartVolume(fadein, fadeDuration);
        return;
    }
    source_.Play();
    StartVolume(fadein, fadeDuration);
}

void SFX::ResumeBackgroundMusic(bool fadein, float fadeDuration) {
    if (!BackgroundMusicEnable() || source_.clip().empty()) return;
    const bool wasFadingOut = FadingOutMusic();
    // On a stopped source this does nothing and only the volume changes; PlayBackgroundMusic is
    // what starts a stopped clip.
    source_.UnPause();
    if (wasFadingOut) {
        StartVolume(fadein, fadeDuration);
        return;
    }
    fade_ = Fade{};
    if (fadein) StartFade(0.0f, BackgroundVolume(), fadeDuration, false, {});
    else source_.SetVolume(BackgroundVolume());
}

void SFX::PauseBackgroundMusic(bool fadeout, float fadeDuration) {
    if (!source_.isPlaying()) return;
    if (!fadeout) {
        fade_ = Fade{};
        source_.Pause();
        return;
    }
    // The source still counts as playing until the fade reaches 0 and the callback pauses it,
    // which is why the play methods check for a running fade-out.
    StartFade(source_.volume(), 0.0f, fadeDuration, true, [this] { source_.Pause(); });
}

void SFX::StopBackgroundMusic(bool fadeout, float fadeDuration) {
    if (!source_.isPlaying()) return;
    if (!fadeout) {
        fade_ = Fade{};
        source_.Stop();
        return;
    }
    StartFade(source_.volume(), 0.0f, fadeDuration, true, [this] { source_.Stop(); });
}

void SFX::FadeInBackgroundMusic(float duration, Callback callback) {
    FadeInSound(source_, BackgroundVolume(), duration, std::move(callback));
}

void SFX::FadeOutBackgroundMusic(float duration, Callback callback) {
    FadeOutSound(source_, duration, std::move(callback));
}

void SFX::FadeInSound(MusicSource& audio, float toVolume, float duration, Callback callback) {
    if (&audio != &source_) return;  // the service fades its own source only
    StartFade(0.0f, toVolume, duration, false, std::move(callback));
}

void SFX::FadeOutSound(MusicSource& audio, float duration, Callback callback) {
    if (&audio != &source_) return;
    // Passing false marks a fade that does not end the music: the clip runs on at volume 0 unless
    // the callback stops it.
    StartFade(source_.volume(), 0.0f, duration, false, std::move(callback));
}

void SFX::StartFade(float from, float to, float duration, bool endsMusic, Callback done) {
    fade_ = Fade{true, endsMusic, from, to, std::max(0.0f, duration), 0.0f, std::move(done)};
    if (fade_.duration > 0.0f) {
        source_.SetVolume(from);
        return;
    }
    // A fade of no length sets its target and calls back in the same step.
    source_.SetVolume(to);
    // The callback is moved out and the slot cleared before the call, because SwitchTo may start a
    // new fade that a later clear would erase.
    Callback finished = std::move(fade_.done);
    fade_ = Fade{};
    if (finished) finished();
}

void SFX::Update() {
    // Runs before the early return, since cloned voices must advance when no fade is active.
    UpdateAudioCopies(time().unscaledDeltaTime());
    if (!fade_.active) return;
    fade_.elapsed += time().unscaledDeltaTime();
    // The share of the fade done so far. From 0.8 to 0 over 2 seconds, 0.5 seconds in gives 0.25
    // and a volume of 0.6. The duration is above 0 here, because StartFade completes a zero-length
    // fade itself.
    const float k = std::min(fade_.elapsed / fade_.duration, 1.0f);
    source_.SetVolume(fade_.from + (fade_.to - fade_.from) * k);
    if (fade_.elapsed < fade_.duration) return;
    source_.SetVolume(fade_.to);
    // Same order as in StartFade: clear first, then call, so a fade begun by the callback
    // survives.
    Callback finished = std::move(fade_.done);
    fade_ = Fade{};
    if (finished) finished();
}

void SFX::SetAudioSourceVolume(float volume) { source_.SetVolume(volume); }

void SFX::StopAudio(MusicSource& audioSource) {
    if (audioSource.isPlaying()) audioSource.Stop();
}

// ---- effects and vibration ---------------------------------------------------------------------

MusicSource* SFX::CloneAudio(bool removeOnDone) { return CloneAudio(&source_, removeOnDone); }

// Hands out a voice with the source's clip, volume and loop setting, not yet started; the caller
// must call Play. The service owns the copy, and its slot is reused after recycling, so the
// pointer must not be used beyond that.
MusicSource* SFX::CloneAudio(const MusicSource* source, bool removeOnDone) {
    if (source == nullptr) return nullptr;
    AudioCopy* slot = nullptr;
    for (auto& copy : copies_) {
        if (!copy->inUse) {
            slot = copy.get();
            break;
        }
    }
    // Slots are allocated one by one, so pointers already handed out stay valid when the list
    // grows.
    if (slot == nullptr) slot = copies_.emplace_back(std::make_unique<AudioCopy>()).get();
    slot->source = MusicSource(source->audio(), MusicSource::Output::Voice);
    slot->source.SetClip(source->clip());
    slot->source.SetVolume(source->volume());
    slot->source.SetLoop(source->loop());
    slot->inUse = true;
    slot->removeOnDone = removeOnDone;
    slot->waitedFrame = false;
    return &slot->source;
}

void SFX::RecycleAudio(MusicSource* copy) {
    // Only a copy in use matches; null or a foreign pointer changes nothing. The slot stays in the
    // list for the next clone.
    for (auto& slot : copies_) {
        if (slot->inUse && &slot->source == copy) {
            slot->source.Stop();
            slot->inUse = false;
            return;
        }
    }
}

int SFX::LiveAudioCopies() const {
    int live = 0;
    for (const auto& slot : copies_) live += slot->inUse ? 1 : 0;
    return live;
}

void SFX::UpdateAudioCopies(double unscaledDt) {
    for (auto& slot : copies_) {
        if (!slot->inUse) continue;
        slot->source.Advance(unscaledDt);
        if (!slot->removeOnDone) continue;
        // A new copy is not playing yet, so the first update passes it over; otherwise it could be
        // recycled before the caller has started it.
        if (!slot->waitedFrame) {
            slot->waitedFrame = true;
            continue;
        }
        // A paused copy also counts as not playing and is recycled, while a looping one stays
        // until it is stopped or recycled.
        if (!slot->source.isPlaying()) RecycleAudio(&slot->source);
    }
}

void SFX::PlaySoundEffect(std::string_view audio, float volumeScale) {
    engine::AudioSystem* system = source_.audio();
    if (system == nullptr || audio.empty() || !SoundEffectEnable()) return;
    // The setting scales the caller's volume: 0.5 with a scale of 0.8 plays at 0.4, and a scale
    // above 1 counts as 1.
    system->PlayEffect(audio, SoundEffectVolume() * Clamp01(volumeScale));
}

void SFX::Vibrate() {
    if (!VibrateEnable()) return;
    if (engine::Haptics* haptics = HapticsDevice()) haptics->Vibrate(kVibrateMilliseconds);
}

engine::Haptics* SFX::HapticsDevice() {
    // Looked up on each call, so a registered device takes precedence even after the private one
    // below has been created.
    if (auto* registered = world().services().Get<engine::Haptics>()) return registered;
    if (!ownHaptics_) ownHaptics_ = std::make_unique<engine::Haptics>();
    return ownHaptics_.get();
}

}  // namespace game
