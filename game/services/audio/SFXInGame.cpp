/*
 * Gives the battle scene its music and effects, all through the sound service. OnAwake settles the
 * clip names, Start picks a track, and OnEnable subscribes the handlers for deaths and pickups
 * that OnDisable takes off again. The remaining Play methods are called directly with a volume
 * scale or a click index.
 */
#include "game/services/audio/SFXInGame.h"

#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/services/audio/SFX.h"
#include "game/services/audio/SoundMap.h"

#include <algorithm>
#include <random>

namespace game {

void SFXInGame::OnAwake() {
    // A single authored clip counts as authored, and the sound map then fills none of the other
    // fields.
    const bool authored = !sourceBackGround.empty() || !getItemDrop.empty() || !enemyDie.empty() ||
                          !bossDie.empty() || !playerDie.empty() || !playerInGame.empty() || !victory.empty() ||
                          !lose.empty() || !lstClick.empty();
    if (authored) return;
    if (auto section = SoundMap::Section("SFXInGame")) engine::FillFromJson(*this, *section, SoundMap::kAssetPath);
}

void SFXInGame::Start() {
    if (sourceBackGround.empty()) return;
    // Both bounds are inclusive, so three tracks draw 0 to 2. An empty list must return first,
    // because size() - 1 would wrap to a huge index.
    std::uniform_int_distribution<std::size_t> pick(0, sourceBackGround.size() - 1);
    const std::size_t index = std::min(pick(GameHelper::Random()), sourceBackGround.size() - 1);
    if (SFX* sfx = SFX::Instance()) sfx->PlayBackgroundMusic(sourceBackGround[index], true, true, SFX::FadeDuration);
}

void SFXInGame::OnEnable() {
    EventDispatcher* bus = EventDispatcher::Instance();
    bus->AddListener<StructDefine::EnemyDie>(this, &SFXInGame::PlaySoundEnemyDie);
    bus->AddListener<StructDefine::GetItem>(this, &SFXInGame::OnGetItem);
    bus->AddListener<StructDefine::PlayerDeath>(this, &SFXInGame::OnPlayerDeath);
}

void SFXInGame::OnDisable() {
    // Checked first so that Instance() is not asked for a dispatcher that is not there, for
    // instance during shutdown.
    if (!EventDispatcher::Initialized()) return;
    EventDispatcher* bus = EventDispatcher::Instance();
    bus->RemoveListener<StructDefine::EnemyDie>(this, &SFXInGame::PlaySoundEnemyDie);
    bus->RemoveListener<StructDefine::GetItem>(this, &SFXInGame::OnGetItem);
    bus->RemoveListener<StructDefine::PlayerDeath>(this, &SFXInGame::OnPlayerDeath);
}

void SFXInGame::PlaySound(int i) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (i < 0 || static_cast<std::size_t>(i) >= lstClick.size()) return;
    if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(lstClick[static_cast<std::size_t>(i)], 1.0f);
}

void SFXInGame::PlayShipIntoGame(float volumn) {
    if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(playerInGame, volumn);
}

void SFXInGame::PlayVictory(float volumn) {
    if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(victory, volumn);
}

void SFXInGame::PlayLose(float volumn) {
    if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(lose, volumn);
}

void SFXInGame::PlaySoundEnemyDie(const StructDefine::EnemyDie& value) {
    if (!value.haveEffect) return;
    SFX* sfx = SFX::Instance();
    if (sfx == nullptr) return;
    // At an effect volume of 0.5 a boss death plays at 0.5 and any other at 0.15.
    if (value.type == EnumDefine::EnemyType::Boss) sfx->PlaySoundEffect(bossDie, kBossDieScale);
    else sfx->PlaySoundEffect(enemyDie, kEnemyDieScale);
}

void SFXInGame::OnGetItem() {
    if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(getItemDrop, 1.0f);
}

void SFXInGame::OnPlayerDeath() {
    if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(playerDie, 1.0f);
}

}  // namespace game
