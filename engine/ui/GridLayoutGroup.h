#pragma once
// GridLayoutGroup: children in cells of one size (item grids, reward lists). Cells fill
// rows (startAxis Horizontal) or columns (Vertical) from the start corner; the number of
// columns is fixed, the number of rows fixed, or as many as fit the width (Flexible).
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return cell_; }
    void SetCellSize(Vec2 size);
    Vec2 spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);
    Corner startCorner() const { return corner_; }
    void SetStartCorner(Corner c);
    Axis startAxis() const { return axis_; }
    void SetStartAxis(Axis a);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c, int count = 2);
    int constraintCount() const { return count_; }

    void CalculateLayoutInput(int axis, const UiResources& resources) override;
    void SetLayout(int axis) override;

    // Template fields: cellSize, spacing, startCorner ("UpperLeft" | "UpperRight" |
    // "LowerLeft" | "LowerRight"), startAxis ("Horizontal" | "Vertical"), constraint
    // ("Flexible" | "FixedColumnCount" | "FixedRowCount"), constraintCount, and the
    // LayoutGroup fields.
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        LayoutGroup::ZxVisitComponentFields(visit);
        visit("cellSize", cell_);
        visit("spacing", spacing_);
        visit("startCorner", corner_);
        visit("startAxis", axis_);
        visit("constraint", constraint_);
        visit("constraintCount", count_);
    }
    void OnLoaded() override { count_ = std::max(1, count_); }

private:
    Vec2 cell_{100.0f, 100.0f};
    Vec2 spacing_{};
    Corner corner_ = Corner::UpperLeft;
    Axis axis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int count_ = 2;
};

ZX_ENUM_NAMES(GridLayoutGroup::Corner, {"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
              {"UpperRight", GridLayoutGroup::Corner::UpperRight}, {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
              {"LowerRight", GridLayoutGroup::Corner::LowerRight})
ZX_ENUM_NAMES(GridLayoutGroup::Axis, {"Horizontal", GridLayoutGroup::Axis::Horizontal},
              {"Vertical", GridLayoutGroup::Axis::Vertical})
ZX_ENUM_NAMES(GridLayoutGroup::Constraint, {"Flexible", GridLayoutGroup::Constraint::Flexible},
              {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
              {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount})

}  // namespace engine
