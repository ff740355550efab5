#pragma once
// Waiting for an event of the bus inside a Task:
//
//     GameEvent::OnStartWave wave = co_await WaitForEvent<GameEvent::OnStartWave>();
//     co_await WaitForEvent<ItemChange>([](const ItemChange& c) { return c.id == IDItem::Coin; });
//     co_await WaitForEvent<GameEvent::OnEndWave>();   // also heard when sent without a record
//
// The task listens from its co_await on and resumes in the next task stage with a
// copy of the first record that arrived (and passed the filter, if given); a channel
// sent without a record gives a default record. It stops listening when it resumes
// or is stopped.
#include "engine/task/Task.h"
#include "game/framework/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace game {

template <class T>
class EventAwaiter {
public:
    explicit EventAwaiter(std::function<bool(const T&)> match) : state_(std::make_shared<State>()) {
        state_->match = std::move(match);
    }
    EventAwaiter(EventAwaiter&&) = default;
    EventAwaiter(const EventAwaiter&) = delete;
    EventAwaiter& operator=(const EventAwaiter&) = delete;
    ~EventAwaiter() { Unlisten(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(engine::Task::Handle h) {
        std::weak_ptr<State> weak = state_;
        // One registration that hears the channel sent with a record and without one (then a
        // default record stands in), so the record's type alone says what is waited for.
        auto& channel = EventDispatcher::Instance()->paramsEventObserver();
        state_->token = channel.NewToken();
        channel.Add(std::type_index(typeid(T)), ListenerIdentity::Token(state_->token.id),
                    [weak](const void* value) {
                        if (auto s = weak.lock()) {
                            if (value != nullptr) s->Offer(*static_cast<const T*>(value));
                            else if constexpr (std::is_default_constructible_v<T>) s->Offer(T{});
                        }
                    },
                    false);
        engine::task_detail::SuspendUntil(h.promise().record, [s = state_] { return s->record.has_value(); });
    }
    T await_resume() {
        Unlisten();
        return std::move(*state_->record);
    }

private:
    struct State {
        std::function<bool(const T&)> match;
        std::optional<T> record;
        ListenerToken token;
        void Offer(const T& r) {
            if (!record && (!match || match(r))) record = r;
        }
    };
    void Unlisten() {
        if (!state_ || state_->token.IsNull()) return;
        if (EventDispatcher::Initialized()) EventDispatcher::Instance()->RemoveListener(state_->token);
        state_->token = {};
    }
    std::shared_ptr<State> state_;
};

template <class T>
EventAwaiter<T> WaitForEvent(std::function<bool(const T&)> match = {}) {
    return EventAwaiter<T>(std::move(match));
}

}  // namespace game
