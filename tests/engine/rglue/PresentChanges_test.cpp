// What a frame hands to its target: a software frame the painter found unchanged is not
// presented at all (an idle page costs the window system nothing), one drawn in part presents
// only the rows drawn, and anything else (the first frame, a target drawn on or uncovered
// meanwhile) presents the whole picture.
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/text/FontLibrary.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

// A software target in memory, as the window's is, that notes each hand-over.
class CountingTarget final : public RenderDevice {
public:
    CountingTarget() {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888));
        if (surface_) Adopt(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    ~CountingTarget() override { ReleaseRenderer(); }
    void Present() override { ++wholes; }
    void PresentRows(std::span<const RowSpan> rows) override { parts.emplace_back(rows.begin(), rows.end()); }
    SDL_Surface* SoftwareSurface() const override { return surface_.get(); }
    bool KeepsPixels() const override { return true; }

    int wholes = 0;
    std::vector<std::vector<RowSpan>> parts;

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

class PresentChanges : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(target.Handle(), nullptr);
        SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(red, nullptr, 0xFFFF0000u);
        textures.Add("Test/Red", red);
        SDL_FreeSurface(red);
        render = &RenderSystem::Install(app, target, textures, fonts);
        SceneObject& cam = app.world().CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>().SetBackgroundColor({0.1f, 0.1f, 0.2f, 1.0f});
        SceneObject& ship = app.world().CreateObject("Ship");
        ship.AddComponent<SpriteRenderer>().SetSprite("Test/Red");
        shipAt = &ship.transform();
    }
    // The pixel under the middle of the screen (where the ship starts), red or not.
    bool RedAtMiddle() const { return target.ReadPixel(270, 480).r > 0.9f; }

    CountingTarget target;
    FontLibrary fonts;
    TextureCache textures{target};
    Application app;  // after the target and caches: goes first
    RenderSystem* render = nullptr;
    Transform* shipAt = nullptr;
};

TEST_F(PresentChanges, OnlyChangedRowsAreHandedOverAndAnUnchangedFrameNotAtAll) {
    app.RunFrame();
    EXPECT_EQ(target.wholes, 1) << "the first frame is handed over whole";
    EXPECT_TRUE(render->lastPresented());

    for (int i = 0; i < 3; ++i) app.RunFrame();
    EXPECT_EQ(target.wholes, 1);
    EXPECT_TRUE(target.parts.empty()) << "nothing changed, nothing is handed over";
    EXPECT_FALSE(render->lastPresented());
    EXPECT_TRUE(RedAtMiddle()) << "and the target still shows the picture (screenshots read it)";

    // The ship moves down by 0.5 units (50 pixels): the rows it leaves and the rows it enters.
    shipAt->SetLocalPosition({0.0f, -0.5f, 0.0f});
    app.RunFrame();
    ASSERT_EQ(target.parts.size(), 1u);
    EXPECT_EQ(target.wholes, 1);
    int first = 960, last = 0, rows = 0;
    for (const RowSpan& r : target.parts[0]) {
        first = std::min(first, r.y0), last = std::max(last, r.y1);
        rows += r.y1 - r.y0;
    }
    EXPECT_LE(first, 460) << "the rows the ship left";
    EXPECT_GE(last, 550) << "the rows it entered";
    EXPECT_LT(rows, 200) << "and not the whole screen";
    EXPECT_FALSE(RedAtMiddle());
    EXPECT_TRUE(target.ReadPixel(270, 530).r > 0.9f);

    // Drawing on the target outside the painter (a window uncovered, resized) shows it whole again.
    target.MarkChanged();
    app.RunFrame();
    EXPECT_EQ(target.wholes, 2);
    app.RunFrame();
    EXPECT_EQ(target.wholes, 2);
    EXPECT_EQ(target.parts.size(), 1u);
}

TEST_F(PresentChanges, AFrameLeftUnshownIsHandedOverWholeOnceDrawingResumes) {
    app.RunFrame();
    render->SetRasterise(false);
    shipAt->SetLocalPosition({0.0f, -0.5f, 0.0f});
    app.RunFrame();
    EXPECT_EQ(target.wholes, 1) << "frames not drawn hand nothing over";
    render->SetRasterise(true);
    app.RunFrame();
    EXPECT_EQ(target.wholes, 2) << "what the target shows is not known to be on show";
    EXPECT_TRUE(target.parts.empty());
}

}  // namespace
