/*
 * Converts a cell's column and row to a position.
 */
#include "game/data/levels/FormationGrid.h"

#include "game/data/levels/Cell.h"

namespace game {

engine::Vec3 FormationGrid::GetRowCollPosition(const Cell& cell, float viewHalfWidth) {
    // 7 / 2 is integer division giving 3, so columns 0 to 6 become offsets -3 to 3.
    const float x = DistanceX(viewHalfWidth) * static_cast<float>(cell.Coll - kNumberNodeX / 2);
    const float y = kDistanceY * static_cast<float>(6 - cell.Row);
    return engine::Vec3(x, y, 0.0f) + kCustomCenter;
}

}  // namespace game
