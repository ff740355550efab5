/*
 * Runs a task from OnEnable that waits, starts a sweep and waits again without awaiting the
 * sweep's end. A sweep is a tween held in curTween_, which is killed before another replaces it
 * and when the component is disabled.
 */
#include "game/framework/widgets/AutoStartShinyEffect.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "game/framework/helpers/UiPath.h"

namespace game {

void AutoStartShinyEffect::PlayShine(float seconds) {
    // Counts calls, even those that return below for want of a bar.
    ++playCount_;
    engine::RectTransform* bar = shine_.Get();
    const auto* box = dynamic_cast<const engine::RectTransform*>(&transform());
    if (bar == nullptr || box == nullptr) return;
    // Half of both widths puts a centred bar just outside either edge: an image 200 wide and a bar
    // 40 wide give 120, so the bar runs from -120 to 120.
    const float reach = 0.5f * (box->rect().width + bar->rect().width);
    const engine::Vec2 at = bar->anchoredPosition();
    bar->SetAnchoredPosition({-reach, at.y});
    bar->gameObject().SetActive(true);
    // The callback holds a Ref and checks it, as the bar may be gone when the sweep ends.
    engine::Ref<engine::RectTransform> target(bar);
    curTween_.Kill(false);
    curTween_ = engine::DOAnchorPos(*bar, {reach, at.y}, seconds).SetEase(engine::Ease::InOutQuad).SetUpdate(true).OnComplete([target] {
        if (engine::RectTransform* r = target.Get()) r->gameObject().SetActive(false);
    });
}

void AutoStartShinyEffect::Awake() {
    if (engine::RectTransform* bar = shine_.Get()) bar->gameObject().SetActive(false);
}

void AutoStartShinyEffect::OnEnable() {
    curTween_.Kill(false);
    StartTask(Loop());
}

void AutoStartShinyEffect::OnDisable() {
    curTween_.Kill(false);
    // A sweep cut short can leave the bar partway across, so it is hidden here.
    if (engine::RectTransform* bar = shine_.Get()) bar->gameObject().SetActive(false);
}

engine::Task AutoStartShinyEffect::Loop() {
    for (;;) {
        // A zero or negative deltaCall falls back to 2 seconds. The wait runs from the start of
        // the last sweep, so a duration longer than deltaCall gets each sweep cut off by the next.
        co_await engine::WaitRealtime(deltaCall > 0.0f ? deltaCall : 2.0f);
        PlayShine(duration);
    }
}

}  // namespace game
