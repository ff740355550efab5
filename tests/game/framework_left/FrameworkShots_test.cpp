// The debug console and a badge drawn headless, written under build/screenshots/:
// console_window.png (the console over the screen) and badge_console_small.png (a button with
// its red dot, the console minimised in the top right corner).
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayouter.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/console/IngameConsole.h"
#include "game/framework/badges/UNode.h"
#include "game/framework/badges/UNoti.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

// Draws a small UI into an offscreen device, saves two pictures and checks a few pixels in them.
// The fixture wires textures, fonts, glyphs and text layout into a UiSystem; Render then runs a
// frame, records the UI in a draw list, plays it onto the device and takes the screenshot. Pixels
// are read from the device itself, so each check has to come before the next Render replaces the
// picture.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// The order of the members matters: the textures and glyphs take a reference to the device, and
// the UI system points to both, so each must be declared after what it uses and is destroyed
// before it.
class FrameworkShotsTest : public ::testing::Test {
protected:
    Application app;
    World& world = app.world();
    std::unique_ptr<OffscreenBackend> device = OffscreenBackend::Create(kWidth, kHeight);
    TextureCache textures{*device, [](std::string_view name) {
                              return std::string(ZENTRIX_SOURCE_DIR) + "/assets/" + std::string(name) + ".svg";
                          }};
    FontLibrary fonts;
    GlyphCache glyphs{*device, fonts};
    TextLayouter layouter{fonts};
    UiSystem ui{world, UiResources{&textures, &fonts, &glyphs, &layouter, {}}};
    DrawList list;
    LogCapture quiet;

    void SetUp() override {
        // Gives the UI the size of the device, so that a point of the console's screen is also a
        // pixel for At.
        ui.SetScreenSize({kWidth, kHeight});
        world.services().Set<UiSystem>(ui);
    }
    // Empties the list while the device and the caches it was drawn from are still there.
    void TearDown() override { list.Clear(); }

    // A failed ASSERT in here ends only Render, and the test that called it goes on.
    void Render(const std::string& file) {
        app.RunFrame();
        device->SetClearColor(RGBA::FromBytes(24, 28, 48));
        device->Clear();
        // The list is kept between calls, so without this the second picture would draw the first
        // one's commands again.
        list.Clear();
        ui.Draw(list);
        list.Render(*device, Camera2D{});
        device->Present();
        ASSERT_TRUE(device->Screenshot(std::string(ZENTRIX_BUILD_DIR) + "/screenshots/" + file));
    }
    // Pixel at a point of the screen (y down).
    RGBA At(float x, float y) const { return device->ReadPixel(static_cast<int>(x), static_cast<int>(y)); }
};

// A node whose built text is "1" against the acknowledged "0".
class NewNode : public game::UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override {
        UNode::OnBuild(builder);
        builder += '1';
    }
};

TEST_F(FrameworkShotsTest, ConsoleWindowAndABadge) {
    ASSERT_NE(device, nullptr);
    // A home-like canvas with one button wearing a badge.
    SceneObject& root = world.CreateObject<RectTransform>("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    root.AddComponent<GraphicRaycaster>();
    SceneObject& shop = world.CreateObject<RectTransform>("Shop", &root);
    auto& rt = static_cast<RectTransform&>(shop.transform());
    rt.SetSizeDelta({360, 160});
    rt.SetAnchoredPosition({0, -300});
    shop.AddComponent<Image>().SetColor(*Color::FromHex("#3aa0ff"));
    SceneObject& caption = world.CreateObject<RectTransform>("Label", &shop);
    // Anchors on opposite corners with no extra size stretch the label over the whole button,
    // which is what centres the text on it.
    static_cast<RectTransform&>(caption.transform()).SetAnchors({0, 0}, {1, 1});
    static_cast<RectTransform&>(caption.transform()).SetSizeDelta({0, 0});
    Text& text = caption.AddComponent<Text>();
    text.SetText("SHOP");
    text.SetFontSize(64);
    text.SetBold(true);
    text.SetAlignment(Alignment::MiddleCenter);
    auto& badge = shop.AddComponent<game::UNoti>();
    badge.button = shop.AddComponent<Button>();
    Image& dot = badge.notiGraphic.CreateDot(shop, 72);
    badge.ChangeNode(std::make_shared<NewNode>("Shop"));
    // The badge compares as soon as it gets its node; no frame and no listener is needed for the
    // first result.
    ASSERT_TRUE(badge.Active());

    auto* console = game::IngameConsole::Instance();
    console->SetClock(std::make_shared<ManualClock>(TicksFromCivil({2026, 5, 6, 7, 8, 9})));
    // The row count at the end relies on a log that holds just the five lines below.
    console->ButtonClear();
    Log::Info("[Home] opened");
    Log::Info("[Shop] 12 offers loaded");
    Log::Info("[Shop] 12 offers loaded");
    Log::Warning("[Ads] no fill for the rewarded video, retrying in 8 s");
    Log::Error("[Save] 'uNoti' could not be read; defaults used");
    // Warnings are hidden by default; left so, the large window would list four rows instead of
    // five.
    console->showWarning = true;
    console->Show();

    Render("badge_console_small.png");
    ui.UpdateLayout();
    // The dot is drawn red at the button's top right corner; the small console at the top right.
    const Rect dotRect = static_cast<RectTransform&>(dot.transform()).WorldRect();
    // World rectangles have y pointing up and pixels have it pointing down: a dot centred at
    // height 1000 is read from row 280.
    const RGBA red = At(dotRect.center().x, static_cast<float>(kHeight) - dotRect.center().y);
    EXPECT_GT(red.r, 0.7f);
    EXPECT_LT(red.g, 0.4f);
    // x is 720 - 20 - 2 = 698, two pixels inside the window's top right corner. The background has
    // a blue of 48 / 255, about 0.19, so it would not pass the limit of 0.15 if the window were
    // missing.
    const RGBA frame = At(kWidth - 20 - 2, 22);  // the small window's dark frame
    EXPECT_LT(frame.b, 0.15f);
    EXPECT_NE(dot.sprite(), nullptr);

    console->ButtonConsole();
    Render("console_window.png");
    // The repeated offer line counts twice, since collapse is off.
    EXPECT_EQ(console->shownRowCount(), 5);
    const RGBA corner = At(10, 10);  // outside the window: the clear colour
    // Both coordinates lie within the margin of 20 around the large window. The tolerance of 0.02
    // is about five steps of a colour byte.
    EXPECT_NEAR(corner.r, 24.0f / 255.0f, 0.02f);
}

}  // namespace
