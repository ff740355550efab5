// The asset rules for bosses 11, 13 and 14: the authored templates pass, and each break of a copy
// names its rule.
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/BossTemplatesValidator.h"

#include "engine/assets/AssetDatabase.h"
#include "support/BossRuleBreaks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

using namespace game;
using nlohmann::json;

namespace {

using zxtest::RootComponent;

// The untouched templates are checked first: a template that already broke a rule could answer for
// a break it has nothing to do with. Boss10 is in that first check only and has no break in the
// list.
TEST(BossRulesTest, AuthoredBossesPassAndEachBreakNamesItsRule) {
    // Read from the source tree, so the result does not depend on the directory the test is
    // started from.
    engine::AssetDatabase assets(std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets");
    zxtest::ExpectBossesPass(assets, {"Boss10", "Boss11", "Boss13", "Boss14"});
    // Each entry holds the template, a label for the break, the edit, and a piece of the expected
    // message. The edits reach into arrays by index, so they lean on the order in the authored
    // templates: a health of 0.7 at Paths[2] rises only while an earlier entry lies below 0.7.
    // Indexing past the end of a json array would add null entries rather than fail.
    const std::vector<zxtest::BossRuleBreak> breaks = {
        {"Boss11", "a piece that is no body bullet", [](json& b) { RootComponent(b, "Boss11")["Paths"][1]["path"] = "Guns/Core"; },
         "path 'Guns/Core' is no child carrying a E11BodyBullet"},
        {"Boss11", "thresholds that rise", [](json& b) { RootComponent(b, "Boss11")["Paths"][2]["health"] = 0.7; },
         "health 0.7 comes after a lower one"},
        {"Boss11", "a threshold above 1", [](json& b) { RootComponent(b, "Boss11")["Paths"][0]["health"] = 1.5; },
         "outside 0..1"},
        {"Boss13", "a guns phase firing from the body",
         [](json& b) { RootComponent(b, "B13ProcessAttack")["attackPoints"][1] = "Guns/Mouth"; },
         "fire point 'Guns/Mouth' lies under no gun"},
        {"Boss13", "a gun that is no gun", [](json& b) { RootComponent(b, "Boss13")["gunRight"] = "Guns/Core"; },
         "gunRight 'Guns/Core' is no child carrying a GunBoss13"},
        {"Boss14", "a minion phase that never brings the boss back",
         [](json& b) { RootComponent(b, "B14ProcessAttack2")["endAnim"] = ""; }, "B14ProcessAttack2 needs an endAnim"},
        {"Boss14", "minions that are not last",
         [](json& b) { RootComponent(b, "B14AttackProcess")["processAttacks"] = {"[3]", "[0]", "[1]", "[2]"}; },
         "last phase is no B14ProcessAttack2"},
        {"Boss14", "a minion template without its minion",
         [](json& b) { RootComponent(b, "B14ProcessAttack2")["prefEnemy"] = "Prefabs/Bullets/EnemyRound"; },
         "is no template with a B14EnemySp"},
        {"Boss14", "a skin the skeleton lacks", [](json& b) { RootComponent(b, "Boss14")["lostLeft"] = "noLeft"; },
         "lostLeft 'noLeft' is no skin"},
        {"Boss13", "a gun the squad's bullets cannot meet",
         [](json& b) {
             // Children are arrays without keys, so the collider is searched for by name, level by
             // level. The loop variables must be references, or the new layer would be written to
             // a copy. If a node is renamed in the template, no name matches and the tree stays
             // unbroken.
             for (json& part : b["children"])
                 if (part["name"] == "Guns")
                     for (json& gun : part["children"])
                         if (gun["name"] == "Left")
                             for (json& c : gun["children"])
                                 if (c["name"] == "Collider") c["layer"] = 8;
         },
         "'Guns/Left/Collider' carries a EnemyCollider2D on layer 8"},
        {"Boss14", "a plain programme", [](json& b) { RootComponent(b, "B14AttackProcess")["type"] = "BossAttackBase"; },
         "needs a B14AttackProcess"},
    };
    // Matching on the message text ties each break to its own rule, so rewording a validator
    // message means changing the entry here as well.
    zxtest::ExpectBreaksNamed(assets, breaks);
}

}  // namespace
