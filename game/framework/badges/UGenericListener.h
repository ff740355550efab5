#pragma once
// UGenericListener<T>: makes a badge rebuild whenever a record of type T is sent on the event
// bus (UItemListener is the one for owned-item changes). Bookkeeping as in UIntListener: one
// registration per badge, replaced on a second Register, skipped on a torn-down bus, and taken
// off the bus when the listener goes.
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/events/ListenerIdentity.h"
#include "game/framework/badges/UNotiListener.h"

#include <map>

namespace game {

template <class T>
class UGenericListener : public UNotiListener {
public:
    void Register(const void* owner, Callback callback) override {
        Unregister(owner);
        if (!callback) return;
        registered_[owner] = EventDispatcher::Instance()->AddListener<T>([callback] { callback(); });
    }
    void Unregister(const void* owner) override {
        auto it = registered_.find(owner);
        if (it == registered_.end()) return;
        if (EventDispatcher::Initialized()) EventDispatcher::Instance()->RemoveListener(it->second);
        registered_.erase(it);
    }
    void OnDestroy() override {
        while (!registered_.empty()) Unregister(registered_.begin()->first);
    }

    std::size_t RegisteredCount() const { return registered_.size(); }

private:
    std::map<const void*, ListenerToken> registered_;
};

}  // namespace game
