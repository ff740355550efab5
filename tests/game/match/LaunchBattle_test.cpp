// The battle the command line asks for: the game and the pilot both read it from the flags.
#include "engine/app/LaunchOptions.h"
#include "game/match/LaunchBattle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using game::LaunchBattle;
using Mode = game::EnumDefine::IDGameMode;
using Type = game::EnumDefine::IDGameType;

// Each row goes through the real flag parser first and then FromOptions, so a change to either
// one's reading of the flags shows here.
TEST(LaunchBattle, TheFlagsNameTheBattleItsTypeAndItsDifficulty) {
    struct Case {
        std::vector<std::string> args;
        std::optional<LaunchBattle> expected;
    };
    // The rows also fix the defaults: Easy without a mode, Normal for a bare number, level 0 for
    // endless and level 1 for halloween without a number. Without the battle flag there is no
    // battle at all.
    const Case cases[] = {
        {{"--headless"}, std::nullopt},
        {{"--battle", "5"}, LaunchBattle{5, Mode::Easy, Type::Normal}},
        {{"--battle", "5", "--mode", "hard"}, LaunchBattle{5, Mode::Hard, Type::Normal}},
        {{"--battle", "endless", "--mode", "medium"}, LaunchBattle{0, Mode::Medium, Type::Endless}},
        {{"--battle", "boss:2"}, LaunchBattle{2, Mode::Easy, Type::Boss}},
        {{"--battle", "halloween"}, LaunchBattle{1, Mode::Easy, Type::Halloween}},
        {{"--battle", "halloween:3", "--mode", "hard"}, LaunchBattle{3, Mode::Hard, Type::Halloween}},
    };
    for (const Case& c : cases) {
        const std::string line = ::testing::PrintToString(c.args);
        const engine::LaunchParseResult parsed = engine::ParseLaunchOptions(c.args);
        // The options are dereferenced next, so a failed parse has to end the test here, with the
        // parser's own message.
        ASSERT_TRUE(parsed.options) << line << ": " << parsed.error;
        const std::optional<LaunchBattle> battle = LaunchBattle::FromOptions(*parsed.options);
        // Once both sides agree on having a battle, the check for none below covers the expected
        // value too, and both can be read.
        ASSERT_EQ(battle.has_value(), c.expected.has_value()) << line;
        if (!battle) continue;
        EXPECT_EQ(battle->level, c.expected->level) << line;
        EXPECT_EQ(battle->mode, c.expected->mode) << line;
        EXPECT_EQ(battle->type, c.expected->type) << line;
    }
}

}  // namespace
