/*
 * Stateless helpers that turn match values into panel texts and home page codes. Level and wave
 * arguments count from zero and are printed one higher; only ModeName reads shared state, the
 * configuration in ManagerData.
 */
#include "game/match/screens/BattleTexts.h"

#include "game/data/saves/ManagerData.h"

#include <cctype>
#include <cmath>

namespace game::BattleTexts {

namespace {
std::string Upper(std::string_view s) {
    std::string out(s);
    // std::toupper is undefined for negative values, so a plain char above 127 has to pass through
    // unsigned char first.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::string LevelLine(EnumDefine::IDGameType type, int levelSelected, std::string_view modeName, int curWave) {
    if (type == EnumDefine::IDGameType::Endless) return "ROUND " + std::to_string(curWave + 1);
    return "LEVEL " + std::to_string(levelSelected + 1) + "-" + Upper(modeName);
}

std::string VictoryLine(int levelSelected, std::string_view modeName) {
    return Upper(modeName) + "-" + std::to_string(levelSelected + 1);
}

// A p of 0.125 gives 12.5 and so "12%", while 0.375 gives 37.5 and so "38%".
std::string Percent(float p) {
    // nearbyint rounds halves to even under the default rounding mode.
    return std::to_string(static_cast<int>(std::nearbyint(static_cast<double>(p) * 100.0))) + "%";
}

int DefeatPage(EnumDefine::IDGameType type, int normal) {
    if (type == EnumDefine::IDGameType::Endless) return 6;
    if (type == EnumDefine::IDGameType::Boss) return 5;
    return normal;
}

int VictoryMapPage(EnumDefine::IDGameType type, int current) {
    if (type == EnumDefine::IDGameType::Normal) return 2;
    if (type == EnumDefine::IDGameType::Boss) return 5;
    return current;
}

// Returns an empty string both without a manager and for a mode the table lacks; LevelLine then
// ends in a bare dash, as in "LEVEL 3-".
std::string ModeName(EnumDefine::IDGameMode mode) {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr) return {};
    const ModePlayData* entry = data->smallsData.modesPlay.GetItemData(mode);
    return entry != nullptr ? Upper(entry->Name()) : std::string();
}

}  // namespace game::BattleTexts
