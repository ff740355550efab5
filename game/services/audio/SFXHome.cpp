/*
 * Chooses the home scene's music at random and plays its effects through the sound service, doing
 * nothing when there is no service. OnAwake settles the clip names that Start and the Play methods
 * then read.
 */
#include "game/services/audio/SFXHome.h"

#include "game/framework/helpers/GameHelper.h"
#include "game/services/audio/SFX.h"
#include "game/services/audio/SoundMap.h"

#include <algorithm>
#include <random>

namespace game {

void SFXHome::OnAwake() {
    // One authored clip is enough to skip the map, and the other fields then stay as authored.
    if (!sourceMusic.empty() || !sourceAudio.empty() || !UnLock.empty() || !Upgrade.empty()) return;
    if (auto section = SoundMap::Section("SFXHome")) engine::FillFromJson(*this, *section, SoundMap::kAssetPath);
}

void SFXHome::Start() {
    if (sourceMusic.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, sourceMusic.size() - 1);
    const std::size_t index = std::min(pick(GameHelper::Random()), sourceMusic.size() - 1);
    if (SFX* sfx = SFX::Instance()) sfx->PlayBackgroundMusic(sourceMusic[index], true, true, SFX::FadeDuration);
}

void SFXHome::PlaySound(Audio id) {
    const auto index = static_cast<std::size_t>(id);
    // None is 11, so with eleven clips or fewer it plays nothing.
    if (index >= sourceAudio.size()) return;
    if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(sourceAudio[index], 1.0f);
}

void SFXHome::PlayUnLock(float value) {
    if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(UnLock, value);
}

void SFXHome::PlayUpgrade(float value) {
    if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(Upgrade, value);
}

}  // namespace game
