#pragma once
// The battle scene's sound player: its music tracks (one is picked at random when the scene
// starts), its battle-screen clicks, and the effects of game events (enemy and boss deaths,
// pickups, the ship's death) while it is enabled. Bound to an object placed in the battle
// scene. Clips not authored on that object come from the sound map (Audio/SoundMap, "SFXInGame").
#include "engine/json/JsonRecord.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/helpers/SingletonBind.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

class SFXInGame : public SingletonBind<SFXInGame> {
public:
    std::vector<std::string> sourceBackGround;
    std::string getItemDrop;
    std::string enemyDie;
    std::string bossDie;
    std::string playerDie;
    std::string playerInGame;
    std::string victory;
    std::string lose;
    std::vector<std::string> lstClick;

    // A boss death against every other death.
    static constexpr float kBossDieScale = 1.0f;
    static constexpr float kEnemyDieScale = 0.3f;


    void PlaySound(int i);
    void PlayShipIntoGame(float volumn);
    void PlayVictory(float volumn);
    void PlayLose(float volumn);
    void PlaySoundEnemyDie(const StructDefine::EnemyDie& value);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    void OnGetItem();
    void OnPlayerDeath();
};

ZX_RECORD_FIELDS(SFXInGame, sourceBackGround, getItemDrop, enemyDie, bossDie, playerDie, playerInGame, victory, lose,
                 lstClick)

}  // namespace game
