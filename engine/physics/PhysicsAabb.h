#pragma once
// An axis-aligned box in world units: what the broad phase sorts bodies and
// queries by.
namespace engine {

struct PhysicsAabb {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;

    // Boxes that only share an edge or a corner count as overlapping.
    constexpr bool Overlaps(const PhysicsAabb& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
    constexpr void Include(const PhysicsAabb& o) {
        if (o.minX < minX) minX = o.minX;
        if (o.minY < minY) minY = o.minY;
        if (o.maxX > maxX) maxX = o.maxX;
        if (o.maxY > maxY) maxY = o.maxY;
    }
};

}  // namespace engine
