#pragma once
// What a renderer gets while the world pass is being built: the list to submit into, the
// system (sprites, sorting layers), the camera's view and what of the world it sees.
#include "engine/render/RenderTypes.h"

namespace engine {

class Camera2D;
class DrawList;
class RenderSystem;

struct RenderContext {
    DrawList& list;
    RenderSystem& system;
    const Camera2D& view;
    RectF visibleWorld;        // world units, (x, y) the bottom-left corner
    float rasterScale = 1.0f;  // screen pixels per world unit / 100: sprites load this much larger
};

}  // namespace engine
