#include "game/services/AutoSound.h"

#include "game/services/SFX.h"

namespace game {

void AutoSound::OnDisable() {
    if (!SFX::Initialized()) return;  // the run is closing; nothing to play on
    SFX::Instance()->PlaySoundEffect(audioClip, 1.0f);
}

}  // namespace game
