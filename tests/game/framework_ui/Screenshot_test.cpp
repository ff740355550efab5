// One headless picture of a page with a popup over it, a buy button and a notice, built from
// the authored templates and sprites: build/screenshots/framework_popup.png.
#include "UiFixture.h"

#include "engine/assets/AssetDatabase.h"
#include "support/UiDrawKit.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/widgets/TextNotify.h"

#include <algorithm>
#include <memory>

using namespace uitest;

namespace {

// The home page as a scene would author it: a deep-space ground, a title and a buy button.
const char* kHomePage = R"({
  "name": "HomeCanvas",
  "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}],
  "children": [{
    "name": "HomePage",
    "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image", "color": "#141a45"}, {"type": "Frame"}],
    "children": [
      {"name": "Title", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 200], "anchoredPosition": [0, -80]},
        {"type": "Text", "text": "HANGAR", "fontSize": 96, "bold": true, "alignment": "MiddleCenter", "outlineColor": "#070b1eff", "outlineWidth": 5}]},
      {"template": "Prefabs/UI/ButtonYellow", "name": "BuyButton"}
    ]
  }]
})";

// Renders authored templates headlessly into picture files and checks them by sampling pixels.
// SetUp provides the assets, adds the inline home page to the template map and opens the draw kit,
// which has to happen before a test instantiates templates or renders. One test composes a page, a
// popup and a notice and also searches the UI dump for a tappable button; the other measures how
// wide a long notice is drawn. Checks use either reference points of 1080 x 1920 or pixels of the
// 540 x 960 picture.
class ScreenshotTest : public UiFixture, protected zxtest::UiDrawKit {
protected:
    engine::AssetDatabase assets{std::string(ZENTRIX_SOURCE_DIR) + "/assets"};
    // Declared after the assets, so it is destroyed before them and its pointer to them stays
    // valid throughout its life.
    std::unique_ptr<game::GameServices::Scope> services;

    void SetUp() override {
        UiFixture::SetUp();
        services = std::make_unique<game::GameServices::Scope>(nullptr, &assets);
        // Stored under a path like a prefab's, so the tests instantiate it the same way as the
        // templates from the assets folder.
        templates["Inline/HomePage"] = nlohmann::json::parse(kHomePage);
        zxtest::ServeTemplates(world, templates, &assets);
        OpenDrawKit(ui, [this](std::string_view name) {
            const auto file = assets.ResolveSprite(name);
            // A sprite that cannot be resolved gives an empty path instead of a failure here.
            return file ? file->string() : std::string();
        });
    }
    void TearDown() override {
        // Undone in reverse order of SetUp: the draw kit is closed while the base fixture is still
        // up.
        CloseDrawKit();
        UiFixture::TearDown();
    }
    void Render() { DrawUi(ui, engine::RGBA::Black()); }
    // Pixel at a point of the 1080 x 1920 reference (y up).
    engine::RGBA At(float x, float yUp) const { return PixelAtReference(x, yUp); }
};

}  // namespace

TEST_F(ScreenshotTest, PageWithPopupButtonAndNotice) {
    SceneObject* home = world.templates().Instantiate("Inline/HomePage");
    SceneObject* layer = world.templates().Instantiate("Prefabs/UI/HUDPopup");
    ASSERT_NE(world.templates().Instantiate("Prefabs/UI/TextNotify"), nullptr);
    ASSERT_TRUE(home && layer);
    // Created as a child of the popup layer, the stack that is asked to show it further down.
    SceneObject* popupObject = world.templates().Instantiate("Prefabs/UI/Popup", layer);
    ASSERT_NE(popupObject, nullptr);
    Frames(1);

    auto* page = home->transform().Find("HomePage")->gameObject().GetComponent<game::Frame>();
    auto* buy = home->transform().Find("HomePage/BuyButton")->gameObject().GetComponent<game::ButtonBase>();
    ASSERT_TRUE(page && buy);
    buy->SetText("BUY 500");
    RT(buy->gameObject()).SetAnchoredPosition({0, -700});
    // The page belongs to no stack, so it is initialized with null and shown directly, unlike the
    // popup, which goes through HUDPopup.
    page->Initialize(nullptr);
    page->Show();

    auto* popup = popupObject->GetComponent<game::Frame>();
    ASSERT_NE(popup, nullptr);
    popup->transform().Find("Panel/Header/Title")->gameObject().GetComponent<engine::Text>()->SetText("REWARD");
    popup->transform().Find("Panel/Body/Message")->gameObject().GetComponent<engine::Text>()->SetText(
        "You got 500 coins!\nCome back tomorrow for more.");
    popup->transform().Find("Panel/ButtonOk")->gameObject().GetComponent<game::ButtonBase>()->SetText("CLAIM");
    game::HUDPopup::Instance()->Show(popup);
    Seconds(0.5f);
    game::TextNotify::Instance()->ShowNotify("Ads is not ready now.", game::NoticeType::Notice, 2.0f, -520.0f, 100.0f);
    // Twelve frames after its start the notice is still bright, which the count of lit pixels
    // below depends on.
    Seconds(0.2f);

    Render();
    const std::string shot = std::string(ZENTRIX_BUILD_DIR) + "/screenshots/framework_popup.png";
    ASSERT_TRUE(device->Screenshot(shot));
    ASSERT_TRUE(engine::UiDump::Write(world, std::string(ZENTRIX_BUILD_DIR) + "/ui/framework_popup_dump.json"));

    // The popup's panel sits in the middle over the dimmed page; the notice text is lit below it.
    const engine::RGBA panel = At(540, 960 + 380);
    EXPECT_GT(panel.b, panel.r) << "the blue panel frame";
    // The page's ground #141a45 alone sums to (20 + 26 + 69) / 255, about 0.45, so an undimmed
    // page would fail the 0.35 limit.
    const engine::RGBA dimmed = At(100, 1700);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 0.35f) << "the page below is dimmed";
    int lit = 0;
    // These are picture pixels, half the reference units and counted from the top. Rows 690 to 739
    // cover reference heights of about 540 down to 440, and the notice starts near 960 - 520 =
    // 440.
    for (int x = 60; x < 480; ++x) {
        for (int y = 690; y < 740; ++y) lit += device->ReadPixel(x, y).r > 0.8f ? 1 : 0;
    }
    EXPECT_GT(lit, 100) << "the notice is drawn";

    // And the dump lists the popup's claim button as something a tap reaches.
    const nlohmann::json dump = engine::UiDump::Collect(world);
    bool claimable = false;
    for (const auto& canvas : dump["canvases"]) {
        for (const auto& w : canvas["widgets"]) {
            // Both conditions must hold for the same widget. The defaults keep widgets that lack
            // either key from throwing.
            claimable |= w.value("text", "") == "CLAIM" && w.value("interactable", false);
        }
    }
    EXPECT_TRUE(claimable);
}

// No page is instantiated here, so the notice stands on the black ground and bright pixels can be
// taken as its own.
TEST_F(ScreenshotTest, ALongNoticeWrapsInsideTheScreenWithAMargin) {
    ASSERT_NE(world.templates().Instantiate("Prefabs/UI/TextNotify"), nullptr);
    Frames(1);
    game::TextNotify::Instance()->ShowNotify("YOU HAVE RUN OUT OF THE AMOUNT OF SPINNING TIMES", game::NoticeType::Notice, 2.0f,
                                             -100.0f, 100.0f);
    Seconds(0.2f);
    Render();
    ASSERT_TRUE(device->Screenshot(std::string(ZENTRIX_BUILD_DIR) + "/screenshots/framework_long_notice.png"));
    // Lit pixels of the notice, by column of the 540-pixel picture.
    int lit = 0, left = 540, right = -1;
    for (int x = 0; x < 540; ++x) {
        for (int y = 0; y < 960; ++y) {
            const engine::RGBA p = device->ReadPixel(x, y);
            // Skips the black ground and very dark pixels, so the edges are measured on visible
            // parts of the text.
            if (p.r + p.g + p.b < 0.3f) continue;
            ++lit;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    EXPECT_GT(lit, 400) << "the notice is drawn";
    // 20 picture pixels are 40 units of the 1080-wide reference.
    EXPECT_GE(left, 20) << "a margin on the left";
    EXPECT_LE(right, 540 - 20) << "a margin on the right";
}
