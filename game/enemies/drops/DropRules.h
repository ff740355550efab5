#pragma once
// Whether a pickup falls from a dying body, and which entry of the battle's drop list. During
// the first-battle tutorial a script hands out the first pickups (the fifth death of waves 0, 1
// and 2, then evenly spread ones); otherwise a table tuned by campaign level and by whether the
// body is a boss decides. Entry 0 comes more often the further the live ship is below its
// rank's top level; without a live ship it never comes from the first chance.
//
//     DropRules::Choice c = DropRules::Decide(context, [](int n) { return BattleRandom::Range(0, n); });
//     if (c.index >= 0) manager.CreateItemDrop(position, c.index, c.isTutorial);
#include "game/data/core/EnumDefine.h"
#include "game/data/core/IBattleSide.h"

#include <functional>
#include <optional>
#include <vector>

namespace game {

class DropRules {
public:
    DropRules() = delete;

    // An integer in [0, n).
    using RandomInt = std::function<int(int n)>;

    struct Context {
        EnumDefine::IDTutorial tutorial = EnumDefine::IDTutorial::TutorialFinish;
        int killsBefore = 0;       // deaths of the wave before this one
        int totalOfWave = 0;       // deaths that end the wave
        int wave = 0;              // index of the wave in the battle
        int levelSelected = 0;     // campaign level index (-1: the tutorial level)
        bool boss = false;
        std::optional<IBattleSide::ShipRank> ship;
        std::vector<int> countDropItem;  // pickups of each entry so far
    };
    struct Choice {
        int index = -1;  // -1: nothing falls
        bool isTutorial = false;
    };
    struct Chances {
        int firstEnemy, firstBoss, secondEnemy, secondBoss;
    };

    static Choice Decide(const Context& context, const RandomInt& random);
    static Choice RandomTable(const Context& context, const RandomInt& random);
    static Chances ChancesFor(int levelSelected);
};

}  // namespace game
