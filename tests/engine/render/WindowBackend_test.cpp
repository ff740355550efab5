// The window backend on SDL's dummy video driver: no GPU renderer exists there, so this
// exercises the software path and the window-facing queries headless; and the rule that picks
// the CPU where the machine has no GPU.
#include "engine/log/Log.h"
#include "engine/render/WindowBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace engine;

TEST(WindowBackend, PortraitWindowFallsBackToSoftwareAndTakesScreenshots) {
    // SDL reads this hint when its video subsystem starts, so it has to be set before Create opens
    // the window.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    LogCapture capture;
    auto window = WindowBackend::Create();
    // The last captured log line explains a failed Create. The empty check comes first because
    // back() on an empty vector is undefined.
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
    EXPECT_TRUE(window->KeepsPixels()) << "the software window draws into a surface kept between frames";
    window.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);  // the backend stops what it started
}

// Nothing here polls for events: SDL_PushEvent calls event watchers before it returns, so the
// change count can be compared right after each push.
TEST(WindowBackend, TheWindowSystemLosingOrResizingThePictureCountsAsDrawingOnIt) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    LogCapture capture;
    auto window = WindowBackend::Create();
    ASSERT_NE(window, nullptr);
    struct Case {
        Uint8 event;
        bool redraw;
    };
    // The first four events mean the picture may be lost, uncovered or a different size. Focus and
    // the mouse entering leave its pixels alone, so they must not raise the count.
    const Case cases[] = {
        {SDL_WINDOWEVENT_EXPOSED, true},      {SDL_WINDOWEVENT_SIZE_CHANGED, true},
        {SDL_WINDOWEVENT_RESTORED, true},     {SDL_WINDOWEVENT_SHOWN, true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_ENTER, false},
    };
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = c.event;
        event.window.windowID = SDL_GetWindowID(window->Window());
        const auto before = window->ChangeCount();
        SDL_PushEvent(&event);
        EXPECT_EQ(window->ChangeCount() > before, c.redraw) << "window event " << int(c.event);
        // The same kind of event under an id that is not this window's must leave the count as it
        // is, even for the kinds that raise it above.
        event.window.windowID += 1000;  // another window's
        const auto after = window->ChangeCount();
        SDL_PushEvent(&event);
        EXPECT_EQ(window->ChangeCount(), after);
    }
    // The pushed events were never polled and still sit in SDL's global queue, where a later test
    // in the same process would meet them.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST(WindowBackend, AGpuIsTakenOnlyWhereADeviceAndDirectRenderingAreThere) {
    struct Case {
        const char* name;
        GpuSigns signs;
        bool gpu;
    };
    // Each refused row differs from the first row in exactly one flag: the second, the fourth,
    // then the first. So each of those three can refuse the GPU alone, while the Wayland row shows
    // that a false third flag does not.
    const Case cases[] = {
        {"a desktop with a graphics card", {false, true, true, true}, true},
        {"Wayland or another non-X window system with a card", {false, true, false, true}, true},
        {"no device under /dev/dri (a container, a server)", {false, false, true, true}, false},
        {"Xvfb on a machine with a card: the server renders nothing directly", {false, true, true, false}, false},
        {"LIBGL_ALWAYS_SOFTWARE asked for", {true, true, true, true}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(HasGpu(c.signs), c.gpu) << c.name;
}
