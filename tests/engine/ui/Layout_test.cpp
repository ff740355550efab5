// Layout groups and content size fitters, rebuilt when marked dirty.
#include "UiTestScene.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using ui_test::UiScene;

namespace {

// A rectangle relative to the parent's top-left corner, y growing downwards (as designers read it).
struct FromTopLeft {
    float x, y, w, h;
};

}  // namespace

class LayoutTest : public UiScene {
protected:
    RectTransform* container = nullptr;

    // The canvas is laid out before the container is made, so the container starts under a canvas
    // that already has its size. Its 400 x 1000 units are the basis of the expected numbers in the
    // tests below.
    void SetUp() override {
        UiScene::SetUp();
        Canvas& canvas = MakeCanvas();
        ui.UpdateLayout();
        container = &Box(canvas.gameObject(), "Container", {}, {400, 1000});
    }
    // A negative preferredH or flexibleH means "not set". When both are negative the item gets no
    // LayoutElement at all, and only its own size or its own layout group can tell the parent how
    // big it is.
    RectTransform& Item(const std::string& name, Vec2 size = {50, 50}, float preferredH = -1, float flexibleH = -1) {
        RectTransform& rt = Box(container->gameObject(), name, {}, size);
        if (preferredH >= 0 || flexibleH >= 0) {
            LayoutElement& e = With<LayoutElement>(rt);
            e.SetPreferredSize(1, preferredH);
            e.SetFlexibleSize(1, flexibleH);
        }
        return rt;
    }
    // World y grows upwards, so the distance from the top is the parent's upper edge minus the
    // child's. A 60 x 80 box centred in the 400 x 1000 container reads as x = (400 - 60) / 2 = 170
    // and y = (1000 - 80) / 2 = 460. World rectangles include the canvas scale, so the results
    // equal layout units only at scale 1.
    FromTopLeft Placed(const RectTransform& rt) const {
        const Rect parent = container->WorldRect();
        const Rect r = rt.WorldRect();
        return {r.x - parent.x, parent.yMax() - r.yMax(), r.width, r.height};
    }
    void Expect(const RectTransform& rt, FromTopLeft e, const std::string& label) const {
        const FromTopLeft p = Placed(rt);
        EXPECT_NEAR(p.x, e.x, 1e-3f) << label;
        EXPECT_NEAR(p.y, e.y, 1e-3f) << label;
        EXPECT_NEAR(p.w, e.w, 1e-3f) << label;
        EXPECT_NEAR(p.h, e.h, 1e-3f) << label;
    }
};

TEST_F(LayoutTest, VerticalGroupSizesAndPlacesItsChildren) {
    VerticalLayoutGroup& group = With<VerticalLayoutGroup>(*container);
    group.SetPadding({10, 10, 20, 20});
    group.SetSpacing(10);
    // Axis 0 is horizontal and 1 vertical. With no expansion down the column, the spare height
    // stays below C: the group prefers 410 of the 1000 units, which leaves 590.
    group.SetChildForceExpand(1, false);
    RectTransform& a = Item("A", {50, 50}, 100);
    RectTransform& b = Item("B", {50, 50}, 200);
    RectTransform& c = Item("C", {50, 50}, 50);
    ui.UpdateLayout();
    Expect(a, {10, 20, 380, 100}, "A");
    Expect(b, {10, 130, 380, 200}, "B");
    Expect(c, {10, 340, 380, 50}, "C");
    EXPECT_FLOAT_EQ(group.preferredSize(1), 20 + 100 + 10 + 200 + 10 + 50 + 20);

    struct Case {
        const char* label;
        std::function<void()> change;
        FromTopLeft a, c;
    };
    // The numbers follow from the 590 spare units. Middle alignment adds 295 to each y (20 becomes
    // 315, 340 becomes 635), and a flexible C grows from 50 to 640. Without child control the 50
    // unit boxes stack at 20, 80 and 140. Reversed, C takes 20 to 70 and B 80 to 280, so A starts
    // at 290.
    const Case cases[] = {
        {"middle alignment moves the block down by half the spare room",
         [&] { group.SetChildAlignment(Alignment::MiddleCenter); }, {10, 315, 380, 100}, {10, 635, 380, 50}},
        {"a flexible child takes the spare room",
         [&] { c.GetComponent<LayoutElement>()->SetFlexibleSize(1, 1); }, {10, 20, 380, 100}, {10, 340, 380, 640}},
        {"children keep their own size without child control",
         [&] { group.SetChildControl(0, false); group.SetChildControl(1, false); group.SetChildForceExpand(0, false); },
         {10, 20, 50, 50}, {10, 140, 50, 50}},
        {"reversed arrangement", [&] { group.SetReverseArrangement(true); }, {10, 290, 380, 100}, {10, 20, 380, 50}},
        {"an inactive child leaves the column", [&] { b.gameObject().SetActive(false); }, {10, 20, 380, 100},
         {10, 130, 380, 50}},
        {"a child that ignores layout leaves it too",
         [&] { With<LayoutElement>(b).SetIgnoreLayout(true); }, {10, 20, 380, 100}, {10, 130, 380, 50}},
    };
    // The cases share one group and the same three items, so whatever a change touches has to be
    // put back here. A new case that alters another property needs its own reset line, or it leaks
    // into the cases after it.
    for (const Case& k : cases) {
        // Start each case from the base set-up.
        group.SetChildAlignment(Alignment::UpperLeft);
        group.SetChildControl(0, true);
        group.SetChildControl(1, true);
        group.SetChildForceExpand(0, true);
        group.SetReverseArrangement(false);
        c.GetComponent<LayoutElement>()->SetFlexibleSize(1, -1);
        b.gameObject().SetActive(true);
        // Child control writes the computed sizes into the items. The case without child control
        // reads those sizes back, so it would find the stretched ones of the case before if they
        // were not restored to 50 x 50.
        for (RectTransform* rt : {&a, &b, &c}) rt->SetSizeDelta({50, 50});
        for (LayoutElement* e : b.gameObject().GetComponents<LayoutElement>()) e->SetIgnoreLayout(false);
        k.change();
        ui.UpdateLayout();
        Expect(a, k.a, std::string(k.label) + ": A");
        Expect(c, k.c, std::string(k.label) + ": C");
    }
}

TEST_F(LayoutTest, LayoutWaitsForTheRebuildAndFollowsNewChildren) {
    HorizontalLayoutGroup& row = With<HorizontalLayoutGroup>(*container);
    row.SetChildControl(0, false);
    row.SetChildControl(1, false);
    row.SetChildForceExpand(0, false);
    row.SetChildForceExpand(1, false);
    row.SetSpacing(20);
    RectTransform& a = Item("A", {100, 40});
    ui.UpdateLayout();
    Expect(a, {0, 0, 100, 40}, "A alone");
    RectTransform& b = Item("B", {60, 80});
    Expect(b, {170, 460, 60, 80}, "B not placed before the rebuild");
    ui.UpdateLayout();
    Expect(b, {120, 0, 60, 80}, "B placed after A");
    // With B first, A starts after B's 60 units and the spacing of 20, at 80.
    b.SetAsFirstSibling();
    ui.UpdateLayout();
    Expect(a, {80, 0, 100, 40}, "reordered");
    // The row is 60 + 20 + 100 = 180 wide and ends at the right edge, so it starts at 220 and A
    // follows at 220 + 80 = 300. A is 40 high, which puts its top at 1000 - 40 = 960.
    row.SetChildAlignment(Alignment::LowerRight);
    ui.UpdateLayout();
    Expect(a, {300, 960, 100, 40}, "lower right: bottoms meet the container's bottom");
}

TEST_F(LayoutTest, GridFillsRowsAndAFitterGrowsTheContent) {
    GridLayoutGroup& grid = With<GridLayoutGroup>(*container);
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    grid.SetPadding({5, 5, 5, 5});
    // Five cells in three columns make two rows. Each step is cell plus spacing, 110 units, so the
    // third cell starts at 5 + 2 * 110 = 225 and the fifth, second in its row, at 5 + 110 = 115
    // both ways.
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    ContentSizeFitter& fitter = With<ContentSizeFitter>(*container);
    fitter.SetFit(1, ContentSizeFitter::Fit::PreferredSize);
    fitter.SetFit(0, ContentSizeFitter::Fit::PreferredSize);
    std::vector<RectTransform*> cells;
    // The items come in at 50 x 50, but the grid gives each one the cell size, so 100 x 100 is
    // expected below.
    for (int i = 0; i < 5; ++i) cells.push_back(&Item("Cell" + std::to_string(i)));
    ui.UpdateLayout();
    EXPECT_FLOAT_EQ(container->size().x, 5 + 3 * 100 + 2 * 10 + 5);
    EXPECT_FLOAT_EQ(container->size().y, 5 + 2 * 100 + 10 + 5);
    Expect(*cells[0], {5, 5, 100, 100}, "first cell");
    Expect(*cells[2], {225, 5, 100, 100}, "end of the first row");
    Expect(*cells[4], {115, 115, 100, 100}, "second row");

    grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    ui.UpdateLayout();
    Expect(*cells[0], {225, 5, 100, 100}, "from the right");
    grid.SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    // Filling down first keeps the three columns and two rows. The second cell goes below the
    // first, and the third opens the next column.
    grid.SetStartAxis(GridLayoutGroup::Axis::Vertical);
    ui.UpdateLayout();
    Expect(*cells[1], {5, 115, 100, 100}, "down the first column");
    Expect(*cells[2], {115, 5, 100, 100}, "then the next");
}

TEST_F(LayoutTest, FitterSizesAVerticalListOfWrappedItems) {
    VerticalLayoutGroup& list = With<VerticalLayoutGroup>(*container);
    list.SetChildForceExpand(1, false);
    list.SetSpacing(8);
    ContentSizeFitter& fitter = With<ContentSizeFitter>(*container);
    fitter.SetFit(1, ContentSizeFitter::Fit::PreferredSize);
    // Nested: each item is a horizontal group of fixed-height icons, sized by its own fitter.
    for (int i = 0; i < 3; ++i) {
        RectTransform& item = Item("Item" + std::to_string(i));
        // The items carry no LayoutElement, so the outer list takes their height from this row:
        // the tallest icon plus 4 units of padding above and below. The icon heights must
        // therefore be known before the list can be sized.
        HorizontalLayoutGroup& row = With<HorizontalLayoutGroup>(item);
        row.SetChildForceExpand(0, false);
        row.SetPadding({0, 0, 4, 4});
        for (int k = 0; k <= i; ++k) {
            RectTransform& icon = Box(item.gameObject(), "Icon", {}, {30, 30});
            LayoutElement& e = With<LayoutElement>(icon);
            e.SetPreferredSize(0, 30);
            // Icon k asks for 30 + 10k units and item i holds icons 0 to i, so the last icon sets
            // the item's height. For i = 2 the icons are 30, 40 and 50 high, giving 58.
            e.SetPreferredSize(1, 30.0f + 10.0f * static_cast<float>(k));
        }
    }
    ui.UpdateLayout();
    // Item heights: 4 + tallest icon + 4 = 38, 48, 58.
    EXPECT_FLOAT_EQ(container->size().y, 38 + 8 + 48 + 8 + 58);
    Expect(RT(container->GetChild(2).gameObject()), {0, 38 + 8 + 48 + 8, 400, 58}, "last item");
}
