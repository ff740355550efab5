#pragma once
// ContentSizeFitter: sizes its own rectangle to what its content asks for (a text's
// preferred size, a layout group's totals), per axis: left alone, the minimum size, or
// the preferred size. Typical use: the content of a scroll view with a vertical layout
// group grows with its items.
#include "engine/core/Component.h"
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
    void Load(const nlohmann::json& fields);

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void MarkDirty();
    Fit fit_[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

}  // namespace engine
