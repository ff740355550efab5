// Buttons, switches, the on/off slider, the countdown button and tab tags, driven through
// the engine's own touch path.
#include "UiFixture.h"

#include "engine/time/Clock.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/widgets/ButtonCountdown.h"
#include "game/framework/widgets/CloseButton.h"
#include "game/framework/widgets/SliderChangeOnOff.h"
#include "game/framework/widgets/SwichButton.h"
#include "game/framework/widgets/TagBase.h"

#include <memory>
#include <set>

using namespace uitest;
using engine::Vec3;
using game::ButtonBase;

namespace {

// Drives the framework's widgets with real touches and checks what they show and whom they tell.
// The fixture supplies a canvas and helpers that build buttons and captions on it; a test wires
// these into a widget, runs a frame so that it starts, and then taps the centre of a button. Down,
// Up and Tap each run frames themselves, so the results can be read right after the call. Where
// timing matters, the tests step frames and change the time scale or the clock.
class WidgetTest : public UiFixture {
protected:
    engine::Canvas* canvas = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas();
    }
    template <class T = ButtonBase>
    T& MakeButton(const std::string& name, Vec2 position, SceneObject* parent = nullptr) {
        RectTransform& rt = Box(parent ? *parent : canvas->gameObject(), name, position, {400, 150});
        // Gives the raycaster a graphic to hit, so that touches at the button's centre reach it.
        rt.gameObject().AddComponent<engine::Image>();
        return rt.gameObject().AddComponent<T>();
    }
    engine::Text& MakeText(SceneObject& parent, const std::string& name) {
        // Placed 200 units below the parent's centre, clear of the spots that the tests tap.
        return Box(parent, name, {0, -200}, {300, 100}).gameObject().AddComponent<engine::Text>();
    }
};

}  // namespace

// The press scales by 0.95 relative to the resting size, so 2.0 becomes 1.9 and 1.0 becomes 0.95.
// A button that is not interactable keeps its size and raises none of the three events.
TEST_F(WidgetTest, PressShrinksReleaseRestoresAndClickRaisesOnce) {
    struct Case {
        bool interactable;
        float resting;
        float pressed;
        int events;  // each of down, up and click
    };
    for (const Case& c : {Case{true, 2.0f, 1.9f, 1}, Case{true, 1.0f, 0.95f, 1}, Case{false, 2.0f, 2.0f, 0}}) {
        SCOPED_TRACE(testing::Message() << "interactable " << c.interactable << ", resting " << c.resting);
        ButtonBase& button = MakeButton("Play", {});
        button.transform().SetLocalScale({c.resting, c.resting, c.resting});
        button.SetState(c.interactable);
        int downs = 0, ups = 0, clicks = 0;
        button.onPointerDown().Add([&] { ++downs; });
        button.onPointerUp().Add([&] { ++ups; });
        button.AddListener([&] { ++clicks; });
        Frames(1);
        const Vec2 at = Centre(RT(button.gameObject()));

        Down(at);
        EXPECT_NEAR(button.transform().localScale().x, c.pressed, 1e-5f);
        Up(at);
        EXPECT_NEAR(button.transform().localScale().y, c.resting, 1e-5f);
        EXPECT_EQ(downs, c.events);
        EXPECT_EQ(ups, c.events);
        EXPECT_EQ(clicks, c.events);
        // The next case puts its button at the same place, so this one must be gone or both would
        // lie under the touch.
        world.DestroyImmediate(button.gameObject());
    }
}

TEST_F(WidgetTest, ReleaseRestoresTheScaleEvenWhenSwitchedOffMeanwhile) {
    ButtonBase& button = MakeButton("Claim", {});
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    Frames(1);
    const Vec2 at = Centre(RT(button.gameObject()));
    Down(at);
    ASSERT_NEAR(button.transform().localScale().x, 0.95f, 1e-5f);
    // Switched off between press and release: the release must still undo the shrink, or the
    // button would stay at 0.95, but it no longer counts as a click.
    button.SetState(false);
    Up(at);
    EXPECT_NEAR(button.transform().localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, ListenersAreRemovedByOwnerAndMethodOrAll) {
    struct Page {
        int opened = 0;
        void Open() { ++opened; }
    } page;
    ButtonBase& button = MakeButton("Shop", {});
    button.AddListener(&page, &Page::Open);
    // The same owner and method again: the second call adds nothing, so one press opens the page
    // once and one removal is enough.
    button.AddListener(&page, &Page::Open);
    button.Press();
    EXPECT_EQ(page.opened, 1) << "one registration per owner and method";
    button.RemoveListener(&page, &Page::Open);
    button.Press();
    EXPECT_EQ(page.opened, 1);
    int other = 0;
    button.AddListener(&page, &Page::Open);
    // In the first press the page opens (2 in total), then this listener counts 1 and clears the
    // list while it is being run through. The listener after it is skipped, and the second press
    // finds nobody.
    button.AddListener([&] {
        ++other;
        button.RemoveAllListener();
    });
    button.AddListener([&] { ++other; });
    button.Press();
    button.Press();
    EXPECT_EQ(page.opened, 2);
    EXPECT_EQ(other, 1) << "removing all during a click stops the rest of it";
}

TEST_F(WidgetTest, CloseButtonHidesItsFrame) {
    RectTransform& page = Box(canvas->gameObject(), "SettingPopup", {}, {1080, 1920});
    auto& frame = page.gameObject().AddComponent<game::Frame>();
    // The button is a child of the page, so the close component has to reach the frame on its
    // parent object.
    ButtonBase& close = MakeButton("ButtonClose", {300, 700}, &page.gameObject());
    close.gameObject().AddComponent<game::CloseButton>();
    // With no stack given, the frame must be able to hide by itself.
    frame.Initialize(nullptr);
    frame.Show();
    Frames(1);
    Tap(Centre(RT(close.gameObject())));
    EXPECT_FALSE(frame.Showed());
    EXPECT_FALSE(page.gameObject().activeSelf());
}

TEST_F(WidgetTest, SwitchTapsFlipTheSliderAndTheCaptionFollows) {
    RectTransform& root = Box(canvas->gameObject(), "Music", {}, {600, 200});
    RectTransform& track = Box(root.gameObject(), "Slider", {0, 200}, {300, 60});
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    // Neither end of the range: 0.4 reads as "ON", and the first tap takes it to 0, not to 0.6, so
    // a tap switches between the two end states.
    slider.SetValue(0.4f);
    auto& image = track.gameObject().AddComponent<engine::Image>();
    engine::Text& caption = MakeText(root.gameObject(), "Caption");
    ButtonBase& tap = MakeButton("Toggle", {0, -400}, &root.gameObject());
    auto& swich = root.gameObject().AddComponent<game::SwichButton>();
    // The slider is not among the parts handed over, so the switch has to find it by itself on the
    // child object.
    swich.SetParts(&image, &caption, &tap);
    // The caption is set from the slider's current value during this frame, before any tap.
    Frames(1);
    EXPECT_EQ(caption.text(), "ON") << "the current value is heard at start";

    struct Step {
        float value;
        const char* caption;
        bool grey;
    };
    for (const Step& s : {Step{0.0f, "OFF", true}, Step{1.0f, "ON", false}, Step{0.0f, "OFF", true}}) {
        Tap(Centre(RT(tap.gameObject())));
        EXPECT_FLOAT_EQ(slider.value(), s.value);
        EXPECT_EQ(caption.text(), s.caption);
        EXPECT_EQ(image.grey(), s.grey);
    }
}

TEST_F(WidgetTest, OnOffSliderTellsAtOnceAndShowsOnlyTheFinalState) {
    RectTransform& root = Box(canvas->gameObject(), "Sound", {}, {220, 100});
    auto& slider = root.gameObject().AddComponent<engine::Slider>();
    engine::Text& caption = MakeText(root.gameObject(), "Caption");
    auto& image = Box(root.gameObject(), "Icon", {}, {80, 80}).gameObject().AddComponent<engine::Image>();
    ButtonBase& button = MakeButton("Change", {0, -400}, &root.gameObject());
    auto& onOff = root.gameObject().AddComponent<game::SliderChangeOnOff>();
    onOff.SetParts(&slider, &caption, &image, &button);
    // The sprite for on comes first and the one for off second, as the final check on the icon
    // shows.
    onOff.SetSprites("Sprites/UI/SliderFill", "Sprites/UI/SliderTrack");
    // With scaled time stopped, the knob reaches its end only if the slide runs on unscaled time.
    world.time().SetTimeScale(0.0f);

    std::vector<bool> heard;
    // Initialize itself reports the starting state, which is why the list already begins with true
    // before the first tap.
    onOff.Initialize(true, [&](bool on) { heard.push_back(on); });
    Seconds(0.2f);
    ASSERT_EQ(caption.text(), "ON");
    ASSERT_FLOAT_EQ(slider.value(), 1.0f) << "slides although the game is paused";

    const Vec2 at = Centre(RT(button.gameObject()));
    std::set<std::string> captions;
    Down(at);
    // Only a few frames have passed since the press, so the knob is still on its way to 0 while
    // the callback has already been heard.
    Up(at);  // off
    EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "the callback runs before the knob moves";
    EXPECT_GT(slider.value(), 0.0f);
    Down(at);
    Up(at);  // on again, during the first slide
    // 20 frames are a third of a second, longer than the 0.2 s in which the first slide finished.
    // Collecting the caption in each frame would catch even a brief "OFF" from the slide that was
    // cut short.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        captions.insert(caption.text());
    }
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(captions, (std::set<std::string>{"ON"})) << "the cancelled slide never shows OFF";
    EXPECT_EQ(image.spriteName(), "Sprites/UI/SliderFill");
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}

TEST_F(WidgetTest, CountdownButtonReplacesItsCountdownAndCompletesOnlyOneItStarted) {
    auto clock = std::make_shared<engine::ManualClock>();
    // Set before the button is built, so the end times below are computed from a clock that the
    // test controls.
    world.time().SetClock(clock);
    auto& button = MakeButton<game::ButtonCountdown>("FreeSpin", {});
    engine::Text& label = MakeText(button.gameObject(), "Time");
    button.SetTimeText(&label);
    button.SetTextTime("00:10");

    bool completed = false;
    // Despite its name this completes a countdown at once and calls back straight away. With none
    // started it does nothing and leaves the label as it was.
    button.OnComplete([&] { completed = true; });
    EXPECT_FALSE(completed) << "no countdown was started";
    EXPECT_EQ(label.text(), "00:10");

    int firstTicks = 0, secondTicks = 0;
    const engine::Ticks now = clock->Now();
    button.Countdown(now + 10 * engine::kTicksPerSecond, [&](engine::Ticks) { ++firstTicks; }, engine::kTicksPerSecond, {});
    // 1.05 s is 63 frames, just enough for one tick at the interval of one second.
    Seconds(1.05f);
    ASSERT_EQ(firstTicks, 1);
    // Starting again replaces the running countdown. Had the first one gone on, it would have
    // ticked about three more times during the next 3 seconds.
    button.Countdown(now + 20 * engine::kTicksPerSecond, [&](engine::Ticks) { ++secondTicks; }, engine::kTicksPerSecond, {});
    Seconds(3.0f);
    EXPECT_EQ(firstTicks, 1) << "the replaced countdown stopped";
    EXPECT_EQ(secondTicks, 3);

    // The second countdown has run about 3 of its 20 seconds, so this ends it early: the callback
    // runs, the label is emptied and the timer stops.
    button.OnComplete([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(label.text(), "");
    EXPECT_FALSE(button.countdownTime().IsRunning());
}

namespace {
enum class MissionType { Daily = 0, Weekly = 1 };
// Fixes the ID type of the tag template, giving a concrete component that can be added to an
// object.
class MissionTag : public game::TagBase<MissionType> {};
}  // namespace

TEST_F(WidgetTest, TagsStartUnselectedAndReportTheirTap) {
    RectTransform& rt = Box(canvas->gameObject(), "Weekly", {}, {300, 120});
    SceneObject& on = Box(rt.gameObject(), "On", {}, {10, 10}).gameObject();
    SceneObject& off = Box(rt.gameObject(), "Off", {}, {10, 10}).gameObject();
    // The parts start in the selected look, on visible and off hidden, so the checks after
    // Initialize pass only if it really switches both.
    off.SetActive(false);
    ButtonBase& button = MakeButton("Select", {}, &rt.gameObject());
    auto& tag = rt.gameObject().AddComponent<MissionTag>();
    tag.SetID(MissionType::Weekly);
    tag.SetParts(&button, &on, &off);
    std::vector<MissionType> tapped;
    // The callback receives the tag itself, so one handler can serve several tags and tell them
    // apart by ID.
    tag.Initialize([&](game::TagBase<MissionType>* t) { tapped.push_back(t->ID()); });
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
    Frames(1);
    Tap(Centre(RT(button.gameObject())));
    EXPECT_EQ(tapped, (std::vector<MissionType>{MissionType::Weekly}));
    EXPECT_FALSE(on.activeSelf()) << "the page decides the selection";
    // The look changes here and not on the tap, which leaves the page free to refuse a selection.
    tag.OnSelect(true);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
}
