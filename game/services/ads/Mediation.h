#pragma once
// The one place that shows full-screen ads: one interstitial and one rewarded-video unit,
// created from the identifiers of the ads configuration (AdsSetting) when the mediator is
// first taken; a unit with no identifier (the empty configuration) is not created, and
// showing it fails at once.
//
//     if (Mediation::Instance()->HasRewardVideo())
//         Mediation::Instance()->ShowRewardVideo("Price", [] { Grant(); }, [] { Sorry(); });
//
// Callbacks of a shown ad run later on the main thread; the immediate answers (no-ads flag,
// nothing loaded, no unit) run before Show returns. The ad network is the running world's
// service, and the mediator answers that world's rewarded-video service (IRewardVideo) for as
// long as it lives. Main thread only.
#include "game/framework/helpers/Singleton.h"
#include "game/services/ads/AdUnit.h"
#include "game/services/ads/AdsConfig.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AdNetwork;
}

namespace game {

class BannerAdUnit;
class InterstitialAdUnit;
class IRewardVideo;
class PersitenData;
class RewardedAdUnit;

class Mediation : public Singleton<Mediation> {
public:
    using Action = AdUnit::Action;

    static constexpr std::string_view NO_ADS = "NO_ADS";
    static constexpr std::string_view BannerTopCondition = "ADS_BANNER_TOP";
    static constexpr std::string_view BannerBottomCondition = "ADS_BANNER_BOTTOM";
    static constexpr std::string_view InterstitialCondition = "ADS_INTERSTITIAL";
    static constexpr std::string_view RewardedCondition = "ADS_REWARDED";

    Mediation();
    ~Mediation() override;

    std::shared_ptr<BannerAdUnit> adsBannerTop;
    std::shared_ptr<BannerAdUnit> adsBannerBottom;
    std::shared_ptr<InterstitialAdUnit> adsInterstitial;
    std::shared_ptr<RewardedAdUnit> adsRewarded;

    // The stored no-ads flag of the enciphered persistent store (false when there is none).
    bool NoAds();
    void SetNoAds(bool value);

    // Read afresh from the configuration on every call.
    AdsConfig::NetworkInfo NetworkInfo() const;
    std::string AppId() const;

    // A unit reports loaded (asking a unit that is not starts a load).
    bool HasRewardVideo();
    bool HasInterstitial();
    bool HasBannerTop() const { return false; }
    bool HasBannerBottom() const { return false; }

    // position and delayTime are not used.
    void Show(std::string_view position, AdUnit* ads, Action onComplete, Action onFail, float delayTime = 0.0f);
    void ShowRewardVideo(std::string_view position, Action onCompleted, Action onFailed, float delayTime = 0.0f);
    // Nothing at all (no callback) while the player profile has ads removed.
    void ShowInterstitial(std::string_view position, Action onCompleted, Action onFailed, float delayTime = 0.0f);
    // Shows when a draw from 0..100 is at most percent.
    void ShowInterstitialWithPercent(int percent, std::string_view position, Action onCompleted,
                                     float delayTime = 0.0f);
    void ShowBannerTop(std::string_view position, Action onCompleted, Action onFailed, float delayTime = 0.0f);
    void ShowBannerBottom(std::string_view position, Action onCompleted, Action onFailed, float delayTime = 0.0f);
    void HideInterstitial();
    void HideBannerTop();
    void HideBannerBottom();
    void RequestRewardVideo();
    void RequestBannerTop();
    void RequestBannerBottom();
    void InitBannerTop();
    void InitBannerBottom();

    // Whether the device has a network, for every unit (tests pass their own).
    void SetOnlineCheck(AdUnit::OnlineCheck check);
    engine::AdNetwork* network() const { return network_; }

protected:
    // Also makes the mediator the running world's rewarded-video service (what prices pay
    // with); disposing it takes that off again.
    void Initialize() override;
    void OnDispose() override;

private:
    PersitenData* Persistent();
    void Adopt(AdUnit& unit) const;

    engine::AdNetwork* network_ = nullptr;
    AdUnit::OnlineCheck online_;
    std::unique_ptr<PersitenData> ownPersistent_;
    std::unique_ptr<IRewardVideo> videoService_;
};

}  // namespace game
