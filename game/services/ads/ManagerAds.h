#pragma once
// The battle screens' way to ads: interstitials paced by the player's unlocked level, and
// rewarded videos forwarded to the mediator. Survives scene changes; the pacing counter starts
// at 0 when the scene starts the manager and is not saved.
//
//     ManagerAds::Instance()->ShowAdsIntersitial(PositionAds::HOME);
//
// Pacing by the unlocked level L: below 3 no interstitial; from 3 to 9 every second call
// ("PassLv5" at once); from 10 every call. A skipped interstitial calls nothing back.
#include "game/framework/helpers/SingletonFreeAlive.h"
#include "game/services/ads/AdUnit.h"

#include <string_view>

namespace game {

class ManagerAds : public SingletonFreeAlive<ManagerAds> {
public:
    using Action = AdUnit::Action;

    int countAds = 0;

    // onFail is never called: a paced-out or missing interstitial calls nothing back.
    void ShowAdsIntersitial(std::string_view position, Action onCompleted = {}, Action onFail = {});
    // Unpaced: shows only when an interstitial is loaded.
    void ShowInterstitial(std::string_view position, Action onCompleted = {}, Action onFail = {});
    void ShowRewardVideo(std::string_view position, Action onCompleted, Action onFail);
    bool CheckCanShowInterstitial();

    void Start() override { countAds = 0; }

protected:
    void OnAwake() override {}
};

}  // namespace game
