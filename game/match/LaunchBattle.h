#pragma once
// A battle asked for on the command line (--battle N|endless|boss:U --mode M): start-up sets it
// up as the pre-battle, endless or boss-battle page does (no energy spent) and goes straight
// into it. The program puts one in the World's services for the run.
//
//     if (const LaunchBattle* asked = world().services().Get<LaunchBattle>()) ...
//
// The entry pages' battle start lives on the home floor, above the loader, so the home floor
// registers how an asked battle is entered (AskedBattleEntry::Set, with its components) and the
// loader calls that; with none registered the loader goes on as if no battle were asked.
#include "game/data/core/EnumDefine.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine {
struct LaunchOptions;
}  // namespace engine

namespace game {

class ManagerGame;
struct LaunchBattle;

class AskedBattleEntry {
public:
    // True when the battle was started; false (with the reason logged) to go on to the home page.
    using Enter = std::function<bool(const LaunchBattle& asked, ManagerGame& match)>;

    AskedBattleEntry() = delete;
    // For the running World; it goes with the World, or sooner by Clear.
    static void Set(Enter enter);
    static void Clear();
    static bool Start(const LaunchBattle& asked, ManagerGame& match);
};

struct LaunchBattle {
    int level = 1;  // campaign level id, or the last boss unlock, counting from 1 as the pages do
    EnumDefine::IDGameMode mode = EnumDefine::IDGameMode::Easy;
    EnumDefine::IDGameType type = EnumDefine::IDGameType::Normal;  // Normal, Endless, Boss or Halloween

    // The battle the command line asks for (--battle, --mode; an unknown mode plays easy), or
    // nothing when it asks for none.
    static std::optional<LaunchBattle> FromOptions(const engine::LaunchOptions& options);

    // easy, medium or hard; nothing for any other text.
    static std::optional<EnumDefine::IDGameMode> ModeOf(std::string_view text) {
        if (text == "easy") return EnumDefine::IDGameMode::Easy;
        if (text == "medium") return EnumDefine::IDGameMode::Medium;
        if (text == "hard") return EnumDefine::IDGameMode::Hard;
        return std::nullopt;
    }
};

}  // namespace game
