// The world pass through the components: a whole scene drawn headless and checked pixel by
// pixel, sorting rules, screen passes, and the camera's view.
#include "RenderWorldFixture.h"

#include "engine/core/Transform.h"
#include "engine/fx/components/ParticleSystem.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/log/Log.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"

#include <nlohmann/json.hpp>

using namespace engine;
using rglue_test::Near;
using rglue_test::RenderWorldFixture;

namespace {

// Builds small scenes in the fixture's world, runs the application for a frame or more and reads
// pixels back from the software target. Most sprites are solid 100 x 100 squares registered by
// name, one world unit wide at scale 1, so what covers a world point can be worked out by hand.
// Changes to components, layers or the camera are sampled after a further RunFrame, and later
// steps of a test build on the state left by earlier ones. Colours are compared within a
// tolerance, not exactly.
constexpr RGBA kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1};

// Takes the fields by value because it adds the component type to them before putting them in the
// object.
nlohmann::json SpriteObject(const char* name, float x, float y, nlohmann::json fields) {
    fields["type"] = "SpriteRenderer";
    // The braces round fields make an array of one component, while a pair that starts with a
    // string becomes a key and its value.
    return {{"name", name}, {"position", {x, y}}, {"components", {fields}}};
}

}  // namespace

TEST_F(RenderWorldFixture, SceneFromATemplateDrawsEveryKindOfRendererInOrder) {
    Solid("Test/Red", 100, 100, 0xFFFF0000);
    Solid("Test/Blue", 100, 100, 0xFF0000FF);
    Solid("Test/White", 100, 100, 0xFFFFFFFF);
    // Opened before the tree is built, so messages from building as well as from drawing are
    // caught.
    LogCapture log;
    const nlohmann::json scene = {
        {"name", "Scene"},
        {"children",
         {
             // Blue is enabled first but has the higher order: it must cover red where they overlap.
             SpriteObject("Blue", -1.0f, -1.0f, {{"sprite", "Test/Blue"}, {"orderInLayer", 5}}),
             SpriteObject("Red", -1.5f, -1.0f, {{"sprite", "Test/Red"}}),
             SpriteObject("Tinted", 1.5f, -1.0f, {{"sprite", "Test/White"}, {"color", "#00ff00"}}),
             {{"name", "Laser"},
              {"components",
               {{{"type", "LineRenderer"}, {"points", {{-2, -3}, {2, -3}}}, {"width", 0.2}, {"color", "#ffff00"}}}}},
             {{"name", "Burst"},
              {"position", {0, -1.8}},
              {"components",
               {{{"type", "ParticleSystem"},
                 {"sortingLayer", "Effect"},
                 {"settings",
                  {{"duration", 1}, {"looping", false}, {"rateOverTime", 0}, {"bursts", {{{"time", 0}, {"count", 60}}}},
                   {"lifetime", 10}, {"startSpeed", {0.5, 1.5}}, {"startSize", 0.12}, {"startColor", "#ff00ff"},
                   {"shape", {{"type", "circle"}, {"radius", 0.1}}}, {"space", "world"}}}}}}},
             {{"name", "Boss"},
              {"position", {0, 2.6}},
              {"components",
               {{{"type", "SkeletonAnimation"}, {"skeleton", "Skeletons/Boss1"}, {"animation", "idle"}, {"sortingLayer", "Enemy"}}}}},
         }}};
    // A null root ends the test here, because the particle check below goes through it.
    SceneObject* root = Build(scene);
    ASSERT_NE(root, nullptr);
    // Thirty frames of 1/60 s give the burst half a second to spread; with a lifetime of 10 no
    // particle has died by then.
    app->RunFrames(30);
    // Saved before the pixel checks, so the picture is on disk to look at when one of them fails.
    ASSERT_TRUE(device->Screenshot(rglue_test::ScreenshotPath("rglue_scene")));
    // The streamed front() is evaluated only when the expectation fails, that is when there is at
    // least one line.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

    // Red covers x from -2 to -1 and blue from -1.5 to -0.5, so -1.8 is red alone, -1.25 lies in
    // both and -0.7 is blue alone.
    EXPECT_TRUE(Near(PixelAt(-1.8f, -1.0f), kRed));
    EXPECT_TRUE(Near(PixelAt(-1.25f, -1.0f), kBlue));  // the overlap: the higher order wins
    EXPECT_TRUE(Near(PixelAt(-0.7f, -1.0f), kBlue));
    EXPECT_TRUE(Near(PixelAt(1.5f, -1.0f), kGreen));   // white, tinted
    // The tinted square spans x from 1 to 2, so 2.1 is just past its right edge.
    EXPECT_TRUE(Near(PixelAt(2.1f, -1.0f), RGBA{kBackground}));
    EXPECT_TRUE(Near(PixelAt(0.0f, -3.0f), kYellow));
    // Half the width lies on each side of y = -3, covering -3.1 to -2.9; -3.15 is five pixels
    // clear of it.
    EXPECT_TRUE(Near(PixelAt(0.0f, -3.15f), RGBA{kBackground}));  // the line is 0.2 wide

    // Particles: spread round the emitter, none left at 2 units away.
    ASSERT_EQ(root->transform().Find("Burst")->GetComponent<ParticleSystem>()->particleCount(), 60);
    // The burst sits at world (0, -1.8), which is pixel (270, 660), and the loops scan 100 pixels
    // to each side. Half a second at no more than 1.5 units a second, from a radius of 0.1,
    // carries a particle about 0.85 units at the most.
    int magenta = 0;
    for (int y = 560; y < 760; ++y)
        for (int x = 170; x < 370; ++x) magenta += Near(Pixel(x, y), {1, 0, 1, 1}, 0.1f);
    // A particle 0.12 units wide covers at most about 144 pixels, so one alone cannot pass this.
    EXPECT_GT(magenta, 200);

    // The boss: its body is drawn round the object (a few thousand pixels), nothing far to the side.
    EXPECT_GT(Painted({150, 100, 240, 260}), 8000);
    // The boss stands at pixel (270, 220); this strip ends at x = 40, 230 pixels to its left.
    EXPECT_EQ(Painted({0, 100, 40, 260}), 0);
    // With the wider tolerance, some channel must differ from the background by more than 0.1, so
    // a faint tint does not count as the body.
    EXPECT_FALSE(Near(PixelAt(0.0f, 2.6f), RGBA{kBackground}, 0.1f));
}

// Two overlapping 1 x 1 sprites; which one shows at the overlap.
struct SortCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Must not be null: the test makes a std::string from it.
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    bool reenableA;  // A is disabled and enabled again after B was enabled
    // Whether A, the red sprite, is the one seen at the overlap.
    bool aWins;
};

// Mixes in WithParamInterface rather than TestWithParam, because the fixture already derives from
// ::testing::Test and a second such base would be ambiguous.
class Sorting : public RenderWorldFixture, public ::testing::WithParamInterface<SortCase> {};

// The numbers are chosen so that one rule decides each case. In LayerBeatsOrder A has order -5
// against 10 and still wins by its layer; in UnknownLayerDrawsOnDefault its order 1 beats 0, which
// shows that both were compared on one layer.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sorting,
    ::testing::Values(SortCase{"EqualLaterEnabledOnTop", "Default", 0, "Default", 0, false, false},
                      SortCase{"ReenabledMovesToTheTop", "Default", 0, "Default", 0, true, true},
                      SortCase{"HigherOrderOnTop", "Default", 10, "Default", 0, false, true},
                      SortCase{"LayerBeatsOrder", "Enemy", -5, "Default", 10, false, true},
                      SortCase{"BackgroundBelow", "Background", 100, "Default", 0, false, false},
                      SortCase{"UnknownLayerDrawsOnDefault", "Nope", 1, "Default", 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A spans x from -0.75 to 0.25 and B from -0.25 to 0.75. World x = 0 is therefore in the overlap,
// while -0.6 and 0.6 each lie in one sprite alone and show that both were drawn.
TEST_P(Sorting, TheRightSpriteCoversTheOverlap) {
    const SortCase& c = GetParam();
    Solid("Test/Red", 100, 100, 0xFFFF0000);
    Solid("Test/Blue", 100, 100, 0xFF0000FF);
    // Returns the renderer so that the caller can switch A off and on again.
    auto make = [&](const char* name, const char* sprite, float x, const char* layer, int order) -> SpriteRenderer& {
        SceneObject& o = world().CreateObject(name);
        o.transform().SetPosition({x, 0});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(sprite);
        r.SetSortingLayerName(layer);
        r.SetSortingOrder(order);
        return r;
    };
    LogCapture log;
    SpriteRenderer& a = make("A", "Test/Red", -0.25f, c.layerA, c.orderA);
    // Made second, so B is enabled later; the cases with equal layer and order depend on this.
    make("B", "Test/Blue", 0.25f, c.layerB, c.orderB);
    // Enabling A again puts it behind B in the order of enabling, so with all else equal it is
    // drawn last, on top.
    if (c.reenableA) {
        a.SetEnabled(false);
        a.SetEnabled(true);
    }
    app->RunFrame();
    EXPECT_TRUE(Near(PixelAt(0, 0), c.aWins ? kRed : kBlue));
    EXPECT_TRUE(Near(PixelAt(-0.6f, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(0.6f, 0), kBlue));
    // Checks both directions: the unknown name must be reported, and the known layers must not
    // bring up that message.
    EXPECT_EQ(log.Contains("'Nope'"), std::string(c.layerA) == "Nope");
    // Two also after A was switched off and on: enabling again must not list a renderer twice.
    EXPECT_EQ(render->rendererCount(), 2u);
}

TEST_F(RenderWorldFixture, SortingLayersAreConfigurableAndCulledOrDestroyedRenderersDrawNothing) {
    Solid("Test/Red", 100, 100, 0xFFFF0000);
    Solid("Test/Blue", 100, 100, 0xFF0000FF);
    SceneObject& enemy = world().CreateObject("Enemy");
    auto& red = enemy.AddComponent<SpriteRenderer>();
    red.SetSprite("Test/Red");
    red.SetSortingLayerName("Enemy");
    SceneObject& player = world().CreateObject("Player");
    auto& blue = player.AddComponent<SpriteRenderer>();
    blue.SetSprite("Test/Blue");
    blue.SetSortingLayerName("Player");
    app->RunFrame();
    EXPECT_TRUE(Near(PixelAt(0, 0), kBlue));

    // Names run from back to front. With Enemy last, red covers blue although blue was enabled
    // later.
    render->sortingLayers().Set({"Default", "Player", "Enemy"});
    app->RunFrame();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));

    // The camera does not see layer 9; a destroyed renderer leaves the list.
    enemy.SetLayer(9);
    // Clears bit 9 alone, giving 0xFFFFFDFF, so blue on its own layer stays visible.
    camera->SetCullingMask(~(1u << 9));
    app->RunFrame();
    EXPECT_TRUE(Near(PixelAt(0, 0), kBlue));
    world().Destroy(player);
    app->RunFrame();
    // The one left is the enemy's renderer: culling hides it from the camera but keeps it in the
    // list.
    EXPECT_EQ(render->rendererCount(), 1u);
    EXPECT_TRUE(Near(PixelAt(0, 0), RGBA{kBackground}));

    // A system installed again (a fresh one, default layers) lists the renderers already there.
    enemy.SetLayer(0);
    // The fixture's render pointer is not updated by this call, so the count is asked of the
    // returned system.
    RenderSystem& again = RenderSystem::Install(*app, *device, *textures, fonts);
    EXPECT_EQ(again.rendererCount(), 1u);
    app->RunFrame();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
}

TEST_F(RenderWorldFixture, ScreenPassesDrawOverTheWorldInTheirOrderAndLeaveByOwner) {
    Solid("Test/Red", 100, 100, 0xFFFF0000);
    world().CreateObject("World").AddComponent<SpriteRenderer>().SetSprite("Test/Red");
    int low = 0, high = 0;  // owners
    // Colour and layer are captured by value, since the pass runs in later frames, after the
    // arguments of this call are gone.
    auto square = [](RGBA colour, int layer) {
        return [colour, layer](DrawList& list) {
            DrawOptions options;
            options.layer = layer;
            list.AddRect({240, 450, 60, 60}, Affine2D::Identity(), colour, options);  // round pixel (270, 480)
        };
    };
    // The later pass wins even though the earlier one uses a higher layer inside itself.
    render->AddScreenPass(&high, 10, square(kBlue, 0));
    // Added second and with inner layer 99 against 0, yet its pass order 0 puts it beneath the
    // pass of order 10.
    render->AddScreenPass(&low, 0, square(kGreen, 99));
    app->RunFrame();
    EXPECT_TRUE(Near(Pixel(270, 480), kBlue));
    // The squares start at x = 240 and the red sprite at x = 220, so 230 shows the sprite alone.
    EXPECT_TRUE(Near(Pixel(230, 480), kRed));  // the world around the squares

    EXPECT_EQ(render->RemoveScreenPasses(&high), 1);
    app->RunFrame();
    EXPECT_TRUE(Near(Pixel(270, 480), kGreen));

    // A pass that removes itself and adds another while drawing; the new one starts next frame.
    int added = 0;
    // Yellow's order of 20 lies above green's 0. If the new pass were picked up in the frame that
    // adds it, yellow would show at once; green in that frame proves the delay.
    render->AddScreenPass(&high, 5, [&](DrawList&) {
        render->RemoveScreenPasses(&high);
        render->AddScreenPass(&added, 20, square(kYellow, 0));
    });
    app->RunFrame();
    EXPECT_TRUE(Near(Pixel(270, 480), kGreen));
    app->RunFrame();
    EXPECT_TRUE(Near(Pixel(270, 480), kYellow));
    // The green pass and the yellow one; the pass that removed itself is gone.
    EXPECT_EQ(render->screenPassCount(), 2u);

    // Without a camera: the clear colour, no world, the passes still draw.
    camera->gameObject().SetActive(false);
    app->RunFrame();
    // This pixel was red before. Without a camera even the camera's own background colour gives
    // way to black.
    EXPECT_TRUE(Near(Pixel(230, 480), RGBA::Black()));
    EXPECT_TRUE(Near(Pixel(270, 480), kYellow));
}

TEST_F(RenderWorldFixture, FadeTweensGoThroughTheTintAndSpritesLoadSharperUnderACloserCamera) {
    TweenSystem::Install(*app);
    Solid("Test/White", 100, 100, 0xFFFFFFFF);
    auto& sprite = world().CreateObject("Ship").AddComponent<SpriteRenderer>();
    sprite.SetSprite("Test/White");
    // Linear over 0.5 s, or 30 frames: after 15 of them alpha is about 0.5, and the tolerance of
    // 0.05 allows for one frame more or less.
    DOFade(sprite, 0.0f, 0.5f).SetEase(Ease::Linear);
    app->RunFrames(15);
    const float a = sprite.color().a;
    EXPECT_NEAR(a, 0.5f, 0.05f);
    // Ordinary alpha blending of white over the background: 0.08 + 0.92 * 0.5 = 0.54.
    const float expected = kBackground.r + (1.0f - kBackground.r) * a;
    EXPECT_NEAR(PixelAt(0, 0).r, expected, 0.03f);
    app->RunFrames(30);
    EXPECT_TRUE(Near(PixelAt(0, 0), RGBA{kBackground}));

    // Twice the pixels per unit: an SVG sprite is rasterised at least twice as large (the cache
    // rounds sizes up), at the same world size.
    auto& core = world().CreateObject("Core").AddComponent<SpriteRenderer>();
    core.SetSprite("Sprites/Bosses/Boss1/Core");
    app->RunFrame();
    const auto natural = core.resolvedSprite();
    ASSERT_FALSE(natural->placeholder);
    // Halving the size from 4.8 to 2.4 shows 4.8 units over 960 pixels, 200 pixels per unit
    // instead of 100.
    camera->SetOrthographicSize(2.4f);
    app->RunFrame();
    const auto sharp = core.resolvedSprite();
    EXPECT_GE(sharp->pixelsPerUnit, 2.0f * natural->pixelsPerUnit);
    EXPECT_LE(sharp->pixelsPerUnit, 2.5f * natural->pixelsPerUnit);
    // More pixels per unit must come with equally more pixels, or the sprite would change size on
    // reload.
    EXPECT_NEAR(sharp->WorldSize().x, natural->WorldSize().x, 0.02f);
    EXPECT_NEAR(core.size().y, natural->WorldSize().y, 0.02f);
}

TEST_F(RenderWorldFixture, FlipsMirrorTheSpriteAndLocalLinesFollowTheirObjectAndBlendAdditively) {
    // 100 x 50 pixels: red left half, blue right half.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 50, 50}, right{50, 0, 50, 50};
    SDL_FillRect(s, &left, 0xFFFF0000);
    SDL_FillRect(s, &right, 0xFF0000FF);
    textures->Add("Test/Halves", s);
    SDL_FreeSurface(s);
    SceneObject& plain = world().CreateObject("Plain");
    plain.transform().SetPosition({-1.5f, 2.0f});
    plain.AddComponent<SpriteRenderer>().SetSprite("Test/Halves");
    SceneObject& flipped = world().CreateObject("Flipped");
    flipped.transform().SetPosition({1.5f, 2.0f});
    auto& mirror = flipped.AddComponent<SpriteRenderer>();
    mirror.SetSprite("Test/Halves");
    // Plain spans x from -2 to -1 with red on the left. This one spans 1 to 2 mirrored, so 1.25 is
    // blue and 1.75 red.
    mirror.SetFlipX(true);

    // A green laser from a gun, in the gun's space, added over a red backdrop.
    Solid("Test/Red", 100, 100, 0xFFFF0000);
    SceneObject& backdrop = world().CreateObject("Backdrop");
    backdrop.transform().SetPosition({0, -2});
    // Four units wide and two high, the backdrop lies under the gun both at x = -1 and after its
    // move to x = 1.
    backdrop.transform().SetLocalScale({4, 2, 1});
    backdrop.AddComponent<SpriteRenderer>().SetSprite("Test/Red");
    SceneObject& gun = world().CreateObject("Gun");
    gun.transform().SetPosition({-1, -2});
    auto& laser = gun.AddComponent<LineRenderer>();
    // The points are now offsets from the gun, so moving the gun is enough to move the laser.
    laser.SetWorldSpace(false);
    laser.SetPoints({{0, -0.5f}, {0, 0.5f}});
    laser.SetWidth(0.2f);
    laser.SetColor({0, 1, 0, 1});
    // Green adds to the red beneath it and gives yellow; a plain blend would show green.
    laser.SetAdditive(true);
    app->RunFrame();
    EXPECT_TRUE(Near(PixelAt(-1.75f, 2.0f), kRed));
    EXPECT_TRUE(Near(PixelAt(-1.25f, 2.0f), kBlue));
    EXPECT_TRUE(Near(PixelAt(1.25f, 2.0f), kBlue));
    EXPECT_TRUE(Near(PixelAt(1.75f, 2.0f), kRed));
    EXPECT_TRUE(Near(PixelAt(-1.0f, -2.0f), kYellow));  // red + green
    EXPECT_TRUE(Near(PixelAt(1.0f, -2.0f), kRed));

    gun.transform().SetPosition({1, -2});
    app->RunFrame();
    EXPECT_TRUE(Near(PixelAt(-1.0f, -2.0f), kRed));
    EXPECT_TRUE(Near(PixelAt(1.0f, -2.0f), kYellow));
    // Point 1 is (0, 0.5) from the gun at (1, -2), so its world x is 1.
    EXPECT_FLOAT_EQ(laser.WorldPoint(1).x, 1.0f);
}

TEST_F(RenderWorldFixture, FramesWithoutRasterisingRunEveryPassButLeaveTheTargetAsItWas) {
    Solid("Test/Red", 100, 100, 0xFFFF0000);
    SpriteRenderer& sprite = world().CreateObject("World").AddComponent<SpriteRenderer>();
    sprite.SetSprite("Test/Red");
    int passes = 0;
    // The counter's address doubles as the owner key of the pass.
    render->AddScreenPass(&passes, 0, [&](DrawList&) { ++passes; });
    app->RunFrame();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));

    render->SetRasterise(false);
    // Hides the sprite while nothing is rasterised; had a frame been drawn, the red pixel would
    // have turned to background.
    sprite.gameObject().SetActive(false);
    app->RunFrame();
    app->RunFrame();
    // One drawn frame and two undrawn ones: the pass ran in all three.
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed)) << "the last drawn picture stays";

    render->SetRasterise(true);
    app->RunFrame();
    EXPECT_TRUE(Near(PixelAt(0, 0), RGBA{kBackground}));
}
