// Every template of the hostile side builds without a field error and carries the parts the
// wave manager expects of its kind.
#include "EnemiesFixture.h"

#include "engine/log/Log.h"
#include "game/enemies/bodies/EnemyNormal.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/fire/EnemyAttackBase.h"
#include "game/enemies/movement/EnemyMoveBase.h"
#include "game/enemies/showers/GiftBase.h"
#include "game/enemies/showers/RockBase.h"

using namespace game;

namespace {

class EnemyTemplatesTest : public zxtest::EnemiesFixture {};

// Walks the folders and builds one instance of each listed template in the test world. The path
// prefix then picks the checks. Effects, and bullets outside the enemy prefix, need only build
// without an error line. The ASSERT checks end the whole test, so templates after such a failure
// are not looked at.
TEST_F(EnemyTemplatesTest, EveryTemplateBuildsCleanlyWithItsParts) {
    for (const char* folder : {"Prefabs/Enemies", "Prefabs/Rocks", "Prefabs/Gifts", "Prefabs/Bullets", "Prefabs/Effects"}) {
        const auto entries = assets.List(folder, ".json");
        // An empty listing would let the inner loop pass without checking anything.
        EXPECT_FALSE(entries.empty()) << folder;
        for (const auto& entry : entries) {
            SCOPED_TRACE(entry.path);
            // The capture must exist before Instantiate to catch the errors of the build. It is
            // made anew for each entry, so a logged line is reported under the path in the current
            // trace.
            engine::LogCapture log(true, engine::LogLevel::Error);
            engine::SceneObject* object = world.templates().Instantiate(entry.path);
            ASSERT_NE(object, nullptr);
            for (const std::string& line : log.Lines()) ADD_FAILURE() << line;
            const std::string path = entry.path;
            if (path.starts_with("Prefabs/Enemies/")) {
                auto* enemy = object->GetComponent<EnemyNormal>();
                ASSERT_NE(enemy, nullptr);
                EXPECT_NE(enemy->ViewObj(), nullptr);
                EXPECT_NE(enemy->eMove(), nullptr);
                EXPECT_NE(enemy->enemyCol2D(), nullptr);
                ASSERT_NE(enemy->eAttack(), nullptr);
                EXPECT_FALSE(enemy->eAttack()->AttackPoints().empty());
                // Ties the ID on the component to the row it resolves to: a template with ID 4
                // must read the row whose Index is 4.
                EXPECT_EQ(enemy->GetEnemyData().Index, enemy->ID);  // its row of the enemy table
            } else if (path.starts_with("Prefabs/Rocks/")) {
                auto* rock = object->GetComponent<RockBase>();
                ASSERT_NE(rock, nullptr);
                EXPECT_NE(rock->render.Get(), nullptr);
                EXPECT_EQ(rock->GetEnemyData().enemyType, EnumDefine::EnemyType::Rock);
            } else if (path.starts_with("Prefabs/Gifts/")) {
                auto* gift = object->GetComponent<GiftBase>();
                ASSERT_NE(gift, nullptr);
                EXPECT_GT(gift->moveSpeed, 0.0f);
                EXPECT_EQ(gift->GetEnemyData().enemyType, EnumDefine::EnemyType::Gift);
            } else if (path.starts_with("Prefabs/Bullets/Enemy")) {  // the player's bullets share the folder
                EXPECT_NE(object->GetComponent<BulletBase>(), nullptr);
            }
            // Removes the instance before the next template is built, so that instances do not
            // pile up in the world.
            world.DestroyImmediate(*object);
        }
    }
}

}  // namespace
