// Ads: interstitial pacing by the unlocked level, rewarded videos and interstitials through the
// ad stand-in with their callbacks on the main thread, the retry delays, and where the
// configuration comes from.
#include "ServicesFixture.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/platform/TempFolder.h"
#include "game/framework/records/PersitenData.h"
#include "game/framework/timers/Excutor.h"
#include "game/framework/records/SecurePrefStore.h"
#include "game/services/ads/AdsSetting.h"
#include "game/services/ads/InterstitialAdUnit.h"
#include "game/services/ads/ManagerAds.h"
#include "game/services/ads/Mediation.h"
#include "game/services/ads/PositionAds.h"
#include "game/services/ads/RewardedAdUnit.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace game;

namespace {

// An ad network whose every unit is loaded; it counts shows and closes each ad at once.
class AlwaysReadyNetwork final : public engine::AdNetwork {
public:
    // Each Show adds one entry, in call order, so a test can compare the size before and after a
    // call to learn whether that call showed an ad.
    std::vector<std::string> shown;
    // The callbacks are kept per unit name, and adding the same unit again replaces the earlier
    // ones. The kind and the reward are ignored.
    void AddUnit(const std::string& unit, engine::AdKind, engine::AdCallbacks callbacks, engine::AdReward) override {
        callbacks_[unit] = std::move(callbacks);
    }
    // The loaded callback runs inside this call, not on a later frame. A unit that was not added,
    // or one without a loaded callback, is passed over silently.
    void Load(std::string_view unit) override {
        if (auto it = callbacks_.find(std::string(unit)); it != callbacks_.end() && it->second.loaded)
            it->second.loaded(it->first);
    }
    // Readiness does not depend on Load, so whether an interstitial shows in the pacing test is
    // decided by the pacing and not by loading times.
    bool IsReady(std::string_view) const override { return true; }
    // The show is recorded before the closed callback runs, and both happen before the call
    // returns. No ad therefore stays open between two calls, and a test can show several in a row
    // without running frames.
    void Show(std::string_view unit) override {
        shown.emplace_back(unit);
        if (auto it = callbacks_.find(std::string(unit)); it != callbacks_.end() && it->second.closed)
            it->second.closed(it->first);
    }
    bool Close() override { return false; }
    std::optional<engine::AdOverlay> ActiveAd() const override { return std::nullopt; }
    void ShowBanner(std::string_view) override {}
    void HideBanner(std::string_view) override {}
    bool IsBannerVisible(std::string_view) const override { return false; }
    void Update(double) override {}

private:
    std::map<std::string, engine::AdCallbacks> callbacks_;
};

class AdsTest : public zxtest::ServicesFixture {
protected:
    // The readers set up below capture the fixture and read this field when they are called, so a
    // test can change the level halfway through without calling ServicesProfile::Set again.
    int level = 0;
    bool adsRemoved = false;

    void SetUp() override {
        ServicesFixture::SetUp();
        ServicesProfile::Readers profile;
        profile.levelUnlock = [this] { return level; };
        profile.remodeAds = [this] { return adsRemoved; };
        ServicesProfile::Set(profile);
    }

    // Brings the mediator up on `network` and waits for the first loads (2 s after creation).
    Mediation* BringUp(engine::AdNetwork& network) {
        world.services().Set<engine::AdNetwork>(network);
        Mediation* mediation = Mediation::Instance();
        // A fixed answer keeps the loads independent of the connection of the machine that runs
        // the tests.
        mediation->SetOnlineCheck([] { return true; });
        // 2.5 s leaves half a second after the first load starts, enough for the simulated
        // network's 0.2 s load delay: 2.0 + 0.2 = 2.2 s.
        RunSeconds(2.5);
        return mediation;
    }
};

// The rows pin down the pacing. Below level 3 nothing shows or counts. At levels 3 to 9 every
// second call shows and sets the counter back to 0, so five calls at level 3 give 0, 1, 0, 1, 0
// and leave 1. From level 10 each call shows. PASSLV5 at level 5 shows at once and also clears the
// counter: in H, P, H, H the third call counts from 0 again and only the fourth shows.
TEST_F(AdsTest, InterstitialsArePacedByTheUnlockedLevel) {
    AlwaysReadyNetwork network;
    BringUp(network);
    ManagerAds* manager = ManagerAds::Instance();
    app.RunFrame();  // the manager's Start zeroes its counter

    const std::string_view H = PositionAds::HOME, N = PositionAds::NEXT, P = PositionAds::PASSLV5;
    const struct {
        int level;
        bool adsRemoved;
        std::vector<std::string_view> calls;
        std::vector<int> shows;  // 1 where the call shows an interstitial
        int countAfter;
    } rows[] = {
        {0, false, {H, H}, {0, 0}, 0},
        {2, false, {H, N, H}, {0, 0, 0}, 0},
        {3, false, {H, H, H, H, H}, {0, 1, 0, 1, 0}, 1},
        {5, false, {P}, {1}, 0},
        {5, false, {H, P, H, H}, {0, 1, 0, 1}, 0},
        {9, false, {N, N, N}, {0, 1, 0}, 1},
        {10, false, {H, H, N}, {1, 1, 1}, 0},
        {12, true, {H, H}, {0, 0}, 0},
        {4, true, {H, H, H}, {0, 0, 0}, 1},  // ads removed: paced as usual, never shown
    };
    for (const auto& row : rows) {
        level = row.level;
        adsRemoved = row.adsRemoved;
        // The counter lives in the manager and would carry over from the row before; the level 3
        // row, for one, leaves it at 1.
        manager->countAds = 0;
        std::vector<int> shows;
        int completed = 0;
        for (std::string_view placement : row.calls) {
            // The difference is taken right after the call, so the request must reach the network
            // before ShowAdsIntersitial returns.
            const std::size_t before = network.shown.size();
            manager->ShowAdsIntersitial(placement, [&] { ++completed; }, [] { ADD_FAILURE() << "onFail is never used"; });
            shows.push_back(static_cast<int>(network.shown.size() - before));
        }
        // Completions may arrive on a later frame. They write to `completed`, a local of this pass
        // of the loop, so they have to run before the pass ends.
        RunSeconds(0.1);
        EXPECT_EQ(shows, row.shows) << "level " << row.level;
        EXPECT_EQ(manager->countAds, row.countAfter) << "level " << row.level;
        // Only a shown interstitial reports completion. A call that the pacing skips runs neither
        // callback: the level 3 row makes five calls and expects two completions. Callers must not
        // wait for a callback after a skipped call.
        int expectedCompleted = 0;
        for (int s : row.shows) expectedCompleted += s;
        EXPECT_EQ(completed, expectedCompleted) << "level " << row.level;
    }
}

// One mediator goes through all the cases in sequence, so each step depends on what the one before
// left loaded, and the waits between them are part of the test.
TEST_F(AdsTest, VideosAndInterstitialsReachTheAdStandInAndCallBackOnTheMainThread) {
    engine::SimulatedAdSettings settings;
    settings.loadDelaySeconds = 0.2;
    settings.countdownSeconds = 0.5;
    settings.autoClose = true;
    auto* network = world.services().Add(std::make_unique<engine::SimulatedAdNetwork>(settings));
    // The simulated network moves on only through Update, so it is hooked into the frame loop
    // here. Without the hook RunSeconds would pass no time to its load delay or its countdown.
    // Unscaled time keeps it independent of the game's time scale.
    app.AddStageCallback(engine::FrameStage::Update, app.NewHookOwner(),
                         [network](const engine::Time& t) { network->Update(t.unscaledDeltaTime()); });
    Mediation* mediation = BringUp(*network);
    ASSERT_TRUE(mediation->HasRewardVideo());
    ASSERT_TRUE(mediation->HasInterstitial());

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> calls;
    // The returned callback copies its label but refers to `calls` and `mainThread`, so it must
    // run while this test body is alive. A call from another thread gets a suffix, so one
    // comparison of the list checks order, number of calls and thread together.
    auto record = [&](std::string what) {
        return [&, what] { calls.push_back(what + (std::this_thread::get_id() == mainThread ? "" : " off main")); };
    };

    // A video watched to its end pays; the callbacks come later, not inside the call.
    mediation->ShowRewardVideo("Price", record("video done"), record("video failed"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(network->ActiveAd().has_value());
    // One second covers the 0.5 s countdown and the automatic close after it.
    RunSeconds(1.0);
    EXPECT_EQ(calls, std::vector<std::string>{"video done"});

    // A video closed before its reward fails.
    calls.clear();
    RunSeconds(2.5);  // the next video loads
    ASSERT_TRUE(mediation->HasRewardVideo());
    mediation->ShowRewardVideo("Revive", record("video done"), record("video failed"));
    RunSeconds(0.1);
    // The close comes 0.1 s into a 0.5 s countdown, before the reward is due. The true result
    // confirms that an ad was open to be closed.
    ASSERT_TRUE(network->Close());
    RunSeconds(0.2);
    EXPECT_EQ(calls, std::vector<std::string>{"video failed"});

    // Nothing loaded: the failure at once.
    calls.clear();
    // No frames run between the last check and this call, because a longer wait would let the next
    // video load and turn the failure into a show. Unlike the outcome of a shown video, this
    // failure arrives inside the call.
    mediation->ShowRewardVideo("Revive", record("video done"), record("video failed"));
    EXPECT_EQ(calls, std::vector<std::string>{"video failed"});

    // The paced interstitial at level 10 completes when it closes.
    calls.clear();
    // At level 10 the pacing shows on the first call, so no calls are needed beforehand to fill
    // the counter.
    level = 10;
    ManagerAds::Instance()->ShowAdsIntersitial(PositionAds::HOME, record("interstitial done"));
    RunSeconds(1.0);
    EXPECT_EQ(calls, std::vector<std::string>{"interstitial done"});

    // With the no-ads flag an interstitial completes at once without showing; a video still shows.
    calls.clear();
    platform_test::TempFolder folder;
    world.services().Add(std::make_unique<PersitenData>(folder.Path(), "device", AdsSetting::Cipher()));
    mediation->SetNoAds(true);
    RunSeconds(2.5);  // the next video loads
    mediation->ShowInterstitial("Next", record("interstitial done"), record("interstitial failed"));
    // The check follows with no frame in between, so the completion must run inside the call.
    // Reporting done and not failed lets the game carry on as after a shown ad.
    EXPECT_EQ(calls, std::vector<std::string>{"interstitial done"});
    EXPECT_FALSE(network->ActiveAd().has_value());
    mediation->ShowRewardVideo("Price", record("video done"), record("video failed"));
    EXPECT_TRUE(network->ActiveAd().has_value());
    // The data object was built on the path of `folder`, a local that ends with this body, while
    // the services live on in the fixture. It is therefore taken out first.
    world.services().Remove<PersitenData>();
}

TEST_F(AdsTest, LoadFailuresBackOffAndASuccessStartsAgainAtTwoSeconds) {
    const struct {
        int retry;
        double seconds;
    } rows[] = {{0, 2}, {1, 5}, {2, 10}, {3, 20}, {4, 60}, {10, 400}, {11, 400}, {12, 600}, {40, 600}, {-1, 600}};
    // The delay depends on the number of failures so far. From 12 on it stays at 600 s, and a
    // negative number gets the same longest delay.
    for (const auto& row : rows) EXPECT_DOUBLE_EQ(AdUnit::GetRetryTime(row.retry), row.seconds) << row.retry;

    engine::SimulatedAdSettings settings;
    settings.mode = engine::AdFillMode::Fail;
    settings.loadDelaySeconds = 0.0;
    auto* network = world.services().Add(std::make_unique<engine::SimulatedAdNetwork>(settings));
    app.AddStageCallback(engine::FrameStage::Update, app.NewHookOwner(),
                         [network](const engine::Time& t) { network->Update(t.unscaledDeltaTime()); });
    engine::LogCapture capture;
    // The timeline is: load at 2 s fails, retry becomes 1 and the next load is due at about 7 s.
    // At 2.5 + 4.3 = 6.8 s nothing has changed; at 7.2 s the second failure has made it 2. The
    // third load is due 10 s later, at about 17 s, and by 7.2 + 10.2 = 17.4 s it has succeeded and
    // set the count back to 0.
    Mediation* mediation = BringUp(*network);  // first load after 2 s: fails
    const auto& unit = *mediation->adsRewarded;
    EXPECT_EQ(unit.retry(), 1);
    RunSeconds(4.3);
    EXPECT_EQ(unit.retry(), 1);  // the next load waits 5 s
    RunSeconds(0.4);
    EXPECT_EQ(unit.retry(), 2);
    network->SetMode(engine::AdFillMode::Fill);
    RunSeconds(10.2);
    EXPECT_EQ(unit.retry(), 0);
    EXPECT_FALSE(unit.requesting());
    EXPECT_TRUE(capture.Contains("[ADS] FailedToLoad Rewarded"));
}

TEST_F(AdsTest, TheConfigurationComesFromTheCacheTheFallbackOrIsEmpty) {
    // This store uses the same preferences and the same cipher as AdsSetting, so the test can read
    // and plant the cached text directly.
    SecurePrefStore cache(prefs, AdsSetting::Cipher());
    const std::string fallbackApp = AdsSetting::LoadConfigFromResouceFolder("VarnocAdsConfig").value().ads.network.network_id;
    // An empty identifier would be found in any string, and the cache check below would then prove
    // nothing.
    ASSERT_FALSE(fallbackApp.empty());

    // An empty cache is filled from the fallback asset.
    EXPECT_EQ(AdsSetting::LoadLocalNetworkInfo().network_id, fallbackApp);
    EXPECT_NE(cache.GetString("VarnocAds").find(fallbackApp), std::string::npos);

    // A cached configuration wins.
    AdsConfig::ApiInfo cached;
    cached.ads.network = AdsConfig::NetworkInfo("app~1", "banner/1", "inter/1", "video/1");
    // The first load has already cached the fallback, so this also checks that saving replaces an
    // existing entry.
    AdsSetting::SaveToLocalConfig(cached);
    EXPECT_EQ(AdsSetting::LoadLocalNetworkInfo(), cached.ads.network);

    // A corrupt cache is read past (one error line) and kept as it is.
    cache.SetString("VarnocAds", "{not json");
    {
        engine::LogCapture capture;
        EXPECT_EQ(AdsSetting::LoadLocalNetworkInfo().network_id, fallbackApp);
        EXPECT_TRUE(capture.Contains("[ADS] Read ads config from local storage failed"));
    }
    EXPECT_EQ(cache.GetString("VarnocAds"), "{not json");

    // Neither: the empty configuration, nothing cached, no units, and every show fails.
    const auto empty = std::filesystem::path(ZENTRIX_BUILD_DIR) / "test_tmp" / "no_assets";
    std::filesystem::create_directories(empty);
    UseAssets(empty);
    // The corrupt entry from the step above has to go, otherwise the last check could not show
    // that an empty configuration is not cached.
    prefs.DeleteAll();
    {
        engine::LogCapture capture;
        EXPECT_EQ(AdsSetting::LoadLocalNetworkInfo(), AdsConfig::NetworkInfo{});
        EXPECT_TRUE(capture.Contains("Can not load resource file VarnocAdsConfig"));
        // This network is ready for any unit, so a failed show can only come from the missing
        // units. Both unit pointers stay null without a configuration, and code that uses them has
        // to allow for that.
        AlwaysReadyNetwork network;
        Mediation* mediation = BringUp(network);
        EXPECT_EQ(mediation->adsInterstitial, nullptr);
        EXPECT_EQ(mediation->adsRewarded, nullptr);
        int failed = 0;
        mediation->ShowRewardVideo("Price", [] { ADD_FAILURE(); }, [&] { ++failed; });
        EXPECT_EQ(failed, 1);
        EXPECT_TRUE(network.shown.empty());
    }
    EXPECT_FALSE(cache.HasKey("VarnocAds"));
}

TEST_F(AdsTest, TestModeUsesTheTestIdentifiersOfTheSettings) {
    VarnocAdsConfig* settings = VarnocAdsConfig::Instance();
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(settings->androidTest.interstitial.empty());
    // The switch is set before BringUp creates the mediator, so that its units are made with the
    // test identifiers.
    settings->enableTest = true;
    EXPECT_EQ(AdsSetting::LoadLocalNetworkInfo(), settings->androidTest);
    AlwaysReadyNetwork network;
    Mediation* mediation = BringUp(network);
    EXPECT_EQ(mediation->adsInterstitial->AdUnitId(), settings->androidTest.interstitial);
    EXPECT_EQ(mediation->adsRewarded->AdUnitId(), settings->androidTest.video);
}

}  // namespace
