/*
 * Feeds interstitial, rewarded and banner requests into one function, Show, which answers at once
 * or hands the callbacks to a loaded unit. Initialize takes the ad network from the World,
 * registers an adapter as its rewarded-video service and creates the full-screen units that have
 * an identifier; banner units wait for their own Init calls. An online check is kept, so that it
 * reaches the units that exist and those made later. The no-ads flag is read from a persistent
 * store that is looked up again on each query.
 */
#include "game/services/ads/Mediation.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceId.h"
#include "game/data/core/IRewardVideo.h"
#include "game/framework/records/CipherSettings.h"
#include "game/framework/timers/Excutor.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/console/Logs.h"
#include "game/framework/records/PersitenData.h"
#include "game/services/ads/AdsSetting.h"
#include "game/services/ads/BannerAdUnit.h"
#include "game/services/ads/InterstitialAdUnit.h"
#include "game/services/ads/RewardedAdUnit.h"
#include "game/services/ads/ServicesProfile.h"

#include <random>

namespace game {

namespace {

// The mediator as prices see it: a rewarded video that reports whether the reward was earned.
class MediationVideo final : public IRewardVideo {
public:
    explicit MediationVideo(Mediation& mediation) : mediation_(mediation) {}

    bool HasRewardVideo() const override { return mediation_.HasRewardVideo(); }
    void ShowRewardVideo(std::string_view placement, std::function<void(bool rewarded)> onClosed) override {
        // Both lambdas below need the one callback, and it may be moved only once, so they share
        // it. Completion becomes true and failure false; an empty onClosed is skipped when the
        // answer comes.
        auto shared = std::make_shared<std::function<void(bool)>>(std::move(onClosed));
        mediation_.ShowRewardVideo(
            placement, [shared] { if (*shared) (*shared)(true); }, [shared] { if (*shared) (*shared)(false); });
    }

private:
    // Borrowed: the mediator owns this adapter through videoService_, so the reference stays valid
    // for the adapter's whole life.
    Mediation& mediation_;
};

}  // namespace

Mediation::Mediation() = default;
Mediation::~Mediation() = default;

void Mediation::OnDispose() {
    engine::World* world = engine::World::TryCurrent();
    // The registry holds the address of an object this mediator owns, so it is taken off before
    // videoService_ goes. The comparison leaves alone a service that someone else has registered
    // since.
    if (world != nullptr && videoService_ && world->services().Get<IRewardVideo>() == videoService_.get())
        world->services().Remove<IRewardVideo>();
    Singleton<Mediation>::OnDispose();
}

void Mediation::Initialize() {
    Singleton<Mediation>::Initialize();
    Excutor::Instance();  // the units hand their work to the main thread through it
    if (engine::World* world = engine::World::TryCurrent()) network_ = world->services().Get<engine::AdNetwork>();
    if (network_ == nullptr) Logs::LogError("[ADS] No ad network in this run: no ad will load");
    videoService_ = std::make_unique<MediationVideo>(*this);
    if (engine::World* world = engine::World::TryCurrent()) world->services().Set<IRewardVideo>(*videoService_);

    // An empty identifier leaves the pointer null, which the Has, Hide and Request methods test
    // for and Show answers with onFail.
    if (std::string id = NetworkInfo().interstitial; !id.empty()) {
        adsInterstitial = InterstitialAdUnit::Create(network_, std::move(id), AdUnit::Type::Interstitial);
        Adopt(*adsInterstitial);
    }
    if (std::string id = NetworkInfo().video; !id.empty()) {
        adsRewarded = RewardedAdUnit::Create(network_, std::move(id), AdUnit::Type::Rewarded);
        Adopt(*adsRewarded);
    }
    // Our ad network needs no start call; the app id only names the configuration in the log.
    engine::Log::Debug("[ADS] ad network up for app '{}'", AppId());
}

// Without a stored check the unit keeps the one it was created with.
void Mediation::Adopt(AdUnit& unit) const {
    if (online_) unit.SetOnlineCheck(online_);
}

void Mediation::SetOnlineCheck(AdUnit::OnlineCheck check) {
    online_ = std::move(check);
    // The casts give the four unit types one common pointer type for the list. Null entries are
    // units not created yet; they get the stored check from Adopt when they are made.
    for (AdUnit* unit : {static_cast<AdUnit*>(adsInterstitial.get()), static_cast<AdUnit*>(adsRewarded.get()),
                         static_cast<AdUnit*>(adsBannerTop.get()), static_cast<AdUnit*>(adsBannerBottom.get())}) {
        if (unit != nullptr) unit->SetOnlineCheck(online_);
    }
}

// A store registered in the World wins on every call, even after an own one has been made. The own
// store is built once, on first need, and requires the data folder. A null result is not
// remembered, so a later call tries again.
PersitenData* Mediation::Persistent() {
    engine::World* world = engine::World::TryCurrent();
    if (world != nullptr) {
        if (auto* registered = world->services().Get<PersitenData>()) return registered;
    }
    if (!ownPersistent_) {
        const engine::DataFolder* folder = world ? world->services().Get<engine::DataFolder>() : nullptr;
        if (folder == nullptr) return nullptr;
        ownPersistent_ = std::make_unique<PersitenData>(
            folder->Root(), engine::DeviceId::Get(*folder),
            CipherSettings::Cipher());
    }
    return ownPersistent_.get();
}

bool Mediation::NoAds() {
    PersitenData* store = Persistent();
    return store != nullptr && store->GetBool(NO_ADS, false);
}

void Mediation::SetNoAds(bool value) {
    PersitenData* store = Persistent();
    if (store == nullptr) {
        Logs::LogError("[ADS] No persistent store: the no-ads flag is not kept");
        return;
    }
    // Written under the same key that NoAds reads, so the next Show already sees the new value.
    store->SetBool(NO_ADS, value, true);
}

AdsConfig::NetworkInfo Mediation::NetworkInfo() const { return AdsSetting::LoadLocalNetworkInfo(); }

std::string Mediation::AppId() const { return NetworkInfo().network_id; }

bool Mediation::HasRewardVideo() { return adsRewarded && adsRewarded->IsLoaded(); }

bool Mediation::HasInterstitial() { return adsInterstitial && adsInterstitial->IsLoaded(); }

// The order of the tests decides the answer. A missing unit fails even when the no-ads flag is
// set. The flag then completes interstitials and banners without touching the unit, so the
// caller's flow goes on and no load is started, while a rewarded video ignores the flag because
// the player asks for it to earn something. Only the loaded branch moves the callbacks away, which
// is why onFail can still be called at the end.
void Mediation::Show(std::string_view, AdUnit* ads, Action onComplete, Action onFail, float) {
    if (ads == nullptr) {
        Logs::LogError("[ADS] Mediation must be initialized with the ad units first; this ad is not shown");
        if (onFail) onFail();
        return;
    }
    if (ads->type() != AdUnit::Type::Rewarded && NoAds()) {
        if (onComplete) onComplete();
        return;
    }
    if (ads->IsLoaded()) {
        ads->Show(std::move(onComplete), std::move(onFail));
        return;
    }
    if (onFail) onFail();  // IsLoaded has asked for a new ad already
}

void Mediation::ShowRewardVideo(std::string_view position, Action onCompleted, Action onFailed, float delayTime) {
    Show(position, adsRewarded.get(), std::move(onCompleted), std::move(onFailed), delayTime);
}

void Mediation::ShowInterstitial(std::string_view position, Action onCompleted, Action onFailed, float delayTime) {
    // This is the profile's flag, separate from the stored one that Show tests: here the caller
    // hears nothing, there onComplete runs. Code that must go on after the ad cannot rely on a
    // callback.
    if (ServicesProfile::RemodeAds()) return;
    Show(position, adsInterstitial.get(), std::move(onCompleted), std::move(onFailed), delayTime);
}

void Mediation::ShowInterstitialWithPercent(int percent, std::string_view position, Action onCompleted,
                                            float delayTime) {
    if (!adsInterstitial) return;
    // Both ends belong to the draw, so there are 101 equally likely values: percent 50 passes for
    // 0 to 50, which is 51 of them, 100 passes always and a negative percent never. A draw that
    // does not pass calls nothing back.
    std::uniform_int_distribution<int> draw(0, 100);
    if (draw(GameHelper::Random()) <= percent) ShowInterstitial(position, std::move(onCompleted), {}, delayTime);
}

// Until InitBannerTop has made the unit this passes null, so Show logs an error and calls onFail.
void Mediation::ShowBannerTop(std::string_view position, Action onCompleted, Action onFailed, float delayTime) {
    Show(position, adsBannerTop.get(), std::move(onCompleted), std::move(onFailed), delayTime);
}

void Mediation::ShowBannerBottom(std::string_view position, Action onCompleted, Action onFailed, float delayTime) {
    Show(position, adsBannerBottom.get(), std::move(onCompleted), std::move(onFailed), delayTime);
}

void Mediation::HideInterstitial() {
    if (adsInterstitial) adsInterstitial->Hide();
}

void Mediation::HideBannerTop() {
    if (adsBannerTop) adsBannerTop->Hide();
}

void Mediation::HideBannerBottom() {
    if (adsBannerBottom) adsBannerBottom->Hide();
}

void Mediation::RequestRewardVideo() {
    if (adsRewarded) adsRewarded->Request();
}

void Mediation::RequestBannerTop() {
    if (adsBannerTop) adsBannerTop->Request();
}

void Mediation::RequestBannerBottom() {
    if (adsBannerBottom) adsBannerBottom->Request();
}

// Calling this again replaces the unit and drops the mediator's hold on the earlier one. The
// identifier is read from the configuration at that moment, and both banners use the same one.
void Mediation::InitBannerTop() {
    adsBannerTop = BannerAdUnit::Create(network_, NetworkInfo().banner, AdUnit::Type::BannerTop,
                                        BannerAdUnit::AdPosition::Top);
    Adopt(*adsBannerTop);
}

void Mediation::InitBannerBottom() {
    adsBannerBottom = BannerAdUnit::Create(network_, NetworkInfo().banner, AdUnit::Type::BannerBottom,
                                           BannerAdUnit::AdPosition::Bottom);
    Adopt(*adsBannerBottom);
}

}  // namespace game
