#include "game/match/LaunchBattle.h"

#include <utility>

namespace game {

namespace {
AskedBattleEntry::Enter& Current() {
    static AskedBattleEntry::Enter enter;  // the process's one way into an asked battle
    return enter;
}
}  // namespace

void AskedBattleEntry::Set(Enter enter) { Current() = std::move(enter); }

bool AskedBattleEntry::Start(const LaunchBattle& asked, ManagerGame& match) {
    const Enter& enter = Current();
    return enter ? enter(asked, match) : false;
}

}  // namespace game
