#include "game/match/LogoScene.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/framework/helpers/MonoBehaviorExtension.h"

namespace game {

void LogoScene::Awake() { world().time().SetTimeScale(1.0f); }

void LogoScene::ShowGameScene() {
    // The load tears this scene down, so the callback holds nothing of it.
    MonoBehaviorExtension::DoTransition(
        *this,
        [] {
            if (engine::World* world = engine::World::TryCurrent()) world->scenes().LoadScene(kNextScene);
        },
        {}, 0.0f, kExitDelay);
}

}  // namespace game
