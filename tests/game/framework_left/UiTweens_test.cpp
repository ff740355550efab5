// The UI tween shortcuts: each arrives at its end, DOKill on the object finds it, and it dies
// silently with its object.
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

// One row per shortcut: a function that starts the tween, a function that reads the tweened
// property back, and the values expected on the way. Reading into a vector of floats lets the same
// loops check a Vec2 and a single number. Both tests below walk this table, the first for timing
// and the second for the ways a tween can end, so a new row is covered by both.
struct Case {
    const char* name;
    std::function<Tween(SceneObject&)> start;      // from the object's fresh state
    std::function<std::vector<float>(SceneObject&)> read;
    // Halfway between the fresh value and the end, not half of the end. The size delta starts at
    // 100 by 100, so on the way to {300, 50} it reads {200, 75}.
    std::vector<float> half;                        // after 0.25 s of a 0.5 s linear tween
    std::vector<float> end;
};

// The cast is unchecked. It holds because Widget creates its object with a RectTransform as the
// transform.
RectTransform& RT(SceneObject& o) { return static_cast<RectTransform&>(o.transform()); }

std::vector<float> XY(Vec2 v) { return {v.x, v.y}; }

// Built once and shared by both tests. The lambdas capture nothing and get their object as an
// argument, so no state passes from one widget to the next.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"DOAnchorPos", [](SceneObject& o) { return DOAnchorPos(RT(o), {200, -100}, 0.5f); },
         [](SceneObject& o) { return XY(RT(o).anchoredPosition()); }, {100, -50}, {200, -100}},
        {"DOAnchorPosX", [](SceneObject& o) { return DOAnchorPosX(RT(o), 300, 0.5f); },
         [](SceneObject& o) { return XY(RT(o).anchoredPosition()); }, {150, 0}, {300, 0}},
        {"DOAnchorPosY", [](SceneObject& o) { return DOAnchorPosY(RT(o), -80, 0.5f); },
         [](SceneObject& o) { return XY(RT(o).anchoredPosition()); }, {0, -40}, {0, -80}},
        {"DOSizeDelta", [](SceneObject& o) { return DOSizeDelta(RT(o), {300, 50}, 0.5f); },
         [](SceneObject& o) { return XY(RT(o).sizeDelta()); }, {200, 75}, {300, 50}},
        {"DOFade group", [](SceneObject& o) { return DOFade(*o.GetComponent<CanvasGroup>(), 0.0f, 0.5f); },
         [](SceneObject& o) { return std::vector<float>{o.GetComponent<CanvasGroup>()->alpha()}; }, {0.5f}, {0.0f}},
        {"DOFade image", [](SceneObject& o) { return DOFade(*o.GetComponent<Image>(), 0.0f, 0.5f); },
         [](SceneObject& o) { return std::vector<float>{o.GetComponent<Image>()->color().a}; }, {0.5f}, {0.0f}},
        // An end past 1 is kept at 1, so the fill moves at the authored pace.
        {"DOFillAmount", [](SceneObject& o) { return DOFillAmount(*o.GetComponent<Image>(), 3.0f, 0.5f); },
         [](SceneObject& o) { return std::vector<float>{o.GetComponent<Image>()->fillAmount()}; }, {0.5f}, {1.0f}},
        {"DOValue", [](SceneObject& o) { return DOValue(*o.GetComponent<Slider>(), 1.0f, 0.5f); },
         [](SceneObject& o) { return std::vector<float>{o.GetComponent<Slider>()->value()}; }, {0.5f}, {1.0f}},
    };
    return cases;
}

class UiTweenTest : public ::testing::Test {
protected:
    // Members are initialised in the order declared: world and tweens both need app, so app has to
    // stay first.
    Application app;
    World& world = app.world();
    TweenManager& tweens = TweenSystem::Install(app);

    // One object carries each component the table touches, so any row can run on it. The fill is
    // set to 0 to give DOFillAmount a distance to cover: with its end held at 1 it reads 0.5
    // halfway.
    SceneObject& Widget() {
        SceneObject& o = world.CreateObject<RectTransform>("Widget");
        o.AddComponent<CanvasGroup>();
        Image& image = o.AddComponent<Image>();
        image.SetFillAmount(0.0f);
        o.AddComponent<Slider>();
        return o;
    }
    static void ExpectNear(const std::vector<float>& got, const std::vector<float>& want) {
        // A failed ASSERT leaves this helper but not the calling test. It is needed here because
        // the loop indexes want by the size of got.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << "component " << i;
    }
};

// The frame counts rest on 60 frames a second: 15 frames are 0.25 s, half of each tween, and 30
// frames are the full 0.5 s. The linear ease is set because the half values in the table are plain
// midpoints.
TEST_F(UiTweenTest, EachShortcutArrivesAtItsEnd) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        SceneObject& o = Widget();
        int changes = 0;
        // The listener is added for each row, but its count matters for DOValue alone, where 30
        // frames must give 30 calls.
        o.GetComponent<Slider>()->onValueChanged().AddListener([&](float) { ++changes; });
        Tween tween = c.start(o).SetEase(Ease::Linear);
        EXPECT_TRUE(tween.IsAlive());
        app.RunFrames(15);
        ExpectNear(c.read(o), c.half);
        app.RunFrames(15);
        ExpectNear(c.read(o), c.end);
        EXPECT_FALSE(tween.IsAlive());
        if (std::string_view(c.name) == "DOValue") {
            EXPECT_EQ(changes, 30);  // every step tells the listeners
        }
        // The listener holds a reference to this round's counter, so the widget goes before the
        // counter leaves scope.
        world.DestroyImmediate(o);
    }
}

// Each shortcut is started afresh for each of the four endings. The tweens act on a transform, a
// group, an image or a slider, yet DOKill is given the object and must find them.
TEST_F(UiTweenTest, TweensAreFoundByTheirObjectAndDieWithIt) {
    enum class End { Kill, KillComplete, Destroy, Deactivate };
    for (End end : {End::Kill, End::KillComplete, End::Destroy, End::Deactivate}) {
        for (const Case& c : Cases()) {
            SCOPED_TRACE(testing::Message() << c.name << " end " << static_cast<int>(end));
            SceneObject& o = Widget();
            // The plain reference o may dangle once the object is destroyed. The Ref can be
            // tested, which the cleanup below does before it touches the object.
            Ref<SceneObject> ref = o;
            int completed = 0, killed = 0;
            Tween tween = c.start(o).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
            // Five frames of thirty leave the tween well short of its end, so it is still running
            // when the ending comes.
            app.RunFrames(5);
            switch (end) {
                case End::Kill: EXPECT_EQ(DOKill(o), 1); break;
                case End::KillComplete: EXPECT_EQ(DOKill(o, /*complete=*/true), 1); break;
                case End::Destroy: world.Destroy(o); break;
                case End::Deactivate: o.SetActive(false); break;
            }
            // The checks wait two frames, so an ending that takes effect on a later frame is still
            // seen.
            app.RunFrames(2);
            EXPECT_FALSE(tween.IsAlive());
            EXPECT_EQ(completed, end == End::KillComplete ? 1 : 0);
            if (end == End::KillComplete) ExpectNear(c.read(o), c.end);
            // Dying with the object is silent; only a kill asked for reports.
            EXPECT_EQ(killed, end == End::Kill || end == End::KillComplete ? 1 : 0);
            if (ref) world.DestroyImmediate(*ref);
            app.RunFrame();
            // Nothing may be left running, or it would carry over into the next round's counts.
            EXPECT_EQ(tweens.ActiveCount(), 0u);
        }
    }
}

}  // namespace
