#pragma once
// What the sound, ad and reminder services read of the player profile: the unlocked level
// (interstitial pacing), the ads-removed flag and the count of game starts (the first-start
// reminder). The data hub owns the profile and is wired in by start-up:
//
//     ServicesProfile::Set({.levelUnlock = [] { return ManagerData::Instance()->Profile().levelUnlock; },
//                           .remodeAds = ..., .timeOpenGame = ...});
//
// The readers are kept for the running World and go with it (or sooner by Clear). Until they are
// set (and for a reader left empty) the services see a fresh profile: level 0, ads not removed,
// no start counted. Main thread only.
#include <functional>

namespace game {

class ServicesProfile {
public:
    struct Readers {
        std::function<int()> levelUnlock;
        std::function<bool()> remodeAds;
        std::function<int()> timeOpenGame;
    };

    ServicesProfile() = delete;

    static void Set(Readers readers);
    static void Clear();

    static int LevelUnlock();
    static bool RemodeAds();
    static int TimeOpenGame();
};

}  // namespace game
