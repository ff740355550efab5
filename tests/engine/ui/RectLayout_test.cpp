// Canvas scaling, anchors and pivots, parent resizes and screen <-> local mapping.
#include "UiTestScene.h"

#include "engine/ui/AspectRatioFitter.h"

#include <cmath>

using namespace engine;
using ui_test::UiScene;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h, const std::string& label) {
    EXPECT_NEAR(r.x, x, 1e-3f) << label;
    EXPECT_NEAR(r.y, y, 1e-3f) << label;
    EXPECT_NEAR(r.width, w, 1e-3f) << label;
    EXPECT_NEAR(r.height, h, 1e-3f) << label;
}

}  // namespace

TEST(CanvasScaler, MatchWidthOrHeightOnALogScale) {
    struct Case {
        int w, h;
        float match, scale;
    };
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f},        {1080, 1920, 1.0f, 1.0f},
        {1536, 2048, 0.0f, 1536 / 1080.0f}, {1536, 2048, 1.0f, 2048 / 1920.0f},
        {720, 1600, 0.0f, 720 / 1080.0f},   {720, 1600, 1.0f, 1600 / 1920.0f},
        // Half-way is the geometric mean, not the arithmetic one.
        {1536, 2048, 0.5f, std::sqrt(1536 / 1080.0f * 2048 / 1920.0f)},
    };
    World world;
    for (const Case& c : cases) {
        SceneObject& o = world.CreateObject<RectTransform>("Canvas");
        Canvas& canvas = o.AddComponent<Canvas>();
        CanvasScaler& scaler = o.AddComponent<CanvasScaler>();
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFor({c.w, c.h}), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        // The canvas then spans the screen exactly, in reference units.
        canvas.ApplyScreen({c.w, c.h});
        auto& rt = static_cast<RectTransform&>(o.transform());
        EXPECT_NEAR(rt.size().x, c.w / c.scale, 1e-2f);
        EXPECT_NEAR(rt.size().y, c.h / c.scale, 1e-2f);
        const Rect screen = rt.WorldRect();
        ExpectRect(screen, 0, 0, static_cast<float>(c.w), static_cast<float>(c.h), "canvas on screen");
        world.DestroyImmediate(o);
    }
}

TEST_F(UiScene, AnchorsAndPivotPlaceTheRectangle) {
    struct Case {
        const char* label;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect expected;  // in the parent's space; the parent is 400 x 200 centred on the origin
    };
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {90, 40, 100, 50}},
        {"centre anchor, corner pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 50}, {-100, 0, 100, 50}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {-200, 40, 400, 60}},
        {"left column, offset", {0, 0}, {0, 1}, {0, 0.5f}, {30, 0}, {80, -20}, {-170, -90, 80, 180}},
    };
    SceneObject& parent = world.CreateObject<RectTransform>("Parent");
    RT(parent).SetSizeDelta({400, 200});
    for (const Case& c : cases) {
        RectTransform& rt = Box(parent, c.label, {}, {});
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchored);
        ExpectRect(rt.WorldRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.label);
        EXPECT_NEAR(rt.anchoredPosition().x, c.anchored.x, 1e-3f) << c.label;
        EXPECT_NEAR(rt.anchoredPosition().y, c.anchored.y, 1e-3f) << c.label;
        // Offsets describe the same rectangle: setting them back leaves it unchanged.
        const Vec2 omin = rt.offsetMin(), omax = rt.offsetMax();
        rt.SetOffsetMin(omin);
        rt.SetOffsetMax(omax);
        ExpectRect(rt.WorldRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.label);
    }
}

TEST_F(UiScene, OffsetsMoveSingleEdges) {
    SceneObject& parent = world.CreateObject<RectTransform>("Parent");
    RT(parent).SetSizeDelta({400, 200});
    RectTransform& rt = Stretch(parent, "Panel");
    rt.SetOffsetMin({10, 20});    // left and bottom edges in
    rt.SetOffsetMax({-30, -40});  // right and top edges in
    ExpectRect(rt.WorldRect(), -190, -80, 360, 140, "insets");
    EXPECT_EQ(rt.offsetMin(), Vec2(10, 20));
    EXPECT_EQ(rt.offsetMax(), Vec2(-30, -40));
}

TEST_F(UiScene, ParentResizeKeepsAnchoredPositionsAndStretchesChildren) {
    SceneObject& parent = world.CreateObject<RectTransform>("Parent");
    RT(parent).SetSizeDelta({400, 200});
    RectTransform& corner = Box(parent, "Corner", {}, {50, 50});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-10, -10});
    RectTransform& fill = Stretch(parent, "Fill");
    fill.SetSizeDelta({-20, -20});
    RectTransform& inner = Stretch(fill.gameObject(), "Inner");  // follows the stretched Fill

    RT(parent).SetSizeDelta({600, 300});
    ExpectRect(corner.WorldRect(), 300 - 60, 150 - 60, 50, 50, "corner follows its anchor");
    EXPECT_EQ(corner.anchoredPosition(), Vec2(-10, -10));
    ExpectRect(fill.WorldRect(), -290, -140, 580, 280, "fill stretches");
    ExpectRect(inner.WorldRect(), -290, -140, 580, 280, "grandchild stretches too");

    // A pivot change of the parent moves its rectangle, the children come along.
    RT(parent).SetPivot({0, 0});
    ExpectRect(fill.WorldRect(), 10, 10, 580, 280, "after the parent's pivot moved");
}

// A 9:16 background on a landscape, a portrait and a square parent: covering never stretches it
// (one side matches, the other overflows), fitting keeps it inside; it follows a resize.
TEST_F(UiScene, AspectRatioFitterCoversOrFitsItsParentAtItsOwnRatio) {
    using Mode = AspectRatioFitter::AspectMode;
    struct Case {
        Vec2 parent;
        Mode mode;
        Vec2 size;
    };
    const float ratio = 1080.0f / 1920.0f;
    for (const Case& c : {Case{{1920, 1080}, Mode::EnvelopeParent, {1920, 1920 / ratio}},
                          Case{{1080, 1920}, Mode::EnvelopeParent, {1080, 1920}},
                          Case{{1000, 1000}, Mode::EnvelopeParent, {1000, 1000 / ratio}},
                          Case{{1920, 1080}, Mode::FitInParent, {1080 * ratio, 1080}},
                          Case{{1000, 1000}, Mode::None, {1000, 1000}}}) {
        EXPECT_EQ(AspectRatioFitter::SizeFor(c.mode, c.parent, ratio), c.size) << c.parent.x << "x" << c.parent.y;
    }
    // The sprite's ratio read back from a raster is the screen's up to float noise: the screen's
    // size stays exact, else the background is drawn at 961 px and rasterised a second time.
    for (const float noisy : {0.56249994f, 0.56250006f}) {
        for (const Mode mode : {Mode::EnvelopeParent, Mode::FitInParent})
            EXPECT_EQ(AspectRatioFitter::SizeFor(mode, {1080, 1920}, noisy), Vec2(1080, 1920)) << noisy;
    }
    SceneObject& parent = world.CreateObject<RectTransform>("Screen");
    RT(parent).SetSizeDelta({1920, 1080});
    RectTransform& background = Stretch(parent, "Background");
    auto& fitter = With<AspectRatioFitter>(background);
    fitter.SetAspectRatio(ratio);
    fitter.Apply();  // what every frame's late update does
    EXPECT_EQ(background.size(), Vec2(1920, 1920 / ratio));
    EXPECT_EQ(background.anchoredPosition(), Vec2(0, 0));
    RT(parent).SetSizeDelta({540, 960});
    fitter.Apply();
    EXPECT_NEAR(background.size().x, 540.0f, 0.01f);
    EXPECT_NEAR(background.size().y, 960.0f, 0.01f);
}

TEST_F(UiScene, TransformMovesAndScreenPointsAgreeWithTheRectangle) {
    Canvas& canvas = MakeCanvas();
    canvas.SetScaleFactor(0.5f);
    ui.SetScreenSize({540, 960});
    ui.UpdateLayout();
    RectTransform& root = *canvas.rectTransform();
    EXPECT_EQ(root.size(), Vec2(1080, 1920));
    RectTransform& box = Box(canvas.gameObject(), "Box", {100, -200}, {200, 100});
    ExpectRect(box.WorldRect(), 270 + 50 - 50, 480 - 100 - 25, 100, 50, "half scale on screen");

    Vec2 local;
    ASSERT_TRUE(box.ScreenToLocal({270 + 50, 480 - 100}, local));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    EXPECT_TRUE(box.ContainsScreenPoint({270 + 50 + 49, 480 - 100 + 24}));
    EXPECT_FALSE(box.ContainsScreenPoint({270 + 50 + 51, 480 - 100}));

    // A world move (as tweens do) shows up as an anchored position.
    box.SetPosition({270, 480, 0});
    EXPECT_NEAR(box.anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(box.anchoredPosition().y, 0.0f, 1e-3f);
    box.transform().SetAsFirstSibling();
    EXPECT_EQ(box.GetSiblingIndex(), 0);
}
