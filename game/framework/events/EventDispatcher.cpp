/*
 * Serves integer sends and token removal, building debug text only while observer logging is on.
 */
#include "game/framework/events/EventDispatcher.h"

namespace game {

// Both registries number tokens from 1, so distinct tags stop token 1 of typed_ from removing
// token 1 of ints_.
EventDispatcher::EventDispatcher() : ints_(1), typed_(2) {}

void EventDispatcher::Dispatch(int key, const std::any& value) {
    std::string valueText;
    if (Varnoc::Logs::Settings::ObserverLogEnable.load()) valueText = value.has_value() ? value.type().name() : "null";
    ints_.Dispatch(key, &value, IntPrefix(key), valueText);
}

void EventDispatcher::RemoveListener(ListenerToken token) {
    if (!ints_.Remove(token)) typed_.Remove(token);
}

std::string EventDispatcher::IntPrefix(int key) {
    if (!Varnoc::Logs::Settings::ObserverLogEnable.load()) return {};
    return std::to_string(key);
}

}  // namespace game
