#pragma once
// The texts and page codes the battle screens share: the level line of the pause and defeat
// panels, the progress percent of the defeat panel and the home page each exit opens.
//
//     BattleTexts::LevelLine(IDGameType::Normal, 2, "Easy", 0);   // "LEVEL 3-EASY"
//     BattleTexts::LevelLine(IDGameType::Endless, 0, "", 4);      // "ROUND 5"
#include "game/data/core/EnumDefine.h"

#include <string>
#include <string_view>

namespace game::BattleTexts {

// "ROUND {wave+1}" in endless, else "LEVEL {level+1}-{MODE}".
std::string LevelLine(EnumDefine::IDGameType type, int levelSelected, std::string_view modeName, int curWave);
// "{MODE}-{level+1}" (the victory panel's line).
std::string VictoryLine(int levelSelected, std::string_view modeName);
// "{0}%" with the nearest whole percent of p (0..1), halves to even.
std::string Percent(float p);
// The home page a defeat exit opens: 6 in endless, 5 in a boss battle, else `normal`.
int DefeatPage(EnumDefine::IDGameType type, int normal);
// The home page the victory's map exit opens: 2 in the campaign, 5 in a boss battle, else `current`.
int VictoryMapPage(EnumDefine::IDGameType type, int current);
// The mode's name of the configuration, upper-cased ("" without data).
std::string ModeName(EnumDefine::IDGameMode mode);

}  // namespace game::BattleTexts
