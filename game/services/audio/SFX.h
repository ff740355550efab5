#pragma once
// The sound service: one music source with one-second fades, one-shot effects and vibration,
// under the player's five settings in the preference store. Every getter reads the store, so a
// setting changed anywhere counts at its next use. Lives for the whole run.
//
//     SFX::Instance()->PlayBackgroundMusic("music_home", true, true, SFX::FadeDuration);
//     SFX::Instance()->PlaySoundEffect("coin", 0.3f);
//     SFX::Instance()->SetBackgroundMusicEnable(false);    // fades the music out and pauses it
//
// Clips are sound names of the sound bank (assets/Audio). Fades run on real time, so the
// music still switches while the game is paused (time scale 0); a new fade replaces the one
// running, whose callback then never runs. Effects play on their own channels at the effect
// volume, whatever the music source does. Main thread only.
#include "game/framework/events/MulticastEvent.h"
#include "game/framework/helpers/SingletonFreeAlive.h"
#include "game/services/audio/MusicSource.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSystem;
class Haptics;
class PreferenceStore;
}  // namespace engine

namespace game {

class SFX : public SingletonFreeAlive<SFX> {
public:
    // The preference keys of the five settings.
    struct PrefKey {
        static constexpr std::string_view BackgroundMusicEnable = "BackgroundMusicEnable";
        static constexpr std::string_view BackgroundMusicVolume = "BackgroundMusicVolume";
        static constexpr std::string_view SoundEffectEnable = "SoundEffectEnable";
        static constexpr std::string_view SoundEffectVolume = "SoundEffectVolume";
        static constexpr std::string_view VibrateEnable = "VibrateEnable";
    };
    using Callback = std::function<void()>;

    SFX();
    ~SFX() override;

    // The length in seconds of every fade the game asks for.
    static constexpr float FadeDuration = 1.0f;
    // How long one vibration lasts.
    static constexpr int kVibrateMilliseconds = 100;

    // ---- settings (backed by the preference store only) ----
    bool BackgroundMusicEnable() const;
    // Writes only a change, and then raises OnBackgroundMusicEnableHandler.
    void SetBackgroundMusicEnable(bool value);
    float BackgroundVolume() const;
    // Clamps to 0..1; writes only a change, and then raises OnBackgroundMusicVolumeHandler.
    void SetBackgroundVolume(float value);
    bool SoundEffectEnable() const;
    void SetSoundEffectEnable(bool value);
    float SoundEffectVolume() const;
    void SetSoundEffectVolume(float value);  // clamped to 0..1
    bool VibrateEnable() const;
    void SetVibrateEnable(bool value);

    MulticastEvent<bool>& OnBackgroundMusicEnableHandler() { return onMusicEnable_; }
    MulticastEvent<float>& OnBackgroundMusicVolumeHandler() { return onMusicVolume_; }
    MulticastEvent<bool>& OnSoundEffectEnableHandler() { return onEffectEnable_; }
    MulticastEvent<float>& OnSoundEffectVolumeHandler() { return onEffectVolume_; }

    // ---- music ----
    // Switches the music to `music`: nothing when it is empty, music is off, or it already
    // plays. With fadeoutCurrent the playing track first fades out over fadeDuration.
    void PlayBackgroundMusic(std::string_view music, bool fadein, bool fadeoutCurrent, float fadeDuration);
    // Starts the held clip (nothing when music is off, it plays already or there is none).
    void PlayBackgroundMusic(bool fadein, float fadeDuration);
    void ResumeBackgroundMusic(bool fadein, float fadeDuration);
    void PauseBackgroundMusic(bool fadeout, float fadeDuration);
    void StopBackgroundMusic(bool fadeout, float fadeDuration);
    void FadeInBackgroundMusic(float duration, Callback callback = {});
    void FadeOutBackgroundMusic(float duration, Callback callback = {});
    // From 0 up to toVolume / from the source's volume down to 0.
    void FadeInSound(MusicSource& audio, float toVolume, float duration, Callback callback = {});
    void FadeOutSound(MusicSource& audio, float duration, Callback callback = {});
    void SetAudioSourceVolume(float volume);
    void StopAudio(MusicSource& audioSource);
    // A pooled copy of a source (its clip, volume and loop, not playing) that plays on an effect
    // voice of its own; nullptr for no source. The copy stays the service's: with removeOnDone
    // it goes back to the pool once it has stopped playing (checked from the frame after the
    // call on), else it is the caller's until RecycleAudio. The one-argument form copies the
    // music source.
    MusicSource* CloneAudio(bool removeOnDone);
    MusicSource* CloneAudio(const MusicSource* source, bool removeOnDone);
    // Stops a copy and returns it to the pool (nothing for a pointer that is not a live copy).
    void RecycleAudio(MusicSource* copy);
    // Copies handed out and not yet recycled.
    int LiveAudioCopies() const;

    // ---- effects and vibration ----
    // Plays `audio` once at SoundEffectVolume x volumeScale (nothing when effects are off or
    // the name is empty).
    void PlaySoundEffect(std::string_view audio, float volumeScale = 1.0f);
    // One vibration when VibrateEnable.
    void Vibrate();

    MusicSource& audioSource() { return source_; }
    const MusicSource& audioSource() const { return source_; }
    bool Fading() const { return fade_.active; }

    void Update() override;
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    struct AudioCopy {
        MusicSource source;
        bool inUse = false;
        bool removeOnDone = false;
        bool waitedFrame = false;  // the removal check starts the frame after the copy is made
    };

    struct Fade {
        bool active = false;
        bool endsMusic = false;  // it fades out towards a pause, a stop or a switch
        float from = 0.0f;
        float to = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
        Callback done;
    };

    void UpdateAudioCopies(double unscaledDt);
    void HandleBackgroundMusicEnable(bool enable);
    void HandleBackgroundMusicVolumeChange(float volume);
    void SwitchTo(std::string music, bool fadein, float fadeDuration);
    void StartVolume(bool fadein, float fadeDuration);
    void StartFade(float from, float to, float duration, bool endsMusic, Callback done);
    bool FadingOutMusic() const { return fade_.active && fade_.endsMusic; }
    engine::PreferenceStore* Prefs() const;
    engine::Haptics* HapticsDevice();

    MusicSource source_;
    std::vector<std::unique_ptr<AudioCopy>> copies_;
    Fade fade_;
    MulticastEvent<bool> onMusicEnable_;
    MulticastEvent<float> onMusicVolume_;
    MulticastEvent<bool> onEffectEnable_;
    MulticastEvent<float> onEffectVolume_;
    std::unique_ptr<engine::Haptics> ownHaptics_;
};

}  // namespace game
