#pragma once
// The desktop window: a portrait, resizable, high-DPI aware SDL window with an accelerated
// renderer, falling back to the software renderer where no GPU renderer is available.
#include "engine/render/RenderDevice.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Zentrix";
    int width = 540;  // window points; portrait by default
    int height = 960;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    bool forceSoftware = false;
};

class WindowBackend final : public RenderDevice {
    struct Token {
        explicit Token() = default;
    };

public:
    // Starts the video subsystem and opens the window; null (and one error line) when that fails.
    static std::unique_ptr<WindowBackend> Create(const WindowOptions& options = {});
    explicit WindowBackend(Token) {}
    ~WindowBackend() override;

    void Present() override;
    // The window's own surface when the renderer is the software one.
    SDL_Surface* SoftwareSurface() const override;
    SDL_Window* Window() const { return window_.get(); }
    // Window size in points (what mouse events report).
    SizeI WindowSize() const;
    // Drawable pixels per window point on each axis (2 on a typical high-DPI screen).
    Vec2F PixelScale() const;
    // The refresh rate of the display the window is on, in Hz; 0 when the display does not say.
    int RefreshRate() const;

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const;
    };
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    bool videoStarted_ = false;
};

}  // namespace engine
