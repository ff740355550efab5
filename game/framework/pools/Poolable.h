#pragma once
// A component with empty pool callbacks, to derive from when only one of them is needed.
#include "engine/core/Component.h"
#include "game/framework/pools/IPoolable.h"

namespace game {

class Poolable : public engine::Component, public IPoolable {
public:
    void OnSpawnCallback() override {}
    void OnRecycleCallback() override {}
};

}  // namespace game
