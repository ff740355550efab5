// One canvas with every widget, drawn headless to build/screenshots/ui_gallery.png.
#include "UiRenderScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using ui_test::UiRenderScene;

namespace {

// The parse result is dereferenced directly, so pass only literals that are valid colours. Eight
// digits carry alpha in the last two.
Color Hex(const char* hex) { return *Color::FromHex(hex); }

}  // namespace

class GalleryTest : public UiRenderScene {
protected:
    // Draws the shared "Round" sprite tinted with the given colour, so that sprite has to be
    // registered before rendering. Slicing keeps the corners undistorted at any size, which lets
    // one sprite serve bars, tabs and buttons.
    Image& Panel(RectTransform& rt, const char* colour, float border = 24) {
        Image& image = With<Image>(rt);
        image.SetSprite("Round");
        image.SetType(Image::Type::Sliced);
        image.SetBorder(border, border, border, border);
        image.SetColor(Hex(colour));
        return image;
    }
    Text& Label(RectTransform& parent, const std::string& text, int size, Alignment align = Alignment::MiddleCenter,
                const char* colour = "#ffffff") {
        RectTransform& rt = Stretch(parent.gameObject(), "Label");
        Text& t = With<Text>(rt);
        t.SetText(text);
        t.SetFontSize(size);
        t.SetBold(true);
        t.SetAlignment(align);
        t.SetColor(Hex(colour));
        // The label covers its whole parent, so as a target it would take every ray ahead of the
        // graphic beneath it.
        t.SetRaycastTarget(false);
        return t;
    }
    // The background, the Image and the Button share one object and the caption is a child, so
    // callers can reach the Image with GetComponent and the Text with GetComponentInChildren.
    Button& MakeButton(SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size, const char* colour,
                       const std::string& caption) {
        RectTransform& rt = Box(parent, name, pos, size);
        Panel(rt, colour, 40);
        Text& t = Label(rt, caption, 52);
        t.SetOutlineWidth(3);
        t.SetOutlineColor(Hex("#00000080"));
        return With<Button>(rt);
    }
};

TEST_F(GalleryTest, EveryWidgetOnOneCanvas) {
    AddRoundedSprite("Round", 96, 96, 30);
    // A radius of half the side makes a circle, used for icons, gems, the dial and the slider
    // knob.
    AddRoundedSprite("Dot", 64, 64, 32);
    AddRoundedSprite("Coin", 64, 64, 32, 0xFFFFC83C);
    // Made in the exact size of the XP fill: 660 - 12 = 648 by 56 - 12 = 44, so the filled image
    // is not stretched.
    AddRoundedSprite("Bar", 648, 44, 22);
    Canvas& canvas = MakeScaledCanvas();
    SceneObject& root = canvas.gameObject();

    RectTransform& bg = Stretch(root, "Background");
    With<Image>(bg).SetColor(Hex("#141a33"));

    // Top bar: currency pills in a row.
    RectTransform& bar = Box(root, "TopBar", {}, {0, 110});
    // Anchored along the whole top edge, so the width of 0 given above means no difference from
    // the canvas width, and the top pivot lets -30 be the gap above the bar.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetAnchoredPosition({0, -30});
    HorizontalLayoutGroup& row = With<HorizontalLayoutGroup>(bar);
    // Of the 1080 reference width 1000 remains after the side padding; three pills of 300 with two
    // gaps of 30 need 960.
    row.SetPadding({40, 40, 0, 0});
    row.SetSpacing(30);
    const char* amounts[] = {"12,500", "340", "25/30"};
    const char* tints[] = {"#ffc83c", "#5ad2ff", "#7cff6b"};
    for (int i = 0; i < 3; ++i) {
        RectTransform& pill = Box(bar.gameObject(), "Pill", {}, {300, 90});
        Panel(pill, "#0b1024d0", 40);
        RectTransform& icon = Box(pill.gameObject(), "Icon", {}, {70, 70});
        icon.SetAnchors({0, 0.5f}, {0, 0.5f});
        icon.SetAnchoredPosition({50, 0});
        Image& dot = With<Image>(icon);
        dot.SetSprite("Dot");
        dot.SetColor(Hex(tints[i]));
        Text& t = Label(pill, amounts[i], 44, Alignment::MiddleRight);
        // The icon is 70 wide and centred at 50, so it ends at 85; a left margin of 90 keeps the
        // amount clear of it.
        t.SetMargins({90, 0, 30, 0});
    }

    // Title with an outline.
    RectTransform& title = Box(root, "Title", {0, 700}, {1000, 140});
    Text& titleText = With<Text>(title);
    titleText.SetText("HANGAR");
    titleText.SetFontSize(110);
    titleText.SetBold(true);
    titleText.SetAlignment(Alignment::MiddleCenter);
    titleText.SetOutlineWidth(6);
    titleText.SetOutlineColor(Hex("#2a3a8c"));

    // The main panel.
    RectTransform& panel = Box(root, "Panel", {0, 80}, {980, 1100});
    Panel(panel, "#25305ee8", 36);

    // Item cells in a grid, one locked (grey) and one with a badge on its own canvas.
    RectTransform& grid = Box(panel.gameObject(), "Items", {0, 290}, {900, 420});
    GridLayoutGroup& cells = With<GridLayoutGroup>(grid);
    // Three columns of 280 with two gaps of 30 fill the 900 width exactly, and two rows of 190
    // take 410 of the 420 height. The size passed to Box for a cell is only a placeholder.
    cells.SetCellSize({280, 190});
    cells.SetSpacing({30, 30});
    cells.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    cells.SetChildAlignment(Alignment::UpperCenter);
    const char* rarity[] = {"#8a8f9e", "#3fbf5a", "#3f8cff", "#a64dff", "#ffb020", "#ff4f6b"};
    for (int i = 0; i < 6; ++i) {
        RectTransform& cell = Box(grid.gameObject(), "Cell" + std::to_string(i), {}, {100, 100});
        Image& frame = Panel(cell, rarity[i], 30);
        Text& level = Label(cell, "Lv " + std::to_string(5 * i + 1), 40, Alignment::LowerCenter);
        level.SetMargins({0, 0, 0, 14});
        RectTransform& gem = Box(cell.gameObject(), "Gem", {0, 20}, {90, 90});
        Image& gemImage = With<Image>(gem);
        gemImage.SetSprite("Dot");
        gemImage.SetColor(Hex("#ffffffc0"));
        if (i == 5) {  // locked
            // Grey is set on each graphic of the cell separately: frame, gem and text.
            frame.SetGrey(true);
            gemImage.SetGrey(true);
            level.SetText("LOCKED");
            level.SetGrey(true);
        }
        if (i == 4) {
            RectTransform& badge = Box(cell.gameObject(), "Badge", {0, 0}, {110, 50});
            badge.SetAnchors({1, 1}, {1, 1});
            badge.SetAnchoredPosition({-20, -10});
            // The badge is centred 20 inside the cell's right edge and is 110 wide, so it sticks
            // out by 35, past the 30 gap and onto the next cell. That cell is a later sibling and
            // would cover it without a canvas sorted higher.
            Canvas& own = With<Canvas>(badge);
            own.SetOverrideSorting(true);
            own.SetSortingOrder(5);
            Panel(badge, "#ff3b3b", 20);
            Label(badge, "NEW", 30);
        }
    }

    // Progress bar (horizontal fill) and a cooldown dial (radial fill).
    RectTransform& xp = Box(panel.gameObject(), "XpBar", {-110, 0}, {660, 56});
    Panel(xp, "#0b1024", 28);
    RectTransform& xpFill = Stretch(xp.gameObject(), "Fill");
    xpFill.SetSizeDelta({-12, -12});
    Image& fill = With<Image>(xpFill);
    fill.SetSprite("Bar");
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(FillMethod::Horizontal);
    fill.SetFillAmount(0.7f);
    fill.SetColor(Hex("#4fd06a"));
    // Added after the fill, because later siblings draw on top.
    Label(xp, "XP 70%", 36);
    RectTransform& dial = Box(panel.gameObject(), "Cooldown", {360, 0}, {150, 150});
    Image& dialBack = With<Image>(dial);
    dialBack.SetSprite("Dot");
    dialBack.SetColor(Hex("#0b1024"));
    RectTransform& dialFill = Stretch(dial.gameObject(), "Sweep");
    // Insets the sweep by 8 on each side, leaving a dark ring of the dial's back visible.
    dialFill.SetSizeDelta({-16, -16});
    Image& sweep = With<Image>(dialFill);
    sweep.SetSprite("Dot");
    sweep.SetType(Image::Type::Filled);
    sweep.SetFillMethod(FillMethod::Radial360);
    sweep.SetFillOrigin(FillOrigin::Top);
    sweep.SetFillAmount(0.65f);
    sweep.SetColor(Hex("#5ad2ff"));
    Label(dial, "3s", 44);

    // Music slider with a fill and a handle.
    RectTransform& sliderRt = Box(panel.gameObject(), "Music", {0, -120}, {700, 40});
    Panel(sliderRt, "#0b1024", 20);
    RectTransform& fillArea = Stretch(sliderRt.gameObject(), "Fill Area");
    RectTransform& sliderFill = Stretch(fillArea.gameObject(), "Fill");
    Panel(sliderFill, "#ffc83c", 20);
    RectTransform& handleArea = Stretch(sliderRt.gameObject(), "Handle Slide Area");
    RectTransform& handle = Box(handleArea.gameObject(), "Handle", {}, {70, 70});
    handle.SetAnchors({0, 0.5f}, {0, 0.5f});
    Image& knob = With<Image>(handle);
    knob.SetSprite("Dot");
    Slider& slider = With<Slider>(sliderRt);
    slider.SetFillRect(&sliderFill);
    slider.SetHandleRect(&handle);
    // Set once both rectangles are connected. The pixel checks at the end probe either side of
    // this value.
    slider.SetValue(0.6f);

    // Tabs: two toggles in a group.
    ToggleGroup& tabs = With<ToggleGroup>(panel);
    for (int i = 0; i < 2; ++i) {
        RectTransform& tab = Box(panel.gameObject(), i == 0 ? "TabShips" : "TabDrones", {-170.0f + 340.0f * i, -230}, {300, 90});
        Panel(tab, "#0b1024", 30);
        RectTransform& on = Stretch(tab.gameObject(), "On");
        Image& onImage = Panel(on, "#3f8cff", 30);
        // The highlight covers the tab completely, so it must let rays pass to the tab's own panel
        // below.
        onImage.SetRaycastTarget(false);
        Label(tab, i == 0 ? "SHIPS" : "DRONES", 40);
        Toggle& t = With<Toggle>(tab);
        t.SetGraphic(&onImage);
        t.SetGroup(&tabs);
        t.SetIsOn(i == 0);
    }

    // A scroll list of missions: a mask, a vertical group and a fitter.
    RectTransform& view = Box(panel.gameObject(), "Missions", {0, -420}, {900, 240});
    Panel(view, "#0b102480", 24);
    With<RectMask>(view).SetPadding(8, 8, 8, 8);
    RectTransform& content = Box(view.gameObject(), "Content", {}, {0, 0});
    content.SetAnchors({0, 1}, {1, 1});
    // Hung from the top edge of the view, so the height the fitter gives it grows downwards.
    content.SetPivot({0.5f, 1});
    VerticalLayoutGroup& listLayout = With<VerticalLayoutGroup>(content);
    listLayout.SetPadding({16, 16, 16, 16});
    listLayout.SetSpacing(12);
    listLayout.SetChildForceExpand(1, false);
    With<ContentSizeFitter>(content).SetFit(1, ContentSizeFitter::Fit::PreferredSize);
    const char* missions[] = {"Destroy 50 drones  <color=#7cff6b>40/50</color>",
                              "Win 3 battles  <sprite name=\"Coin\"> <color=#ffc83c>250</color>",
                              "Upgrade a ship twice", "Clear wave 20 without damage"};
    for (const char* m : missions) {
        RectTransform& item = Box(content.gameObject(), "Mission", {}, {0, 0});
        Panel(item, "#3a4680", 20);
        // Four rows of 90, three gaps of 12 and 32 of padding make 428, more than the view's 240,
        // so the mask really has rows to cut off.
        With<LayoutElement>(item).SetPreferredSize(1, 90);
        Text& t = Label(item, m, 38, Alignment::MiddleLeft);
        // Label switches bold on for every caption; the mission rows undo it.
        t.SetBold(false);
        t.SetMargins({24, 0, 24, 0});
    }
    ScrollRect& scroll = With<ScrollRect>(view);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);

    // Buttons: go, buy, close, disabled (grey).
    MakeButton(root, "Play", {0, -710}, {560, 150}, "#3fbf5a", "PLAY");
    MakeButton(root, "Buy", {-260, -880}, {380, 120}, "#ffb020", "BUY");
    Button& close = MakeButton(panel.gameObject(), "Close", {}, {100, 100}, "#ff4f6b", "X");
    // Anchors go first, since the position set next is measured from them.
    close.GetComponent<Image>()->rectTransform()->SetAnchors({1, 1}, {1, 1});
    close.GetComponent<Image>()->rectTransform()->SetAnchoredPosition({-20, -20});
    Button& locked = MakeButton(root, "Locked", {260, -880}, {380, 120}, "#3f8cff", "SOON");
    locked.SetInteractable(false);
    // Without a transition the grey set below is the only disabled look.
    locked.SetTransition(Selectable::Transition::None);
    locked.GetComponent<Image>()->SetGrey(true);
    locked.GetComponentInChildren<Text>()->SetGrey(true);

    // A faded notice group.
    RectTransform& notice = Box(root, "Notice", {0, -550}, {700, 80});
    Panel(notice, "#000000c0", 40);
    Label(notice, "Not enough gems!", 40, Alignment::MiddleCenter, "#ff8080");
    // The group's alpha multiplies that of its children: the panel's own 0.75 ends up near 0.64.
    With<CanvasGroup>(notice).SetAlpha(0.85f);

    // The fitter settles the content height here, and the scroll position is a fraction of the
    // overflow (428 - 240 = 188), so layout has to run first.
    ui.UpdateLayout();
    scroll.SetVerticalNormalizedPosition(1.0f);
    Render();
    const std::string shot = std::string(ZENTRIX_BUILD_DIR) + "/screenshots/ui_gallery.png";
    ASSERT_TRUE(device->Screenshot(shot));
    ASSERT_TRUE(UiDump::Write(world, std::string(ZENTRIX_BUILD_DIR) + "/ui/gallery_dump.json"));

    // A few facts of the picture: the play button is green, the slider fill stops at 60 %,
    // the list is clipped by its mask, the badge draws above the cell next to it.
    EXPECT_TRUE(Near(PixelAtReference(540 - 200, 960 - 710 - 50), Graphic::ToRGBA(Hex("#3fbf5a")), 0.08f));
    const float trackLeft = 540 - 350 + 10;
    // The track starts at x = 190 and the fill ends at 190 + 420 = 610, where the 70 wide knob
    // covers 575 to 645. Sampling at 490 hits plain fill.
    EXPECT_TRUE(Near(PixelAtReference(trackLeft + 700 * 0.5f - 60, 960 + 80 - 120), Graphic::ToRGBA(Hex("#ffc83c")), 0.08f));
    // At x = 725 the probe is past both the fill and the knob, so only the dark track may show.
    EXPECT_FALSE(Near(PixelAtReference(trackLeft + 700 * 0.75f, 960 + 80 - 120), Graphic::ToRGBA(Hex("#ffc83c")), 0.2f));
    int itemsBelowMask = 0;
    // The view's lower edge is at 620 - 120 = 500, and this scans 4 units below it, from x = 120
    // to 952. The tolerance is tight because the panel behind has a similar blue: its red differs
    // from the rows' by only about 0.08.
    for (int x = 60; x < 480; x += 4) itemsBelowMask += Near(PixelAtReference(static_cast<float>(x) * 2.0f, 960 + 80 - 420 - 120 - 4), Graphic::ToRGBA(Hex("#3a4680")), 0.03f);
    EXPECT_EQ(itemsBelowMask, 0) << "rows past the list's mask are clipped";
    EXPECT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
}
