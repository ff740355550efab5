/*
 * Filters enter contacts by walking from the touching object up through its parents. The nearest
 * EnemyBase decides, so touching a child part of an enemy counts as touching its body.
 */
#include "game/match/ships/Collider2DShield.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/bodies/EnemyBase.h"

namespace game {

bool Collider2DShield::Reports(const engine::SceneObject& other) {
    for (const engine::Transform* t = &other.transform(); t != nullptr; t = t->parent()) {
        if (const EnemyBase* body = t->GetComponent<EnemyBase>())
            return body->GetEnemyData().enemyType != EnumDefine::EnemyType::Boss;
    }
    return false;
}

void Collider2DShield::OnTriggerEnterCollider2D(engine::SceneObject& other) {
    if (Reports(other)) RaiseEnter(other);
}

}  // namespace game
