/*
 * Registers the four render component types under the names templates declare them by;
 * RenderSystem::Install calls this before it lists the renderers that are already enabled.
 */
#include "engine/render/components/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/render/components/TextMesh.h"

namespace engine {

void RenderComponents::Register(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<TextMesh>("TextMesh");
}

}  // namespace engine
