/*
 * Keeps the battle's collision rules in one constant table: a name, an index, a bullet flag and
 * the layers each one meets. The lookups scan that table, and Apply turns it into pair settings on
 * the physics system.
 */
#include "game/match/BattleLayers.h"

#include "engine/physics/components/Physics2DSystem.h"
#include "game/data/core/LayerDefine.h"

#include <array>

namespace game {
namespace {

// Each meeting is written from both sides: the player lists enemy bullets and enemy bullets list
// the player. Keep both lists in step when changing one.
constexpr std::array<int, 3> kPlayerMeets{BattleLayers::kEnemy, BattleLayers::kEnemyBullet, BattleLayers::kItem};
constexpr std::array<int, 2> kEnemyMeets{BattleLayers::kPlayer, BattleLayers::kPlayerBullet};
constexpr std::array<int, 1> kPlayerBulletMeets{BattleLayers::kEnemy};
constexpr std::array<int, 1> kEnemyBulletMeets{BattleLayers::kPlayer};
constexpr std::array<int, 1> kItemMeets{BattleLayers::kPlayer};

constexpr std::array<BattleLayers::Layer, 6> kLayers{{
    {"Default", BattleLayers::kDefault, false, {}},
    {LayerDefine::Player, BattleLayers::kPlayer, false, kPlayerMeets},
    {LayerDefine::Enemy, BattleLayers::kEnemy, false, kEnemyMeets},
    {"PlayerBullet", BattleLayers::kPlayerBullet, true, kPlayerBulletMeets},
    {"EnemyBullet", BattleLayers::kEnemyBullet, true, kEnemyBulletMeets},
    {"Item", BattleLayers::kItem, false, kItemMeets},
}};

}  // namespace

std::span<const BattleLayers::Layer> BattleLayers::All() { return kLayers; }

const BattleLayers::Layer* BattleLayers::Find(int index) {
    for (const Layer& layer : kLayers) {
        if (layer.index == index) return &layer;
    }
    return nullptr;
}

// An unknown index gives an empty name, while IndexOf gives nullopt for an unknown name.
std::string_view BattleLayers::NameOf(int index) {
    const Layer* layer = Find(index);
    return layer != nullptr ? layer->name : std::string_view{};
}

std::optional<int> BattleLayers::IndexOf(std::string_view name) {
    for (const Layer& layer : kLayers) {
        if (layer.name == name) return layer.index;
    }
    return std::nullopt;
}

void BattleLayers::Apply(engine::Physics2DSystem& physics) {
    // This pass sets every pair among the table's layers, leaving on only those that involve
    // Default. It must run first: the second pass only switches pairs on, and running this one
    // after it would erase them.
    for (const Layer& a : kLayers) {
        for (const Layer& b : kLayers) {
            const bool withDefault = a.index == kDefault || b.index == kDefault;
            physics.SetLayerCollision(a.index, b.index, withDefault);
        }
    }
    for (const Layer& layer : kLayers) {
        for (int other : layer.meets) {
            // A bullet layer that listed itself would still not collide with its own kind.
            if (layer.bullets && other == layer.index) continue;
            physics.SetLayerCollision(layer.index, other, true);
        }
    }
}

}  // namespace game
