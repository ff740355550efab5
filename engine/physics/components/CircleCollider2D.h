#pragma once
// CircleCollider2D: a trigger circle of `radius` (world units) centred on the
// object's position plus `offset`.
// Template: {"type": "CircleCollider2D", "radius": 0.2, "offset": [x, y]}.
#include "engine/physics/components/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    // Must be positive; anything else is refused with an error.
    void SetRadius(float radius);

    ColliderDesc Describe() const override;
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Collider2D::ZxVisitComponentFields(visit);
        visit("radius", radius_, Positive);
    }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
