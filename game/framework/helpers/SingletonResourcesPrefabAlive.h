#pragma once
// A template-built scene singleton (see SingletonResourcesPrefab) whose object survives scene loads.
#include "game/framework/helpers/SingletonResourcesPrefab.h"

namespace game {

template <class T>
class SingletonResourcesPrefabAlive : public SingletonResourcesPrefab<T> {
public:
    bool KeepAlive() const override { return true; }
};

}  // namespace game
