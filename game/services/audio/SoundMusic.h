#pragma once
// A drop-in music track: Play switches the music to the clip (after delayAutoPlay seconds of
// real time when set), Stop, Pause and Resume act on the music source. Every fade lasts
// SFX::FadeDuration; fadeDuration is authored but not read.
#include "engine/json/JsonRecord.h"
#include "game/services/audio/SoundItem.h"

#include <nlohmann/json.hpp>

namespace game {

class SoundMusic : public SoundItem {
public:
    float delayAutoPlay = 0.0f;
    float fadeDuration = 1.0f;
    bool fadein = true;
    bool fadeout = true;

    void Play() override;
    void Stop() override;
    void Pause();
    void Resume();

private:
    void PlayNow();
};

ZX_RECORD_FIELDS(SoundMusic, audioClip, autoPlay, delayAutoPlay, fadeDuration, fadein, fadeout)

}  // namespace game
