/*
 * Runs a scene load behind a fading image and caption. The steps are chained by callbacks: the end
 * of the fade-in starts the caption's blinking and LoadTask, and the end of the fade-out calls
 * Hide. isLoading_ stays set from the request to that last step, which is what turns a second
 * request away. The callbacks hold a Ref, since the component may be gone when a fade ends.
 */
#include "game/match/Loadding.h"

#include "engine/core/SceneLoadOperation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace game {

namespace {
template <class G>
void SetAlpha(G* graphic, float alpha) {
    if (graphic != nullptr) graphic->SetColor(engine::Color(graphic->color()).WithAlpha(alpha));
}
}  // namespace

void Loadding::Awake() {
    bg_ = gameObject().GetComponentInChildren<engine::Image>(true);
    loading_ = gameObject().GetComponentInChildren<engine::Text>(true);
    Hide();
}

engine::Image* Loadding::bg() const { return bg_.Get(); }
engine::Text* Loadding::loading() const { return loading_.Get(); }

void Loadding::Show() {
    isLoading_ = true;
    gameObject().SetActive(true);
}

void Loadding::Hide() {
    gameObject().SetActive(false);
    isLoading_ = false;
}

void Loadding::Fade(float from, float to, std::function<void()> onDone) {
    SetAlpha(bg(), from);
    SetAlpha(loading(), from);
    if (engine::Text* text = loading()) engine::DOFade(*text, to, kFadeDuration);
    if (engine::Image* image = bg()) {
        engine::DOFade(*image, to, kFadeDuration).OnComplete(std::move(onDone));
    } else if (onDone) {
        // With no image there is no fade to report its end, so the next step runs at once;
        // otherwise LoadScene would never reach its task.
        onDone();
    }
}

void Loadding::LoadingTextAnim() {
    engine::Text* text = loading();
    if (text == nullptr) return;
    // Picks the opposite end: a caption at 1 fades to 0, and the next round, started when that
    // fade ends, brings it back to 1.
    const float target = engine::Color(text->color()).a > 0.5f ? 0.0f : 1.0f;
    engine::Ref<Loadding> self(this);
    engine::DOFade(*text, target, kFadeDuration).OnComplete([self] {
        if (Loadding* cover = self.Get()) cover->LoadingTextAnim();
    });
}

void Loadding::LoadScene(std::string_view sceneName, Callback onComplete) {
    if (isLoading_) return;
    Show();
    engine::Ref<Loadding> self(this);
    // The name is copied because the caller's view may not last until the fade ends. The lambda is
    // mutable so it can move the name and callback on.
    Fade(0.0f, 1.0f, [self, name = std::string(sceneName), onComplete = std::move(onComplete)]() mutable {
        Loadding* cover = self.Get();
        if (cover == nullptr) return;
        cover->LoadingTextAnim();
        cover->StartTask(cover->LoadTask(std::move(name), std::move(onComplete), true));
    });
}

void Loadding::LoadSceneNoBg(std::string_view sceneName, Callback onComplete) {
    if (isLoading_) return;
    // Set by hand because Show, which sets it for LoadScene, is not called here; LoadTask clears
    // it.
    isLoading_ = true;
    StartTask(LoadTask(std::string(sceneName), std::move(onComplete), false));
}

engine::Task Loadding::LoadTask(std::string sceneName, Callback onComplete, bool withCover) {
    auto async = world().scenes().LoadSceneAsync(sceneName);
    float elapsed = 0.0f;
    // Frame times are summed, so at 0.5 s a frame the wait gives up after three frames, and
    // onComplete then runs even if the load is unfinished.
    while (!async->isDone() && elapsed < kMaxWait) {
        co_await engine::NextFrame();
        elapsed += world().time().deltaTime();
    }
    if (onComplete) onComplete();
    co_await engine::Wait(kAfterWait);
    if (!withCover) {
        isLoading_ = false;
        co_return;
    }
    engine::Ref<Loadding> self(this);
    Fade(1.0f, 0.0f, [self] {
        if (Loadding* cover = self.Get()) cover->Hide();
    });
}

}  // namespace game
