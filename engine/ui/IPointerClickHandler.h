#pragma once
// IPointerClickHandler: any component can implement it; the event system calls it when
// the pointer went down and up on this same object without starting a drag elsewhere.
// Events go to the first enabled handler found from the touched object up its parents.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

}  // namespace engine
