#pragma once
// UNotiListener: what makes a badge rebuild (an event channel, item changes). A badge
// registers its rebuild callback under its own identity and unregisters it when it
// goes; a listener serves any number of badges.
#include "engine/core/Component.h"

#include <functional>

namespace game {

class UNotiListener : public engine::Component {
public:
    using Callback = std::function<void()>;
    // `owner` identifies the registration (the badge).
    virtual void Register(const void* owner, Callback callback) = 0;
    virtual void Unregister(const void* owner) = 0;
};

}  // namespace game
