#pragma once
// What the economy's analytics need of the match state: the current game type and the selected
// level. The match manager registers itself as this World service.
//
//     auto [mode, level] = IMatchState::ModeAndLevel(isGamePlay);   // "Normal", "4" / "Null", "Null"
#include "game/data/core/EnumDefine.h"

#include <string>
#include <utility>

namespace game {

class IMatchState {
public:
    virtual ~IMatchState() = default;

    virtual EnumDefine::IDGameType CurrentGameType() const = 0;
    // The selected campaign level index (-1 for the tutorial level).
    virtual int SelectedLevel() const = 0;

    // The World's service, or nullptr.
    static IMatchState* Find();

    // The game mode and level texts of a change: in a battle, the game type's name and the
    // selected level + 1; otherwise (or with no match state) "Null" and "Null".
    static std::pair<std::string, std::string> ModeAndLevel(bool isGamePlay);

protected:
    IMatchState() = default;
    IMatchState(const IMatchState&) = default;
    IMatchState& operator=(const IMatchState&) = default;
};

}  // namespace game
