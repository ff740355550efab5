// Frames: flag events, slides on unscaled time, the hidden position; panels; the fade cover.
#include "UiFixture.h"

#include "engine/log/Log.h"
#include "game/framework/pages/MainCanvasScaler.h"
#include "game/framework/pages/Panel.h"
#include "game/framework/pages/Transition.h"

using namespace uitest;
using game::Frame;

namespace {

// The frame sits on a page that stays put, and slides the Popup child inside it. Tests therefore
// read the popup's height to follow a slide, and the page's active flag to see whether the frame
// is up. Listening starts in SetUp, before a test calls Initialize, so the events of that first
// call are recorded too.
class FrameTest : public UiFixture {
protected:
    RecordingFrame* frame = nullptr;
    RectTransform* popup = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        engine::Canvas& canvas = MakeCanvas();
        RectTransform& page = Box(canvas.gameObject(), "ShopPopup", {}, {1080, 1920});
        popup = &Box(page.gameObject(), "Popup", {}, {800, 600});
        frame = &page.gameObject().AddComponent<RecordingFrame>();
        frame->SetRectPopup(popup);
        frame->Listen();
    }
    float PopupY() const { return popup->anchoredPosition().y; }
};

}  // namespace

// The steps share one frame, so each row depends on the state left by the rows before it and the
// order matters. Initialize, Pause and Resume are silent when they change nothing, whereas a
// second Show raises its events again. "OnPause" and "OnResume" come with a real Pause or Resume;
// Show and Initialize raise "resumed" alone.
TEST_F(FrameTest, FlagsRaiseTheirEventsInOrder) {
    struct Step {
        const char* what;
        std::function<void(Frame&)> act;
        std::vector<std::string> expected;
    };
    const std::vector<Step> steps = {
        {"initialise", [](Frame& f) { f.Initialize(nullptr); }, {"hidden", "resumed"}},
        {"initialise again", [](Frame& f) { f.Initialize(nullptr); }, {}},
        {"resume while not paused", [](Frame& f) { f.Resume(); }, {}},
        {"show", [](Frame& f) { f.Show(); }, {"showed", "resumed"}},
        {"show again", [](Frame& f) { f.Show(); }, {"showed", "resumed"}},
        {"pause", [](Frame& f) { f.Pause(); }, {"paused", "OnPause"}},
        {"pause again", [](Frame& f) { f.Pause(); }, {}},
        {"resume", [](Frame& f) { f.Resume(); }, {"resumed", "OnResume"}},
        {"hide", [](Frame& f) { f.Hide(); }, {"hidden"}},
    };
    for (const Step& step : steps) {
        // Cleared before each step, so a row lists just its own events.
        frame->log.clear();
        step.act(*frame);
        EXPECT_EQ(frame->log, step.expected) << step.what;
    }
}

// The time scale is 0 throughout, so anything that moves here runs on unscaled time. The hidden
// position is 1.5 times the 1920 reference height, 2880.
TEST_F(FrameTest, SlidesRunWhileTheGameIsPaused) {
    world.time().SetTimeScale(0.0f);
    frame->Initialize(nullptr);
    EXPECT_FLOAT_EQ(PopupY(), 2880.0f) << "parked above the view";
    // Switched off by hand, so that the active flag below can be true only if Show turned it on.
    frame->gameObject().SetActive(false);

    bool shownDone = false;
    frame->Show([&] { shownDone = true; });
    EXPECT_TRUE(shownDone) << "the completion runs when the frame becomes visible, before the slide";
    EXPECT_TRUE(frame->gameObject().activeSelf());
    // At 0.15 s the popup must be strictly between its two ends; by 0.35 s in total it has
    // arrived.
    Seconds(0.15f);
    EXPECT_GT(PopupY(), 1.0f);
    EXPECT_LT(PopupY(), 2880.0f);
    Seconds(0.2f);
    EXPECT_NEAR(PopupY(), 0.0f, 1e-3f) << "arrived although the time scale is 0";

    bool hiddenDone = false;
    frame->Hide([&] { hiddenDone = true; });
    // Hide is the mirror image of Show, except for its callback: at 0.2 s the frame is still
    // active, and by 0.35 s it is parked, switched off and reported.
    Seconds(0.2f);
    EXPECT_FALSE(hiddenDone) << "the hide completion waits for the slide";
    EXPECT_TRUE(frame->gameObject().activeSelf());
    Seconds(0.15f);
    EXPECT_TRUE(hiddenDone);
    EXPECT_FALSE(frame->gameObject().activeSelf());
    EXPECT_NEAR(PopupY(), 2880.0f, 1e-3f);
}

TEST_F(FrameTest, ShowDuringTheHideSlideKeepsTheFrameUp) {
    frame->Initialize(nullptr);
    frame->Show();
    // Longer than the slide, so Hide starts from the resting place at 0.
    Seconds(0.4f);
    bool hiddenDone = false;
    frame->Hide([&] { hiddenDone = true; });
    Seconds(0.1f);
    const float midway = PopupY();
    // Proves that the hide slide had really begun before Show interrupts it.
    EXPECT_GT(std::fabs(midway), 1.0f);
    frame->Show();
    // Long enough for the hide to have finished had it not been cancelled, so a late callback
    // would show up.
    Seconds(0.5f);
    EXPECT_FALSE(hiddenDone) << "the cancelled hide never completes";
    EXPECT_TRUE(frame->gameObject().activeSelf());
    EXPECT_TRUE(frame->Showed());
    EXPECT_NEAR(PopupY(), 0.0f, 1e-3f);
}

// With no rectangle there is nothing to slide, so the callback and the switch-off both happen
// inside the Hide call. No time passes in this test.
TEST_F(FrameTest, WithoutPopupRectangleHideCompletesAtOnce) {
    frame->SetRectPopup(nullptr);
    frame->Initialize(nullptr);
    frame->Show();
    bool hiddenDone = false;
    frame->Hide([&] { hiddenDone = true; });
    EXPECT_TRUE(hiddenDone);
    EXPECT_FALSE(frame->gameObject().activeSelf());
}

// The height is read again on each call: 2400 gives 3600 right after the change. The fixture's own
// canvas has no MainCanvasScaler, which is why the first check gets the fallback.
TEST_F(FrameTest, HiddenPositionFollowsTheMainScalersReferenceHeight) {
    EXPECT_FLOAT_EQ(frame->HidePosition().y, 2880.0f) << "no main canvas scaler: 1920 high";
    engine::Canvas& main = MakeCanvas("MainCanvas");
    main.gameObject().AddComponent<game::MainCanvasScaler>();
    auto* scaler = main.gameObject().GetComponent<engine::CanvasScaler>();
    for (float height : {1920.0f, 2400.0f}) {
        scaler->SetReferenceResolution({1080.0f, height});
        EXPECT_FLOAT_EQ(frame->HidePosition().y, 1.5f * height);
    }
}

// Each callback notes the active flag at the moment it runs. False and then true means the object
// is switched first and the callback follows, both within the call.
TEST_F(UiFixture, PanelsSwitchTheirObjectAndThenComplete) {
    SceneObject& o = world.CreateObject("RewardsPanel");
    auto& panel = o.AddComponent<game::Panel>();
    std::vector<bool> seen;
    panel.Hide([&] { seen.push_back(o.activeSelf()); });
    panel.Show([&] { seen.push_back(o.activeSelf()); });
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(UiFixture, FadeCoverCompletesWhilePausedAndIgnoresOverlaps) {
    engine::Canvas& canvas = MakeCanvas("Transition", 100);
    // The image goes on before the Transition, which looks for its background when it is added.
    auto& cover = canvas.gameObject().AddComponent<engine::Image>();
    cover.SetColor(engine::Color::Black());
    auto& transition = canvas.gameObject().AddComponent<game::Transition>();
    world.time().SetTimeScale(0.0f);

    std::vector<std::string> calls;
    // No real alpha is -1, so a callback that never ran cannot pass for a covered screen.
    float alphaAtEnter = -1.0f;
    transition.StartTransition([&] { calls.push_back("enter"); alphaAtEnter = cover.alpha(); },
                               [&] { calls.push_back("exit"); }, 0.2f, 0.1f);
    // With both delays at 0 this call would report early if it were accepted. It must be dropped
    // whole, leaving the running transition and its callbacks untouched.
    transition.StartTransition([&] { calls.push_back("second enter"); }, [&] { calls.push_back("second exit"); }, 0, 0);
    EXPECT_TRUE(transition.transitionRunning());
    Seconds(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter"})) << "delay 0.2 + fade 0.3";
    EXPECT_FLOAT_EQ(alphaAtEnter, 1.0f) << "the screen is covered";
    Seconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_FALSE(transition.transitionRunning());
    EXPECT_FALSE(canvas.gameObject().activeSelf()) << "switched off after the exit";
}

// The capture is opened before the component is added, because the message is logged at that
// point. Both callbacks set the same flag, so either one running within the second would fail the
// test.
TEST_F(UiFixture, FadeCoverWithoutImageLogsOnceAndNeverCallsBack) {
    engine::LogCapture log;
    SceneObject& o = world.CreateObject("Transition");
    auto& transition = o.AddComponent<game::Transition>();
    EXPECT_TRUE(log.Contains("Transition is Initialized but background image is NULL!"));
    bool called = false;
    transition.StartTransition([&] { called = true; }, [&] { called = true; }, 0, 0);
    Seconds(1.0f);
    EXPECT_FALSE(called);
}
