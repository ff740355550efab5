#include "game/services/audio/AutoSound.h"

#include "game/services/audio/SFX.h"

namespace game {

void AutoSound::OnDisable() {
    if (!SFX::Initialized()) return;  // the run is closing; nothing to play on
    SFX::Instance()->PlaySoundEffect(audioClip, 1.0f);
}

}  // namespace game
