/*
 * Finds the canvas scaler at or below the holder's object and caches it, on waking or on the first
 * request.
 */
#include "game/framework/pages/MainCanvasScaler.h"

#include "engine/ui/CanvasScaler.h"

namespace game {

engine::CanvasScaler* MainCanvasScaler::main() const {
    // An empty ref triggers a new search, so callers need not wait for OnAwake; the const_cast
    // only fills this cache.
    if (!mainCanvasScaler_) {
        const_cast<MainCanvasScaler*>(this)->mainCanvasScaler_ = GetComponentInChildren<engine::CanvasScaler>(true);
    }
    return mainCanvasScaler_.Get();
}

engine::CanvasScaler* MainCanvasScaler::Find() {
    // Prefers the registered holder and searches the scenes only when there is none.
    const MainCanvasScaler* holder = Registered();
    if (holder == nullptr) {
        const engine::World* world = engine::World::TryCurrent();
        holder = world != nullptr ? world->FindObjectOfType<MainCanvasScaler>() : nullptr;
    }
    return holder != nullptr ? holder->main() : nullptr;
}

void MainCanvasScaler::OnAwake() { mainCanvasScaler_ = GetComponentInChildren<engine::CanvasScaler>(true); }

}  // namespace game
