/*
 * Runs a cover fade in two phases, enter then exit, chained through completion callbacks.
 * StartTransition starts the enter phase, DoTransit applies the optional delay, and Transit runs
 * the fade; the enter completion then starts the exit phase the same way. transitionRunning_ stays
 * set from the first DoTransit until the exit fade ends or the cover is found missing, and it
 * blocks overlapping starts.
 */
#include "game/framework/pages/Transition.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiJson.h"
#include "game/framework/helpers/UiPath.h"

namespace game {

engine::Image* Transition::background() const { return background_.Get(); }
void Transition::SetBackground(engine::Image* image) { background_ = image; }

void Transition::StartTransition(TransitionCallback transitionEnterCallback, TransitionCallback transitionExitCallback,
                                 float enterDelayTime, float exitDelayTime) {
    engine::Image* cover = background_.Get();
    if (transitionRunning_ || cover == nullptr) return;
    // The end of each full transition deactivates this object, so the next one has to switch it on
    // again.
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    if (!cover->gameObject().activeSelf()) cover->gameObject().SetActive(true);
    engine::Ref<Transition> self(this);
    DoTransit(
        TransitionType::Enter,
        [self, enter = std::move(transitionEnterCallback), exit = std::move(transitionExitCallback),
         exitDelayTime]() mutable {
            if (enter) enter();
            // The enter callback may destroy this object, for instance by changing scenes, so the
            // ref is resolved only after it has run.
            if (Transition* t = self.Get()) t->DoTransit(TransitionType::Exit, std::move(exit), exitDelayTime, true);
        },
        enterDelayTime, false);
}

void Transition::OnAwake() {
    if (!background_) background_ = GetComponent<engine::Image>();
    if (!background_) engine::Log::Error("Transition is Initialized but background image is NULL!");
}

void Transition::DoTransit(TransitionType type, TransitionCallback callback, float delayTime, bool finish) {
    transitionRunning_ = true;
    engine::TweenManager* tweens = engine::TweenSystem::Of(world());
    // With a delay of zero or less, or without a tween system, the fade starts at once within this
    // call.
    if (delayTime > 0.0f && tweens != nullptr) {
        engine::Ref<Transition> self(this);
        tweens->DelayedCall(
            delayTime,
            [self, type, callback = std::move(callback), finish]() mutable {
                if (Transition* t = self.Get()) t->Transit(type, std::move(callback), finish);
            },
            /*ignoreTimeScale=*/true);
        return;
    }
    Transit(type, std::move(callback), finish);
}

void Transition::Transit(TransitionType type, TransitionCallback callback, bool finish) {
    engine::Image* cover = background_.Get();
    if (cover == nullptr) {
        // The cover can vanish during the delay. Clearing the flag lets a later transition start;
        // the callback of this phase is dropped.
        transitionRunning_ = false;
        return;
    }
    const bool exit = type == TransitionType::Exit;
    // Sets the starting alpha explicitly, so the fade runs its full range whatever was left
    // before: 0 to 1 on enter, 1 to 0 on exit.
    cover->SetColor(cover->color().WithAlpha(exit ? 1.0f : 0.0f));
    engine::Ref<Transition> self(this);
    engine::DOFade(*cover, exit ? 0.0f : 1.0f, fadeDuration_)
        .SetEase(engine::Ease::InOutQuad)
        .SetUpdate(true)
        .OnComplete([self, callback = std::move(callback), finish]() mutable {
            // Runs before the flag is cleared, so a StartTransition made from inside the exit
            // callback is still ignored.
            if (callback) callback();
            Transition* t = self.Get();
            if (finish && t != nullptr) {
                t->transitionRunning_ = false;
                t->gameObject().SetActive(false);
            }
        });
}

}  // namespace game
