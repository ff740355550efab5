#pragma once
// UiEvent<Args...>: the listener list behind a widget's events (a button's click, a
// slider's value change). A listener may name an owner object: once that owner is
// destroyed the listener is dropped, so a page that dies never gets called back.
//
//     int id = button.onClick().AddListener([this] { Claim(); }, *this);  // owned by this component
//     button.onClick().RemoveListener(id);
//     button.onClick().RemoveListeners(*this);                           // everything this owner added
//
// Adding or removing listeners (or destroying owners) from inside a listener is safe:
// an invocation calls the listeners present when it began that are still registered.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for RemoveListener (never 0).
    int AddListener(Callback callback) { return Add(std::move(callback), {}); }
    int AddListener(Callback callback, const Object& owner) { return Add(std::move(callback), owner.id()); }
    void RemoveListener(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.callback = nullptr;
        Compact();
    }
    void RemoveListeners(const Object& owner) {
        for (auto& l : listeners_)
            if (l.hasOwner && l.owner == owner.id()) l.callback = nullptr;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.callback = nullptr;
        Compact();
    }
    // Listeners still registered (owners alive).
    int ListenerCount() const {
        int n = 0;
        for (const auto& l : listeners_) n += l.callback && Alive(l) ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        const int last = nextId_;
        ++invoking_;
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            if (listeners_[i].id >= last) break;  // added during this invocation
            if (!listeners_[i].callback) continue;
            if (!Alive(listeners_[i])) {
                listeners_[i].callback = nullptr;
                continue;
            }
            Callback copy = listeners_[i].callback;  // the listener may remove itself
            copy(args...);
        }
        --invoking_;
        Compact();
    }

private:
    struct Listener {
        int id = 0;
        Callback callback;
        ObjectId owner;
        bool hasOwner = false;
    };
    static bool Alive(const Listener& l) { return !l.hasOwner || ResolveObject(l.owner) != nullptr; }
    int Add(Callback callback, ObjectId owner) {
        Listener l;
        l.id = nextId_++;
        l.callback = std::move(callback);
        l.owner = owner;
        l.hasOwner = !owner.IsNull();
        listeners_.push_back(std::move(l));
        return listeners_.back().id;
    }
    void Compact() {
        if (invoking_ == 0) std::erase_if(listeners_, [](const Listener& l) { return !l.callback; });
    }

    std::vector<Listener> listeners_;
    int nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace engine
