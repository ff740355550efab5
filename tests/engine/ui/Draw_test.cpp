// Canvases drawn into the screen pass: colours, order, masks, group alpha, text.
#include "UiRenderScene.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui_test::UiRenderScene;

TEST_F(UiRenderScene, DrawsInCanvasOrderWithMasksAndGroupAlpha) {
    Canvas& canvas = MakeScaledCanvas();
    Canvas& above = MakeScaledCanvas("Above", 1);
    // Left: a red block under a half-transparent group; right: a blue block clipped by a mask.
    RectTransform& left = Box(canvas.gameObject(), "Left", {-270, 0}, {400, 400});
    With<Image>(left).SetColor(Color::Red());
    With<CanvasGroup>(left).SetAlpha(0.5f);
    RectTransform& view = Box(canvas.gameObject(), "View", {270, 0}, {400, 200});
    With<RectMask>(view);
    RectTransform& tall = Box(view.gameObject(), "Tall", {}, {400, 600});
    With<Image>(tall).SetColor(Color::Blue());
    // A green square on the higher canvas, created in a canvas listed later but drawn last anyway.
    RectTransform& top = Box(above.gameObject(), "Top", {270, 0}, {100, 100});
    With<Image>(top).SetColor(Color::Green());
    Render(RGBA::Black());

    EXPECT_TRUE(Near(PixelAtReference(270, 960), {0.5f, 0, 0, 1})) << "red at half alpha over black";
    EXPECT_TRUE(Near(PixelAtReference(810, 960 + 80), {0, 0, 1, 1})) << "blue inside the mask";
    EXPECT_TRUE(Near(PixelAtReference(810, 960 + 150), {0, 0, 0, 1})) << "blue clipped above the mask";
    EXPECT_TRUE(Near(PixelAtReference(810, 960), {0, 1, 0, 1})) << "the higher canvas on top";

    // Reordering canvases swaps what is on top.
    above.SetSortingOrder(-1);
    Render(RGBA::Black());
    EXPECT_TRUE(Near(PixelAtReference(810, 960), {0, 0, 1, 1}));
}

TEST_F(UiRenderScene, TextDrawsInsideItsRectangleAndReportsItsSize) {
    Canvas& canvas = MakeScaledCanvas();
    RectTransform& box = Box(canvas.gameObject(), "Label", {}, {600, 200});
    Text& text = With<Text>(box);
    text.SetText("PLAY");
    text.SetFontSize(96);
    text.SetBold(true);
    text.SetAlignment(Alignment::MiddleCenter);
    text.SetColor(Color::White());
    ui.UpdateLayout();
    EXPECT_GT(text.preferredWidth(), 150.0f);
    EXPECT_LT(text.preferredWidth(), 400.0f);
    EXPECT_NEAR(text.preferredHeight(), text.Measure(ui.resources()).y, 1.0f);
    Render(RGBA::Black());
    int lit = 0, outside = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            const bool on = device->ReadPixel(x, y).r > 0.5f;
            const bool inBox = x >= 270 - 150 && x < 270 + 150 && y >= 480 - 50 && y < 480 + 50;
            lit += on && inBox;
            outside += on && !inBox;
        }
    EXPECT_GT(lit, 200) << "the word is drawn";
    EXPECT_EQ(outside, 0) << "centred in its box";

    // Wrapping: a narrow box makes the preferred height grow.
    const float oneLine = text.preferredHeight();
    text.SetText("PLAY THE NEXT WAVE NOW");
    box.SetSizeDelta({300, 200});
    ui.UpdateLayout();
    EXPECT_GT(text.preferredHeight(), oneLine * 2.5f);
}
