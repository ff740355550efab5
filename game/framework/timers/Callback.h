#pragma once
// Optional callbacks: invoked when set, skipped when empty; and callbacks run after a delay of
// real time on the main thread (the World's interval timers, which the time scale does not
// slow), followed by an optional finish.
//
//     Callback::Call(onClosed);                              // nothing when onClosed is empty
//     Callback::Call(onReward, 250);
//     Callback::CallSchedule([this] { Hide(); }, 2.0f, onHidden);
//     Callback::CallSchedule(onTick, 3, 1.0f);               // onTick(3) after 1 s
//
// A missing callback schedules nothing (and its finish never runs). Exceptions of a callback
// reach the caller (Call) or the frame loop (CallSchedule, whose finish is then skipped).
#include <functional>
#include <type_traits>
#include <utility>

namespace game {

class Callback {
public:
    Callback() = delete;

    template <class F, class... Args>
    static void Call(F&& action, Args&&... args) {
        if (!IsSet(action)) return;
        std::invoke(std::forward<F>(action), std::forward<Args>(args)...);
    }

    template <class F>
    static void CallSchedule(F callback, float delayTime, std::function<void()> finish = {}) {
        if (!IsSet(callback)) return;
        After(delayTime, [callback = std::move(callback), finish = std::move(finish)]() mutable {
            std::invoke(callback);
            if (finish) finish();
        });
    }
    template <class F, class T>
        requires std::is_invocable_v<F&, T&>
    static void CallSchedule(F callback, T value, float delayTime, std::function<void()> finish = {}) {
        if (!IsSet(callback)) return;
        After(delayTime, [callback = std::move(callback), value = std::move(value), finish = std::move(finish)]() mutable {
            std::invoke(callback, value);
            if (finish) finish();
        });
    }

private:
    template <class F>
    static bool IsSet(const F& f) {
        if constexpr (std::is_constructible_v<bool, const F&>) return static_cast<bool>(f);
        else return true;
    }
    // One run after delayTime seconds of real time; logs and drops it when no World runs.
    static void After(float delayTime, std::function<void()> run);
};

}  // namespace game
