#pragma once
// A bound scene singleton (see SingletonBind) whose object survives scene loads.
#include "game/framework/helpers/SingletonBind.h"

namespace game {

template <class T>
class SingletonBindAlive : public SingletonBind<T> {
public:
    bool KeepAlive() const override { return true; }
};

}  // namespace game
