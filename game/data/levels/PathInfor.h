#pragma once
// One spawn path of a formation wave: after DelayTime the enemies of its cells leave one after
// another, Distance seconds apart, at MoveSpeed along waypoint path Index of the battle's path
// set (mirrored with FlipX), shifted by Offset. FlipY is authored but not read.
#include "engine/core/Math.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/MathFields.h"
#include "game/data/levels/Cell.h"

#include <vector>

namespace game {

struct PathInfor {
    float DelayTime = 0.0f;
    float Distance = 0.3f;
    float MoveSpeed = 4.0f;
    int Index = 0;
    engine::Vec2 Offset;
    bool FlipX = false;
    bool FlipY = false;
    std::vector<Cell> Cells;
};
ZX_RECORD_FIELDS(PathInfor, DelayTime, Distance, MoveSpeed, Index, Offset, FlipX, FlipY, Cells)

}  // namespace game
