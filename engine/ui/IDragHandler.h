#pragma once
// IDragHandler: any component can implement it; the first one found from the touched
// object up its parents receives the drag: OnInitializePotentialDrag when the pointer goes
// down (stop a fling here), then OnDrag each frame the pointer moves once the drag began.
// Pair it with IBeginDragHandler / IEndDragHandler to hear the start and the end.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& /*event*/) {}
    virtual void OnDrag(PointerEventData& event) = 0;
};

}  // namespace engine
