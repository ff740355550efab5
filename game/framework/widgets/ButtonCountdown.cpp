/*
 * Ties a button to one countdown at a time: Countdown replaces the running one, and OnComplete
 * ends it and reports to the caller.
 */
#include "game/framework/widgets/ButtonCountdown.h"

#include "engine/ui/Text.h"
#include "game/framework/helpers/UiPath.h"

namespace game {

void ButtonCountdown::Countdown(engine::Ticks time, CountdownTimeReality::TickCallback onTick, engine::Ticks couterTep,
                                CountdownTimeReality::CompleteCallback onComplete) {
    // Stops the old countdown before its object is overwritten.
    countdownTime_.DisposeStream();
    countdownTime_ = CountdownTimeReality(time, std::move(onTick), couterTep, std::move(onComplete));
    started_ = true;
}

void ButtonCountdown::OnComplete(const std::function<void()>& onComplete) {
    // started_ is never reset, so each later call runs its callback again.
    if (!started_) return;
    SetTextTime("");
    countdownTime_.DisposeStream();
    // Called last, so the callback can set a new label or start another countdown without it being
    // undone here.
    if (onComplete) onComplete();
}

void ButtonCountdown::SetTextTime(const std::string& content) {
    if (engine::Text* text = txtTime_.Get()) text->SetText(content);
}

engine::Text* ButtonCountdown::txtTime() const { return txtTime_.Get(); }
void ButtonCountdown::SetTimeText(engine::Text* text) { txtTime_ = text; }

void ButtonCountdown::Awake() {
    ButtonBase::Awake();
}

}  // namespace game
