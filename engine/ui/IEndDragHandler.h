#pragma once
// IEndDragHandler: any component can implement it; the event system calls it when
// the dragging pointer lifts.
// Events go to the first enabled handler found from the touched object up its parents.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace engine
