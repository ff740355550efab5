// UI objects built from JSON templates, and the UI dump of what is on screen.
#include "UiTestScene.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiDump.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace engine;
using ui_test::UiScene;
using nlohmann::json;

namespace {

// Feeds JSON pages to the template library and checks both the objects that come out and the dump
// made from them. The component types are registered with the World first, then a page is
// instantiated, and for this page a screen size is set and the layout run before sizes or the dump
// are read. The page mixes shown widgets with ones the dump must drop: an inactive one, a
// transparent one and a list row outside its mask. A second, faulty template checks that bad
// fields are logged and defaults stay.
const char* kPage = R"({
  "name": "Canvas",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "sortingOrder": 3},
    {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
    {"type": "GraphicRaycaster"}
  ],
  "children": [
    {"name": "Panel",
     "components": [
       {"type": "RectTransform", "stretch": true, "offsetMin": [40, 40], "offsetMax": [-40, -40]},
       {"type": "Image", "color": "#20304080", "imageType": "Sliced", "border": [24, 24, 24, 24]}
     ],
     "children": [
       {"name": "Title",
        "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 120]},
          {"type": "Text", "text": "SHOP", "fontSize": 64, "bold": true, "alignment": "MiddleCenter",
           "outlineColor": "#000000ff", "outlineWidth": 3}
        ]},
       {"name": "Buy",
        "components": [
          {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 140]},
          {"type": "Image", "color": "#ffcc00"},
          {"type": "Button", "interactable": false}
        ],
        "children": [{"name": "Label", "components": [{"type": "Text", "text": "BUY 500"}]}]},
       {"name": "Volume",
        "components": [
          {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [600, 40]},
          {"type": "Image"},
          {"type": "Slider", "value": 0.25, "fillRect": "Fill"}
        ],
        "children": [{"name": "Fill", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image", "color": "#00ff00"}]}]},
       {"name": "Hidden", "active": false, "components": [{"type": "Image"}]},
       {"name": "Faded", "components": [{"type": "Image", "color": "#ffffff00"}]},
       {"name": "List",
        "components": [{"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [400, 200]},
                       {"type": "RectMask"}, {"type": "ScrollRect", "content": "Content", "horizontal": false}],
        "children": [{"name": "Content",
                      "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                      "sizeDelta": [0, 600]}],
                      "children": [{"name": "Row0", "components": [{"type": "RectTransform", "sizeDelta": [300, 80],
                                                                    "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -40]},
                                                                   {"type": "Image"}]},
                                   {"name": "Row9", "components": [{"type": "RectTransform", "sizeDelta": [300, 80],
                                                                    "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -500]},
                                                                   {"type": "Image"}]}]}]}
     ]}
  ]
})";

}  // namespace

TEST_F(UiScene, PagesBuildFromTemplatesAndDumpWhatIsOnScreen) {
    UiComponents::Register(world.components());
    SceneObject* page = world.templates().InstantiateJson(json::parse(kPage), nullptr, "Prefabs/UI/Shop");
    ASSERT_NE(page, nullptr);
    // Half the reference resolution in both directions, so the canvas scale is 540 / 1080 = 0.5.
    // Sizes read from the rectangles stay in reference units, while those in the dump are screen
    // pixels.
    ui.SetScreenSize({540, 960});
    ui.UpdateLayout();

    // Every object of the page got a RectTransform, also the label that did not ask for one.
    Transform* label = page->transform().Find("Panel/Buy/Label");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(dynamic_cast<RectTransform*>(label), nullptr);
    auto& panel = static_cast<RectTransform&>(*page->transform().Find("Panel"));
    EXPECT_EQ(panel.size(), Vec2(1000, 1840)) << "stretched with 40 unit insets in a 1080 x 1920 canvas";
    Image* panelImage = panel.gameObject().GetComponent<Image>();
    ASSERT_NE(panelImage, nullptr);
    EXPECT_EQ(panelImage->type(), Image::Type::Sliced);
    // The last two hex digits of the colour are its alpha: 80 is 128 of 255.
    EXPECT_NEAR(panelImage->color().a, 128 / 255.0f, 1e-4f);
    Button* buy = page->transform().Find("Panel/Buy")->gameObject().GetComponent<Button>();
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->interactable());
    Slider* volume = page->transform().Find("Panel/Volume")->gameObject().GetComponent<Slider>();
    ASSERT_NE(volume, nullptr);
    ASSERT_NE(volume->fillRect(), nullptr) << "the fill path was resolved";
    // The slider shows its value by moving the fill's right anchor, so 0.25 must have reached the
    // Fill rectangle as well as the Slider.
    EXPECT_FLOAT_EQ(volume->fillRect()->anchorMax().x, 0.25f);
    ScrollRect* list = page->transform().Find("Panel/List")->gameObject().GetComponent<ScrollRect>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->content(), nullptr);

    const json dump = UiDump::Collect(world);
    EXPECT_EQ(dump["screen"], json::array({540, 960}));
    ASSERT_EQ(dump["canvases"].size(), 1u);
    EXPECT_EQ(dump["canvases"][0]["sortingOrder"], 3);
    // Keyed by name alone, which works because the names in the page are unique; a repeated name
    // would overwrite the earlier widget. Reading a missing name with [] adds an empty entry, so
    // the count checks have to come before any lookup of the same name.
    std::map<std::string, json> byName;
    for (const json& w : dump["canvases"][0]["widgets"]) byName[w["name"].get<std::string>()] = w;
    EXPECT_EQ(byName.count("Hidden"), 0u) << "inactive";
    EXPECT_EQ(byName.count("Faded"), 0u) << "fully transparent";
    // The list shows the top 200 units of its 600 unit content. Row0 covers 0 to 80 from the top
    // and is visible. Row9 is centred at 500 and covers 460 to 540, well below the edge.
    EXPECT_EQ(byName.count("Row9"), 0u) << "scrolled out of its mask";
    ASSERT_EQ(byName.count("Row0"), 1u);
    ASSERT_EQ(byName.count("Buy"), 1u);
    // Buy has both an Image and a Button, and the dump names it after the control. Volume and List
    // below are reported as Slider and ScrollRect in the same way.
    EXPECT_EQ(byName["Buy"]["type"], "Button");
    // The button has no text of its own; this comes from its Label child.
    EXPECT_EQ(byName["Buy"]["text"], "BUY 500");
    EXPECT_EQ(byName["Buy"]["interactable"], false);
    EXPECT_EQ(byName["Buy"]["path"], "Canvas/Panel/Buy");
    // 400 x 140 units at half scale, 200 units below the centre: screen pixels, y down.
    EXPECT_EQ(byName["Buy"]["rect"], json::array({170.0, 545.0, 200.0, 70.0}));
    EXPECT_EQ(byName["Title"]["type"], "Text");
    EXPECT_EQ(byName["Title"]["text"], "SHOP");
    EXPECT_EQ(byName["Volume"]["type"], "Slider");
    EXPECT_EQ(byName["Volume"]["interactable"], true);
    EXPECT_EQ(byName["List"]["type"], "ScrollRect");

    const std::string path = std::string(ZENTRIX_BUILD_DIR) + "/ui/shop_dump.json";
    ASSERT_TRUE(UiDump::Write(world, path));
    std::ifstream in(path);
    // The file is parsed and compared as JSON, so its whitespace does not matter but every value
    // must survive writing and reading.
    EXPECT_EQ(json::parse(in), dump);
}

TEST_F(UiScene, BadTemplateFieldsAreReportedAndKeepTheirDefaults) {
    UiComponents::Register(world.components());
    // The capture has to exist before the template is built, since the messages are logged during
    // that call.
    LogCapture log;
    // Each field is wrong in its own way: too few numbers, a colour that is not in hex form, an
    // unknown enum name, and a string where a number belongs.
    const char* tree = R"({"name": "Broken", "components": [
        {"type": "RectTransform", "sizeDelta": [10]},
        {"type": "Image", "color": "pink", "imageType": "Wavy", "fillAmount": "half"}]})";
    SceneObject* o = world.templates().InstantiateJson(json::parse(tree), nullptr, "Prefabs/UI/Broken");
    // Bad fields do not stop the build. The object and both components still exist, which is what
    // lets the defaults be checked.
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(RT(*o).sizeDelta(), Vec2(100, 100));
    const Image* image = o->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color(), Color::White());
    EXPECT_EQ(image->type(), Image::Type::Simple);
    // The message starts with the template path passed to InstantiateJson, followed by the
    // object's name, so the first "Broken" belongs to the path and the second to the object.
    EXPECT_TRUE(log.Contains("Prefabs/UI/Broken: Broken RectTransform field 'sizeDelta'"));
    EXPECT_TRUE(log.Contains("Broken Image field 'color'"));
    EXPECT_TRUE(log.Contains("Broken Image field 'imageType'"));
    EXPECT_TRUE(log.Contains("Broken Image field 'fillAmount'"));
    // Four bad fields, four lines: each is reported once and nothing else is logged.
    EXPECT_EQ(log.Lines().size(), 4u);
}
