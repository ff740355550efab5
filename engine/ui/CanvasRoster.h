#pragma once
// CanvasRoster: the awoken canvases of a World, kept as a World service (made by the first
// canvas that wakes), so that finding the sorting roots looks at the canvases alone instead
// of walking every object of the scene (a battle holds thousands). A canvas joins in Awake
// and leaves in OnDestroy, the same moments it tells its RectTransform.
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Canvas;
class World;

class CanvasRoster {
public:
    static void Join(Canvas& canvas);
    static void Leave(Canvas& canvas);
    // The World's canvases in the order they woke (nullptr when none ever woke).
    static const CanvasRoster* Of(const World& world);

    const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }

private:
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
