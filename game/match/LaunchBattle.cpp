/*
 * Turns the command line's battle options into a LaunchBattle and hands it to the function that
 * can enter it. Start passes the request and the match to what Set registered, and its false
 * covers both a refusal and nothing being registered.
 */
#include "game/match/LaunchBattle.h"

#include "engine/app/LaunchOptions.h"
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

std::optional<LaunchBattle> LaunchBattle::FromOptions(const engine::LaunchOptions& options) {
    if (!options.battle) return std::nullopt;
    using Kind = engine::LaunchOptions::BattleKind;
    using Type = EnumDefine::IDGameType;
    LaunchBattle battle;
    battle.level = *options.battle;
    battle.mode = ModeOf(options.mode).value_or(EnumDefine::IDGameMode::Easy);
    // Endless and Boss keep their names, Event becomes Halloween, and any other kind falls through
    // to Normal, the campaign battle.
    battle.type = options.battleKind == Kind::Endless ? Type::Endless
                  : options.battleKind == Kind::Boss  ? Type::Boss
                  : options.battleKind == Kind::Event ? Type::Halloween
                                                      : Type::Normal;
    return battle;
}

}  // namespace game
