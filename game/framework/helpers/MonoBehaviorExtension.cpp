/*
 * Forwards a transition request to the current Transition instance, moving both callbacks into it.
 * Without an instance neither callback runs, so work that must happen regardless cannot depend on
 * them.
 */
#include "game/framework/helpers/MonoBehaviorExtension.h"

#include "game/framework/pages/Transition.h"

namespace game {

void MonoBehaviorExtension::DoTransition(const engine::Component& /*caller*/,
                                         std::function<void()> transitionEnterCallback,
                                         std::function<void()> transitionExitCallback, float enterDelayTime,
                                         float exitDelayTime) {
    if (Transition* cover = Transition::Instance()) {
        cover->StartTransition(std::move(transitionEnterCallback), std::move(transitionExitCallback), enterDelayTime,
                               exitDelayTime);
    }
}

}  // namespace game
