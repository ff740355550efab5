/*
 * Hands each listed template path and size to PoolExtensions from Awake or Start, whichever
 * startupPoolMode names; with None neither callback registers anything, and RegisterPools has to
 * be called directly.
 */
#include "game/framework/pools/PoolRegister.h"

#include "engine/core/World.h"
#include "engine/log/CompositeFormat.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/framework/Varnoc/Logs.h"

namespace game {

void PoolRegister::Awake() {
    if (startupPoolMode == StartupPoolMode::OnAwake) RegisterPools();
}

void PoolRegister::Start() {
    if (startupPoolMode == StartupPoolMode::OnStart) RegisterPools();
}

void PoolRegister::RegisterPools() { RegisterPools(pools); }

void PoolRegister::RegisterPools(const std::vector<Object>& list) {
    for (const Object& entry : list) {
        // An entry with an empty path is skipped, here and when unregistering.
        if (!entry.prefab.empty()) PoolExtensions::RegisterPool(entry.prefab, entry.size);
    }
}

void PoolRegister::UnRegisterPools(bool destroyOnFinished) {
    for (const Object& entry : pools) {
        if (!entry.prefab.empty()) PoolExtensions::UnRegisterPool(entry.prefab);
    }
    // Comes after the loop, which still reads the pools list this component owns.
    if (destroyOnFinished) world().Destroy(gameObject());
    else SetEnabled(false);
}

}  // namespace game
