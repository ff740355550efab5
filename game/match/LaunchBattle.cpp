#include "game/match/LaunchBattle.h"

#include "game/framework/helpers/WorldLink.h"

#include <utility>

namespace game {

namespace {
// The running World's one way into an asked battle, as the home floor registered it.
struct AskedBattleHooks {
    AskedBattleEntry::Enter enter;
};
using Link = WorldLink<AskedBattleHooks>;
}  // namespace

void AskedBattleEntry::Set(Enter enter) { Link::Set({std::move(enter)}); }

void AskedBattleEntry::Clear() { Link::Clear(); }

bool AskedBattleEntry::Start(const LaunchBattle& asked, ManagerGame& match) {
    return Link::Call(&AskedBattleHooks::enter, false, asked, match);
}

}  // namespace game
