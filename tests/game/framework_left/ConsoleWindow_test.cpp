// The debug console's drawn window: the hold on the engine input that opens it, its buttons and
// toggles, and the coloured lines it lists.
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/console/IngameConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::IngameConsole;

namespace {

// Drives the IngameConsole singleton as a player would, with pointers held on the Input, presses
// on its buttons and toggles, and lines sent through the engine's log, then reads back its mode,
// rectangle, labels and rows. SetUp registers the input and the UI system as services of the world
// before it fetches the console. Changes to the log, the toggles or the screen size are checked
// after at least one frame, while a button press changes the window mode at once.
class ConsoleWindowTest : public ::testing::Test {
protected:
    engine::Application app;
    engine::World& world = app.world();
    // Built from world, so it must stay declared below it. Empty resources are enough, as these
    // tests read texts, colours and rectangles but no pixels.
    engine::UiSystem ui{world, engine::UiResources{}};
    engine::Input input;
    engine::LogCapture quiet;
    IngameConsole* console = nullptr;

    void SetUp() override {
        world.services().Set<engine::Input>(input);
        world.services().Set<engine::UiSystem>(ui);
        console = IngameConsole::Instance();
        // A clock that stands still stamps each line alike, so whole rows can be compared as text
        // and repeated lines are truly equal.
        console->SetClock(std::make_shared<engine::ManualClock>(engine::TicksFromCivil({2026, 5, 6, 7, 8, 9})));
        // Starts the line counts at zero, whatever was logged before this point.
        console->ButtonClear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The input is stepped before the app in each round. 60 rounds stand for one second,
            // so 300 make up the five second hold.
            input.BeginFrame();
            app.RunFrame();
        }
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        // The order is fixed and the tests rely on it: 0 collapse, 1 normal, 2 error, 3 warning.
        for (int i = 0; i < 4; ++i)
            out.push_back(console->toggle(i)->gameObject().GetComponentInChildren<engine::Text>()->text());
        return out;
    }
    // The texts and colours of the rows in use, top to bottom.
    std::vector<std::pair<std::string, engine::Color>> Rows() const {
        std::vector<std::pair<std::string, engine::Color>> out;
        // There can be more row objects than lines to show. The first shownRowCount() must be
        // active and the rest switched off, which each call checks along the way, so a stale row
        // fails the test.
        const auto rows = console->rowTexts();
        for (int i = 0; i < console->shownRowCount(); ++i) {
            EXPECT_TRUE(rows[i]->gameObject().activeSelf());
            out.emplace_back(rows[i]->text(), rows[i]->color());
        }
        for (std::size_t i = console->shownRowCount(); i < rows.size(); ++i) EXPECT_FALSE(rows[i]->gameObject().activeSelf());
        return out;
    }
};

TEST_F(ConsoleWindowTest, AHoldOfFiveSecondsOnTheScreenOpensTheSmallWindow) {
    input.PointerDown(0, {300, 900});
    Frames(240);  // 4 s, then lifted
    input.PointerUp(0, {300, 900});
    // 240 and 120 frames make 6 s, more than a hold needs, but the finger was up for the last 2 s
    // and that time must not count.
    Frames(120);
    EXPECT_EQ(console->windowMode(), IngameConsole::WindowMode::Hidden);
    EXPECT_EQ(console->windowCanvas(), nullptr);  // never shown: nothing built

    // A second finger does not restart the hold of the first.
    input.PointerDown(0, {300, 900});
    Frames(150);
    input.PointerDown(1, {500, 900});
    // 150 + 150 frames complete the 5 s of finger 0. Had finger 1 restarted the hold, only 2.5 s
    // would have passed and the window would still be hidden.
    Frames(150);
    input.PointerUp(1, {500, 900});
    Frames(5);
    ASSERT_EQ(console->windowMode(), IngameConsole::WindowMode::Minimised);
    input.PointerUp(0, {300, 900});
    Frames(2);

    // The small window sits 20 from the top right corner of the UiSystem's screen.
    ASSERT_NE(console->windowCanvas(), nullptr);
    EXPECT_TRUE(console->windowCanvas()->activeInHierarchy());
    // Measured from the top left: 1080 - 20 - 100 = 960.
    EXPECT_EQ(console->windowRect(), (IngameConsole::Rect{960, 20, 100, 50}));
    ui.UpdateLayout();
    auto& window = static_cast<engine::RectTransform&>(console->sizeButton()->transform().parent()->gameObject().transform());
    // WorldRect has y pointing up, so the same window has its lower edge at 1920 - 20 - 50 = 1850.
    EXPECT_EQ(window.WorldRect(), (engine::Rect{960, 1920 - 70, 100, 50}));
    EXPECT_EQ(console->sizeButton()->GetComponentInChildren<engine::Text>()->text(), "CONSOLE");
    EXPECT_FALSE(console->hideButton()->gameObject().activeInHierarchy());

    // A new screen moves the open window with it.
    ui.SetScreenSize({720, 1280});
    Frames(1);
    // 720 - 20 - 100 = 600, so the margin of 20 is kept on the narrower screen.
    EXPECT_EQ(console->windowRect(), (IngameConsole::Rect{600, 20, 100, 50}));
}

TEST_F(ConsoleWindowTest, TheConsoleListsTheShownLinesInTheirColoursAndItsButtonsWork) {
    console->Show();
    ASSERT_TRUE(console->sizeButton()->Press());  // "CONSOLE"
    EXPECT_EQ(console->windowMode(), IngameConsole::WindowMode::Console);
    // The margin is 20 on each side: 1080 - 40 = 1040 wide and 1920 - 40 = 1880 high.
    EXPECT_EQ(console->windowRect(), (IngameConsole::Rect{20, 20, 1040, 1880}));
    EXPECT_EQ(console->sizeButton()->GetComponentInChildren<engine::Text>()->text(), "MINIMIZE");

    engine::Log::Info("[Shop] opened");
    engine::Log::Info("[Shop] opened");
    engine::Log::Warning("[Ads] no fill");
    engine::Log::Error("[Save] broken");
    Frames(1);
    const engine::Color white = engine::Color::White();
    const engine::Color yellow{1.0f, 0.82f, 0.29f, 1.0f};
    const engine::Color red{1.0f, 0.36f, 0.36f, 1.0f};
    using Rows = std::vector<std::pair<std::string, engine::Color>>;
    // The labels count logged lines, shown or not: the warning is counted although its toggle is
    // off and it has no row below.
    EXPECT_EQ(Labels(), (std::vector<std::string>{" COLLAPSE", " NORMAL (2)", " ERROR (1)", " WARNING (1)"}));
    EXPECT_EQ(this->Rows(), (Rows{{"2026-05-06 07:08:09: [Shop] opened", white},
                                  {"2026-05-06 07:08:09: [Shop] opened", white},
                                  {"2026-05-06 07:08:09: [Save] broken", red}}));

    // The toggles: collapse folds equal neighbours, warning shows, error hides.
    EXPECT_FALSE(console->toggle(3)->isOn());
    console->toggle(0)->SetIsOn(true);
    console->toggle(3)->SetIsOn(true);
    console->toggle(2)->SetIsOn(false);
    Frames(1);
    EXPECT_TRUE(console->collapse && console->showWarning && !console->showError);
    // Four lines give two rows: the two equal ones fold into one, the warning now shows and the
    // error is left out.
    EXPECT_EQ(this->Rows(), (Rows{{"2026-05-06 07:08:09: [Shop] opened", white},
                                  {"2026-05-06 07:08:09: [Ads] no fill", yellow}}));
    // Flags set in code show on the toggles.
    console->showError = true;
    Frames(1);
    EXPECT_TRUE(console->toggle(2)->isOn());
    // The folded pair, the warning and the error.
    EXPECT_EQ(console->shownRowCount(), 3);

    ASSERT_TRUE(console->clearButton()->Press());
    Frames(1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{" COLLAPSE", " NORMAL (0)", " ERROR (0)", " WARNING (0)"}));
    EXPECT_TRUE(this->Rows().empty());

    ASSERT_TRUE(console->sizeButton()->Press());  // "MINIMIZE"
    EXPECT_EQ(console->windowMode(), IngameConsole::WindowMode::Minimised);
    ASSERT_TRUE(console->sizeButton()->Press());
    ASSERT_TRUE(console->hideButton()->Press());
    EXPECT_EQ(console->windowMode(), IngameConsole::WindowMode::Hidden);
    // Once built, the canvas stays and is only switched off; before the first showing it was null.
    EXPECT_FALSE(console->windowCanvas()->activeSelf());
}

}  // namespace
