/*
 * Keeps one list of canvases per World, created on the first Join and looked up through the
 * World's services.
 */
#include "engine/ui/CanvasRoster.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <memory>

namespace engine {

void CanvasRoster::Join(Canvas& canvas) {
    ServiceRegistry& services = canvas.world().services();
    CanvasRoster* roster = services.Get<CanvasRoster>();
    if (roster == nullptr) roster = services.Add(std::make_unique<CanvasRoster>());
    const Ref<Canvas> ref = canvas;
    // Joining twice keeps a single entry at its first place.
    if (std::find(roster->canvases_.begin(), roster->canvases_.end(), ref) == roster->canvases_.end())
        roster->canvases_.push_back(ref);
}

void CanvasRoster::Leave(Canvas& canvas) {
    CanvasRoster* roster = canvas.world().services().Get<CanvasRoster>();
    if (roster == nullptr) return;
    const ObjectId id = canvas.id();
    // Matches by id, so only that canvas goes and the others keep their order.
    std::erase_if(roster->canvases_, [&](const Ref<Canvas>& c) { return c.id() == id; });
}

const CanvasRoster* CanvasRoster::Of(const World& world) { return world.services().Get<CanvasRoster>(); }

}  // namespace engine
