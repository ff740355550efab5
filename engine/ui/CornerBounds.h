#pragma once
// The axis-aligned rectangle around the corners of a turned or scaled rectangle.
#include "engine/core/Math.h"

#include <cmath>
#include <span>

namespace engine {

inline Rect CornerBounds(std::span<const Vec2> corners) {
    float x0 = corners[0].x, y0 = corners[0].y, x1 = corners[0].x, y1 = corners[0].y;
    for (const Vec2& p : corners) {
        x0 = std::fmin(x0, p.x);
        y0 = std::fmin(y0, p.y);
        x1 = std::fmax(x1, p.x);
        y1 = std::fmax(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace engine
