// Energy regeneration while the game was away, on a manual clock, and the countdown text.
#include "DataHubFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/saves/GameConfig.h"
#include "game/data/views/RegenEnergy.h"

using namespace game;
using IDItem = EnumDefine::IDItem;

// Drives RegenEnergy through the three things it depends on: the amount in the Energy record, the
// due time of the next point kept in playerInfo, and the manual clock. Initialize turns time spent
// away into points, while Show starts the running countdown and item changes refresh it. Start has
// to come first, because the records and the due time belong to the loaded hub.
class Energy : public zx_saves::DataHubFixture {};

TEST_F(Energy, PointsEarnedWhileAwayKeepThePartialInterval) {
    struct Case {
        const char* name;
        int amount;
        double awaySeconds;  // from the moment the countdown to the next point started
        int expected;
        // Negative when the due time already lies in the past.
        double nextDueIn;  // seconds from the return
    };
    // A point takes 150 s and regeneration stops at 100. After 200 s, one point is paid and 50 s
    // count towards the next, leaving 100 s. Reaching the cap sets the due time to now, hence 0.
    // Starting at or above the cap leaves it untouched: 150 - 3600 = -3450.
    const std::vector<Case> cases = {
        {"away 0 s", 40, 0, 40, 150},
        {"away 149 s", 40, 149, 40, 1},
        {"away 150 s", 40, 150, 41, 150},
        {"away 10 minutes", 40, 600, 44, 150},
        {"away 200 s keeps 50 s of the next point", 40, 200, 41, 100},
        {"away 10 hours stops at the cap", 40, 36000, 100, 0},
        {"one hour from 98", 98, 3600, 100, 0},
        {"300 s from 98 lands exactly on the cap: the next point is due at once", 98, 300, 100, 0},
        {"at the cap nothing comes", 100, 3600, 100, -3450},
        {"above the cap nothing is taken", 130, 3600, 130, -3450},
    };
    ManagerData& hub = Start();
    auto& regen = world.CreateObject("Energy").AddComponent<RegenEnergy>();
    for (const Case& c : cases) {
        // One hub and one view serve all cases, so each case sets both the amount and the due time
        // afresh.
        Owned(IDItem::Energy).amount = c.amount;
        // Must come before the clock moves: the due time is set one interval after the present,
        // and the time away is measured against it.
        hub.playerInfo.ResetTargetTimeRegen(GameConfig::timeRegenEnergy, clock->Now());
        clock->AdvanceSeconds(c.awaySeconds);
        regen.Initialize();
        EXPECT_EQ(Owned(IDItem::Energy).Amount(), c.expected) << c.name;
        EXPECT_EQ(hub.playerInfo.TargetTimeRegenEnergy() - clock->Now(),
                  static_cast<engine::Ticks>(c.nextDueIn * engine::kTicksPerSecond))
            << c.name;
    }
}

TEST_F(Energy, TheCountdownShowsTheTimeToTheNextPointAndHidesAtTheCap) {
    ManagerData& hub = Start();
    auto& regen = world.CreateObject("Energy").AddComponent<RegenEnergy>();
    auto& time = world.CreateObject<engine::RectTransform>("Time", &regen.gameObject()).AddComponent<engine::Text>();
    regen.txtTime = &time;
    Owned(IDItem::Energy).amount = 50;
    // 150 s is 2 x 60 + 30, shown as "02: 30".
    hub.playerInfo.SetTargetTimeRegen(clock->Now() + 150 * engine::kTicksPerSecond);
    regen.Initialize();
    regen.Show();
    EXPECT_TRUE(regen.TimeVisible());
    EXPECT_TRUE(regen.CountdownRunning());
    EXPECT_EQ(regen.TimeText(), "02: 30");
    EXPECT_EQ(time.text(), "02: 30");
    EXPECT_TRUE(time.gameObject().activeSelf());
    EXPECT_EQ(RegenEnergy::FormatTimeLeft(61 * engine::kTicksPerSecond), "01: 01");
    hub.playerInfo.SetTargetTimeRegen(clock->Now() - engine::kTicksPerSecond);  // shown when due: a new interval
    // The new interval counts from now and not from the missed due time, so a full 150 s remains
    // and not 149.
    regen.UpdateView();
    EXPECT_EQ(regen.TimeText(), "02: 30");
    EXPECT_EQ(hub.playerInfo.TargetTimeRegenEnergy() - clock->Now(), 150 * engine::kTicksPerSecond);

    // 50 and 50 more make 100, the cap, so the text goes and the countdown stops.
    Save().AddItemSoftData(IDItem::Energy, 50, "test", false);  // the change refreshes the view
    EXPECT_FALSE(regen.TimeVisible());
    EXPECT_FALSE(time.gameObject().activeSelf());
    EXPECT_FALSE(regen.CountdownRunning());

    // The live countdown's end grants exactly one point, and the next interval runs.
    app.AddStageCallback(engine::FrameStage::Time, app.NewHookOwner(),
                         [this](const engine::Time& t) { clock->AdvanceSeconds(t.unscaledDeltaTime()); });
    // Writing the field directly announces nothing, so the view needs the Show below to start
    // counting again.
    Owned(IDItem::Energy).amount = 60;
    hub.playerInfo.SetTargetTimeRegen(clock->Now() + 2 * engine::kTicksPerSecond);
    regen.Show();
    // About five seconds at 60 frames a second. The point falls due after two, and some three
    // seconds of the next interval pass, leaving about 147 s; the bounds below allow for frame
    // steps.
    app.RunFrames(5 * 60);
    EXPECT_EQ(Owned(IDItem::Energy).Amount(), 61);
    EXPECT_TRUE(regen.CountdownRunning());
    const engine::Ticks left = hub.playerInfo.TargetTimeRegenEnergy() - clock->Now();
    EXPECT_GT(left, 145 * engine::kTicksPerSecond);
    EXPECT_LE(left, 150 * engine::kTicksPerSecond);

    // A removed view is off the item-change channel.
    auto* bus = EventDispatcher::Instance();
    // Counted relative to the present number, since the view need not be the channel's only
    // listener.
    const std::size_t listening = bus->ListenerCount<StructDefine::ItemChange>();
    world.DestroyImmediate(regen.gameObject());
    EXPECT_EQ(bus->ListenerCount<StructDefine::ItemChange>(), listening - 1);
    Save().AddItemSoftData(IDItem::Energy, -1, "test", false);  // nothing hears it any more
}
