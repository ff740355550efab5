#pragma once
// The top bar's back stack: pages push their back handler when they show and take it off when
// they hide; the back button calls the handler on top. A handler is its owner and method, so
// removing one removes the first entry made from the same owner and method; a handler whose
// owner is gone does nothing when called.
//
//     stack.Push(BackCallback::Of(this, &CampaignPage::ButtonBack));
//     stack.Remove(BackCallback::Of(this, &CampaignPage::ButtonBack));
#include "engine/core/Ref.h"
#include "game/framework/events/ListenerIdentity.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace game {

class BackCallback {
public:
    template <class Owner, class Method>
    static BackCallback Of(Owner* owner, Method method) {
        BackCallback callback;
        callback.identity_ = ListenerIdentity::Of(owner, method);
        callback.call_ = [ref = engine::Ref<Owner>(*owner), method] {
            if (Owner* o = ref.Get()) (o->*method)();
        };
        return callback;
    }

    void operator()() const {
        if (call_) call_();
    }
    bool operator==(const BackCallback& other) const { return identity_ == other.identity_; }

private:
    ListenerIdentity identity_ = ListenerIdentity::Token(0);
    std::function<void()> call_;
};

class BackStack {
public:
    void Push(BackCallback callback) { callbacks_.push_back(std::move(callback)); }
    // Removes the first entry equal to the callback; false when there is none.
    bool Remove(const BackCallback& callback) {
        auto it = std::find(callbacks_.begin(), callbacks_.end(), callback);
        if (it == callbacks_.end()) return false;
        callbacks_.erase(it);
        return true;
    }
    void Clear() { callbacks_.clear(); }
    bool Empty() const { return callbacks_.empty(); }
    int Count() const { return static_cast<int>(callbacks_.size()); }
    std::optional<BackCallback> Top() const {
        if (callbacks_.empty()) return std::nullopt;
        return callbacks_.back();
    }

private:
    std::vector<BackCallback> callbacks_;
};

}  // namespace game
