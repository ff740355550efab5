#pragma once
// ILayoutController: a component that sets sizes during the layout pass, top-down after
// the sizes were gathered bottom-up. Self controllers (ContentSizeFitter) size their own
// rectangle and run before the controllers that place children (layout groups).
namespace engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    virtual bool isSelfController() const { return false; }
};

}  // namespace engine
