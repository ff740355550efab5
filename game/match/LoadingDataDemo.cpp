/*
 * Does its work once in Awake: data first, then ads, then the match. Each step is skipped on its
 * own when its instance is missing.
 */
#include "game/match/LoadingDataDemo.h"

#include "engine/ui/UiJson.h"
#include "game/data/saves/ManagerData.h"
#include "game/match/ManagerGame.h"
#include "game/services/ads/Mediation.h"

namespace game {

void LoadingDataDemo::Awake() {
    if (ManagerData* data = ManagerData::Instance()) data->LoadData();
    if (Mediation* mediation = Mediation::Instance()) mediation->Preload();
    if (ManagerGame* match = ManagerGame::Instance())
        match->SetupStartGame(1, 0, EnumDefine::IDGameType::Normal, EnumDefine::IDGameMode::Easy, nullptr);
}

}  // namespace game
