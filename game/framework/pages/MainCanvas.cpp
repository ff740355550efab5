/*
 * Finds the canvas on the holder's own object and caches it, on waking or on the first request.
 */
#include "game/framework/pages/MainCanvas.h"

#include "engine/ui/Canvas.h"

namespace game {

engine::Canvas* MainCanvas::main() const {
    // Looks again while the ref is empty, so a call before OnAwake, or after the canvas is gone,
    // still works.
    if (!mainCanvas_) const_cast<MainCanvas*>(this)->mainCanvas_ = GetComponent<engine::Canvas>();
    return mainCanvas_.Get();
}

engine::Canvas* MainCanvas::Find() {
    // The scene search covers a holder that has not registered yet.
    const MainCanvas* holder = Registered();
    if (holder == nullptr) {
        const engine::World* world = engine::World::TryCurrent();
        holder = world != nullptr ? world->FindObjectOfType<MainCanvas>() : nullptr;
    }
    return holder != nullptr ? holder->main() : nullptr;
}

void MainCanvas::OnAwake() { mainCanvas_ = GetComponent<engine::Canvas>(); }

}  // namespace game
