// The validator's rules for bosses 15 to 17, on copies of their real templates: each authored
// boss passes, and each break names its rule.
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

// Boss 18 takes part only in the pass check. The table of breaks covers bosses 15 to 17.
TEST(LateBossRulesTest, AuthoredBossesPassAndEachBreakNamesItsRule) {
    // ZENTRIX_SOURCE_DIR is set by the build, so the test reads the authored assets of the source
    // tree and needs no copied fixtures.
    engine::AssetDatabase assets{std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets"};
    // The untouched templates go first: only when they pass can a complaint further down be put
    // down to the edit of its row.
    zxtest::ExpectBossesPass(assets, {"Boss15", "Boss16", "Boss17", "Boss18"});
    // Boss 15's phase entries: 0..4 are the root's phases in order.
    auto phase = [](json& b, int n) -> json& {
        // Counts the phase entries met so far, in the order of the template's component array.
        int seen = 0;
        for (json& c : b["components"]) {
            const std::string type = c["type"];
            // "Process" also occurs in the root's own type, B15AttackProcess, so that one is left
            // out by name. Without this the root would take a number and shift the phases after
            // it.
            if (type.find("Process") == std::string::npos || type == "B15AttackProcess") continue;
            // The test comes before the increment, so n counts from 0: for n = 2 the first two
            // phases raise seen to 2 and the third is returned. The lambda returns json& so that
            // the edit lands in the template copy and not in a temporary.
            if (seen++ == n) return c;
        }
        throw std::runtime_error("no phase");
    };
    // A row holds the boss, a label, the edit and the words expected in the complaint. An erase
    // takes a zero-based index: erase(4) drops the fifth phase, erase(2) the third fire point. The
    // rows that call phase capture it by reference, so the table must not outlive this test body.
    const std::vector<zxtest::BossRuleBreak> breaks = {
        {"Boss15", "four phases", [](json& b) { RootComponent(b, "B15AttackProcess")["processAttacks"].erase(4); },
         "at least five phases"},
        {"Boss15", "part 2 entry without its start", [&](json& b) { phase(b, 2)["startAnim"] = ""; },
         "entry 2 must start with \"Part2_Start\""},
        {"Boss15", "super attack entry without fire points", [&](json& b) { phase(b, 1)["attackPoints"] = json::array(); },
         "entry 1 fires in the super attack"},
        {"Boss15", "a start name on a plain controller",
         [](json& b) { RootComponent(b, "B15AnimationController")["type"] = "AnimationController"; },
         "startAnim 'Part1_Start' is no animation"},
        {"Boss15", "super loop that is no animation", [](json& b) { RootComponent(b, "B15AttackProcess")["part2All"] = "dance"; },
         "part2All 'dance'"},
        {"Boss15", "spinning part missing", [](json& b) { RootComponent(b, "B15AnimationController")["autoRotate"] = "Guns"; },
         "autoRotate 'Guns' is no child of the boss with a RotateBase"},
        {"Boss15", "beam missing", [](json& b) { RootComponent(b, "B15ProcessAttack2")["bulletLaserL"] = "Beams/X"; },
         "bulletLaserL 'Beams/X'"},
        {"Boss16", "weak point missing", [](json& b) { RootComponent(b, "B16ProcessAttack2")["enemyCollider"] = "Guns/Core"; },
         "enemyCollider 'Guns/Core' is no child"},
        {"Boss16", "rows phase with two points",
         [](json& b) { RootComponent(b, "B16ProcessAttack3")["attackPoints"].erase(2); }, "needs three fire points"},
        {"Boss16", "weave phase with three points",
         [](json& b) { RootComponent(b, "B16ProcessAttack4")["attackPoints"].erase(3); }, "needs four fire points"},
        {"Boss16", "weave phase with a plain bullet",
         [](json& b) { RootComponent(b, "B16ProcessAttack4")["bulletPre"] = "Prefabs/Bullets/EnemyRound"; }, "is no B16BulletSin"},
        {"Boss17", "arrows that never leave their centre",
         [](json& b) { RootComponent(b, "B17ProcessAttack4")["speedRadius"] = 0; }, "needs speedRadius above 0"},
        {"Boss17", "growing phase with arrows",
         [](json& b) { RootComponent(b, "B17ProcessAttack")["bulletPre"] = "Prefabs/Bullets/Boss17Arrow"; }, "is no B17BulletGrowUp"},
        {"Boss17", "hover phase with a plain bullet",
         [](json& b) { RootComponent(b, "B17ProcessAttack2")["bulletPre"] = "Prefabs/Bullets/EnemyRound"; }, "is no B17BulletDelay"},
        {"Boss17", "sweep without a laser", [](json& b) { RootComponent(b, "B17ProcessAttack3")["lstBulletLaser"] = json::array(); },
         "names no laser"},
    };
    zxtest::ExpectBreaksNamed(assets, breaks);
}

}  // namespace
