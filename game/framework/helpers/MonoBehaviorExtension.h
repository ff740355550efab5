#pragma once
// MonoBehaviorExtension: shortcuts any component may call. DoTransition runs the start-up
// fade cover (Transition) with the given callbacks and delays; nothing without the cover.
#include <functional>

namespace engine {
class Component;
}

namespace game {

class MonoBehaviorExtension {
public:
    MonoBehaviorExtension() = delete;

    static void DoTransition(const engine::Component& caller, std::function<void()> transitionEnterCallback,
                             std::function<void()> transitionExitCallback, float enterDelayTime, float exitDelayTime);
};

}  // namespace game
