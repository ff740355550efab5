// Scroll views, sliders and toggles driven by touches.
#include "UiTestScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <cmath>

using namespace engine;
using ui_test::UiScene;

// Drives scroll views, a button inside a list, sliders and toggles with synthetic touches and
// checks where the widgets end up. Touches pass through the input and the UiSystem, while the
// scroll view's own motion advances when a test calls Step, so time here is a number of 1/60 s
// steps. MakeList has to run first in a list test, since it sets the scroll and content pointers
// that Step and Scrolled dereference. Drag leaves the finger down so that a test can look at the
// list mid-drag, and Release lifts it.
class WidgetsTest : public UiScene {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    // A 400 x 400 view in the middle of the screen over a 400 x 1200 list hanging from its top.
    void MakeList(ScrollRect::MovementType movement) {
        Canvas& canvas = MakeCanvas();
        ui.UpdateLayout();
        RectTransform& view = Box(canvas.gameObject(), "View", {}, {400, 400});
        // The clear image is the only graphic in a bare list, so it is what a touch on the view
        // can hit.
        With<Image>(view).SetColor(Color::Clear());
        With<RectMask>(view);
        content = &Box(view.gameObject(), "Content", {}, {0, 1200});
        // Box pins at the centre, so the anchors, pivot and position are set again: full width of
        // the view, hanging from its top edge. A y of 0 then shows the top, and the bottom is
        // reached at 1200 - 400 = 800.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll = &With<ScrollRect>(view);
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(movement);
        // The first move of a drag must exceed these 5 px for the list to take it; the drags below
        // move at least 20 px a step.
        ui.events().SetDragThreshold(5);
    }
    // One touch frame followed by the scroll view's frame step.
    void Drag(Vec2 from, Vec2 to, int steps) {
        // The loop runs from 1 to steps inclusive, so the last move lands exactly on the target.
        // From 960 to 760 in 4 steps the finger passes 910, 860, 810 and 760.
        Down(from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            MoveTo(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
    }
    void Release(Vec2 at) {
        Up(at);
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scroll->Step(1.0f / 60.0f);
    }
    // Grows as the list moves up: 0 at the top, 800 at the bottom, negative when pulled below the
    // top edge.
    float Scrolled() const { return content->anchoredPosition().y; }
};

TEST_F(WidgetsTest, ClampedScrollStopsAtTheEdges) {
    MakeList(ScrollRect::MovementType::Clamped);
    const Vec2 c{540, 960};
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "starts showing the top";

    Drag(c, {540, 760}, 4);  // pull down past the top
    EXPECT_FLOAT_EQ(Scrolled(), 0.0f);
    Release({540, 760});

    Drag(c, {540, 1260}, 6);  // push up by 300
    // The list follows the finger from where the drag began (the first 50 px move).
    EXPECT_NEAR(Scrolled(), 250.0f, 1e-3f);
    Release({540, 1260});
    Step(600);  // inertia dies out; the list never passes the bottom
    EXPECT_LE(Scrolled(), 800.0f + 1e-3f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);

    // Far more travel than the 800 px the list has, so the clamp decides the result and not the
    // finger.
    Drag(c, {540, 960 + 3000}, 10);
    EXPECT_FLOAT_EQ(Scrolled(), 800.0f) << "the bottom of the content meets the bottom of the view";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    Release({540, 960 + 3000});

    // The normalized position is 1 at the top and 0 at the bottom, so 0.25 means (1 - 0.25) * 800
    // = 600 px scrolled.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Scrolled(), 600.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(WidgetsTest, ElasticScrollStretchesAndSpringsBack) {
    MakeList(ScrollRect::MovementType::Elastic);
    const Vec2 c{540, 960};
    Drag(c, {540, 760}, 8);  // 200 px past the top
    const float pulled = Scrolled();
    EXPECT_LT(pulled, 0.0f) << "the content follows past the edge";
    EXPECT_GT(pulled, -200.0f) << "but less than the finger";
    Release({540, 760});
    Step(120);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.5f) << "springs back to the edge";

    // A fling keeps going after release, and slows down.
    Drag(c, {540, 1160}, 4);
    // Read before the finger lifts, so that movement found later can only come from inertia.
    const float atRelease = Scrolled();
    Release({540, 1160});
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 100.0f);
    Step(10);
    EXPECT_GT(Scrolled(), atRelease);
    EXPECT_LT(scroll->velocity().y, speed);
}

TEST_F(WidgetsTest, ButtonInsideAListDoesNotClickWhenTheListIsDragged) {
    MakeList(ScrollRect::MovementType::Clamped);
    RectTransform& item = Box(content->gameObject(), "Item", {}, {300, 100});
    item.SetAnchors({0.5f, 1}, {0.5f, 1});
    // Places the item 200 px below the top of the list, inside the 400 px that the mask leaves
    // visible.
    item.SetAnchoredPosition({0, -200});
    With<Image>(item);
    int clicks = 0;
    With<Button>(item).onClick().AddListener([&] { ++clicks; });
    const Vec2 at = Centre(item);
    // The plain tap proves that the button works; without it, an unchanged count after the drag
    // would prove nothing.
    Tap(at);
    EXPECT_EQ(clicks, 1);
    Drag(at, {at.x, at.y + 100}, 5);
    Release({at.x, at.y + 100});
    EXPECT_EQ(clicks, 1) << "the drag went to the list";
    EXPECT_GT(Scrolled(), 50.0f);
}

TEST_F(WidgetsTest, SliderFollowsPressAndDragInEveryDirection) {
    struct Case {
        Slider::Direction direction;
        Vec2 press;  // fraction of the track, from its bottom-left
        float value;
    };
    // The press is measured from the bottom-left, so the reversed directions give the complement:
    // 0.25 from the left is 75 for RightToLeft, and 0.9 from the bottom is 10 for TopToBottom.
    const Case cases[] = {
        {Slider::Direction::LeftToRight, {0.25f, 0.5f}, 25},
        {Slider::Direction::RightToLeft, {0.25f, 0.5f}, 75},
        {Slider::Direction::BottomToTop, {0.5f, 0.9f}, 90},
        {Slider::Direction::TopToBottom, {0.5f, 0.9f}, 10},
    };
    Canvas& canvas = MakeCanvas();
    ui.UpdateLayout();
    for (const Case& c : cases) {
        RectTransform& root = Box(canvas.gameObject(), "Slider", {}, {600, 600});
        With<Image>(root);
        Slider& slider = With<Slider>(root);
        slider.SetRange(0, 100);
        slider.SetWholeNumbers(true);
        slider.SetDirection(c.direction);
        // This slider has neither fill nor handle, so its own rectangle serves as the track.
        const Rect track = root.WorldRect();
        Tap({track.x + track.width * c.press.x, track.y + track.height * c.press.y});
        EXPECT_FLOAT_EQ(slider.value(), c.value) << static_cast<int>(c.direction);
        // The next slider takes the same place, so this one has to be gone before it is tapped.
        world.DestroyImmediate(root.gameObject());
    }

    // Drag with a fill and a handle: the fill spans to the value, the handle sits on it.
    RectTransform& root = Box(canvas.gameObject(), "Slider", {}, {600, 40});
    With<Image>(root);
    RectTransform& fillArea = Stretch(root.gameObject(), "Fill Area");
    RectTransform& fill = Stretch(fillArea.gameObject(), "Fill");
    RectTransform& handleArea = Stretch(root.gameObject(), "Handle Slide Area");
    RectTransform& handle = Box(handleArea.gameObject(), "Handle", {}, {40, 40});
    handle.SetAnchors({0, 0}, {0, 1});
    handle.SetSizeDelta({40, 0});
    Slider& slider = With<Slider>(root);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    std::vector<float> heard;
    slider.onValueChanged().AddListener([&](float v) { heard.push_back(v); });
    const float left = root.WorldRect().x, y = Centre(root).y;
    // The track is 600 px wide, so 150 px from its left end is 0.25 and 450 px is 0.75.
    Down({left + 150, y});
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    MoveTo({left + 450, y});
    EXPECT_FLOAT_EQ(slider.value(), 0.75f) << "a slider drags at once, without a threshold";
    // 300 px beyond the right end: the value stops at 1. Lifting the finger there adds no fourth
    // notification.
    MoveTo({left + 900, y});
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    Up({left + 900, y});
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    slider.SetValue(0.5f);
    EXPECT_NEAR(fill.WorldRect().width, 300.0f, 1e-3f);
    EXPECT_NEAR(Centre(handle).x, left + 300.0f, 1e-3f);

    // Grabbing the handle off-centre keeps the grab point under the finger.
    Down({left + 310, y});
    // The handle is centred at 300 px and 40 px wide, so a press at 310 hits it 10 px off its
    // centre and does not move the value. At 370 that offset is still taken off: (370 - 10) / 600
    // = 0.6.
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    MoveTo({left + 370, y});
    EXPECT_NEAR(slider.value(), 0.6f, 1e-5f);
    Up({left + 370, y});

    slider.SetInteractable(false);
    Tap({left + 30, y});
    EXPECT_NEAR(slider.value(), 0.6f, 1e-5f);
}

TEST_F(WidgetsTest, TogglesInAGroupKeepOneOn) {
    Canvas& canvas = MakeCanvas();
    ui.UpdateLayout();
    ToggleGroup& group = canvas.gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<Image*> checks;
    for (int i = 0; i < 3; ++i) {
        RectTransform& rt = Box(canvas.gameObject(), "Tab" + std::to_string(i), {-300.0f + 300.0f * i, 0}, {200, 100});
        With<Image>(rt);
        RectTransform& check = Box(rt.gameObject(), "Check", {}, {50, 50});
        Image& mark = With<Image>(check);
        // The mark lies over the middle of the tab, where the taps land, so it must let them
        // through to the tab's own image.
        mark.SetRaycastTarget(false);
        Toggle& t = With<Toggle>(rt);
        t.SetGraphic(&mark);
        t.SetGroup(&group);
        toggles.push_back(&t);
        checks.push_back(&mark);
    }
    // Switched on before the listener is added, so that changes starts from 0.
    toggles[0]->SetIsOn(true);
    int changes = 0;
    // Weights the two events differently: a total of 1 means one switch off and no switch on.
    toggles[0]->onValueChanged().AddListener([&](bool on) { changes += on ? 100 : 1; });

    Tap(Centre(*toggles[1]->GetComponent<Image>()->rectTransform()));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(changes, 1) << "the first heard it was turned off";
    EXPECT_FALSE(checks[0]->enabled());
    EXPECT_TRUE(checks[1]->enabled());

    Tap(Centre(*toggles[1]->GetComponent<Image>()->rectTransform()));
    EXPECT_TRUE(toggles[1]->isOn()) << "the last one on stays on";
    group.SetAllowSwitchOff(true);
    Tap(Centre(*toggles[1]->GetComponent<Image>()->rectTransform()));
    EXPECT_FALSE(group.AnyTogglesOn());
}
