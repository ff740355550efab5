#include "game/framework/events/EventListenerBase.h"

namespace game {

void EventListenerBase::Replace(std::function<ListenerToken(EventDispatcher&)> add) {
    SetRegistered(false);
    state_ = std::make_shared<State>();
    state_->add = std::move(add);
    SetRegistered(true);
}

void EventListenerBase::SetRegistered(bool on) {
    if (!state_) return;
    if (on) {
        if (state_->token.IsNull()) state_->token = state_->add(*EventDispatcher::Instance());
        return;
    }
    if (state_->token.IsNull()) return;
    // During shutdown the dispatcher may be gone already; never create one to unregister.
    if (EventDispatcher::Initialized()) EventDispatcher::Instance()->RemoveListener(state_->token);
    state_->token = {};
}

}  // namespace game
