// Screen fitting: matching by aspect, the aspect curve, perfect sizes and the scroll helpers.
#include "UiFixture.h"

#include "engine/render/components/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/pages/AutoCanvasScaler.h"
#include "game/framework/pages/CanvasSetting.h"
#include "game/framework/helpers/UIHelper.h"

using namespace uitest;
using game::UIHelper;

// Each row sets up a tagged main camera with the screen's size and then a canvas, and reads the
// match as soon as CanvasSetting is added, with no frame in between. The camera therefore has to
// exist first. Width over height decides: 1080 / 1920 = 0.5625 and 1000 / 1600 = 0.625 give 0,
// while 1536 / 2048 and 1200 / 1600, both 0.75, give 1.
TEST_F(UiFixture, CanvasMatchesWidthOnTallScreensAndHeightOnWideOnes) {
    struct Case {
        int w, h;
        float match;
    };
    const Case cases[] = {{1080, 1920, 0.0f}, {1536, 2048, 1.0f}, {1000, 1600, 0.0f}, {1200, 1600, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        SceneObject& cam = world.CreateObject("Main Camera");
        cam.SetTag(engine::Camera::kMainTag);
        cam.AddComponent<engine::Camera>().SetViewportSize({c.w, c.h});
        engine::Canvas& canvas = MakeCanvas();
        auto* scaler = canvas.gameObject().GetComponent<engine::CanvasScaler>();
        // 0.5 is neither of the expected results, so a setting that did nothing would fail.
        scaler->SetMatchWidthOrHeight(0.5f);
        auto& setting = canvas.gameObject().AddComponent<game::CanvasSetting>();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match);
        // The stored size now decides, not the camera. On the 1536 x 2048 row the match goes from
        // 1 back to 0.
        setting.SetScreen(1080, 1920);
        setting.SetMathch();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.0f) << "SetMathch applies the stored size";
        // Without this the next row would have two cameras with the main tag.
        world.DestroyImmediate(cam);
        world.DestroyImmediate(canvas.gameObject());
    }
}

// Between two points the curve is linear: 1.665 lies 0.335 into a span of 0.67, which gives 0.5.
// Outside the points the end values hold, so 1.0 gives 0 and 2.5 gives 1.
TEST_F(UiFixture, AspectCurveDrivesTheMatchValue) {
    const std::vector<Vec2> line{{1.33f, 0.0f}, {2.0f, 1.0f}};
    struct Case {
        float aspect, match;
    };
    for (const Case& c : {Case{1.0f, 0.0f}, Case{1.665f, 0.5f}, Case{2.5f, 1.0f}, Case{1.33f, 0.0f}}) {
        EXPECT_NEAR(game::AutoCanvasScaler::Evaluate(line, c.aspect), c.match, 1e-5f) << c.aspect;
    }

    SceneObject& cam = world.CreateObject("Main Camera");
    cam.SetTag(engine::Camera::kMainTag);
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.SetViewportSize({1665, 1000});
    engine::Canvas& canvas = MakeCanvas();
    auto* scaler = canvas.gameObject().GetComponent<engine::CanvasScaler>();
    auto& autoScaler = canvas.gameObject().AddComponent<game::AutoCanvasScaler>();
    EXPECT_NEAR(scaler->matchWidthOrHeight(), 0.5f, 1e-4f) << "applied when enabled";
    // 0.2 serves as a marker. It survives 1.1 s with the same aspect, and is replaced within 1.1 s
    // once the viewport becomes 2500 x 1000.
    scaler->SetMatchWidthOrHeight(0.2f);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.2f) << "an unchanged aspect leaves the value alone";
    camera.SetViewportSize({2500, 1000});
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    EXPECT_FLOAT_EQ(autoScaler.currentAspect(), 2.5f);
}

// The smaller of the two box-to-sprite ratios scales both sides. For 300 x 300 in 120 x 60 the
// ratios are 0.4 and 0.2, so the result is 60 x 60. The cases all shrink the sprite.
TEST(UIHelperSizes, SpriteFitsItsBoxWithItsAspect) {
    struct Case {
        Vec2 sprite, box, expected;
    };
    for (const Case& c : {Case{{200, 100}, {100, 100}, {100, 50}}, Case{{100, 200}, {100, 100}, {50, 100}},
                          Case{{300, 300}, {120, 60}, {60, 60}}}) {
        const Vec2 got = UIHelper::PerfectSizeOf(c.sprite, c.box);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
    }
}

namespace {

// A vertical list: a 400 high view over a column of 100 high cells.
class ScrollTest : public UiFixture {
protected:
    // These pointers do not own anything; the objects live in the world. They are null or empty
    // until Build has run.
    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<RectTransform*> cells;

    // The content hangs from the top edge of the view: anchors and pivot are at the top, so an
    // anchored position of 0 lines up the two top edges. Cells are stored from top to bottom.
    void Build(int count) {
        engine::Canvas& canvas = MakeCanvas();
        RectTransform& view = Box(canvas.gameObject(), "List", {}, {600, 400});
        content = &Box(view.gameObject(), "Content", {}, {600, 100.0f * static_cast<float>(count)});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        // With the x anchors at 0 and 1 the size delta adds to the view's width, so x must be 0
        // here to keep the content 600 wide.
        content->SetSizeDelta({0, 100.0f * static_cast<float>(count)});
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < count; ++i) {
            RectTransform& cell = Box(content->gameObject(), "Cell" + std::to_string(i), {}, {600, 100});
            cell.SetAnchors({0.5f, 1}, {0.5f, 1});
            cell.SetAnchoredPosition({0, -50.0f - 100.0f * static_cast<float>(i)});
            cells.push_back(&cell);
        }
        scroll = &view.gameObject().AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        // The layout is brought up to date so that the tests can measure at once, without running
        // a frame.
        ui.UpdateLayout();
    }
};

}  // namespace

// Cell 4 has its centre at 450, so the content scrolls by 250 of 600 and the position is about
// 0.583. Cell 0 would need -150 and cell 9 would need 750, both out of reach, so they stop at 1
// and 0.
TEST_F(ScrollTest, PositionCentresTheItemAsFarAsTheContentAllows) {
    Build(10);  // 1000 high content, 600 of room
    scroll->SetVerticalNormalizedPosition(1.0f);
    struct Case {
        int cell;
        float expected;
    };
    // Cell i's centre is 50 + 100 i from the top; centred when the top is scrolled down by that - 200.
    for (const Case& c : {Case{0, 1.0f}, Case{4, 1.0f - 250.0f / 600.0f}, Case{9, 0.0f}}) {
        const float at = UIHelper::GetVerticalNormalizedPositionAt(*scroll, *cells[static_cast<std::size_t>(c.cell)]);
        EXPECT_NEAR(at, c.expected, 1e-4f) << "cell " << c.cell;
        EXPECT_GE(at, 0.0f);
        EXPECT_LE(at, 1.0f);
    }
    // The computed position is also applied, to show that it really brings the cell's centre onto
    // the view's centre.
    scroll->SetVerticalNormalizedPosition(UIHelper::GetVerticalNormalizedPositionAt(*scroll, *cells[4]));
    EXPECT_NEAR(Centre(*cells[4]).y, Centre(*static_cast<RectTransform*>(&scroll->transform())).y, 0.5f);
}

// Two cells are shorter than the view and four fill it exactly. With four, the room to scroll is
// 0, and a plain division by it would not give a finite number. The distance must come out as 0
// and the position must stay where it was.
TEST_F(ScrollTest, ContentNoLargerThanItsViewLeavesThePositionAlone) {
    for (int count : {2, 4}) {
        SCOPED_TRACE(count);
        // Build appends, so cells of the earlier list would otherwise stay in front.
        cells.clear();
        Build(count);
        const float before = scroll->verticalNormalizedPosition();
        EXPECT_FLOAT_EQ(UIHelper::NormalizeScrollDistance(*scroll, 1, 150.0f), 0.0f);
        const float at = UIHelper::GetVerticalNormalizedPositionAt(*scroll, *cells.back());
        EXPECT_TRUE(std::isfinite(at));
        EXPECT_FLOAT_EQ(at, std::clamp(before, 0.0f, 1.0f));
    }
}
