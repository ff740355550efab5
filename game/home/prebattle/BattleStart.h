#pragma once
// The start of a battle from an entry page (pre-battle, endless, boss battle): the energy
// check, the spend of the energy and of one of each picked booster (their ids go into
// ManagerGame::listItemBosster in picker order), the match set-up and the load of the battle
// scene. With less energy than the cost nothing is spent and false is returned.
//
//     BattleStart start{cost, "PrebatlePage", picks, level, IDGameType::Normal, mode, &rewards};
//     if (!StartBattle(start)) ...   // not enough energy
#include "game/data/core/EnumDefine.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class RewardsData;

struct BattleStart {
    int energy = 0;
    std::string location;
    std::vector<EnumDefine::IDItem> boosters;
    int level = 0;
    EnumDefine::IDGameType type = EnumDefine::IDGameType::Normal;
    EnumDefine::IDGameMode mode = EnumDefine::IDGameMode::Easy;
    const RewardsData* rewards = nullptr;
    // Sent before the scene loads (the campaign's play quest step, the tutorial step).
    std::function<void()> beforeLoad;
};

bool EnoughEnergy(int cost);
bool StartBattle(const BattleStart& start);
// The top bar and the bottom bar leave, and the back stack is cleared (entry pages leaving
// for a battle).
void LeaveHomeBars();
// Not enough of an item: the get-more offer ("You not enough {0} ({1}/{2})").
void OfferMore(EnumDefine::IDItem id, int need);

}  // namespace game
