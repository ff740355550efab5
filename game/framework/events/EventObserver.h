#pragma once
// The registry behind the event bus: listeners per channel, each known by its identity (owner
// and method, or a token), called in registration order.
//
// - Registering an identity that is already on the channel replaces its callback in place
//   (one registration, same place in the order).
// - Dispatch walks a snapshot of the channel: listeners added during a dispatch are first
//   called by the next one; a listener removed during a dispatch is not called afterwards.
// - A listener whose owner is a scene object or component that has been destroyed is dropped
//   instead of called.
// - A listener's exception reaches the sender; the rest of that dispatch is skipped.
//
// TValue is what a dispatch hands over; a callback gets a pointer to it, or nullptr when the
// channel is sent without a value (then only listeners that take no value are called).
// Main thread only.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/framework/events/ListenerIdentity.h"
#include "game/framework/Varnoc/Logs.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class TKey, class TValue>
class EventObserver {
public:
    using Callback = std::function<void(const TValue* value)>;

    explicit EventObserver(std::uint32_t tag) : tag_(tag) {}

    // A fresh token of this registry.
    ListenerToken NewToken() { return {nextToken_++, tag_}; }

    // takesValue: the callback needs a value (it is skipped by dispatches without one).
    // owner: the scene object or component whose methods the callback calls, if any.
    void Add(const TKey& key, ListenerIdentity identity, Callback callback, bool takesValue,
             engine::ObjectId owner = {}, std::string_view logPrefix = {}) {
        DebugLog(logPrefix, [&] { return "Register Key: " + std::string(logPrefix); });
        auto shared = std::make_shared<Callback>(std::move(callback));
        auto& list = channels_[key];
        for (auto& existing : list) {
            if (existing->identity == identity) {
                // Same listener: the new callback takes the old one's place (a running
                // dispatch calls the new one if it has not reached it yet).
                existing->callback = std::move(shared);
                existing->takesValue = takesValue;
                existing->owner = owner;
                return;
            }
        }
        if (identity.IsToken()) tokens_.insert_or_assign(identity.token(), key);
        list.push_back(std::make_shared<Entry>(Entry{std::move(identity), std::move(shared), takesValue, owner}));
    }

    void Remove(const TKey& key, const ListenerIdentity& identity, std::string_view logPrefix = {}) {
        DebugLog(logPrefix, [&] { return "UnRegister Key: " + std::string(logPrefix); });
        auto it = channels_.find(key);
        if (it == channels_.end()) return;
        Erase(it->second, [&](const Entry& e) { return e.identity == identity; });
    }

    // False when the token is not (or no longer) registered here.
    bool Remove(ListenerToken token) {
        if (token.IsNull() || token.observer != tag_) return false;
        auto t = tokens_.find(token.id);
        if (t == tokens_.end()) return false;
        const TKey key = t->second;
        tokens_.erase(t);
        auto it = channels_.find(key);
        if (it != channels_.end()) {
            const ListenerIdentity identity = ListenerIdentity::Token(token.id);
            Erase(it->second, [&](const Entry& e) { return e.identity == identity; });
        }
        return true;
    }

    // Removes every listener of the channel (a running dispatch calls none of them afterwards).
    void Clear(const TKey& key) {
        auto it = channels_.find(key);
        if (it != channels_.end()) Erase(it->second, [](const Entry&) { return true; });
    }

    // value nullptr: sent without a value.
    void Dispatch(const TKey& key, const TValue* value, std::string_view logPrefix = {},
                  std::string_view valueText = {}) {
        auto it = channels_.find(key);
        if (it == channels_.end()) {
            DebugLog(logPrefix, [&] {
                return "No dispatch to send: (key:" + std::string(logPrefix) + ", action:" + std::string(valueText) + ")";
            });
            return;
        }
        const std::vector<std::shared_ptr<Entry>> snapshot = it->second;
        DebugLog(logPrefix, [&] {
            return "Dispatch total_events=" + std::to_string(snapshot.size()) + ", key=" + std::string(logPrefix) +
                   ", action=[" + std::string(valueText) + "])";
        });
        bool dropped = false;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            if (value == nullptr && entry->takesValue) continue;
            if (!entry->owner.IsNull() && engine::ResolveObject(entry->owner) == nullptr) {
                entry->removed = true;
                dropped = true;
                continue;
            }
            const std::shared_ptr<Callback> callback = entry->callback;  // alive even if replaced meanwhile
            (*callback)(value);
        }
        if (dropped) {
            auto again = channels_.find(key);
            if (again != channels_.end()) Erase(again->second, [](const Entry& e) { return e.removed; });
        }
    }

    std::size_t ListenerCount(const TKey& key) const {
        auto it = channels_.find(key);
        return it == channels_.end() ? 0 : it->second.size();
    }

private:
    struct Entry {
        ListenerIdentity identity;
        std::shared_ptr<Callback> callback;
        bool takesValue = false;
        engine::ObjectId owner;
        bool removed = false;
    };

    template <class Pred>
    void Erase(std::vector<std::shared_ptr<Entry>>& list, Pred pred) {
        for (auto& e : list) {
            if (pred(*e)) {
                e->removed = true;
                if (e->identity.IsToken()) tokens_.erase(e->identity.token());
            }
        }
        std::erase_if(list, [](const std::shared_ptr<Entry>& e) { return e->removed; });
    }

    template <class MakeText>
    static void DebugLog(std::string_view logPrefix, MakeText makeText) {
        if (!Varnoc::Logs::Settings::ObserverLogEnable.load()) return;
        Varnoc::Logs::Log("[EventDispatcher][" + std::string(logPrefix) + "] " + makeText(), true,
                          Varnoc::Logs::Color::Magenta);
    }

    std::uint32_t tag_;
    std::uint64_t nextToken_ = 1;
    std::unordered_map<TKey, std::vector<std::shared_ptr<Entry>>> channels_;
    std::unordered_map<std::uint64_t, TKey> tokens_;
};

}  // namespace game
