// The lines and home pages of the battle's pause, victory and defeat screens.
#include "game/match/screens/BattleTexts.h"
#include "game/match/screens/EndScreens.h"

#include <gtest/gtest.h>

#include <string>

using game::EnumDefine;
namespace texts = game::BattleTexts;
using Type = EnumDefine::IDGameType;

TEST(BattleTexts, LevelLinesAndPercents) {
    EXPECT_EQ(texts::LevelLine(Type::Normal, 2, "Easy", 0), "LEVEL 3-EASY");
    EXPECT_EQ(texts::LevelLine(Type::Boss, 0, "hard", 7), "LEVEL 1-HARD");
    EXPECT_EQ(texts::LevelLine(Type::Endless, 9, "Easy", 4), "ROUND 5");
    EXPECT_EQ(texts::VictoryLine(0, "Medium"), "MEDIUM-1");
    struct Case {
        float p;
        const char* text;
    };
    // Halves go to the even neighbour.
    for (const Case c : {Case{0.375f, "38%"}, Case{0.125f, "12%"}, Case{0.0f, "0%"}, Case{1.0f, "100%"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(texts::Percent(c.p), c.text);
    }
}

TEST(BattleTexts, EachExitOpensItsHomePage) {
    struct Case {
        Type type;
        int defeatReplay, defeatMap, victoryMap;
    };
    // The victory's map leaves the page code as it was (here 7) outside campaign and boss battles.
    for (const Case c : {Case{Type::Normal, 3, 2, 2}, Case{Type::Boss, 5, 5, 5}, Case{Type::Endless, 6, 6, 7}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(texts::DefeatPage(c.type, 3), c.defeatReplay);
        EXPECT_EQ(texts::DefeatPage(c.type, 2), c.defeatMap);
        EXPECT_EQ(texts::VictoryMapPage(c.type, 7), c.victoryMap);
    }
    // The placements are those the ads manager knows: "PassLv5" shows at once.
    EXPECT_EQ(game::EndScreens::AdsPlacement("Next", 4, 4), "PassLv5");
    EXPECT_EQ(game::EndScreens::AdsPlacement("Next", 4, 5), "Next");
    EXPECT_EQ(game::EndScreens::AdsPlacement("Home", 3, 3), "Home");
}
