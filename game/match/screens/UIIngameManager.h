#pragma once
// The battle scene's page stack: the overlay page during play, the end panels after it.
//
//     UIIngameManager::Instance()->OnVictoria();   // the last wave is beaten
//     UIIngameManager::Instance()->OnDEFEATED();   // no squad and no revive left
//
// Both open their panel over the overlay (animated), run it, then finish the match.
//
//     UIIngameManager::Instance()->OnRevive();     // no squad left, revives left
#include "game/framework/pages/HUDSingleton.h"

namespace game {

class UIIngameManager : public HUDSingleton<UIIngameManager> {
public:
    void OnVictoria();
    void OnDEFEATED();
    // The squad is lost with revives left: the revive panel (it leads to the defeat itself).
    void OnRevive();
};

}  // namespace game
