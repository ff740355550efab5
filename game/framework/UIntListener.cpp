/*
 * Reads a list of channel numbers and puts one bus listener per entry under an owner key, keeping
 * the tokens so they can be taken off later. Load has to come before Register, which walks the
 * channels once: later changes to the list do not reach registrations already made.
 */
#include "game/framework/UIntListener.h"

#include "game/framework/EventDispatcher.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace game {

void UIntListener::Load(const nlohmann::json& fields) {
    auto it = fields.find("eventChanels");
    if (it == fields.end()) return;
    // Cleared before the type check, so an absent field keeps the present channels while one of
    // the wrong type leaves none.
    eventChanels.clear();
    if (!it->is_array()) {
        engine::Log::Error("[UIntListener] template field 'eventChanels' must be a list of channel numbers");
        return;
    }
    for (const auto& channel : *it) {
        if (channel.is_number_integer()) eventChanels.push_back(channel.get<int>());
        else engine::Log::Error("[UIntListener] eventChanels: a {} is not a channel number", channel.type_name());
    }
}

void UIntListener::Register(const void* owner, Callback callback) {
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
    registered_.erase(it);
}

void UIntListener::OnDestroy() {
    while (!registered_.empty()) Unregister(registered_.begin()->first);
}

}  // namespace game
