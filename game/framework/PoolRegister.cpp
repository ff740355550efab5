/*
 * Prepares object pools from a list in the template. Load reads the startup mode and the entries,
 * then Awake or Start registers them, whichever the mode names; in the remaining mode that is left
 * to a call of RegisterPools.
 */
#include "game/framework/PoolRegister.h"

#include "engine/core/World.h"
#include "engine/log/CompositeFormat.h"
#include "game/framework/PoolExtensions.h"
#include "game/framework/Varnoc/Logs.h"

namespace game {
namespace {

// The mode is read as a plain int so that a number out of range can be caught before the cast to
// the enum.
struct Fields {
    int startupPoolMode = 0;
    std::vector<PoolRegister::Object> pools;
};
ZX_RECORD_FIELDS(Fields, startupPoolMode, pools)

}  // namespace

void PoolRegister::Load(const nlohmann::json& fields) {
    Fields loaded;
    engine::FillFromJson(loaded, fields, "PoolRegister");
    if (loaded.startupPoolMode < 0 || loaded.startupPoolMode > 2) {
        Varnoc::Logs::LogErrorFormat("[PoolRegister] startupPoolMode: {0} is not 0, 1 or 2; no pools are prepared",
                                     loaded.startupPoolMode);
        loaded.startupPoolMode = 0;
    }
    startupPoolMode = static_cast<StartupPoolMode>(loaded.startupPoolMode);
    pools = std::move(loaded.pools);
}

void PoolRegister::Awake() {
    if (startupPoolMode == StartupPoolMode::OnAwake) RegisterPools();
}

void PoolRegister::Start() {
    if (startupPoolMode == StartupPoolMode::OnStart) RegisterPools();
}

void PoolRegister::RegisterPools() { RegisterPools(pools); }

void PoolRegister::RegisterPools(const std::vector<Object>& list) {
    for (const Object& entry : list) {
        // Entries without a prefab name are skipped, here and when unregistering.
        if (!entry.prefab.empty()) PoolExtensions::RegisterPool(entry.prefab, entry.size);
    }
}

void PoolRegister::UnRegisterPools(bool destroyOnFinished) {
    // Goes by the pools field, so prefabs registered only through the list overload aren't
    // released here.
    for (const Object& entry : pools) {
        if (!entry.prefab.empty()) PoolExtensions::UnRegisterPool(entry.prefab);
    }
    if (destroyOnFinished) world().Destroy(gameObject());
    else SetEnabled(false);
}

}  // namespace game
