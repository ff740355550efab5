// Text drawn on the software target: outlines, inline sprites, world-space text.
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayouter.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

bool Near(RGBA a, RGBA b, float t = 0.08f) {
    return std::fabs(a.r - b.r) <= t && std::fabs(a.g - b.g) <= t && std::fabs(a.b - b.b) <= t;
}

int Count(const RenderDevice& d, SDL_Rect area, RGBA colour) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) n += Near(d.ReadPixel(x, y), colour);
    return n;
}

}  // namespace

TEST(TextRender, OutlinedTextInlineSpritesAndWorldText) {
    auto device = OffscreenBackend::Create(540, 960);
    ASSERT_NE(device, nullptr);
    const RGBA bg = RGBA::FromBytes(30, 30, 60);
    device->SetClearColor(bg);
    device->Clear();
    FontLibrary fonts;
    GlyphCache glyphs(*device, fonts);
    TextLayouter layouter(fonts);
    TextureCache cache(*device);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFFCC00);  // a gold coin
    auto coin = cache.Add("Coin", s);
    SDL_FreeSurface(s);
    InlineSpriteResolver sprites = [&](std::string_view name, int) {
        return name == "Coin" ? coin : nullptr;
    };

    DrawList list;
    list.SetPass(DrawPass::Screen);
    TextStyle title;
    title.size = 64;
    title.bold = true;
    title.outlineWidth = 4;
    title.outlineColour = {0, 0, 0, 1};
    title.hAlign = TextHAlign::Center;
    title.vAlign = TextVAlign::Middle;
    list.AddText(layouter.Layout("ZENTRIX", title, {540, 160}), glyphs, Affine2D::Translation(0, 0));

    TextStyle body;
    body.size = 28;
    const TextLayout reward = layouter.Layout("You won 250 <sprite name=\"Coin\"> and <color=#55ff55>3 gems</color>!",
                                              body, {300, 0}, sprites);
    EXPECT_EQ(reward.lineCount, 2);
    list.AddText(reward, glyphs, Affine2D::Translation(20, 300));

    // World text: 100 text pixels per unit, upright, round the world origin (screen centre).
    list.SetPass(DrawPass::World);
    TextStyle world;
    world.size = 40;
    world.colour = {1, 0.3f, 0.3f, 1};
    const TextLayout label = layouter.Layout("HP", world, {0, 0});
    list.AddText(label, glyphs, Affine2D::Translation(-label.size.x / 200.0f, label.size.y / 200.0f));

    list.Render(*device, Camera2D{});
    device->Present();
    ASSERT_TRUE(device->Screenshot(std::string(ZENTRIX_BUILD_DIR) + "/screenshots/text_render.png"));

    // Title: white fill and black rings inside the centred box, nothing near the edges.
    EXPECT_GT(Count(*device, {40, 40, 460, 80}, {1, 1, 1, 1}), 1000);
    EXPECT_GT(Count(*device, {40, 40, 460, 80}, {0, 0, 0, 1}), 1000);
    EXPECT_EQ(Count(*device, {0, 0, 30, 160}, {1, 1, 1, 1}), 0);
    // The coin sits on the first line, the green words on one of the lines.
    EXPECT_GT(Count(*device, {20, 300, 300, 40}, {1, 0.8f, 0, 1}), 300);
    EXPECT_GT(Count(*device, {20, 300, 300, 80}, {1 / 3.0f, 1, 1 / 3.0f, 1}), 100);
    // The world label straddles the centre, right way up: its top half has ink.
    EXPECT_GT(Count(*device, {240, 460, 60, 20}, world.colour), 30);
    EXPECT_LE(glyphs.PageCount(), 1u);
}
