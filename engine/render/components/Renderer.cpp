/*
 * Keeps a component on the World's RenderSystem list while it is enabled, and turns its sorting
 * layer name into the cached number that BaseOptions puts into the draw options.
 */
#include "engine/render/components/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/components/RenderContext.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/render/components/SortingLayers.h"

namespace engine {

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayer_ = std::move(name);
    layerRevision_ = 0;
}

int Renderer::SortingLayerValue(const SortingLayers& layers) const {
    // Layer lists start at revision 1, so a stored 0 forces a lookup; otherwise the name is
    // searched again only after the list was replaced.
    if (layerRevision_ != layers.Revision()) {
        layerValue_ = layers.Resolve(sortingLayer_);
        layerRevision_ = layers.Revision();
    }
    return layerValue_;
}

void Renderer::OnEnable() {
    if (RenderSystem* system = RenderSystem::Find(world())) system->List(*this);
}

void Renderer::OnDisable() {
    if (slot_ < 0) return;
    if (RenderSystem* system = RenderSystem::Find(world())) system->Unlist(*this);
    // Cleared even when no system is found, so listed() turns false.
    slot_ = -1;
}

DrawOptions Renderer::BaseOptions(const RenderContext& context) const {
    DrawOptions options;
    options.layer = SortingLayerValue(context.system.sortingLayers());
    options.order = sortingOrder_;
    return options;
}

}  // namespace engine
