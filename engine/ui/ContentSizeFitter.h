#pragma once
// ContentSizeFitter: sizes its own rectangle to what its content asks for (a text's
// preferred size, a layout group's totals), per axis: left alone, the minimum size, or
// the preferred size. Typical use: the content of a scroll view with a vertical layout
// group grows with its items.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/ui/ILayoutController.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit fit(int axis) const { return fit_[axis & 1]; }
    void SetFit(int axis, Fit f);
    void SetLayout(int axis) override;
    bool isSelfController() const override { return true; }

    // Template fields: horizontalFit, verticalFit ("Unconstrained" | "MinSize" | "PreferredSize").
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("horizontalFit", fit_[0]);
        visit("verticalFit", fit_[1]);
    }

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void MarkDirty();
    Fit fit_[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

ZX_ENUM_NAMES(ContentSizeFitter::Fit, {"Unconstrained", ContentSizeFitter::Fit::Unconstrained},
              {"MinSize", ContentSizeFitter::Fit::MinSize}, {"PreferredSize", ContentSizeFitter::Fit::PreferredSize})

}  // namespace engine
