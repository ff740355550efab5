/*
 * Turns each channel number into a bus listener that calls the owner's callback, storing the
 * tokens per owner so that Unregister removes exactly those.
 */
#include "game/framework/badges/UIntListener.h"

#include "game/framework/events/EventDispatcher.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace game {

void UIntListener::Register(const void* owner, Callback callback) {
    // Comes before the callback check, so registering an empty callback just drops the owner's
    // earlier listeners.
    Unregister(owner);
    if (!callback) return;
    EventDispatcher* bus = EventDispatcher::Instance();
    std::vector<ListenerToken>& tokens = registered_[owner];
    for (int channel : eventChanels) tokens.push_back(bus->AddListener(channel, [callback] { callback(); }));
}

void UIntListener::Unregister(const void* owner) {
    auto it = registered_.find(owner);
    if (it == registered_.end()) return;
    if (EventDispatcher::Initialized()) {
        EventDispatcher* bus = EventDispatcher::Instance();
        for (const ListenerToken& token : it->second) bus->RemoveListener(token);
    }
    // Erased even when the bus is gone, which also lets the loop in OnDestroy end.
    registered_.erase(it);
}

void UIntListener::OnDestroy() {
    while (!registered_.empty()) Unregister(registered_.begin()->first);
}

}  // namespace game
