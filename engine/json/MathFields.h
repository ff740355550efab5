#pragma once
// JSON field lists for the math value types, so records can hold points and directions:
// a Vec2 reads and writes as {"x": 0, "y": 0}, a Vec3 as {"x": 0, "y": 0, "z": 0}. A missing
// component keeps its zero. A Color reads and writes as {"r", "g", "b", "a"} (a missing channel
// keeps 1).
#include "engine/core/Math.h"
#include "engine/json/JsonRecord.h"

namespace engine {

ZX_RECORD_FIELDS(Vec2, x, y)
ZX_RECORD_FIELDS(Vec3, x, y, z)
ZX_RECORD_FIELDS(Color, r, g, b, a)

}  // namespace engine
