#pragma once
// A component that ties one event-bus registration to its object's life (see
// EvenDisableListener and EventDestroyListener, which decide when it is on):
//
//     object.AddComponent<EvenDisableListener>().SetListener(kBadgeShop, [this] { Rebuild(); });
//     object.AddComponent<EventDestroyListener>().SetListener<GameEvent::OnStopGame>([this] { Stop(); });
//
// SetListener registers at once and replaces the previous registration of this component
// (which is removed first). The callback is registered at most once however often the
// component turns it on.
#include "engine/core/Component.h"
#include "game/framework/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <utility>

namespace game {

class EventListenerBase : public engine::Component {
public:
    // Integer channel; callback: void() or void(const std::any&).
    template <class F>
    void SetListener(int key, F callback) {
        Replace([key, callback = std::move(callback)](EventDispatcher& bus) mutable {
            return bus.AddListener(key, callback);
        });
    }
    // Typed channel of T; callback: void() or void(const T&).
    template <class T, class F>
    void SetListener(F callback) {
        Replace([callback = std::move(callback)](EventDispatcher& bus) mutable {
            return bus.template AddListener<T>(callback);
        });
    }

    // Turns the registration on (true) or off (false); nothing when no listener is set.
    void SetRegistered(bool on);
    bool registered() const { return state_ && !state_->token.IsNull(); }

protected:
    EventListenerBase() = default;

private:
    struct State {
        std::function<ListenerToken(EventDispatcher&)> add;
        ListenerToken token;
    };
    void Replace(std::function<ListenerToken(EventDispatcher&)> add);

    std::shared_ptr<State> state_;
};

}  // namespace game
