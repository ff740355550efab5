#pragma once
// The collider of the shield skill's bubble: it reports a contact only with an enemy body that is
// not a boss (an EnemyBase on the touching object or one of its parents), so the bubble's contact
// damage never reaches a boss, an enemy bullet or a pickup. Exits are reported as by any collider.
#include "game/data/levels/Collider2DBase.h"

namespace game {

class Collider2DShield : public Collider2DBase {
public:
    void OnTriggerEnterCollider2D(engine::SceneObject& other) override;

    // Whether the bubble may touch this object: a non-boss enemy body on it or above it.
    static bool Reports(const engine::SceneObject& other);
};

}  // namespace game
