#pragma once
// The home scene's sound player: its music tracks (one is picked at random when the scene
// starts) and its effects by SFXHome::Audio. Bound to an object placed in the home scene.
// Clips not authored on that object come from the sound map (Audio/SoundMap, "SFXHome").
#include "engine/json/JsonRecord.h"
#include "game/framework/helpers/SingletonBind.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

class SFXHome : public SingletonBind<SFXHome> {
public:
    // Index into sourceAudio.
    enum class Audio {
        Click_Button_01 = 0,
        Click_Button_02 = 1,
        Click_OnBox = 2,
        Cell_Stuff = 3,
        Not_Enough_Material = 4,
        Paying_Stuff = 5,
        Material_Open_01 = 6,
        Material_Open_02 = 7,
        Wait_Board_01 = 8,
        IncomeCoin_01 = 9,
        Upgrade_Weapon = 10,
        None = 11,
    };

    std::vector<std::string> sourceMusic;
    std::vector<std::string> sourceAudio;
    std::string UnLock;   // an item bought in the hangar
    std::string Upgrade;  // the evolve congratulation


    void PlaySound(Audio id);
    void PlayUnLock(float value);
    void PlayUpgrade(float value);

    void Start() override;

protected:
    void OnAwake() override;
};

ZX_RECORD_FIELDS(SFXHome, sourceMusic, sourceAudio, UnLock, Upgrade)

}  // namespace game
