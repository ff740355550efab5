/*
 * Picks a drop from the battle state and a supplied random source, keeping no state of its own.
 * Decide follows the tutorial script from the fifth death on and hands all other cases to
 * RandomTable, which tries two chances in turn.
 */
#include "game/enemies/drops/DropRules.h"

#include "game/framework/helpers/Extention.h"

namespace game {

DropRules::Chances DropRules::ChancesFor(int levelSelected) {
    if (levelSelected < 10) return {15, 50, 5, 10};
    if (levelSelected < 20) return {12, 40, 5, 10};
    return {10, 30, 4, 10};
}

DropRules::Choice DropRules::RandomTable(const Context& context, const RandomInt& random) {
    const Chances chances = ChancesFor(context.levelSelected);
    const int c = random(100);
    const int d = random(100);
    // Once the first chance hits, the result is entry 0 or nothing; the second chance is not
    // tried.
    if (c < (context.boss ? chances.firstBoss : chances.firstEnemy)) {
        if (!context.ship) return {};
        const int room = Extention::GetMaxRank(context.ship->rank) - context.ship->level;
        // Each missing level adds 10 percent: 3 levels below the top pass when d is under 30, and
        // 10 or more always pass.
        return d < room * 10 ? Choice{0, false} : Choice{};
    }
    if (d < (context.boss ? chances.secondBoss : chances.secondEnemy)) {
        // Splits into 20 percent entry 2, 40 percent entry 1, 10 percent entry 3 and 30 percent
        // nothing.
        const int e = random(100);
        if (e < 20) return {2, false};
        if (e < 60) return {1, false};
        if (e < 70) return {3, false};
    }
    return {};
}

DropRules::Choice DropRules::Decide(const Context& context, const RandomInt& random) {
    if (context.tutorial != EnumDefine::IDTutorial::Ingame || context.killsBefore < 4)
        return RandomTable(context, random);
    if (context.killsBefore == 4) {
        if (context.wave >= 0 && context.wave <= 2) return {context.wave, true};
        return {};
    }
    const int span = context.totalOfWave - 4;
    // Keeps step at 1 or more, so the remainder below never divides by zero.
    if (span < 6) return {};
    // With 28 deaths in the wave, span is 24 and step 4, so drops fall due at 8, 12, 16, 20 and 24
    // earlier deaths.
    const int step = span / 6;
    if ((context.killsBefore - 4) % step != 0) return {};
    if (context.wave != 0 && context.wave != 1) return {};
    const int entry = context.wave;
    const int dropped =
        entry < static_cast<int>(context.countDropItem.size()) ? context.countDropItem[static_cast<std::size_t>(entry)] : 0;
    if (dropped > 5) return {};
    return {entry, false};
}

}  // namespace game
