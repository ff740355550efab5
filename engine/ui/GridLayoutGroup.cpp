/*
 * Measures and places children in a grid of equal cells. The setters store a value and call
 * MarkDirty; the work is done in the layout calls. CalculateLayoutInput reports the room wanted:
 * the width from the child count and constraint, the height from the width the rectangle has by
 * then. SetLayout skips axis 0 and places the children along both axes in the axis 1 call, so the
 * width must be final before it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void GridLayoutGroup::SetCellSize(Vec2 size) {
    cell_ = size;
    MarkDirty();
}
void GridLayoutGroup::SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    MarkDirty();
}
void GridLayoutGroup::SetStartCorner(Corner c) {
    corner_ = c;
    MarkDirty();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    axis_ = a;
    MarkDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c, int count) {
    constraint_ = c;
    // At least 1, because both layout methods divide by the count; OnLoaded applies the same floor
    // to loaded values.
    count_ = std::max(1, count);
    MarkDirty();
}

void GridLayoutGroup::CalculateLayoutInput(int axis, const UiResources&) {
    const int n = static_cast<int>(Children().size());
    // Rounds up, so a part-filled line counts: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : a; };
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = count_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns = ceilDiv(n, count_);
        } else {
            // Flexible asks for a roughly square grid but can shrink to one column: 10 children
            // prefer ceil(3.16) = 4.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        const float pad = PaddingAlong(0);
        // Each column brings one spacing, but the last needs none: 3 cells of 100 with spacing 10
        // take 330 - 10 = 320 plus padding.
        SetTotals(0, pad + (cell_.x + spacing_.x) * minColumns - spacing_.x,
                  pad + (cell_.x + spacing_.x) * preferredColumns - spacing_.x, -1.0f);
        return;
    }
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = ceilDiv(n, count_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = count_;
    } else {
        const RectTransform* rt = rectTransform();
        const float width = rt != nullptr ? rt->rect().width : 0.0f;
        // One spacing is added to the width because the last column has no gap after it; 0.001
        // keeps an exact fit from rounding down. Width 320 without padding, cell 100, spacing 10:
        // 330.001 / 110 gives 3.
        const int columns = std::max(
            1, static_cast<int>(std::floor((width - PaddingAlong(0) + spacing_.x + 0.001f) / (cell_.x + spacing_.x))));
        rows = ceilDiv(n, columns);
    }
    const float space = PaddingAlong(1) + (cell_.y + spacing_.y) * rows - spacing_.y;
    SetTotals(1, space, space, -1.0f);
}

void GridLayoutGroup::SetLayout(int axis) {
    const std::vector<RectTransform*> children = Children();
    if (axis == 0) return;  // cells are placed along both axes once the widths are known
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const int n = static_cast<int>(children.size());
    const float width = rt->rect().width, height = rt->rect().height;
    int countX = 1, countY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        countX = count_;
        if (n > countX) countY = n / countX + (n % countX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        countY = count_;
        if (n > countY) countX = n / countY + (n % countY > 0 ? 1 : 0);
    } else {
        countX = cell_.x + spacing_.x <= 0.0f
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((width - PaddingAlong(0) + spacing_.x + 0.001f) /
                                                               (cell_.x + spacing_.x))));
        countY = cell_.y + spacing_.y <= 0.0f
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((height - PaddingAlong(1) + spacing_.y + 0.001f) /
                                                               (cell_.y + spacing_.y))));
    }
    // Relies on the order of the Corner values: odd ones are on the right, 2 and up are at the
    // bottom.
    const int cornerX = static_cast<int>(corner_) % 2, cornerY = static_cast<int>(corner_) / 2;
    int perMainAxis, actualX, actualY;
    const int nn = std::max(1, n);
    if (axis_ == Axis::Horizontal) {
        perMainAxis = countX;
        // Only occupied cells count for alignment: 2 children with room for 5 columns give actualX
        // 2, while perMainAxis stays 5 for the index arithmetic.
        actualX = std::clamp(countX, 1, nn);
        actualY = std::clamp(countY, 1, (nn + perMainAxis - 1) / perMainAxis);
    } else {
        perMainAxis = countY;
        actualY = std::clamp(countY, 1, nn);
        actualX = std::clamp(countX, 1, (nn + perMainAxis - 1) / perMainAxis);
    }
    const float requiredX = static_cast<float>(actualX) * cell_.x + static_cast<float>(actualX - 1) * spacing_.x;
    const float requiredY = static_cast<float>(actualY) * cell_.y + static_cast<float>(actualY - 1) * spacing_.y;
    const float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (axis_ == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Counts cells from the far side: with actualX 3, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        Place(*children[static_cast<std::size_t>(i)], 0, startX + (cell_.x + spacing_.x) * static_cast<float>(x), cell_.x);
        Place(*children[static_cast<std::size_t>(i)], 1, startY + (cell_.y + spacing_.y) * static_cast<float>(y), cell_.y);
    }
}

}  // namespace engine
