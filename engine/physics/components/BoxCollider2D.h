#pragma once
// BoxCollider2D: a trigger rectangle of `size` (full width and height, world
// units) centred on the object's position plus `offset`, turned with the object.
// Template: {"type": "BoxCollider2D", "size": [w, h], "offset": [x, y]}.
#include "engine/physics/components/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    // Both sides must be positive; anything else is refused with an error.
    void SetSize(Vec2 size);

    ColliderDesc Describe() const override;
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Collider2D::ZxVisitComponentFields(visit);
        visit("size", size_, [](Vec2 s) {
            return s.x > 0.0f && s.y > 0.0f ? std::string() : "must be positive on both sides";
        });
    }

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
