#pragma once
// Small services every home page uses: the click sounds, the short notices, the home bars, the
// player's data, and the two match figures the home pages read (stars won, a tutorial step
// done) that the match state does not keep itself.
#include "game/data/core/EnumDefine.h"
#include "game/home/routing/BackStack.h"

#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace game {

class BotPage;
class ItemsDatastageSave;
class PlayerInfo;
class TopPage;

namespace HomeServices {

// Click_Button_01 (false) or Click_Button_02 (true) of the home scene's sound player.
void Click(bool second = false);
// "COMING SOON" and the like: a Notice for 2 s at -100 rising 100.
void Notify(const std::string& text);
TopPage* Top();
BotPage* Bot();
// The save root and the profile (nullptr before the data hub has loaded).
ItemsDatastageSave* Save();
PlayerInfo* Player();
int Owned(EnumDefine::IDItem id);
// The sum of curMode over the saved campaign levels (the tutorial level not counted).
int StarCollected(const ItemsDatastageSave& save);
// A home bar's slide: its rectangle to (its x, y) in the page time on unscaled time, then the
// completion; the bar stays active.
void SlideBar(engine::Component& bar, float y, std::function<void()> onCompleted);
// The top and bottom bars shown on the home stack (drawn above the pages).
void ShowBars();
// The top bar's back button for a page: its handler pushed (the profile slides out and the back
// button in) or taken off again (the last one gone, the profile slides back). DropBackToProfile
// also puts the profile back whenever no handler is left; ShowProfile puts it back at once.
void PushBack(BackCallback back);
void DropBack(const BackCallback& back);
void DropBackToProfile(const BackCallback& back);
void ShowProfile();
// The equip tutorials (drone, then skill) are due.
bool EquipTutorialDue();
// Logs the tutorial-complete event of a step with the seconds since the match started.
void CompleteTutoria(EnumDefine::IDTutorial id);

}  // namespace HomeServices
}  // namespace game
