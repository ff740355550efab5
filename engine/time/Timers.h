#pragma once
// Timers: callbacks every N real seconds on the main thread, until cancelled.
// The World owns one (world.timers()), ticked by the frame loop with the real
// time since start-up, so timers run whatever the time scale.
//
//     TimerHandle h = world.timers().Every(1.0, [] { RefreshCountdowns(); });
//     world.timers().Cancel(h);   // never fires again, also when called from its own callback
//
// A timer fires at most once per tick; if a frame is longer than the interval
// the timer does not burst, it fires once and schedules the next interval from now.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct TimerHandle {
    std::uint64_t id = 0;
    bool IsNull() const { return id == 0; }
    bool operator==(const TimerHandle&) const = default;
};

class Timers {
public:
    using Callback = std::function<void()>;

    // First call after `seconds`, then every `seconds` (at least one tick apart).
    TimerHandle Every(double seconds, Callback callback);
    // A single call after `seconds`.
    TimerHandle After(double seconds, Callback callback);
    // Returns false when the timer had already ended or was cancelled.
    bool Cancel(TimerHandle handle);
    bool IsActive(TimerHandle handle) const;
    void CancelAll();
    std::size_t activeCount() const;

    // Frame loop: `now` is the real time since start-up in seconds.
    void Tick(double now);

private:
    struct Entry {
        std::uint64_t id;
        double interval;
        double due;
        bool repeat;
        bool cancelled;
        Callback callback;
    };
    TimerHandle Add(double seconds, Callback callback, bool repeat);
    Entry* Find(std::uint64_t id);
    const Entry* Find(std::uint64_t id) const;

    std::vector<Entry> entries_;  // in creation order
    std::uint64_t nextId_ = 1;
    double now_ = 0.0;
    int ticking_ = 0;
};

}  // namespace engine
