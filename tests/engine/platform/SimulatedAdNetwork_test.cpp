/*
 * Drives a simulated ad network through its public calls and compares the callbacks it delivers
 * with expected lists of strings. Load and Show only ask for something; Update moves the simulated
 * clock and delivers the callbacks that have come due, so a test makes its requests, steps time
 * and then looks at what was recorded. The fixture's callbacks all append to one event list, which
 * each check empties, so an expected list covers just the time since the previous check. A final
 * test outside the fixture writes an ads.json and checks how settings are read and how a
 * command-line mode is laid over them.
 */
#include "engine/platform/SimulatedAdNetwork.h"

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

using engine::AdError;
using engine::AdFillMode;
using engine::AdKind;
using engine::AdNetwork;
using engine::SimulatedAdNetwork;

// Records every callback of every unit as "event:unit[:detail]".
class AdsTest : public ::testing::Test {
protected:
    // The lambdas capture the fixture, so a network holding them must not outlive it; the tests
    // keep the network as a local, which goes first.
    engine::AdCallbacks Recorder() {
        engine::AdCallbacks cb;
        cb.loaded = [this](const std::string& u) { events.push_back("loaded:" + u); };
        cb.failedToLoad = [this](const std::string& u, AdError e, const std::string&) {
            events.push_back("failedToLoad:" + u + ":" + std::string(AdNetwork::ErrorName(e)));
        };
        cb.opened = [this](const std::string& u) { events.push_back("opened:" + u); };
        cb.closed = [this](const std::string& u) { events.push_back("closed:" + u); };
        cb.rewarded = [this](const std::string& u, const engine::AdReward& r) {
            // The amount is cut to a whole number, so the reward of 20 reads "gems=20"; a fraction
            // would not show.
            events.push_back("rewarded:" + u + ":" + r.type + "=" + std::to_string(static_cast<int>(r.amount)));
        };
        cb.failedToShow = [this](const std::string& u, AdError e, const std::string&) {
            events.push_back("failedToShow:" + u + ":" + std::string(AdNetwork::ErrorName(e)));
        };
        return cb;
    }

    // Only "video" is given a reward, which is where "gems=20" in the expected lists comes from.
    void AddUnits(SimulatedAdNetwork& ads) {
        ads.AddUnit("inter", AdKind::Interstitial, Recorder());
        ads.AddUnit("video", AdKind::RewardedVideo, Recorder(), {"gems", 20});
        ads.AddUnit("banner", AdKind::Banner, Recorder());
    }

    // Hands over the recorded events and leaves an empty list behind, so an event can satisfy one
    // check only and an unexpected one turns up in the next.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // One list for all units, so the order of events between units is checked as well.
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(AdsTest, FilledRewardedVideoRunsItsWholeLifeThroughUpdate) {
    SimulatedAdNetwork ads;  // defaults: fill, 1 s load, 5 s countdown
    AddUnits(ads);
    ads.Load("video");
    // 59/60 is about 0.983 s, just short of the one-second load.
    for (int frame = 1; frame < 60; ++frame) ads.Update(1.0 / 60);  // 59 frames: not yet one second
    EXPECT_FALSE(ads.IsReady("video"));
    EXPECT_EQ(Take(), Events{});
    // The 60th frame brings the sum to one second, give or take rounding, and the load has to
    // finish on this frame, not one later.
    ads.Update(1.0 / 60);
    EXPECT_TRUE(ads.IsReady("video"));
    EXPECT_EQ(Take(), Events{"loaded:video"});

    ads.Show("video");
    EXPECT_EQ(Take(), Events{}) << "callbacks wait for Update";
    EXPECT_FALSE(ads.IsReady("video")) << "showing uses the loaded ad up";
    // A zero step delivers what is waiting without using up time, so the overlay below still shows
    // the full 5 seconds.
    ads.Update(0);
    EXPECT_EQ(Take(), Events{"opened:video"});
    auto overlay = ads.ActiveAd();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->unit, "video");
    EXPECT_EQ(overlay->kind, AdKind::RewardedVideo);
    EXPECT_DOUBLE_EQ(overlay->secondsLeft, 5.0);
    EXPECT_FALSE(overlay->canClose);

    // 5 - 4 leaves 1 second, and no event is due in between.
    ads.Update(4.0);
    EXPECT_DOUBLE_EQ(ads.ActiveAd()->secondsLeft, 1.0);
    EXPECT_EQ(Take(), Events{});
    // The countdown reaches zero here. The reward comes at that moment, while the ad is still
    // open, and does not wait for the close.
    ads.Update(1.0);
    EXPECT_EQ(Take(), Events{"rewarded:video:gems=20"});
    EXPECT_TRUE(ads.ActiveAd()->canClose);
    EXPECT_TRUE(ads.ActiveAd()->rewardEarned);
    ads.Update(3.0);
    EXPECT_EQ(Take(), Events{}) << "the reward is granted once";

    // Close takes the overlay away at once and returns whether there was an ad to close, hence
    // false the second time. The closed callback still waits for the next Update.
    EXPECT_TRUE(ads.Close());
    EXPECT_FALSE(ads.ActiveAd());
    EXPECT_FALSE(ads.Close());
    ads.Update(0);
    EXPECT_EQ(Take(), Events{"closed:video"});
}

TEST_F(AdsTest, ClosingBeforeTheCountdownEndsGrantsNoReward) {
    // The settings are, in order: mode, load delay, countdown, auto-close and per-unit modes. With
    // no load delay, an Update of zero is enough to finish a load.
    SimulatedAdNetwork ads({AdFillMode::Fill, 0.0, 5.0, false, {}});
    AddUnits(ads);
    ads.Load("video");
    ads.Load("inter");
    ads.Update(0);
    // "video" was requested first, yet "inter" is reported first: loads finishing in the same
    // Update do not come in the order of the requests.
    ASSERT_EQ(Take(), (Events{"loaded:inter", "loaded:video"}));
    for (const char* unit : {"video", "inter"}) {
        SCOPED_TRACE(unit);
        ads.Show(unit);
        // One step both opens the ad and runs 4.99 of its 5 seconds, leaving 0.01.
        ads.Update(4.99);
        // An early close is accepted; what it costs is the reward.
        EXPECT_TRUE(ads.Close());
        ads.Update(10);  // the countdown would have ended by now
        EXPECT_EQ(Take(), (Events{std::string("opened:") + unit, std::string("closed:") + unit}));
    }
    // An interstitial that runs its countdown out still grants nothing.
    ads.Load("inter");
    ads.Update(0);
    ads.Show("inter");
    // The full 5 seconds pass, which for "video" would have brought a reward.
    ads.Update(5);
    ads.Close();
    ads.Update(0);
    EXPECT_EQ(Take(), (Events{"loaded:inter", "opened:inter", "closed:inter"}));
}

TEST_F(AdsTest, LoadOutcomeFollowsTheMode) {
    struct Case {
        AdFillMode mode;
        Events expected;
        bool ready;
    };
    const Case cases[] = {
        {AdFillMode::Fill, {"loaded:inter"}, true},
        {AdFillMode::NoFill, {"failedToLoad:inter:no fill"}, false},
        {AdFillMode::Fail, {"failedToLoad:inter:network error"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SimulatedAdNetwork::ModeName(c.mode));
        // A new network for each mode, so no loaded ad or pending request carries over from the
        // case before.
        SimulatedAdNetwork ads({c.mode, 1.0, 5.0, false, {}});
        AddUnits(ads);
        ads.Load("inter");
        ads.Load("inter");  // a second request while loading is the same request
        // 0.999 s is still too early and the next 0.001 s completes the second. Had the repeated
        // Load restarted the wait or queued another request, the event would come late or twice.
        ads.Update(0.999);
        EXPECT_EQ(Take(), Events{});
        ads.Update(0.001);
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(ads.IsReady("inter"), c.ready);
        // After a failed load there is nothing to show, so the same call gives "opened" for Fill
        // and "not ready" for the other two modes.
        ads.Show("inter");
        ads.Update(0);
        EXPECT_EQ(Take(), c.ready ? Events{"opened:inter"} : Events{"failedToShow:inter:not ready"});
    }
    // A per-unit mode overrides the network's mode, and the mode can change at run time.
    SimulatedAdNetwork ads({AdFillMode::Fill, 0.0, 5.0, false, {{"video", AdFillMode::NoFill}}});
    AddUnits(ads);
    ads.Load("video");
    ads.Load("inter");
    ads.Update(0);
    EXPECT_EQ(Take(), (Events{"loaded:inter", "failedToLoad:video:no fill"}));
    // "banner" has no mode of its own, so it follows the new network-wide mode.
    ads.SetMode(AdFillMode::Fail);
    ads.Load("banner");
    ads.Update(0);
    EXPECT_EQ(Take(), Events{"failedToLoad:banner:network error"});
}

TEST_F(AdsTest, ShowFailuresAreReportedThroughTheUnit) {
    SimulatedAdNetwork ads({AdFillMode::Fill, 0.0, 5.0, false, {}});
    AddUnits(ads);
    // Show reports the refusal through the unit's failedToShow callback on the next Update.
    ads.Show("inter");  // nothing loaded
    ads.Update(0);
    EXPECT_EQ(Take(), Events{"failedToShow:inter:not ready"});
    EXPECT_FALSE(ads.ActiveAd());

    ads.Load("inter");
    ads.Load("video");
    ads.Load("banner");
    ads.Update(0);
    // Drops the three loaded events, which are not the point here.
    Take();
    ads.Show("banner");     // banners are not full-screen
    ads.ShowBanner("inter");  // and full-screen units are not banners
    ads.Show("inter");
    ads.Show("video");  // while the interstitial is open
    ads.Update(0);
    // These events keep the order of the calls. "inter" still opens after its refused ShowBanner,
    // so a call of the wrong kind does not use the loaded ad up.
    EXPECT_EQ(Take(), (Events{"failedToShow:banner:wrong kind", "failedToShow:inter:wrong kind", "opened:inter",
                              "failedToShow:video:already showing"}));
    EXPECT_TRUE(ads.IsReady("video")) << "a refused show keeps the loaded ad";
    EXPECT_EQ(ads.ActiveAd()->unit, "inter");

    // An unknown unit has no callbacks to report through, so the log is the only place where the
    // mistake shows.
    engine::LogCapture log;
    ads.Load("nobody");
    ads.Show("nobody");
    ads.Update(0);
    EXPECT_EQ(Take(), Events{});
    EXPECT_TRUE(log.Contains("unknown unit 'nobody'"));
}

TEST_F(AdsTest, AutoCloseEndsTheAdAsSoonAsItMay) {
    SimulatedAdNetwork ads({AdFillMode::Fill, 0.0, 5.0, true, {}});
    AddUnits(ads);
    ads.Load("video");
    ads.Update(0);
    ads.Show("video");
    // The time of the Update that opens the ad counts towards its countdown: 2.5 + 2.5 makes the 5
    // seconds.
    ads.Update(2.5);
    EXPECT_TRUE(ads.ActiveAd());
    ads.Update(2.5);
    EXPECT_FALSE(ads.ActiveAd());
    // The reward and the close fall in the same Update, and the reward must come first.
    EXPECT_EQ(Take(), (Events{"loaded:video", "opened:video", "rewarded:video:gems=20", "closed:video"}));
}

TEST_F(AdsTest, BannersStayLoadedWhileShownAndHidden) {
    SimulatedAdNetwork ads({AdFillMode::Fill, 0.5, 5.0, false, {}});
    AddUnits(ads);
    // Nothing is loaded yet, so this request fails. The failure is delivered by the next Update,
    // ahead of the load that finishes in it.
    ads.ShowBanner("banner");
    ads.Load("banner");
    ads.Update(0.5);
    ads.ShowBanner("banner");
    ads.ShowBanner("banner");  // already visible: nothing more
    // Visibility changes with the call itself, before the opened callback has been delivered.
    EXPECT_TRUE(ads.IsBannerVisible("banner"));
    ads.Update(0);
    ads.HideBanner("banner");
    // Hiding a hidden banner does nothing, so the list below has a single "closed".
    ads.HideBanner("banner");
    EXPECT_FALSE(ads.IsBannerVisible("banner"));
    // No Load comes before this: hiding a banner keeps its ad, whereas showing a full-screen ad
    // uses it up.
    ads.ShowBanner("banner");
    ads.Update(0);
    EXPECT_EQ(Take(), (Events{"failedToShow:banner:not ready", "loaded:banner", "opened:banner", "closed:banner",
                              "opened:banner"}));
    EXPECT_TRUE(ads.IsReady("banner"));
    EXPECT_FALSE(ads.ActiveAd()) << "a banner is no full-screen overlay";
}

TEST_F(AdsTest, CallsFromInsideACallbackAreDeliveredOnTheNextUpdate) {
    SimulatedAdNetwork ads({AdFillMode::Fill, 1.0, 5.0, true, {}});
    engine::AdCallbacks cb = Recorder();
    // Shows the ad from inside its own loaded callback. The network has to accept the call while
    // it is delivering, and "opened" must not appear until the following Update.
    cb.loaded = [&](const std::string& u) {
        events.push_back("loaded:" + u);
        ads.Show(u);
    };
    cb.closed = [&](const std::string& u) {
        events.push_back("closed:" + u);
        ads.Load(u);  // preload the next one
    };
    ads.AddUnit("inter", AdKind::Interstitial, cb);
    ads.Load("inter");
    ads.Update(1.0);
    EXPECT_EQ(Take(), Events{"loaded:inter"});
    // One long step opens the ad, runs its 5 seconds out and closes it; the closed callback then
    // asks for the next load.
    ads.Update(5.0);
    EXPECT_EQ(Take(), (Events{"opened:inter", "closed:inter"}));
    // The new load waits its own full second, 0.5 + 0.5; none of the long step before counts
    // towards it.
    ads.Update(0.5);
    EXPECT_EQ(Take(), Events{});
    ads.Update(0.5);
    EXPECT_EQ(Take(), Events{"loaded:inter"});
}

TEST_F(AdsTest, CallsFromAnotherThreadStillDeliverOnTheUpdatingThread) {
    // No load delay, no countdown and auto-close, so the ads never wait for the clock and loads
    // can keep finishing while the other thread calls in.
    SimulatedAdNetwork ads({AdFillMode::Fill, 0.0, 0.0, true, {}});
    const auto mainThread = std::this_thread::get_id();
    // These are plain variables without a lock, which works only because the callback runs on the
    // thread that calls Update, the very thing being checked.
    int loaded = 0;
    bool offThread = false;
    engine::AdCallbacks cb;
    cb.loaded = [&](const std::string&) {
        ++loaded;
        offThread |= std::this_thread::get_id() != mainThread;
    };
    ads.AddUnit("inter", AdKind::Interstitial, cb);
    // Makes requests and reads state while the main thread updates, so the calls overlap; the
    // results of the reads do not matter.
    std::thread mediator([&] {
        for (int i = 0; i < 200; ++i) {
            ads.Load("inter");
            ads.Show("inter");
            (void)ads.IsReady("inter");
            (void)ads.ActiveAd();
        }
    });
    while (loaded == 0) ads.Update(0.016);
    mediator.join();
    // Delivers what was requested after the loop above had already stopped.
    ads.Update(0.016);
    // How the two threads interleave differs from run to run, so only a lower bound can be
    // checked.
    EXPECT_GT(loaded, 0);
    EXPECT_FALSE(offThread);
}

TEST(SimulatedAdSettings, ReadFromTheDataFolderWithBadFieldsKeepingDefaults) {
    platform_test::TempFolder temp;
    engine::DataFolder folder(temp.Path());
    auto defaults = SimulatedAdNetwork::LoadSettings(folder);  // no file: defaults, quietly
    EXPECT_EQ(defaults.mode, AdFillMode::Fill);
    EXPECT_DOUBLE_EQ(defaults.loadDelaySeconds, 1.0);
    EXPECT_DOUBLE_EQ(defaults.countdownSeconds, 5.0);
    EXPECT_FALSE(defaults.autoClose);

    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // LoadSettings reads it. Each call replaces the file's earlier content.
    auto write = [&](const std::string& text) { std::ofstream(temp.Path() / "ads.json") << text; };
    write(R"({"mode":"nofill","loadDelaySeconds":0.25,"countdownSeconds":3,"autoClose":true,
              "units":{"video":"fail"}})");
    auto s = SimulatedAdNetwork::LoadSettings(folder);
    EXPECT_EQ(s.mode, AdFillMode::NoFill);
    EXPECT_DOUBLE_EQ(s.loadDelaySeconds, 0.25);
    EXPECT_DOUBLE_EQ(s.countdownSeconds, 3.0);
    EXPECT_TRUE(s.autoClose);
    EXPECT_EQ(s.unitModes.at("video"), AdFillMode::Fail);

    // A broken settings text and the part of the log line that must name the problem.
    struct Bad {
        const char* json;
        const char* fragment;
    };
    const Bad bad[] = {
        {R"({"mode":"sometimes"})", "field 'mode'"},
        {R"({"loadDelaySeconds":-1})", "field 'loadDelaySeconds'"},
        {R"({"countdownSeconds":"five"})", "field 'countdownSeconds'"},
        {R"({"autoClose":1})", "field 'autoClose'"},
        {R"({"units":{"video":3}})", "field 'units.video'"},
        {R"({"units":[]})", "field 'units'"},
        {R"({"mode": )", "not a JSON object"},
        {R"([1,2])", "not a JSON object"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.json);
        write(b.json);
        // A new capture for each row, so a message from an earlier row cannot satisfy this one.
        engine::LogCapture log;
        auto r = SimulatedAdNetwork::LoadSettings(folder);
        EXPECT_TRUE(log.Contains(b.fragment));
        EXPECT_TRUE(log.Contains("ads.json"));
        EXPECT_EQ(r.mode, AdFillMode::Fill);
        EXPECT_DOUBLE_EQ(r.loadDelaySeconds, 1.0);
        EXPECT_DOUBLE_EQ(r.countdownSeconds, 5.0);
        EXPECT_FALSE(r.autoClose);
        EXPECT_TRUE(r.unitModes.empty());
    }

    // The command line's mode wins over the file's.
    write(R"({"mode":"nofill","countdownSeconds":2})");
    s = SimulatedAdNetwork::LoadSettings(folder);
    // The argument replaces the mode alone; the 2-second countdown read from the file stays.
    EXPECT_TRUE(SimulatedAdNetwork::ApplyModeArgument(s, "fail"));
    EXPECT_EQ(s.mode, AdFillMode::Fail);
    EXPECT_DOUBLE_EQ(s.countdownSeconds, 2.0);
    engine::LogCapture log;
    // Mode names are case-sensitive. A name that is not known is logged and returns false, leaving
    // the mode as it was.
    EXPECT_FALSE(SimulatedAdNetwork::ApplyModeArgument(s, "FILL"));
    EXPECT_EQ(s.mode, AdFillMode::Fail);
    EXPECT_TRUE(log.Contains("--ads: 'FILL'"));
}

}  // namespace
