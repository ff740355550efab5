#pragma once
// The object layers of the hostile side: enemy bodies (their colliders) and enemy bullets, which
// are the battle's layers (BattleLayers). Enemy bullets touch neither one another nor the enemies,
// and enemies do not touch one another, so the trigger physics only pairs what can hurt: bullets
// and bodies with the player's side.
#include "game/match/BattleLayers.h"

namespace engine {
class World;
}

namespace game {

class EnemyLayers {
public:
    EnemyLayers() = delete;

    static constexpr int kEnemy = BattleLayers::kEnemy;
    static constexpr int kEnemyBullet = BattleLayers::kEnemyBullet;

    // Sets the battle's layer matrix in the World's trigger physics (nothing without physics).
    static void Apply(engine::World& world);
};

}  // namespace game
