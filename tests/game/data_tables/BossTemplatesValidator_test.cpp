// The validator's rules for boss templates: a good boss passes, and each break of a copy names
// its rule.
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/BossTemplatesValidator.h"

#include "engine/assets/AssetDatabase.h"
#include "game/data_vocab/TempAssets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

using namespace game;
using nlohmann::json;

namespace {

// Checks boss templates by starting from one sound boss and damaging a fresh copy of it for each
// rule. GoodBoss supplies the JSON, a Break pairs an edit with the error text it must cause, and
// the test runs every edited copy through ValidateBoss with its own report. The bullets and the
// skeleton the boss refers to are files in a temporary folder, written once and shared by all the
// runs. The edits address components by position, so the order of the list in GoodBoss has to stay
// in step with them.
json GoodBoss() {
    return json::parse(R"({"name": "Boss", "components": [
        {"type": "BossBase", "ID": 8}, {"type": "BossMoveBase"},
        {"type": "AnimationController", "idel": "idle", "hello": ""},
        {"type": "BossAttackBase", "processAttacks": ["[0]", "[1]"]},
        {"type": "E8ProcessAttack", "attackPoints": ["Guns/Core"], "bulletPre": "Prefabs/Bullets/Round", "liveAnim": "attack"},
        {"type": "E11ProcessAttack", "attackPoints": ["Guns/Core"], "bulletPre": "Prefabs/Bullets/Round"}],
      "children": [{"name": "Skeleton", "components": [{"type": "SkeletonAnimation", "skeleton": "Skeletons/Test"}]},
                   {"name": "Guns", "children": [{"name": "Core"}]}]})");
}

// One row of the table: rule labels a failure, edit changes the boss in place, and error is a
// fragment that some reported line must contain.
struct Break {
    const char* rule;
    std::function<void(json&)> edit;
    const char* error;
};

TEST(BossTemplatesValidatorTest, AGoodBossPassesAndEachBreakNamesItsRule) {
    zx_test::TempAssets temp;
    temp.Write("Prefabs/Bullets/Round.json", R"({"name": "Round", "components": [{"type": "BulletBase", "speed": 4}]})");
    // Exists for the lattice case alone: the bullet can be found, so speed 0 is what the rule
    // objects to.
    temp.Write("Prefabs/Bullets/Still.json", R"({"name": "Still", "components": [{"type": "BulletBase", "speed": 0}]})");
    // The two animation names here are the ones the good boss uses, which makes "bow" in the table
    // below an unknown one.
    temp.Write("Skeletons/Test.json", R"({"animations": {"idle": {}, "attack": {}}, "skins": {"default": {}}})");
    engine::AssetDatabase assets(temp.Root());
    {
        // The sound boss comes first: if it had errors of its own, a failing copy would prove
        // nothing about its edit.
        AssetValidator report(assets);
        EXPECT_TRUE(BossTemplatesValidator(assets, report).ValidateBoss("Boss1", GoodBoss()));
        EXPECT_TRUE(report.Errors().empty());
    }
    // Positions 3, 4 and 5 are BossAttackBase, E8ProcessAttack and E11ProcessAttack. The braces
    // around "Guns/Tail" make a one-element JSON array, not a string. The two boss 7 rows make the
    // same edit, since that one change must give two separate errors.
    const std::vector<Break> breaks = {
        {"no programme", [](json& b) { b["components"].erase(3); }, "no BossAttackBase"},
        {"bullet phase without fire points", [](json& b) { b["components"][4]["attackPoints"] = json::array(); },
         "has no fire points"},
        {"fire point not a child", [](json& b) { b["components"][4]["attackPoints"] = {"Guns/Tail"}; },
         "\"Guns/Tail\" is no child"},
        {"unknown animation", [](json& b) { b["components"][4]["endAnim"] = "bow"; }, "endAnim 'bow' is no animation"},
        {"missing bullet", [](json& b) { b["components"][4]["bulletPre"] = "Prefabs/Bullets/Gone"; }, "'Prefabs/Bullets/Gone' not found"},
        {"lattice of still bullets", [](json& b) { b["components"][5]["bulletPre"] = "Prefabs/Bullets/Still"; },
         "has speed 0"},
        {"sweep without live animation",
         [](json& b) { b["components"][4]["type"] = "B6ProcessAttack2"; b["components"][4]["liveAnim"] = ""; },
         "needs a liveAnim"},
        {"boss 7 on a plain controller", [](json& b) { b["components"][0]["type"] = "Boss7"; },
         "needs a B7AnimationController"},
        {"boss 7 without its halves", [](json& b) { b["components"][0]["type"] = "Boss7"; }, "two B7EnemyCollider2D halves"},
    };
    for (const Break& b : breaks) {
        SCOPED_TRACE(b.rule);
        json boss = GoodBoss();
        b.edit(boss);
        // A new report for each copy keeps the errors of an earlier break from satisfying this
        // one.
        AssetValidator report(assets);
        EXPECT_FALSE(BossTemplatesValidator(assets, report).ValidateBoss("Boss1", boss));
        bool found = false;
        // Once a line has matched, found stays true, so the expected error may stand anywhere
        // among others.
        for (const std::string& line : report.Errors()) found = found || line.find(b.error) != std::string::npos;
        EXPECT_TRUE(found) << (report.Errors().empty() ? std::string("no error") : report.Errors().front());
    }
}

}  // namespace
