/*
 * Decides by level and call count whether an interstitial is due, then passes shows to the
 * mediator.
 */
#include "game/services/ads/ManagerAds.h"

#include "game/services/ads/InterstitialAdUnit.h"
#include "game/services/ads/Mediation.h"
#include "game/services/ads/PositionAds.h"
#include "game/services/ads/RewardedAdUnit.h"
#include "game/services/ads/ServicesProfile.h"

namespace game {

void ManagerAds::ShowAdsIntersitial(std::string_view position, Action onCompleted, Action) {
    const int level = ServicesProfile::LevelUnlock();
    if (level < 3) return;
    // Levels 3 to 9 let every second call through: from 0, the first call counts 1 and stops, the
    // second reaches 2, resets and goes on. PASSLV5 passes at once and also resets the count.
    // Higher levels skip the counter.
    if (level <= 9) {
        ++countAds;
        if (position != PositionAds::PASSLV5 && countAds < 2) return;
        countAds = 0;
    }
    ShowInterstitial(position, std::move(onCompleted));
}

void ManagerAds::ShowInterstitial(std::string_view position, Action onCompleted, Action) {
    if (!CheckCanShowInterstitial()) return;
    Mediation::Instance()->ShowInterstitial(position, std::move(onCompleted), {});
}

void ManagerAds::ShowRewardVideo(std::string_view position, Action onCompleted, Action onFail) {
    Mediation* mediation = Mediation::Instance();
    mediation->Show(position, mediation->adsRewarded.get(), std::move(onCompleted), std::move(onFail));
}

bool ManagerAds::CheckCanShowInterstitial() {
    Mediation* mediation = Mediation::Instance();
    // Not a pure query: IsLoaded() requests a load when no ad is ready.
    return mediation->adsInterstitial && mediation->adsInterstitial->IsLoaded();
}

}  // namespace game
