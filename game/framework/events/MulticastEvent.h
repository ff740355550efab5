#pragma once
// A plain multicast callback outside the event bus (the static callbacks of GameEvent):
// listeners are added and removed by owner and method, or by the token returned for a plain
// callable, and Invoke calls them over a snapshot, in the order they were added.
//
//     GameEvent::OnMoveModeChanged().Add(this, &ButtonMove::RefreshState);
//     GameEvent::OnMoveModeChanged().Remove(this, &ButtonMove::RefreshState);
//     GameEvent::OnGoldChanged().Invoke(120);
//
// Main thread only.
#include "game/framework/events/EventObserver.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace game {

template <class... Args>
class MulticastEvent {
public:
    MulticastEvent() : observer_(0) {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        static_assert(std::is_invocable_v<Method, Owner*, const Args&...>, "the method takes the event's arguments");
        engine::ObjectId id{};
        if constexpr (std::is_base_of_v<engine::Object, Owner>) id = owner ? owner->id() : engine::ObjectId{};
        observer_.Add(0, ListenerIdentity::Of(owner, method),
                      [owner, method](const Arguments* args) {
                          std::apply([&](const Args&... a) { std::invoke(method, owner, a...); }, *args);
                      },
                      true, id);
    }
    template <class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
    ListenerToken Add(F&& callback) {
        static_assert(std::is_invocable_v<F&, const Args&...>, "the callback takes the event's arguments");
        const ListenerToken token = observer_.NewToken();
        observer_.Add(0, ListenerIdentity::Token(token.id),
                      [f = std::forward<F>(callback)](const Arguments* args) mutable { std::apply(f, *args); }, true);
        return token;
    }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        observer_.Remove(0, ListenerIdentity::Of(owner, method));
    }
    void Remove(ListenerToken token) { observer_.Remove(token); }
    // Removes every listener.
    void Clear() { observer_.Clear(0); }

    void Invoke(const Args&... args) {
        const Arguments packed(args...);
        observer_.Dispatch(0, &packed);
    }

    std::size_t ListenerCount() const { return observer_.ListenerCount(0); }

private:
    using Arguments = std::tuple<Args...>;
    EventObserver<int, Arguments> observer_;
};

}  // namespace game
