#pragma once
// UiTraversal: the order canvases and their graphics are drawn (and hit, topmost last):
// sorting roots (root canvases, and nested canvases with overrideSorting) by sorting
// layer, sorting order, then hierarchy order; inside each, depth first, parents before
// children, siblings in order. Nested sorting roots are skipped in their parent's walk
// and walked on their own, starting with the alpha, raycast blocking and clip of the
// groups and masks above them.
#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace engine {

class Canvas;
class RectTransform;
class SceneObject;
class World;

class UiTraversal {
public:
    struct Visit {
        SceneObject& object;
        const RectTransform* rect;  // nullptr for objects with a plain Transform
        float alpha;           // product of the CanvasGroup alphas above and on the object
        bool blocksRaycasts;   // no CanvasGroup above or on it lets touches through
        bool clipped;          // a RectMask above clips it to clip
        Rect clip;             // UI screen space (pixels, y up)
    };
    // Called before an object's children; return false to skip them.
    using Visitor = std::function<bool(const Visit& visit)>;

    // Active sorting roots of the World in draw order.
    static std::vector<Canvas*> SortingRoots(const World& world);
    // Visits the canvas's object and everything under it that it draws.
    static void Walk(Canvas& root, const Visitor& visitor);
};

}  // namespace engine
