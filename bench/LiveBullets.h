#pragma once
// The bullets a benchmark keeps in flight, handed back to their pool once they leave the view.
#include "engine/core/Transform.h"
#include "game/framework/pools/PoolManager.h"

#include <cstddef>
#include <vector>

namespace zxbench {

// Recycles each copy of live whose transform (where[i]) is not stay(its position), the last
// copy taking its place. The transforms a few places ahead are asked for early: the list is
// long and its copies lie scattered in memory.
template <class Stay>
void RecycleLeaving(std::vector<engine::SceneObject*>& live, std::vector<const engine::Transform*>& where, Stay stay) {
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0; i < live.size();) {
        if (i + kAhead < where.size()) where[i + kAhead]->PrefetchWorld();
        if (stay(where[i]->position())) {
            ++i;
            continue;
        }
        game::PoolManager::Instance()->Recycle(*live[i]);
        live[i] = live.back();
        live.pop_back();
        where[i] = where.back();
        where.pop_back();
    }
}

}  // namespace zxbench
