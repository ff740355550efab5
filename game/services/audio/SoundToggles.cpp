/*
 * Connects up to three toggles to the sound service. The callbacks capture nothing and look the
 * service up at each change, so they hold no pointer to it.
 */
#include "game/services/audio/SoundToggles.h"

#include "game/framework/widgets/SliderChangeOnOff.h"
#include "game/services/audio/SFX.h"

namespace game::SoundToggles {

void Bind(SliderChangeOnOff* music, SliderChangeOnOff* sound, SliderChangeOnOff* vibration) {
    const SFX* sfx = SFX::Instance();
    if (music != nullptr) {
        music->Initialize(sfx != nullptr && sfx->BackgroundMusicEnable(), [](bool on) {
            if (SFX* s = SFX::Instance()) s->SetBackgroundMusicEnable(on);
        });
    }
    if (sound != nullptr) {
        sound->Initialize(sfx != nullptr && sfx->SoundEffectEnable(), [](bool on) {
            if (SFX* s = SFX::Instance()) s->SetSoundEffectEnable(on);
        });
    }
    if (vibration != nullptr) {
        // Without a service this toggle starts on, while the music and effects toggles start off.
        vibration->Initialize(sfx == nullptr || sfx->VibrateEnable(), [](bool on) {
            if (SFX* s = SFX::Instance()) s->SetVibrateEnable(on);
        });
    }
}

}  // namespace game::SoundToggles
