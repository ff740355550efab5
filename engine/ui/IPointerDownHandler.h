#pragma once
// IPointerDownHandler: any component can implement it; the event system calls it when
// the pointer goes down on this object (or a child without its own handler).
// Events go to the first enabled handler found from the touched object up its parents.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

}  // namespace engine
