#pragma once
// ButtonCountdown: a button with a countdown label (the free spin offered for a video).
//
//     button.Countdown(target, [&](engine::Ticks left) { button.SetTextTime(Format(left)); },
//                      engine::kTicksPerSecond, [&] { button.OnComplete(ShowReady); });
//
// Countdown stops the countdown it replaces, then starts a real-time countdown to the target
// on the local clock. OnComplete clears the label, stops the countdown and runs its callback;
// it does nothing when no countdown was ever started.
//
// Template fields: those of ButtonBase, and txtTime (child path of the countdown label).
#include "engine/core/FieldList.h"
#include "engine/time/Clock.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/timers/CountdownTimeReality.h"

#include <functional>

namespace game {

class ButtonCountdown : public ButtonBase {
public:
    void Countdown(engine::Ticks time, CountdownTimeReality::TickCallback onTick, engine::Ticks couterTep,
                   CountdownTimeReality::CompleteCallback onComplete);
    void OnComplete(const std::function<void()>& onComplete);
    void SetTextTime(const std::string& content);

    const CountdownTimeReality& countdownTime() const { return countdownTime_; }
    engine::Text* txtTime() const;
    void SetTimeText(engine::Text* text);

    ZX_COMPONENT_FIELDS(ButtonBase, txtTime_)

protected:
    void Awake() override;

private:
    CountdownTimeReality countdownTime_;
    bool started_ = false;
    engine::Ref<engine::Text> txtTime_;
};

}  // namespace game
