#pragma once
// The player's rocket on the enemy bullet body: it leaves along its direction and, 0.2 s of real
// time later, takes the enemy the wave manager names (the lowest live one) as its target and
// bends toward it (turning by 2 x frame time), finding another when that one dies. It hits what
// belongs to an enemy ("Enemy" tag) with its damage and goes back to its pool.
//
//     auto* r = PoolExtensions::Spawn<BulletRocket>("Prefabs/Skills/BulletRocket", muzzle);
//     r->SetDirect(90.0f); r->SetDamage(4); r->Init();
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/enemies/bullets/BulletBase.h"

namespace engine {
class Transform;
}

namespace game {

class BulletRocket : public BulletBase {
public:
    static constexpr float kLockDelay = 0.2f;
    static constexpr float kTurn = 2.0f;

    void Init() override;
    using BulletBase::Init;
    void Active() override;
    void Update() override;
    void OnTriggerEnter2D(engine::SceneObject& other) override;
    void OnDisable() override;

    // Whether a target is still worth chasing: active, with a live enemy body on it or above it.
    static bool TargetLive(const engine::Transform* target);

    engine::Ref<engine::Transform> enemyTarget;

private:
    engine::TaskHandle lock_;
};

}  // namespace game
