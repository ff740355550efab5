#pragma once
// The game-wide event bus. Two kinds of channel:
//
// - typed channels, one per event record type (any struct: the game's event records, the
//   GameEvent records): Dispatch(record) hands the record to every listener of its type, by
//   const reference (listeners read it and keep no reference); Dispatch<T>() sends the channel
//   without a record, which only parameterless listeners hear;
// - integer channels, numbered by the sender (badge refresh channels), with an optional value.
//
//     auto* bus = EventDispatcher::Instance();
//     bus->AddListener<ItemChange>(this, &UICurrencyItem::OnItemChange);  // void(const ItemChange&)
//     bus->AddListener<GameEvent::OnStopGame>(this, &EnemyMoveHandler::Stop);  // void()
//     bus->Dispatch(ItemChange{IDItem::Coin, 50});
//     bus->RemoveListener<ItemChange>(this, &UICurrencyItem::OnItemChange);
//
//     ListenerToken t = bus->AddListener(3, [this] { Rebuild(); });     // integer channel 3
//     bus->Dispatch(3);
//     bus->RemoveListener(t);
//
// A listener is its owner and method (adding the same pair twice keeps one registration;
// removing takes the same pair), or the token returned for a plain callable. Dispatch walks a
// snapshot of the channel (see EventObserver), so listeners may add and remove listeners, even
// themselves, while it runs. Listeners owned by a destroyed scene object or component are
// dropped. Code that unregisters while the game shuts down checks Initialized() first, so no
// dispatcher is created during teardown. Main thread only (other threads go through Excutor).
#include "engine/core/Object.h"
#include "game/framework/events/EventObserver.h"
#include "game/framework/events/ListenerIdentity.h"
#include "game/framework/helpers/Singleton.h"
#include "game/framework/helpers/TypeName.h"

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace game {

class EventDispatcher : public Singleton<EventDispatcher> {
public:
    using IntEventObserver = EventObserver<int, std::any>;
    using ParamsEventObserver = EventObserver<std::type_index, void>;

    EventDispatcher();

    // ---- integer channels ----
    // method: void(const std::any&) or void().
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddListener(int key, Owner* owner, Method method) {
        ints_.Add(key, ListenerIdentity::Of(owner, method), IntCallback(owner, method),
                  std::is_invocable_v<Method, Owner*, const std::any&>, ObjectOf(owner), IntPrefix(key));
    }
    // callback: void(const std::any&) or void(); returns the token that removes it.
    template <class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
    ListenerToken AddListener(int key, F&& callback) {
        const ListenerToken token = ints_.NewToken();
        constexpr bool takesValue = std::is_invocable_v<F&, const std::any&>;
        ints_.Add(key, ListenerIdentity::Token(token.id), IntCallable(std::forward<F>(callback)), takesValue, {},
                  IntPrefix(key));
        return token;
    }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveListener(int key, Owner* owner, Method method) {
        ints_.Remove(key, ListenerIdentity::Of(owner, method), IntPrefix(key));
    }
    // Calls every listener of the channel with the value (empty when not given).
    void Dispatch(int key, const std::any& value = {});

    // ---- typed channels ----
    // method: void(const T&) or void().
    template <class T, class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddListener(Owner* owner, Method method) {
        constexpr bool takesValue = std::is_invocable_v<Method, Owner*, const T&>;
        static_assert(takesValue || std::is_invocable_v<Method, Owner*>,
                      "a listener method takes the record (const T&) or nothing");
        typed_.Add(std::type_index(typeid(T)), ListenerIdentity::Of(owner, method),
                   [owner, method](const void* value) {
                       if constexpr (takesValue) std::invoke(method, owner, *static_cast<const T*>(value));
                       else std::invoke(method, owner);
                   },
                   takesValue, ObjectOf(owner), TypedPrefix<T>());
    }
    // callback: void(const T&) or void(); returns the token that removes it.
    template <class T, class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
    ListenerToken AddListener(F&& callback) {
        constexpr bool takesValue = std::is_invocable_v<F&, const T&>;
        static_assert(takesValue || std::is_invocable_v<F&>, "a listener takes the record (const T&) or nothing");
        const ListenerToken token = typed_.NewToken();
        typed_.Add(std::type_index(typeid(T)), ListenerIdentity::Token(token.id),
                   [f = std::forward<F>(callback)](const void* value) mutable {
                       if constexpr (takesValue) f(*static_cast<const T*>(value));
                       else f();
                   },
                   takesValue, {}, TypedPrefix<T>());
        return token;
    }
    template <class T, class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveListener(Owner* owner, Method method) {
        typed_.Remove(std::type_index(typeid(T)), ListenerIdentity::Of(owner, method), TypedPrefix<T>());
    }
    template <class T>
    void Dispatch(const T& record) {
        typed_.Dispatch(std::type_index(typeid(T)), &record, TypedPrefix<T>(), TypedPrefix<T>());
    }
    // Sends the channel of T without a record: only parameterless listeners are called.
    template <class T>
    void Dispatch() {
        typed_.Dispatch(std::type_index(typeid(T)), nullptr, TypedPrefix<T>(), "null");
    }

    // Removes a registration made with a plain callable (either kind of channel).
    void RemoveListener(ListenerToken token);

    std::size_t ListenerCount(int key) const { return ints_.ListenerCount(key); }
    template <class T>
    std::size_t ListenerCount() const {
        return typed_.ListenerCount(std::type_index(typeid(T)));
    }

    IntEventObserver& intEventObserver() { return ints_; }
    ParamsEventObserver& paramsEventObserver() { return typed_; }

private:
    template <class Owner>
    static engine::ObjectId ObjectOf(const Owner* owner) {
        if constexpr (std::is_base_of_v<engine::Object, Owner>) return owner ? owner->id() : engine::ObjectId{};
        else return {};
    }

    template <class Owner, class Method>
    static IntEventObserver::Callback IntCallback(Owner* owner, Method method) {
        constexpr bool takesValue = std::is_invocable_v<Method, Owner*, const std::any&>;
        static_assert(takesValue || std::is_invocable_v<Method, Owner*>,
                      "an integer channel listener method takes the value (const std::any&) or nothing");
        return [owner, method](const std::any* value) {
            if constexpr (takesValue) std::invoke(method, owner, *value);
            else std::invoke(method, owner);
        };
    }
    template <class F>
    static IntEventObserver::Callback IntCallable(F&& callback) {
        constexpr bool takesValue = std::is_invocable_v<F&, const std::any&>;
        static_assert(takesValue || std::is_invocable_v<F&>,
                      "an integer channel listener takes the value (const std::any&) or nothing");
        return [f = std::forward<F>(callback)](const std::any* value) mutable {
            if constexpr (takesValue) f(*value);
            else f();
        };
    }

    // Debug-line prefixes, only built while the bus's debug lines are on.
    static std::string IntPrefix(int key);
    template <class T>
    static std::string TypedPrefix() {
        if (!Varnoc::Logs::Settings::ObserverLogEnable.load()) return {};
        return std::string(FullTypeName<T>());
    }

    IntEventObserver ints_;
    ParamsEventObserver typed_;
};

}  // namespace game
