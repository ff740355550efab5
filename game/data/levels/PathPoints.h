#pragma once
// One waypoint path of the battle's path set: the authored points in flight order. The mirrored
// list (each point (x, y, z) as (-x, y, 0)) is what a path with FlipX flies.
#include "engine/core/Math.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/MathFields.h"

#include <vector>

namespace game {

struct PathPoints {
    const std::vector<engine::Vec3>& GetPositions() const { return Positions; }
    std::vector<engine::Vec3> GetFlipXPositions() const {
        std::vector<engine::Vec3> flipped;
        flipped.reserve(Positions.size());
        for (const engine::Vec3& p : Positions) flipped.emplace_back(-p.x, p.y, 0.0f);
        return flipped;
    }

    std::vector<engine::Vec3> Positions;
};
ZX_RECORD_FIELDS(PathPoints, Positions)

}  // namespace game
