#pragma once
// A logo scene's component: sets normal speed when created; ShowGameScene covers the screen
// with the start-up fade and, while covered, loads the scene of build index 1 at once.
#include "engine/core/Component.h"

namespace game {

class LogoScene : public engine::Component {
public:
    static constexpr int kNextScene = 1;
    static constexpr float kExitDelay = 0.2f;

    void ShowGameScene();

protected:
    void Awake() override;
};

}  // namespace game
