#pragma once
// What the end panels share on the way out: the end sound, and leaving for a home page with
// the click sound and, when a placement is named, an interstitial.
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace game::EndScreens {

void PlayEndSound(bool victory);
// Click sound; the interstitial at `placement` ("" for none; with `victory`, PASSLV5 in place of
// it when the fifth level was the furthest one); time scale back to 1; `pageBackHome` = page;
// loads home. With `adsAfterLoad` the interstitial comes once the home scene is asked for.
void Leave(int page, std::string_view placement, bool victory, bool adsAfterLoad = false);
// Plays the match again at once when its energy is held (spent, the match set up afresh, time
// back to 1, the battle scene reloaded); false, with nothing done, otherwise.
bool Replay(std::string_view location);
// The popup stack's dialog with only its YES (which closes it, then runs `onYes`); false, with
// an error line, when the popup stack has no dialog. An all-zero colour is the default one.
bool ShowYesOnly(const std::string& title, const std::string& content, engine::Color color,
                 std::function<void()> onYes);
// The paced interstitial at `placement` ("" for none), PASSLV5 in place of it with `victory`
// when the fifth level was the furthest one.
void ShowAds(std::string_view placement, bool victory);
// The placement shown for `placement` (PASSLV5 when level 5 was the furthest one).
std::string_view AdsPlacement(std::string_view placement, int levelSelected, int levelUnlock);

}  // namespace game::EndScreens
