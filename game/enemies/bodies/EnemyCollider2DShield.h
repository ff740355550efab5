#pragma once
// The collider of a shield part: it absorbs every hit and passes none to its body, while its
// contact damage works as any enemy collider's.
#include "game/enemies/bodies/EnemyCollider2D.h"

namespace game {

class EnemyCollider2DShield : public EnemyCollider2D {
public:
    void TakeDamage(float, EnumDefine::TypeGetDamage) override {}
};

}  // namespace game
