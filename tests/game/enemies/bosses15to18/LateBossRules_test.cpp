// The validator's rules for bosses 15 to 17, on copies of their real templates: each authored
// boss passes, and each break names its rule.
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/BossTemplatesValidator.h"

#include "engine/assets/AssetDatabase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

using namespace game;
using nlohmann::json;

namespace {

struct Break {
    const char* rule;
    const char* boss;
    std::function<void(json&)> edit;
    const char* error;
};

// The root component of that type.
json& Component(json& boss, const std::string& type) {
    for (json& c : boss["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no " + type);
}

TEST(LateBossRulesTest, AuthoredBossesPassAndEachBreakNamesItsRule) {
    engine::AssetDatabase assets{std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets"};
    for (const char* name : {"Boss15", "Boss16", "Boss17", "Boss18"}) {
        AssetValidator report(assets);
        const json* boss = assets.LoadJson(std::string("Prefabs/Bosses/") + name);
        ASSERT_NE(boss, nullptr) << name;
        EXPECT_TRUE(BossTemplatesValidator(assets, report).ValidateBoss(name, *boss)) << name;
        for (const std::string& line : report.Errors()) ADD_FAILURE() << line;
    }
    // Boss 15's phase entries: 0..4 are the root's phases in order.
    auto phase = [](json& b, int n) -> json& {
        int seen = 0;
        for (json& c : b["components"]) {
            const std::string type = c["type"];
            if (type.find("Process") == std::string::npos || type == "B15AttackProcess") continue;
            if (seen++ == n) return c;
        }
        throw std::runtime_error("no phase");
    };
    const std::vector<Break> breaks = {
        {"four phases", "Boss15", [](json& b) { Component(b, "B15AttackProcess")["processAttacks"].erase(4); },
         "at least five phases"},
        {"part 2 entry without its start", "Boss15", [&](json& b) { phase(b, 2)["startAnim"] = ""; },
         "entry 2 must start with \"Part2_Start\""},
        {"super attack entry without fire points", "Boss15", [&](json& b) { phase(b, 1)["attackPoints"] = json::array(); },
         "entry 1 fires in the super attack"},
        {"a start name on a plain controller", "Boss15",
         [](json& b) { Component(b, "B15AnimationController")["type"] = "AnimationController"; },
         "startAnim 'Part1_Start' is no animation"},
        {"super loop that is no animation", "Boss15", [](json& b) { Component(b, "B15AttackProcess")["part2All"] = "dance"; },
         "part2All 'dance'"},
        {"spinning part missing", "Boss15", [](json& b) { Component(b, "B15AnimationController")["autoRotate"] = "Guns"; },
         "autoRotate 'Guns' is no child of the boss with a RotateBase"},
        {"beam missing", "Boss15", [](json& b) { Component(b, "B15ProcessAttack2")["bulletLaserL"] = "Beams/X"; },
         "bulletLaserL 'Beams/X'"},
        {"weak point missing", "Boss16", [](json& b) { Component(b, "B16ProcessAttack2")["enemyCollider"] = "Guns/Core"; },
         "enemyCollider 'Guns/Core' is no child"},
        {"rows phase with two points", "Boss16",
         [](json& b) { Component(b, "B16ProcessAttack3")["attackPoints"].erase(2); }, "needs three fire points"},
        {"weave phase with three points", "Boss16",
         [](json& b) { Component(b, "B16ProcessAttack4")["attackPoints"].erase(3); }, "needs four fire points"},
        {"weave phase with a plain bullet", "Boss16",
         [](json& b) { Component(b, "B16ProcessAttack4")["bulletPre"] = "Prefabs/Bullets/EnemyRound"; }, "is no B16BulletSin"},
        {"arrows that never leave their centre", "Boss17",
         [](json& b) { Component(b, "B17ProcessAttack4")["speedRadius"] = 0; }, "needs speedRadius above 0"},
        {"growing phase with arrows", "Boss17",
         [](json& b) { Component(b, "B17ProcessAttack")["bulletPre"] = "Prefabs/Bullets/Boss17Arrow"; }, "is no B17BulletGrowUp"},
        {"hover phase with a plain bullet", "Boss17",
         [](json& b) { Component(b, "B17ProcessAttack2")["bulletPre"] = "Prefabs/Bullets/EnemyRound"; }, "is no B17BulletDelay"},
        {"sweep without a laser", "Boss17", [](json& b) { Component(b, "B17ProcessAttack3")["lstBulletLaser"] = json::array(); },
         "names no laser"},
    };
    for (const Break& b : breaks) {
        SCOPED_TRACE(b.rule);
        json boss = *assets.LoadJson(std::string("Prefabs/Bosses/") + b.boss);
        b.edit(boss);
        AssetValidator report(assets);
        EXPECT_FALSE(BossTemplatesValidator(assets, report).ValidateBoss(b.boss, boss));
        bool found = false;
        for (const std::string& line : report.Errors()) found = found || line.find(b.error) != std::string::npos;
        EXPECT_TRUE(found) << (report.Errors().empty() ? std::string("no error") : report.Errors().front());
    }
}

}  // namespace
