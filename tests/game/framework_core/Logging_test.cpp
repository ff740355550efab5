// The log facades' switches and the debug console's line store and window.
#include "FrameworkFixture.h"

#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/framework/console/IngameConsole.h"
#include "game/framework/console/Logs.h"
#include "game/framework/Varnoc/Logs.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>

using namespace game;
using engine::LogCapture;

namespace {

// Runs each facade call twice, with the switch off and then on. A line is expected when `on ||
// whenOff` holds, so with the switch on every case must write, and with it off only the forced
// calls and LogErrorFormat do.
TEST(LogFacades, WhatIsWrittenWithTheSwitchesOffAndOn) {
    struct Case {
        const char* name;
        std::function<void()> write;
        bool whenOff;
    };
    using V = Varnoc::Logs;
    const Case cases[] = {
        {"Log", [] { V::Log("line"); }, false},
        {"Log forced", [] { V::Log("line", true, V::Color::Red); }, true},
        {"LogError", [] { V::LogError("line"); }, false},
        {"LogError forced", [] { V::LogError("line", true); }, true},
        {"LogWarning", [] { V::LogWarning("line"); }, false},
        {"LogFormat", [] { V::LogFormat("li{0}", "ne"); }, false},
        {"LogErrorFormat", [] { V::LogErrorFormat("li{0}", "ne"); }, true},
        {"LogWarningFormat", [] { V::LogWarningFormat("li{0}", "ne"); }, false},
    };
    // The switch is static state shared by the whole test program, so its value is kept here and
    // put back after the loop. The checks inside are EXPECTs, which do not leave the test early,
    // so a failed case still reaches the restore.
    const bool was = V::Settings::LogEnable.load();
    for (bool on : {false, true}) {
        V::Settings::LogEnable = on;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (on ? " (on)" : " (off)"));
            // A new capture for each case, so that a line written by one case cannot satisfy the
            // check of the next.
            LogCapture log;
            c.write();
            EXPECT_EQ(log.Contains("line"), on || c.whenOff);
        }
    }
    V::Settings::LogEnable = was;

    // The game facade: errors always; log and warning lines only in builds with ENABLE_LOGS.
    LogCapture log;
    Logs::LogErrorFormat("[Shop] Item {0} has no price", 301);
    Logs::Log("[Wave] started");
    Logs::LogWarningFormat("[Wave] {0}", 3);
    EXPECT_TRUE(log.Contains("[Shop] Item 301 has no price"));
    // Compared with the build's own constant, so the test holds in both kinds of build. Both lines
    // above carry the tag, so a build without them must write neither.
    EXPECT_EQ(log.Contains("[Wave]"), Logs::kLogsCompiled);
}

class ConsoleTest : public zxtest::FrameworkFixture {
protected:
    IngameConsole* console = nullptr;
    void SetUp() override {
        // The base set-up comes first: templates are served and the scenes registered before the
        // console is asked for.
        FrameworkFixture::SetUp();
        console = IngameConsole::Instance();
        // A manual clock stands still, so the time in front of each shown line is a fixed text
        // that can be compared whole.
        console->SetClock(std::make_shared<engine::ManualClock>(engine::TicksFromCivil({2026, 3, 4, 5, 6, 7})));
    }
};

TEST_F(ConsoleTest, KeepsTheLastThousandLinesAndCountsWhatItKeeps) {
    LogCapture quiet;
    engine::Log::Warning("[Test] early warning");
    for (int i = 0; i < 1004; ++i) engine::Log::Info("[Test] line {}", i);
    const auto lines = console->Lines();
    ASSERT_EQ(lines.size(), IngameConsole::kMaxLines);
    EXPECT_EQ(lines.front().message, "[Test] line 4");
    EXPECT_EQ(lines.back().message, "[Test] line 1003");
    EXPECT_EQ(console->warningLogCount(), 0);
    EXPECT_EQ(console->normalLogCount(), 1000);
    EXPECT_FLOAT_EQ(console->scrollPosition(), 100000.0f);

    // Lines from another thread arrive too.
    std::thread worker([] { engine::Log::Error("[Worker] failed"); });
    // Joining first means the worker's line has been written before the counts are read.
    worker.join();
    EXPECT_EQ(console->errorLogCount(), 1);
    EXPECT_EQ(console->Lines().back().message, "[Worker] failed");
}

TEST_F(ConsoleTest, TogglesAndCollapseChooseTheShownLines) {
    LogCapture quiet;
    engine::Log::Info("[A] same");
    engine::Log::Info("[A] same");
    engine::Log::Warning("[B] careful");
    engine::Log::Error("[C] broken");
    // The labels count the lines held, shown or not: the warning is counted here although the
    // default view below leaves it out.
    EXPECT_EQ(console->ToggleLabels(),
              (std::vector<std::string>{" COLLAPSE", " NORMAL (2)", " ERROR (1)", " WARNING (1)"}));
    EXPECT_EQ(console->VisibleLines(), (std::vector<std::string>{"2026-03-04 05:06:07: [A] same",
                                                                 "2026-03-04 05:06:07: [A] same",
                                                                 "2026-03-04 05:06:07: [C] broken"}));
    // Collapsing merges the two equal lines into one. With warnings switched on and errors off,
    // four held lines come down to two shown.
    console->collapse = true;
    console->showWarning = true;
    console->showError = false;
    EXPECT_EQ(console->VisibleLines(), (std::vector<std::string>{"2026-03-04 05:06:07: [A] same",
                                                                 "2026-03-04 05:06:07: [B] careful"}));
    console->ButtonClear();
    EXPECT_TRUE(console->Lines().empty());
    EXPECT_EQ(console->normalLogCount() + console->warningLogCount() + console->errorLogCount(), 0);
}

TEST_F(ConsoleTest, AFiveSecondHoldOpensTheWindow) {
    console->OnPointerDown();
    app.RunFrames(200);  // 3.3 s, then released
    console->OnPointerUp();
    // Frames run at 60 a second, so these bring the total to 400, about 6.7 s. The window staying
    // hidden shows that the release ended the hold and that the time after it does not count.
    app.RunFrames(200);
    EXPECT_EQ(console->windowMode(), IngameConsole::WindowMode::Hidden);

    world.time().SetTimeScale(0.0f);  // a paused game does not stop the hold
    console->OnPointerDown();
    // 310 frames are about 5.2 s, just past the five seconds needed.
    app.RunFrames(310);
    EXPECT_EQ(console->windowMode(), IngameConsole::WindowMode::Minimised);
    EXPECT_EQ(console->windowRect(), (IngameConsole::Rect{960, 20, 100, 50}));
    EXPECT_EQ(console->fontSize(), 25);
    console->ButtonConsole();
    EXPECT_EQ(console->windowRect(), (IngameConsole::Rect{20, 20, 1040, 1880}));
    console->ButtonMinimize();
    EXPECT_EQ(console->windowMode(), IngameConsole::WindowMode::Minimised);
    console->ButtonHide();
    EXPECT_EQ(console->windowMode(), IngameConsole::WindowMode::Hidden);
}

}  // namespace
