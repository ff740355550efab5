#pragma once
// A position in the 7 x 7 enemy formation grid: row 0 is the top row, column 3 the centre.
// It picks the wave's grid entry Enemies[Row].Rows[Coll] and, for a formation wave, the slot
// the enemy flies into (FormationGrid::GetRowCollPosition).
#include "engine/json/JsonRecord.h"

namespace game {

struct Cell {
    int Row = 0;
    int Coll = 0;
    bool operator==(const Cell&) const = default;
};
ZX_RECORD_FIELDS(Cell, Row, Coll)

}  // namespace game
