// Raycast order, blocking overlays, and what makes a click.
#include "UiTestScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/RectMask.h"

#include <string>
#include <vector>

using namespace engine;
using ui_test::UiScene;

namespace {

// A button that counts what it hears.
struct Counted {
    Button* button = nullptr;
    // The listeners added by Listen write these through a captured reference, so the object must
    // stay in place for as long as its button can fire.
    int clicks = 0, downs = 0, ups = 0;
};

// Attached to a parent of the pressed button, this shows which drag callbacks arrive there and in
// what order; total adds up the deltas, so a lost or repeated move shows as a wrong sum.
struct DragProbe : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string> log;
    Vec2 total;
    void OnInitializePotentialDrag(PointerEventData&) override { log.push_back("potential"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        log.push_back("drag");
        total += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

}  // namespace

class EventsTest : public UiScene {
protected:
    // The Image gives the button something a ray can hit. Listeners are not attached here because
    // they would capture the local c instead of the caller's variable; callers run Listen on their
    // own copy.
    Counted MakeButton(SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size = {200, 100}) {
        RectTransform& rt = Box(parent, name, pos, size);
        With<Image>(rt);
        Counted c;
        c.button = &With<Button>(rt);
        return c;
    }
    void Listen(Counted& c) {
        c.button->onClick().AddListener([&c] { ++c.clicks; });
        c.button->onPointerDown().AddListener([&c] { ++c.downs; });
        c.button->onPointerUp().AddListener([&c] { ++c.ups; });
    }
    // Turns a miss into "-", so a failed expectation prints a readable name and empty space can be
    // compared like any other result.
    std::string HitName(Vec2 p) {
        Graphic* g = ui.Raycast(p);
        return g != nullptr ? g->gameObject().name() : "-";
    }
};

TEST_F(EventsTest, TopmostTargetByCanvasOrderThenSiblingOrder) {
    // The canvas created first sorts above: its order is higher.
    Canvas& top = MakeCanvas("Top", 5);
    Canvas& bottom = MakeCanvas("Bottom", 0);
    ui.UpdateLayout();
    // Boxes placed at {} are centred on this point, so every candidate overlaps here and only the
    // sorting decides the winner.
    const Vec2 centre{540, 960};
    With<Image>(Box(bottom.gameObject(), "BottomA", {}, {300, 300}));
    RectTransform& b2 = Box(bottom.gameObject(), "BottomB", {}, {300, 300});
    With<Image>(b2);
    EXPECT_EQ(HitName(centre), "BottomB") << "the later sibling draws on top";
    // Child 0 is BottomA, the first one created; moving it behind BottomB in the list swaps the
    // drawing order without touching the canvas.
    RT(bottom.gameObject()).GetChild(0).SetAsLastSibling();
    EXPECT_EQ(HitName(centre), "BottomA") << "SetAsLastSibling brings it to the front";

    RectTransform& t = Box(top.gameObject(), "TopImage", {}, {100, 100});
    Image& topImage = With<Image>(t);
    EXPECT_EQ(HitName(centre), "TopImage") << "a higher sorting order wins over hierarchy order";
    // TopImage is 100 wide and ends at x = 590, while the bottom boxes are 300 wide and reach 690,
    // so x = 660 lies only on the lower canvas.
    EXPECT_EQ(HitName({540 + 120, 960}), "BottomA") << "outside the top image the lower canvas is hit";

    // A nested canvas with its own (lower) sorting drops below the other canvas.
    Canvas& nested = With<Canvas>(t);
    nested.SetOverrideSorting(true);
    // With overriding on, -1 is compared with Bottom's 0 and loses, although the parent canvas
    // still sorts at 5.
    nested.SetSortingOrder(-1);
    t.gameObject().AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitName(centre), "BottomA");
    nested.SetSortingOrder(10);
    EXPECT_EQ(HitName(centre), "TopImage");

    // Targets that are switched off are not hit.
    topImage.SetRaycastTarget(false);
    EXPECT_EQ(HitName(centre), "BottomA");
    // Switched back on first, so that the inactive object is the only reason for the next miss.
    topImage.SetRaycastTarget(true);
    t.gameObject().SetActive(false);
    EXPECT_EQ(HitName(centre), "BottomA");

    const std::vector<Graphic*> all = ui.RaycastAll(centre);
    // Hits come front to back: BottomA was made the last sibling, and the inactive TopImage is
    // absent. The assert also guards the two index reads below.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject().name(), "BottomA");
    EXPECT_EQ(all[1]->gameObject().name(), "BottomB");
}

TEST_F(EventsTest, FullScreenOverlayBlocksEverythingBelow) {
    Canvas& canvas = MakeCanvas();
    Counted under = MakeButton(canvas.gameObject(), "Under", {});
    Listen(under);
    Canvas& popups = MakeCanvas("Popups", 10);
    ui.UpdateLayout();
    RectTransform& overlay = Stretch(popups.gameObject(), "Overlay");
    Image& shade = With<Image>(overlay);
    shade.SetColor(Color::Clear());  // invisible, still blocking

    Tap({540, 960});
    EXPECT_EQ(under.clicks, 0) << "the overlay takes the tap";
    EXPECT_EQ(under.downs, 0);

    // open lets the tap through in one particular way and close has to undo it fully, because all
    // cases run in turn on the same overlay.
    struct Case {
        const char* label;
        std::function<void()> open, close;
    };
    CanvasGroup& group = With<CanvasGroup>(overlay);
    const Case passes[] = {
        {"overlay inactive", [&] { overlay.gameObject().SetActive(false); },
         [&] { overlay.gameObject().SetActive(true); }},
        {"overlay not a raycast target", [&] { shade.SetRaycastTarget(false); }, [&] { shade.SetRaycastTarget(true); }},
        {"group lets rays through", [&] { group.SetBlocksRaycasts(false); }, [&] { group.SetBlocksRaycasts(true); }},
        {"canvas without raycaster", [&] { popups.GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         [&] { popups.GetComponent<GraphicRaycaster>()->SetEnabled(true); }},
    };
    for (const Case& c : passes) {
        c.open();
        // Clicks pile up over the cases, so each one is measured against its own starting count.
        const int before = under.clicks;
        Tap({540, 960});
        EXPECT_EQ(under.clicks, before + 1) << c.label;
        c.close();
        Tap({540, 960});
        EXPECT_EQ(under.clicks, before + 1) << c.label << ": blocking again";
    }
}

TEST_F(EventsTest, ClickNeedsDownAndUpOnTheSameButton) {
    Canvas& canvas = MakeCanvas();
    ui.UpdateLayout();
    Counted a = MakeButton(canvas.gameObject(), "A", {-300, 0});
    Counted b = MakeButton(canvas.gameObject(), "B", {300, 0});
    Listen(a);
    Listen(b);
    const Vec2 pa = Centre(*a.button->GetComponent<Image>()->rectTransform());
    const Vec2 pb = Centre(*b.button->GetComponent<Image>()->rectTransform());

    Tap(pa);
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(a.downs, 1);
    EXPECT_EQ(a.ups, 1);

    Down(pa);
    EXPECT_TRUE(a.button->isPressed());
    MoveTo(pb);
    Up(pb);
    EXPECT_EQ(a.clicks, 1) << "released over another button";
    // One lift came from the first tap and one from this release over B: the up event goes to the
    // button that was pressed, not to the one under the pointer.
    EXPECT_EQ(a.ups, 2) << "but the pressed button hears the pointer lift";
    EXPECT_EQ(b.clicks, 0) << "B never went down";
    EXPECT_FALSE(a.button->isPressed());

    Down(pb);
    // B is 200 wide, so 400 to the right is well off it. No drag handler sits above the buttons in
    // this scene, so leaving and coming back keeps the click alive.
    MoveTo({pb.x + 400, pb.y});
    MoveTo(pb);  // back over it before lifting
    Up(pb);
    EXPECT_EQ(b.clicks, 1);

    a.button->SetInteractable(false);
    Tap(pa);
    EXPECT_EQ(a.clicks, 1) << "not interactable";
    // Still the two earlier presses: a button that is not interactable does not report the down
    // either.
    EXPECT_EQ(a.downs, 2);
    a.button->SetInteractable(true);
    CanvasGroup& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap(pa);
    EXPECT_EQ(a.clicks, 1) << "a group above says no";
    group.SetInteractable(true);

    // A label child takes the ray; the click still reaches the button above it.
    RectTransform& label = Box(a.button->gameObject(), "Label", {}, {100, 40});
    With<Image>(label);
    Tap(pa);
    EXPECT_EQ(a.clicks, 2);

    // A listener owned by a destroyed object is dropped.
    SceneObject& page = world.CreateObject("Page");
    int pageClicks = 0;
    a.button->onClick().AddListener([&] { ++pageClicks; }, page);
    Tap(pa);
    world.DestroyImmediate(page);
    Tap(pa);
    EXPECT_EQ(pageClicks, 1);
    // Four in total: the first tap, the label tap, and the two around the page's destruction. Only
    // the page's listener went away; the button's own ones kept firing.
    EXPECT_EQ(a.clicks, 4);
}

TEST_F(EventsTest, DragBeginsPastTheThresholdAndCancelsTheClick) {
    Canvas& canvas = MakeCanvas();
    ui.UpdateLayout();
    RectTransform& area = Box(canvas.gameObject(), "Area", {}, {800, 800});
    With<Image>(area);
    DragProbe& probe = With<DragProbe>(area);
    // The button is a child of the area, so the press lands on it while the drag handlers are
    // found on the parent.
    Counted button = MakeButton(area.gameObject(), "Button", {});
    Listen(button);
    ui.events().SetDragThreshold(10);
    ui.events().SetScreenDpi(320);  // 20 px at this density
    // The density doubles the configured 10, which makes the 15 px move below a real test: it
    // would already start a drag at the unscaled value.
    EXPECT_FLOAT_EQ(ui.events().EffectiveDragThreshold(), 20.0f);

    Down({540, 960});
    MoveTo({540, 975});  // 15 px: still a press
    EXPECT_EQ(probe.log, (std::vector<std::string>{"potential"}));
    EXPECT_TRUE(button.button->isPressed());
    // Now 40 px from the press. This single move yields both begin and drag, and its delta is 25,
    // counted from the previous position and not from the press.
    MoveTo({540, 1000});
    EXPECT_EQ(probe.log, (std::vector<std::string>{"potential", "begin", "drag"}));
    EXPECT_FALSE(button.button->isPressed()) << "the drag takes the pointer from the button";
    MoveTo({540, 1010});
    // Lifting at a new position delivers that last move first, hence a third drag of -50 before
    // the end.
    Up({540, 960});
    EXPECT_EQ(probe.log, (std::vector<std::string>{"potential", "begin", "drag", "drag", "drag", "end"}));
    // Drags carry the moves from the one that passed the threshold: +25, +10, -50.
    EXPECT_FLOAT_EQ(probe.total.y, -15.0f);
    EXPECT_EQ(button.clicks, 0);
    EXPECT_EQ(button.ups, 1);
}

TEST_F(EventsTest, MaskClipsHits) {
    Canvas& canvas = MakeCanvas();
    ui.UpdateLayout();
    RectTransform& view = Box(canvas.gameObject(), "View", {}, {200, 200});
    With<RectMask>(view);
    RectTransform& item = Box(view.gameObject(), "Item", {150, 0}, {200, 200});  // half outside
    With<Image>(item);
    // The item spans x = 590 to 790 and the mask 440 to 640. The probe at 630 is inside both; the
    // one at 690 is on the item but past the mask.
    EXPECT_EQ(HitName({540 + 90, 960}), "Item");
    EXPECT_EQ(HitName({540 + 150, 960}), "-") << "outside the mask";
}
