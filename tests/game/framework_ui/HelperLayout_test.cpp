// The layout helpers of GameHelper and Extention: sizes that follow a sprite, pivots, edges,
// colours and click listeners, canvas positions, typed record lists and deep copies.
#include "UiFixture.h"

#include "engine/render/Sprite.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/helpers/Extention.h"
#include "game/framework/helpers/GameHelper.h"

#include <memory>

using namespace uitest;
using game::Extention;
using game::GameHelper;

namespace {

// Only the source rectangle and the pivot are filled in, which is what the size and pivot helpers
// here work from. The pivot is a fraction of the sprite's size, by default its centre.
std::shared_ptr<engine::Sprite> MakeSprite(float w, float h, engine::Vec2F pivot = {0.5f, 0.5f}) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->source = {0.0f, 0.0f, w, h};
    sprite->pivot = pivot;
    return sprite;
}

// The given side takes the size as it is and the other follows the sprite's aspect. By width, 200
// x 100 at 60 gives a height of 60 x 100 / 200 = 30; by height, 50 x 150 at 90 gives a width of 90
// x 50 / 150 = 30.
TEST_F(UiFixture, SizesFollowTheSpritesAspect) {
    engine::Canvas& canvas = MakeCanvas();
    struct Case {
        float w, h;
        bool byHeight;
        float size;
        Vec2 expected;
    };
    const Case cases[] = {
        {200, 100, false, 60, {60, 30}}, {200, 100, true, 60, {120, 60}},
        {50, 150, true, 90, {30, 90}},   {50, 150, false, 90, {90, 270}},
    };
    for (const Case& c : cases) {
        // The box starts at 10 x 10, which no case expects, so a helper that did nothing would
        // fail.
        RectTransform& box = Box(canvas.gameObject(), "Icon", {0, 0}, {10, 10});
        auto& image = box.gameObject().AddComponent<engine::Image>();
        image.SetSprite(MakeSprite(c.w, c.h));
        if (c.byHeight) GameHelper::SetSizeFollowHeight(&image, c.size);
        else GameHelper::SetSizeFollowWidth(&image, c.size);
        EXPECT_NEAR(box.sizeDelta().x, c.expected.x, 1e-3f) << c.w << "x" << c.h << (c.byHeight ? " by height" : " by width");
        EXPECT_NEAR(box.sizeDelta().y, c.expected.y, 1e-3f) << c.w << "x" << c.h << (c.byHeight ? " by height" : " by width");
    }
    // No sprite, or no image: nothing.
    RectTransform& plain = Box(canvas.gameObject(), "Plain", {0, 0}, {10, 10});
    // An image without a sprite has no aspect to follow, so the box must keep its 10 x 10. The
    // null call after it just has to return.
    GameHelper::SetSizeFollowHeight(&plain.gameObject().AddComponent<engine::Image>(), 50);
    GameHelper::SetSizeFollowHeight(nullptr, 50);
    EXPECT_EQ(plain.sizeDelta(), (Vec2{10, 10}));
}

// The scale is the wanted size over the sprite's size on the chosen axis, applied to x and y alike
// so that the shape is kept. For a 200 x 100 sprite, a width of 100 gives 0.5 and a height of 25
// gives 0.25.
TEST_F(UiFixture, SpriteRenderersScaleToAPixelWidthOrHeight) {
    struct Case {
        bool x;
        int size;
        float scale;
    };
    for (const Case c : {Case{true, 100, 0.5f}, Case{false, 100, 1.0f}, Case{true, 400, 2.0f}, Case{false, 25, 0.25f}}) {
        SceneObject& o = world.CreateObject("Ship");
        auto& renderer = o.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(std::shared_ptr<const engine::Sprite>(MakeSprite(200, 100)));
        if (c.x) GameHelper::SetSizeX(&renderer, c.size);
        else GameHelper::SetSizeY(&renderer, c.size);
        EXPECT_NEAR(o.transform().localScale().x, c.scale, 1e-5f) << c.size;
        EXPECT_NEAR(o.transform().localScale().y, c.scale, 1e-5f) << c.size;
        // The helper writes the whole scale vector, and z ends up as 0, not 1.
        EXPECT_EQ(o.transform().localScale().z, 0.0f);
    }
    SceneObject& bare = world.CreateObject("Bare");
    GameHelper::SetSizeX(&bare.AddComponent<engine::SpriteRenderer>(), 100);
    EXPECT_EQ(bare.transform().localScale().x, 1.0f) << "no sprite: unchanged";
}

// The box is twice as wide as the sprite, so x tells the two possible results apart: the sprite's
// 0.25 copied as it is, or its pivot pixel 50 over 400, which is 0.125. The heights are equal, so
// y stays 1 either way.
TEST_F(UiFixture, ThePivotFollowsTheSpritesPivotPointOverTheImageSize) {
    engine::Canvas& canvas = MakeCanvas();
    RectTransform& box = Box(canvas.gameObject(), "Icon", {0, 0}, {400, 100});
    auto& image = box.gameObject().AddComponent<engine::Image>();
    image.SetSprite(MakeSprite(200, 100, {0.25f, 1.0f}));
    Frames(1);  // drawn once: the sprite is resolved
    ASSERT_NE(image.sprite(), nullptr);
    GameHelper::AlignWithPivot(&image);
    // (0.25 x 200, 1 x 100) pixels over (400, 100).
    EXPECT_NEAR(box.pivot().x, 0.125f, 1e-5f);
    EXPECT_NEAR(box.pivot().y, 1.0f, 1e-5f);
}

// The box is stretched over its parent with zero offsets, so the four setters act as insets from
// the edges. Left and bottom go into offsetMin as given; right and top go into offsetMax negated,
// so 30 and 40 become -30 and -40. Both vectors are checked after the four calls, which shows that
// no setter disturbs the other axis.
TEST_F(UiFixture, EdgesColoursAndListenersAreSetNullSafely) {
    engine::Canvas& canvas = MakeCanvas();
    RectTransform& box = Box(canvas.gameObject(), "Panel", {0, 0}, {0, 0});
    box.SetAnchorMin({0, 0});
    box.SetAnchorMax({1, 1});
    box.SetOffsetMin({0, 0});
    box.SetOffsetMax({0, 0});
    Extention::SetLeft(&box, 10);
    Extention::SetBottom(&box, 20);
    Extention::SetRight(&box, 30);
    Extention::SetTop(&box, 40);
    EXPECT_EQ(box.offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(box.offsetMax(), (Vec2{-30, -40}));
    // The null calls have no result to check; the test passes them by getting past them.
    Extention::SetLeft(nullptr, 1);
    Extention::SetTop(nullptr, 1);

    auto& text = Box(canvas.gameObject(), "Label", {0, 0}, {10, 10}).gameObject().AddComponent<engine::Text>();
    auto& image = box.gameObject().AddComponent<engine::Image>();
    const engine::Color red{1, 0, 0, 1};
    Extention::SetTextColor(&text, red);
    Extention::SetImageColor(&image, red);
    EXPECT_EQ(text.color(), red);
    EXPECT_EQ(image.color(), red);
    Extention::SetTextColor(nullptr, red);
    Extention::SetImageColor(nullptr, red);

    auto& button = Box(canvas.gameObject(), "Button", {0, 0}, {100, 100}).gameObject().AddComponent<game::ButtonBase>();
    int clicks = 0;
    Extention::AddListener(&button, [&] { ++clicks; });
    // The null button takes no listener, so one press counts 1 and not 2.
    Extention::AddListener(nullptr, [&] { ++clicks; });
    button.Press();
    EXPECT_EQ(clicks, 1);
}

// The result is the viewport point divided by the canvas size, not multiplied by it. The middle of
// the screen is therefore 0.5 / width, which is 0.0005 for a canvas 1000 wide, and the tolerance
// is as small as 1e-6 for that reason.
TEST_F(UiFixture, WorldToCanvasIsTheViewportPointOverTheCanvasSize) {
    SceneObject& cam = world.CreateObject("Main Camera");
    cam.SetTag(engine::Camera::kMainTag);
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.SetViewportSize({1080, 1920});
    engine::Canvas& canvas = MakeCanvas();
    Frames(1);
    const Vec2 size = RT(canvas.gameObject()).rect().size();
    // The expected values divide by this size, so an empty canvas must stop the test here.
    ASSERT_GT(size.x, 0.0f);
    // The camera's centre is the middle of the viewport.
    const engine::Vec3 centre = cam.transform().position();
    const Vec2 mid = GameHelper::WorldToCanvas(canvas, centre);
    EXPECT_NEAR(mid.x, 0.5f / size.x, 1e-6f);
    EXPECT_NEAR(mid.y, 0.5f / size.y, 1e-6f);
    // Without a camera argument the helper falls back to the tagged main camera, so both calls
    // must agree exactly.
    EXPECT_EQ(GameHelper::WorldToCanvas(canvas, centre, &camera), mid);
    // Higher in the world is higher on the canvas.
    EXPECT_GT(GameHelper::WorldToCanvas(canvas, {centre.x, centre.y + 1.0f, 0.0f}).y, mid.y);
}

// The virtual destructor makes the type polymorphic, so a Base pointer can be checked for its real
// type at run time.
struct Base {
    virtual ~Base() = default;
};
struct Chest : Base {};
struct Booster : Base {};
struct Record {
    int id = 0;
    std::vector<int> amounts;
    std::string name;
};
// Lists the fields of Record by name; the clone check below reads back each of the three.
ZX_RECORD_FIELDS(Record, id, amounts, name)

TEST(GameHelperLists, TypedTablesSavedListsLastEntriesAndDeepCopies) {
    Chest chest;
    Booster booster;
    // A match returns the same object, not a copy. Another derived type and a null pointer both
    // give null.
    EXPECT_EQ(GameHelper::ChangeItemDatastageBase<Chest>(static_cast<Base*>(&chest)), &chest);
    EXPECT_EQ(GameHelper::ChangeItemDatastageBase<Chest>(static_cast<Base*>(&booster)), nullptr);
    EXPECT_EQ(GameHelper::ChangeItemDatastageBase<Chest>(static_cast<Base*>(nullptr)), nullptr);

    // The same chest is listed twice on purpose: the result keeps both entries and does not merge
    // them.
    std::vector<Chest*> chests{&chest, &chest};
    const std::vector<Base*> saves = GameHelper::ChangeItemSave<Base>(chests);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0], &chest);
    // The list of owning pointers yields plain ones to the same objects, so owned must outlive the
    // result.
    std::vector<std::unique_ptr<Chest>> owned;
    owned.push_back(std::make_unique<Chest>());
    EXPECT_EQ(GameHelper::ChangeItemSave<Base>(owned).at(0), owned[0].get());

    const std::vector<int> empty, some{3, 4, 5};
    // A bare nullptr carries no element type, so int has to be spelled out here. A missing list
    // and an empty one both give an empty optional, not a made-up 0.
    EXPECT_FALSE(GameHelper::LastOrNew<int>(nullptr).has_value());
    EXPECT_FALSE(GameHelper::LastOrNew(&empty).has_value());
    EXPECT_EQ(GameHelper::LastOrNew(&some), 5);

    Record original{7, {1, 2}, "box"};
    // The original's vector and string are changed after the clone is taken. Storage shared
    // between the two would show up as a third amount or the new name in the copy.
    Record copy = GameHelper::DeepClone(original);
    original.amounts.push_back(3);
    original.name = "changed";
    EXPECT_EQ(copy.id, 7);
    EXPECT_EQ(copy.amounts, (std::vector<int>{1, 2}));
    EXPECT_EQ(copy.name, "box");
}

}  // namespace
