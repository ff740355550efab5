/*
 * Keeps all timers in one list and runs the due ones from Tick. Callbacks may add or cancel timers
 * while that list is walked, so cancelling only sets a flag, and flagged entries are erased when
 * no Tick is running any more. New due times count from the time given to the latest Tick.
 */
#include "engine/time/Timers.h"

#include <algorithm>

namespace engine {

TimerHandle Timers::Every(double seconds, Callback callback) { return Add(seconds, std::move(callback), true); }

TimerHandle Timers::After(double seconds, Callback callback) { return Add(seconds, std::move(callback), false); }

TimerHandle Timers::Add(double seconds, Callback callback, bool repeat) {
    // The null handle has id 0 and real ids start at 1, so it never matches a timer.
    if (!callback) return {};
    const std::uint64_t id = nextId_++;
    entries_.push_back(Entry{id, std::max(0.0, seconds), now_ + std::max(0.0, seconds), repeat, false,
                             std::move(callback)});
    return {id};
}

Timers::Entry* Timers::Find(std::uint64_t id) {
    for (Entry& e : entries_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

const Timers::Entry* Timers::Find(std::uint64_t id) const {
    for (const Entry& e : entries_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

bool Timers::Cancel(TimerHandle handle) {
    Entry* e = Find(handle.id);
    if (e == nullptr || e->cancelled) return false;
    e->cancelled = true;
    return true;
}

bool Timers::IsActive(TimerHandle handle) const {
    const Entry* e = Find(handle.id);
    return e != nullptr && !e->cancelled;
}

void Timers::CancelAll() {
    for (Entry& e : entries_) e.cancelled = true;
    if (ticking_ == 0) entries_.clear();
}

std::size_t Timers::activeCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

void Timers::Tick(double now) {
    now_ = now;
    ++ticking_;
    const std::size_t n = entries_.size();  // timers added by callbacks wait for the next tick
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].cancelled || now < entries_[i].due) continue;
        if (entries_[i].repeat) {
            Entry& e = entries_[i];
            // Keeps the rhythm after a small delay: interval 1, due 5.0 and now 5.2 give 6.0. With
            // now 7.5, 6.0 is already past, so the next line gives 8.5.
            e.due += e.interval;
            if (e.due <= now) e.due = now + e.interval;  // no burst after a long frame
            if (e.interval <= 0.0) e.due = now + 1e-9;   // zero interval: once per tick
        } else {
            // Marked before the call, so a one-shot timer already counts as ended inside its own
            // callback.
            entries_[i].cancelled = true;
        }
        // Copy: the callback may add timers (reallocating) or cancel this one.
        Callback callback = entries_[i].callback;
        callback();
    }
    --ticking_;
    if (ticking_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
