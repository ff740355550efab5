/*
 * Opens the end panels of a battle and tells the match how it ended. Victory and defeat follow the
 * same path: show the panel, let it run, then call SetupFinishGame with the result. A missing
 * panel must not leave the player stuck, so a missing victory or defeat panel leads home and a
 * missing revive panel leads to the defeat.
 */
#include "game/match/screens/UIIngameManager.h"

#include "engine/log/Log.h"
#include "game/framework/console/Logs.h"
#include "game/match/ManagerGame.h"
#include "game/match/screens/DefeatPanel.h"
#include "game/match/screens/RevivePanel.h"
#include "game/match/screens/VictoriaPanel.h"

namespace game {

void UIIngameManager::OnVictoria() {
    VictoriaPanel* panel = Show<VictoriaPanel>();
    if (panel == nullptr) {
        Logs::LogError("[UIIngameManager] The battle stack has no VictoriaPanel: back home");
        // SetupFinishGame is not called on this path; the match goes straight home.
        if (ManagerGame* match = ManagerGame::Instance()) match->BackHome(0);
        return;
    }
    // One line a run watched from outside (a window under test) can wait for.
    engine::Log::Info("[UIIngameManager] victory");
    panel->OnVictoria();
    if (ManagerGame* match = ManagerGame::Instance()) match->SetupFinishGame(true);
}

void UIIngameManager::OnDEFEATED() {
    DefeatPanel* panel = Show<DefeatPanel>();
    if (panel == nullptr) {
        Logs::LogError("[UIIngameManager] The battle stack has no DefeatPanel: back home");
        if (ManagerGame* match = ManagerGame::Instance()) match->BackHome(0);
        return;
    }
    engine::Log::Info("[UIIngameManager] defeat");
    panel->Defeat();
    if (ManagerGame* match = ManagerGame::Instance()) match->SetupFinishGame(false);
}

void UIIngameManager::OnRevive() {
    if (Show<RevivePanel>() == nullptr) {
        Logs::LogError("[UIIngameManager] The battle stack has no RevivePanel: the defeat");
        OnDEFEATED();
    }
}

}  // namespace game
