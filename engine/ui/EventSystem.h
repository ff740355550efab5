#pragma once
// EventSystem: turns touches into pointer events on UI objects.
//
// The topmost raycast target under a touch (by canvas sorting, then draw order) is hit;
// a full-screen image with raycastTarget blocks everything below it, even when it is
// transparent. Inactive objects, disabled graphics, graphics outside their masks, and
// subtrees whose CanvasGroup does not block raycasts are skipped.
//
// Per touch: down goes to the first IPointerDownHandler from the hit object up its
// parents (that object is "pressed"); the first IDragHandler up the chain is the drag
// target. Once the touch moves past the drag threshold the drag begins (if the drag
// target is not the pressed object, the pressed object gets its pointer up and cannot be
// clicked any more, so a list scrolls instead of pressing its button). On release the
// pressed object gets pointer up, and a click when the click handler under the release
// point is the pressed object itself; then the drag ends.
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

#include <map>

namespace engine {

class Input;
class SceneObject;
class UiSystem;

class EventSystem {
public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    bool enabled() const { return enabled_; }
    // Disabling cancels the touches in progress (no clicks).
    void SetEnabled(bool on);

    // Movement in screen pixels before a drag begins, at 160 dpi.
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0.0f ? 0.0f : pixels; }
    // The screen's density; the threshold grows with it (0: unknown, no scaling).
    void SetScreenDpi(float dpi) { dpi_ = dpi; }
    float EffectiveDragThreshold() const { return dpi_ > 0.0f ? dragThreshold_ * dpi_ / 160.0f : dragThreshold_; }

    // Feeds this frame's touches (screen pixels, y down, as Input has them).
    void Process(const Input& input);

    // The state of a touch in progress (nullptr when that touch is not down).
    const PointerEventData* Pointer(int id) const;
    // True when the touch went down on a UI raycast target (the game ignores it then).
    bool IsPointerOverUi(int id) const;

private:
    void Press(int id, Vec2 position);
    void Move(PointerEventData& data, Vec2 position);
    void Release(PointerEventData& data, Vec2 position, bool cancelled);

    UiSystem& ui_;
    std::map<int, PointerEventData> pointers_;
    float dragThreshold_ = 10.0f;
    float dpi_ = 0.0f;
    bool enabled_ = true;
};

}  // namespace engine
