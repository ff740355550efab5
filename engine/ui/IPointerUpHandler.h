#pragma once
// IPointerUpHandler: any component can implement it; the event system calls it when
// the pointer that went down on this object lifts (wherever it is).
// Events go to the first enabled handler found from the touched object up its parents.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

}  // namespace engine
