/*
 * Plays the component's clip through SFX, or nothing without an instance.
 */
#include "game/services/SoundEffect.h"

#include "game/services/SFX.h"

namespace game {

void SoundEffect::Play() {
    if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(audioClip, 1.0f);
}

}  // namespace game
