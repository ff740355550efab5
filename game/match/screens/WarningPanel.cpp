/*
 * Runs one timed show of the panel. OnShow clears what an earlier show left running, sets the
 * start values, starts the flash and both stripe tweens, and then starts HideLater. That task ends
 * the show, and its handle is what Waiting() reads.
 */
#include "game/match/screens/WarningPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void WarningPanel::Initialize() { Hide(); }

// Stops the hide task along with the tweens; otherwise the timer of an earlier show would close a
// new one too soon.
void WarningPanel::StopTweens() {
    tweenDelay_.Stop();
    if (engine::Image* image = imgWarning_.Get()) engine::DOKill(*image);
    if (engine::RectTransform* up = rectLineUp_.Get()) engine::DOKill(*up);
    if (engine::RectTransform* down = rectLineDown_.Get()) engine::DOKill(*down);
}

void WarningPanel::OnShow(PanelCallback onComplete) {
    Panel::OnShow(std::move(onComplete));
    StopTweens();
    if (engine::Image* image = imgWarning_.Get()) {
        image->SetColor(image->color().WithAlpha(0.0f));
        // Three flashes in and out over the panel's two seconds.
        engine::DOFade(*image, 1.0f, kShowTime / 4.0f)
            .SetLoops(kFlashLoops, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::Flash)
            .SetUpdate(true);
    }
    const auto run = [](engine::RectTransform* line, float endX) {
        if (line == nullptr) return;
        // An earlier show left the stripes at x = -500 and 500, so both start again from the
        // middle and keep their height.
        line->SetAnchoredPosition({0.0f, line->anchoredPosition().y});
        engine::DOAnchorPosX(*line, endX, kShowTime).SetEase(engine::Ease::Linear).SetUpdate(true);
    };
    run(rectLineUp_.Get(), -kLineDistance);
    run(rectLineDown_.Get(), kLineDistance);
    tweenDelay_ = StartTask(HideLater());
}

engine::Task WarningPanel::HideLater() {
    co_await engine::WaitRealtime(kShowTime);
    tweenDelay_ = {};
    Hide();
}

}  // namespace game
