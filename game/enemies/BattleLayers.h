#pragma once
// The physics layers of a battle by name and number, and which of them meet. The collision
// matrix is set once from this table (Apply), so no battle object turns layer pairs on or
// off on its own. Bullets never meet their own layer: two thousand bullets in flight are never
// paired with each other, only with what they can hit.
//
//     game::BattleLayers::Apply(*engine::Physics2DSystem::Of(world));
//     if (BattleLayers::NameOf(other.layer()) == LayerDefine::Enemy) ...
//
// Layer 0 ("Default") meets every layer, as it does before Apply.
#include <optional>
#include <span>
#include <string_view>

namespace engine {
class Physics2DSystem;
}

namespace game {

class BattleLayers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kPlayer = 8;        // the ship, its drones and its shield
    static constexpr int kEnemy = 9;         // enemy and boss bodies, rocks, gift boxes
    static constexpr int kPlayerBullet = 10;
    static constexpr int kEnemyBullet = 11;
    static constexpr int kItem = 12;         // pickups

    struct Layer {
        std::string_view name;
        int index = 0;
        bool bullets = false;                 // never meets its own layer
        std::span<const int> meets;           // the layers (besides Default) it touches
    };

    static std::span<const Layer> All();
    static const Layer* Find(int index);
    // The layer's name ("" for a layer the battle does not use).
    static std::string_view NameOf(int index);
    static std::optional<int> IndexOf(std::string_view name);

    // Turns every pair of the table's layers off, then on for each pair a layer meets
    // (both ways), keeping bullet layers off their own; Default meets everything.
    static void Apply(engine::Physics2DSystem& physics);
};

}  // namespace game
