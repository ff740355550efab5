// The battle's collision matrix, as set from its layer table.
#include "engine/core/Application.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "game/data/core/LayerDefine.h"
#include "game/match/BattleLayers.h"

#include <gtest/gtest.h>

using game::BattleLayers;

// Walks the whole layer table after Apply to check what holds for each layer, then a hand-written
// list of pairs for the particular meetings the battle relies on.
TEST(BattleLayers, BulletsMeetOnlyWhatTheyCanHitAndNeverEachOther) {
    engine::Application app;
    engine::Physics2DSystem& physics = engine::Physics2DSystem::Install(app);
    // Both pairs are switched on first, so a false read after Apply can only come from Apply
    // turning them off, not from a matrix that started that way.
    physics.SetLayerCollision(BattleLayers::kPlayerBullet, BattleLayers::kPlayerBullet, true);
    physics.SetLayerCollision(BattleLayers::kEnemy, BattleLayers::kEnemy, true);
    BattleLayers::Apply(physics);

    for (const BattleLayers::Layer& layer : BattleLayers::All()) {
        SCOPED_TRACE(std::string(layer.name));
        // Name and index must lead back to each other, so a layer added to the table with a name
        // or index already in use fails here.
        EXPECT_EQ(BattleLayers::IndexOf(layer.name), layer.index);
        EXPECT_EQ(BattleLayers::NameOf(layer.index), layer.name);
        EXPECT_TRUE(physics.GetLayerCollision(layer.index, BattleLayers::kDefault));
        if (layer.bullets) {
            EXPECT_FALSE(physics.GetLayerCollision(layer.index, layer.index));
        }
        // The matrix must read the same both ways round, which is why the pair list below gives
        // each pair in one order only.
        for (const BattleLayers::Layer& other : BattleLayers::All()) {
            EXPECT_EQ(physics.GetLayerCollision(layer.index, other.index),
                      physics.GetLayerCollision(other.index, layer.index));
        }
    }
    struct Pair {
        int a, b;
        bool meet;
    };
    const Pair pairs[] = {
        {BattleLayers::kPlayerBullet, BattleLayers::kEnemy, true},
        {BattleLayers::kPlayerBullet, BattleLayers::kPlayer, false},
        {BattleLayers::kPlayerBullet, BattleLayers::kEnemyBullet, false},
        {BattleLayers::kEnemyBullet, BattleLayers::kPlayer, true},
        {BattleLayers::kEnemyBullet, BattleLayers::kEnemy, false},
        {BattleLayers::kPlayer, BattleLayers::kEnemy, true},
        {BattleLayers::kEnemy, BattleLayers::kEnemy, false},
        {BattleLayers::kItem, BattleLayers::kPlayer, true},
        {BattleLayers::kItem, BattleLayers::kEnemy, false},
        {BattleLayers::kDefault, BattleLayers::kDefault, true},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(physics.GetLayerCollision(p.a, p.b), p.meet) << BattleLayers::NameOf(p.a) << " / " << BattleLayers::NameOf(p.b);
    }
    // The layer name the game data uses must resolve to the same index as the battle's constant.
    EXPECT_EQ(BattleLayers::IndexOf(game::LayerDefine::Enemy), BattleLayers::kEnemy);
    // An index without a name gives an empty string.
    EXPECT_EQ(BattleLayers::NameOf(31), "");
}
