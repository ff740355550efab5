#pragma once
// IBeginDragHandler: any component can implement it; the event system calls it when
// the pointer that went down on this object (or below it) moved past the drag threshold.
// Events go to the first enabled handler found from the touched object up its parents.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

}  // namespace engine
