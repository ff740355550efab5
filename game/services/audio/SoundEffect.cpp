/*
 * Hands the clip to the sound service; an empty name stays silent.
 */
#include "game/services/audio/SoundEffect.h"

#include "game/services/audio/SFX.h"

namespace game {

void SoundEffect::Play() {
    if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(audioClip, 1.0f);
}

}  // namespace game
