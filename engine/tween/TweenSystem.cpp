/*
 * Keeps one tween manager among the World's services and advances it from a frame-stage callback;
 * Install and the callback both find it through Of.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Application.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenManager& TweenSystem::Install(Application& app) {
    World& world = app.world();
    // Returning here also avoids a second stage callback, which would advance the tweens twice a
    // frame.
    if (TweenManager* existing = Of(world)) return *existing;
    TweenManager& manager = *world.services().Add(std::make_unique<TweenManager>());
    app.AddStageCallback(FrameStage::Tweens, app.NewHookOwner(), [&world](const Time& time) {
        if (TweenManager* m = Of(world)) m->Update(time.deltaTime(), time.unscaledDeltaTime());
    });
    return manager;
}

TweenManager* TweenSystem::Of(World& world) { return world.services().Get<TweenManager>(); }

}  // namespace engine
