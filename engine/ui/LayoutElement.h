#pragma once
// LayoutElement: overrides the sizes a layout group reads for this object (values below
// 0 leave them to the object's other elements), or takes it out of layout altogether.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/ui/ILayoutElement.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on);
    void SetMinSize(int axis, float size);
    void SetPreferredSize(int axis, float size);
    void SetFlexibleSize(int axis, float size);

    float minSize(int axis) const override { return min_[axis & 1]; }
    float preferredSize(int axis) const override { return preferred_[axis & 1]; }
    float flexibleSize(int axis) const override { return flexible_[axis & 1]; }
    int layoutPriority() const override { return 1; }

    // Template fields: ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
    // flexibleWidth, flexibleHeight.
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("ignoreLayout", ignoreLayout_);
        visit("minWidth", min_[0]);
        visit("minHeight", min_[1]);
        visit("preferredWidth", preferred_[0]);
        visit("preferredHeight", preferred_[1]);
        visit("flexibleWidth", flexible_[0]);
        visit("flexibleHeight", flexible_[1]);
    }

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();
    bool ignoreLayout_ = false;
    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
};

}  // namespace engine
