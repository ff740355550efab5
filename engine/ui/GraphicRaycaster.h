#pragma once
// GraphicRaycaster: lets touches reach the graphics of the canvas on the same object (a
// root canvas, or a nested canvas with overrideSorting). A canvas without one is drawn
// but cannot be touched, and does not block touches to canvases below it.
#include "engine/core/Component.h"

namespace engine {

class GraphicRaycaster : public Component {};

}  // namespace engine
