#include "game/services/SoundEffect.h"

#include "game/services/SFX.h"

namespace game {

void SoundEffect::Load(const nlohmann::json& fields) { engine::FillFromJson(*this, fields, "SoundEffect"); }

void SoundEffect::Play() {
    if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(audioClip, 1.0f);
}

}  // namespace game
