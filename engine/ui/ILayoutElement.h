#pragma once
// ILayoutElement: a component that tells layout groups and content size fitters how big
// it wants to be along an axis (0 width, 1 height). Values below 0 mean "no opinion".
// CalculateLayoutInput runs bottom-up before the sizes are read: along x first, then
// along y once the widths are set (so wrapped text knows its width).
#include "engine/ui/UiResources.h"

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInput(int /*axis*/, const UiResources& /*resources*/) {}
    virtual float minSize(int axis) const = 0;
    virtual float preferredSize(int axis) const = 0;
    virtual float flexibleSize(int axis) const = 0;
    // The highest priority wins; equal priorities take the largest value.
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
