// The window backend on SDL's dummy video driver: no GPU renderer exists there, so this
// exercises the software fallback and the window-facing queries headless.
#include "engine/log/Log.h"
#include "engine/render/WindowBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace engine;

TEST(WindowBackend, PortraitWindowFallsBackToSoftwareAndTakesScreenshots) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    LogCapture capture;
    auto window = WindowBackend::Create();
    ASSERT_NE(window, nullptr) << (capture.Lines().empty() ? "" : capture.Lines().back());
    EXPECT_STREQ(SDL_GetWindowTitle(window->Window()), "Zentrix");
    EXPECT_EQ(window->WindowSize(), (SizeI{540, 960}));
    EXPECT_EQ(window->OutputSize(), (SizeI{540, 960}));
    EXPECT_EQ(window->PixelScale(), (Vec2F{1, 1}));
    EXPECT_TRUE((SDL_GetWindowFlags(window->Window()) & SDL_WINDOW_RESIZABLE) != 0);
    window->SetClearColor({0, 0, 1, 1});
    window->Clear();
    const RGBA pixel = window->ReadPixel(10, 10);
    EXPECT_EQ(pixel.b, 1.0f);
    EXPECT_TRUE(window->Screenshot(std::string(ZENTRIX_BUILD_DIR) + "/screenshots/window_dummy.png"));
    window->Present();
    window.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);  // the backend stops what it started
}
