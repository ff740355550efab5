#pragma once
// A found-or-created scene singleton (see SingletonFree) whose object survives scene loads.
#include "game/framework/helpers/SingletonFree.h"

namespace game {

template <class T>
class SingletonFreeAlive : public SingletonFree<T> {
public:
    bool KeepAlive() const override { return true; }
};

}  // namespace game
