#pragma once
// What pointer handlers receive. Positions are in UI screen space (pixels, y up, origin
// at the bottom-left; RectTransform::ScreenToLocal takes them as they are).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;           // touch id (the mouse is 0)
    Vec2 position;               // now
    Vec2 delta;                  // since the previous frame
    Vec2 pressPosition;          // where the touch went down
    Ref<SceneObject> pressed;    // the object that took the pointer down (receives up and click)
    Ref<SceneObject> dragged;    // the object receiving the drag, if any
    Ref<SceneObject> hovered;    // the topmost raycast target under the pointer now
    bool dragging = false;       // the drag threshold was passed and a drag began
    bool eligibleForClick = false;
    // A drag target may turn this off in OnInitializePotentialDrag to drag at once (sliders).
    bool useDragThreshold = true;
    // A handler sets this to stop the event going to handlers further up the hierarchy.
    bool used = false;
};

}  // namespace engine
