// One headless picture of the start-item buy popup over an unfolded play-mode button, drawn
// from the authored templates and sprites: build/screenshots/home_widgets.png.
#include "game/framework_ui/UiFixture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayouter.h"
#include "game/framework/helpers/GameServices.h"
#include "game/home/prebattle/ModePlayButton.h"
#include "game/home/prebattle/PopupBuyItem.h"

#include <memory>

using namespace uitest;

namespace {

// The reference size has the same shape as the 540 by 960 picture, so the canvas is drawn at 540 /
// 1080 = 0.5 of its layout units. Ground is in place before the widgets are added, so it lies
// behind them.
const char* kCanvas = R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
  {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}, {"type": "GraphicRaycaster"}],
  "children": [{"name": "Ground", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image", "color": "#141a45"}]}]})";

class HomeWidgetsPicture : public UiFixture {};

TEST_F(HomeWidgetsPicture, BuyPopupOverAnUnfoldedModeButton) {
    engine::AssetDatabase assets{std::string(ZENTRIX_SOURCE_DIR) + "/assets"};
    // Declared after the asset database, so it is destroyed first and the services do not outlive
    // the database they point to.
    game::GameServices::Scope services(nullptr, &assets);
    templates["Inline/Canvas"] = nlohmann::json::parse(kCanvas);
    // Templates held by the fixture, such as the inline canvas, win over files of the same path;
    // everything else is read from the authored assets.
    world.templates().SetLoader([&](std::string_view path) -> const nlohmann::json* {
        auto it = templates.find(path);
        return it != templates.end() ? &it->second : assets.LoadJson(path);
    });
    auto device = engine::OffscreenBackend::Create(540, 960);
    ASSERT_NE(device, nullptr);
    {
        // The caches live in an inner block because they hold references to the device and have to
        // be destroyed before it.
        engine::TextureCache textures(*device, [&](std::string_view name) {
            const auto file = assets.ResolveSprite(name);
            // A sprite that cannot be resolved gives an empty path instead of stopping the
            // picture.
            return file ? file->string() : std::string();
        });
        engine::FontLibrary fonts;
        engine::GlyphCache glyphs(*device, fonts);
        engine::TextLayouter layouter(fonts);
        // The fixture's ui receives the addresses of locals in this block, so they must be taken
        // back before the block ends.
        ui.SetResources({&textures, &fonts, &glyphs, &layouter, {}});
        ui.SetScreenSize({540, 960});

        SceneObject* canvas = world.templates().Instantiate("Inline/Canvas");
        ASSERT_NE(canvas, nullptr);
        auto* mode = world.templates().Instantiate("Prefabs/Home/ModePlayButton", canvas)->GetComponent<game::ModePlayButton>();
        // Created after the mode button on the same canvas, so the popup is drawn over it.
        auto* popupObject = world.templates().Instantiate("Prefabs/Home/PopupBuyItem", canvas);
        ASSERT_TRUE(mode && popupObject);
        RT(mode->gameObject()).SetAnchoredPosition({90, 760});
        mode->SetIcon("Sprites/Icons/Energy");
        mode->SetInfo(12);
        mode->ShowButton();
        popupObject->SetActive(true);
        auto* popup = popupObject->GetComponent<game::PopupBuyItem>();
        popup->LoadDataBuy({"MISSILE", "Sprites/Icons/Skill_Active_04", "Homing missiles join the first wave.", 1,
                            {{"Missile x1", "For one battle", 20, 1}, {"Missile x5", "Best value", 80, 5}}},
                           0, {});
        RT(popupObject->transform().Find("Panel")->gameObject()).SetAnchoredPosition({0, -300});
        // The wait outlasts the unfolding. The width check then makes sure that the picture shows
        // the open button, 900 wide, and not a stage on the way.
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(RT(mode->gameObject()).sizeDelta().x, 900.0f);

        device->SetClearColor(engine::RGBA::Black());
        device->Clear();
        // Drawing only records into the list; Render sends it to the device, and the frame is
        // presented before the screenshot is taken.
        engine::DrawList list;
        ui.Draw(list);
        list.Render(*device, engine::Camera2D{});
        device->Present();
        ASSERT_TRUE(device->Screenshot(std::string(ZENTRIX_BUILD_DIR) + "/screenshots/home_widgets.png"));
        list.Clear();
        // The empty resources replace the pointers set above while the caches still exist.
        ui.SetResources({});
    }
}

}  // namespace
