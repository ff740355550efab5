#pragma once
// A UiScene that can draw: a 540 x 960 software target (the 1080 x 1920 reference at half
// scale), sprites, fonts and glyphs.
#include "UiTestScene.h"
#include "support/UiDrawKit.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <memory>
#include <string>

namespace ui_test {

class UiRenderScene : public UiScene, protected zxtest::UiDrawKit {
protected:
    void SetUp() override { OpenDrawKit(ui); }
    void TearDown() override { CloseDrawKit(); }
    // A root canvas with the reference 1080 x 1920 scaler.
    Canvas& MakeScaledCanvas(const std::string& name = "Canvas", int order = 0) {
        Canvas& c = MakeCanvas(name, order);
        c.gameObject().AddComponent<CanvasScaler>();
        ui.UpdateLayout();
        return c;
    }
    void Render(RGBA background = RGBA::FromBytes(24, 28, 48)) { DrawUi(ui, background); }
    static bool Near(RGBA a, RGBA b, float t = 0.07f) {
        return std::fabs(a.r - b.r) <= t && std::fabs(a.g - b.g) <= t && std::fabs(a.b - b.b) <= t;
    }
    // A rounded-rectangle sprite (white, for tinting), registered under a name.
    void AddRoundedSprite(const std::string& name, int w, int h, int radius, Uint32 argb = 0xFFFFFFFF) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* px = static_cast<Uint32*>(s->pixels);
        const int pitch = s->pitch / 4;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float cx = static_cast<float>(std::clamp(x, radius, w - 1 - radius));
                const float cy = static_cast<float>(std::clamp(y, radius, h - 1 - radius));
                const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
                const float cover = std::clamp(static_cast<float>(radius) - d + 0.5f, 0.0f, 1.0f);
                const Uint32 a = static_cast<Uint32>(std::lround(cover * static_cast<float>(argb >> 24)));
                px[y * pitch + x] = (a << 24) | (argb & 0x00FFFFFF);
            }
        textures->Add(name, s);
        SDL_FreeSurface(s);
    }
};

}  // namespace ui_test
