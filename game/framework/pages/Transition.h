#pragma once
// Transition: the full-screen fade cover of the start-up scene, kept across scene loads.
// One transition waits enterDelayTime, fades the cover in, calls the enter callback while the
// screen is covered, waits exitDelayTime, fades the cover out, calls the exit callback and
// switches the cover off. Delays and fades run on unscaled time, so the cover never freezes
// while the game is paused.
//
//     Transition::Instance()->StartTransition([] { LoadNext(); }, [] { Ready(); }, 0.5f, 0.2f);
//
// A transition started while one runs, or without a background image, is ignored (its
// callbacks never run). A missing background logs "Transition is Initialized but background
// image is NULL!" once, when the singleton comes up.
//
// Template fields: background (child path of the cover image; without it, the image of the
// same object), fadeDuration (seconds).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/framework/helpers/SingletonBindAlive.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Image;
}

namespace game {

class Transition : public SingletonBindAlive<Transition> {
public:
    enum class TransitionType { Transition = 0, Enter = 1, Exit = 2 };
    using TransitionCallback = std::function<void()>;

    void StartTransition(TransitionCallback transitionEnterCallback, TransitionCallback transitionExitCallback,
                         float enterDelayTime, float exitDelayTime);

    bool transitionRunning() const { return transitionRunning_; }
    float fadeDuration() const { return fadeDuration_; }
    void SetFadeDuration(float seconds) { fadeDuration_ = seconds; }
    engine::Image* background() const;
    void SetBackground(engine::Image* image);

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        SingletonBindAlive<Transition>::ZxVisitComponentFields(visit);
        visit("background", background_);
        visit("fadeDuration", fadeDuration_);
    }

protected:
    void OnAwake() override;

private:
    void DoTransit(TransitionType type, TransitionCallback callback, float delayTime, bool finish);
    void Transit(TransitionType type, TransitionCallback callback, bool finish);

    engine::Ref<engine::Image> background_;
    float fadeDuration_ = 0.3f;
    bool transitionRunning_ = false;
};

}  // namespace game
