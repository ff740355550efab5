// The world pass through the components: a whole scene drawn headless and checked pixel by
// pixel, sorting rules, screen passes, and the camera's view.
#include "RenderWorldFixture.h"

#include "engine/core/Transform.h"
#include "engine/fx/components/ParticleSystem.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/log/Log.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/render/components/SpriteRenderer.h"

#include <nlohmann/json.hpp>

using namespace engine;
using rglue_test::Near;
using rglue_test::RenderWorldFixture;

namespace {

constexpr RGBA kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1};

nlohmann::json SpriteObject(const char* name, float x, float y, nlohmann::json fields) {
    fields["type"] = "SpriteRenderer";
    return {{"name", name}, {"position", {x, y}}, {"components", {fields}}};
}

}  // namespace

TEST_F(RenderWorldFixture, SceneFromATemplateDrawsEveryKindOfRendererInOrder) {
    Solid("Test/Red", 100, 100, 0xFFFF0000);
    Solid("Test/Blue", 100, 100, 0xFF0000FF);
    Solid("Test/White", 100, 100, 0xFFFFFFFF);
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
    SceneObject* root = Build(scene);
    ASSERT_NE(root, nullptr);
    app->RunFrames(30);
    ASSERT_TRUE(device->Screenshot(rglue_test::ScreenshotPath("rglue_scene")));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

    EXPECT_TRUE(Near(PixelAt(-1.8f, -1.0f), kRed));
    EXPECT_TRUE(Near(PixelAt(-1.25f, -1.0f), kBlue));  // the overlap: the higher order wins
    EXPECT_TRUE(Near(PixelAt(-0.7f, -1.0f), kBlue));
    EXPECT_TRUE(Near(PixelAt(1.5f, -1.0f), kGreen));   // white, tinted
    EXPECT_TRUE(Near(PixelAt(2.1f, -1.0f), RGBA{kBackground}));
    EXPECT_TRUE(Near(PixelAt(0.0f, -3.0f), kYellow));
    EXPECT_TRUE(Near(PixelAt(0.0f, -3.15f), RGBA{kBackground}));  // the line is 0.2 wide

    // Particles: spread round the emitter, none left at 2 units away.
    ASSERT_EQ(root->transform().Find("Burst")->GetComponent<ParticleSystem>()->particleCount(), 60);
    int magenta = 0;
    for (int y = 560; y < 760; ++y)
        for (int x = 170; x < 370; ++x) magenta += Near(Pixel(x, y), {1, 0, 1, 1}, 0.1f);
    EXPECT_GT(magenta, 200);

    // The boss: its body is drawn round the object (a few thousand pixels), nothing far to the side.
    EXPECT_GT(Painted({150, 100, 240, 260}), 8000);
    EXPECT_EQ(Painted({0, 100, 40, 260}), 0);
    EXPECT_FALSE(Near(PixelAt(0.0f, 2.6f), RGBA{kBackground}, 0.1f));
}
