// Pickup drops: the random table by level and body, the ship's room below its rank's cap, and
// the first battle's script.
#include "game/enemies/drops/DropRules.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using namespace game;
using Choice = DropRules::Choice;

namespace {

// Answers the scripted draws in order.
DropRules::RandomInt Script(std::vector<int> draws) {
    auto queue = std::make_shared<std::deque<int>>(draws.begin(), draws.end());
    return [queue](int n) {
        EXPECT_FALSE(queue->empty()) << "an unscripted draw";
        if (queue->empty()) return 0;
        const int v = queue->front();
        queue->pop_front();
        EXPECT_LT(v, n);
        return v;
    };
}

DropRules::Context Battle(int level, bool boss) {
    DropRules::Context c;
    c.levelSelected = level;
    c.boss = boss;
    c.ship = IBattleSide::ShipRank{2, 0};  // rank D (cap 5): room for 3 levels
    c.countDropItem = {0, 0, 0, 0};
    return c;
}

struct TableCase {
    int level;
    bool boss;
    std::vector<int> draws;  // c, d[, e]
    int expected;
};

TEST(DropsTest, RandomTableByLevelAndBody) {
    const std::vector<TableCase> cases = {
        // first chance: 15 (enemy) below level 10; entry 0 when d < room (3) x 10
        {9, false, {14, 29}, 0}, {9, false, {14, 30}, -1}, {9, false, {15, 0, 10}, 2},
        {10, false, {11, 0}, 0}, {10, false, {12, 4, 30}, 1}, {19, false, {12, 5}, -1},
        {20, false, {9, 0}, 0}, {20, false, {10, 3, 65}, 3}, {20, false, {10, 4}, -1},
        // a boss: 50 / 40 / 30 first, 10 second
        {0, true, {49, 0}, 0}, {15, true, {39, 0}, 0}, {25, true, {29, 0}, 0}, {25, true, {30, 9, 75}, -1},
        {25, true, {30, 9, 20}, 1}, {25, true, {30, 10}, -1},
        // the tutorial level reads the first row
        {-1, false, {14, 0}, 0},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.boss ? " boss" : " enemy") << " draw "
                                        << c.draws[0] << "," << c.draws[1]);
        const Choice choice = DropRules::Decide(Battle(c.level, c.boss), Script(c.draws));
        EXPECT_EQ(choice.index, c.expected);
        EXPECT_FALSE(choice.isTutorial);
    }
}

TEST(DropsTest, AShipAtItsCapOrNoLiveShipNeverGetsEntryZero) {
    DropRules::Context capped = Battle(3, false);
    capped.ship = IBattleSide::ShipRank{5, 0};
    EXPECT_EQ(DropRules::Decide(capped, Script({0, 0})).index, -1);
    DropRules::Context noShip = Battle(3, false);
    noShip.ship.reset();
    EXPECT_EQ(DropRules::Decide(noShip, Script({0, 0})).index, -1);
}

TEST(DropsTest, FirstBattleScript) {
    DropRules::Context c = Battle(-1, false);
    c.tutorial = EnumDefine::IDTutorial::Ingame;
    c.totalOfWave = 28;  // span 24, step 4
    for (int wave = 0; wave < 4; ++wave) {
        c.wave = wave;
        c.killsBefore = 4;
        const Choice fifth = DropRules::Decide(c, Script({}));
        EXPECT_EQ(fifth.index, wave < 3 ? wave : -1) << "wave " << wave;
        EXPECT_EQ(fifth.isTutorial, wave < 3);
    }
    c.wave = 0;
    std::vector<int> dropsAt;
    for (int kills = 5; kills < 28; ++kills) {
        c.killsBefore = kills;
        if (DropRules::Decide(c, Script({})).index == 0) dropsAt.push_back(kills);
    }
    EXPECT_EQ(dropsAt, (std::vector<int>{8, 12, 16, 20, 24}));
    c.killsBefore = 8;
    c.countDropItem[0] = 6;  // entry 0 has fallen six times already
    EXPECT_EQ(DropRules::Decide(c, Script({})).index, -1);
    c.killsBefore = 2;  // before the fifth death the random table decides
    EXPECT_EQ(DropRules::Decide(c, Script({14, 0})).index, 0);
    c.totalOfWave = 9;  // span 5: nothing after the fifth death
    c.killsBefore = 6;
    EXPECT_EQ(DropRules::Decide(c, Script({})).index, -1);
}

}  // namespace
