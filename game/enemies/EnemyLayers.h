#pragma once
// The object layers of the hostile side: enemy bodies (their colliders) and enemy bullets. Enemy
// bullets touch neither one another nor the enemies, and enemies do not touch one another, so
// the trigger physics only pairs what can hurt: bullets and bodies with the player's side.
namespace engine {
class World;
}

namespace game {

class EnemyLayers {
public:
    EnemyLayers() = delete;

    static constexpr int kEnemy = 8;
    static constexpr int kEnemyBullet = 9;

    // Switches the pairs above off in the World's trigger physics (nothing without physics).
    static void Apply(engine::World& world);
};

}  // namespace game
