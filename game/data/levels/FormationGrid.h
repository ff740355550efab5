#pragma once
// Where a formation cell sits on screen. The grid has 7 columns and 7 rows: column 3 is at
// x = 0 and the columns are (half width of the battle view - 1) / 3 apart, so the outer columns
// stop one unit inside the view's edges; row 6 is at y = 0 and each row above it 0.8 higher
// (row 0 at y = 4.8). The result is shifted by the custom centre (zero by default).
//
//     engine::Vec3 slot = FormationGrid::GetRowCollPosition(cell, camera.MaxSize().x);
#include "engine/core/Math.h"

namespace game {

struct Cell;

class FormationGrid {
public:
    static constexpr int kNumberNodeX = 7;
    static constexpr int kNumberNodeY = 7;
    static constexpr float kDistanceY = 0.8f;
    static constexpr engine::Vec3 kCustomCenter{0.0f, 0.0f, 0.0f};

    FormationGrid() = delete;

    // The horizontal distance between columns for a view of that half width.
    static float DistanceX(float viewHalfWidth) { return (viewHalfWidth - 1.0f) / 3.0f; }
    static engine::Vec3 GetRowCollPosition(const Cell& cell, float viewHalfWidth);
};

}  // namespace game
