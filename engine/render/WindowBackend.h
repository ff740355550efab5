#pragma once
// The desktop window: a portrait, resizable, high-DPI aware SDL window. It draws with the GPU
// where the machine has one, and otherwise paints on the CPU into the window's own pixels,
// which are handed to the window system in place (on X11 through shared memory), only the rows
// that changed.
#include "engine/render/RenderDevice.h"

#include <memory>
#include <span>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

// What a window draws with: Auto takes the GPU where one is found (HasGpu), else the CPU.
enum class WindowRenderer { Auto, Gpu, Software };

// What the machine tells about a GPU. A software OpenGL (Mesa's llvmpipe, as Xvfb and machines
// without a graphics card give) is no GPU: it draws slower than the game's own painter and
// costs about 90 MB.
struct GpuSigns {
    bool softwareGlAsked = false;  // LIBGL_ALWAYS_SOFTWARE set (to anything but 0 or false)
    bool deviceNode = true;        // a DRM device under /dev/dri this user can open (Linux)
    bool x11 = false;              // the window is on an X server
    bool x11Direct = true;         // that server offers direct rendering (DRI3 or DRI2; Xvfb does not)
};
// True when the signs leave a GPU to draw with.
bool HasGpu(const GpuSigns& signs);

struct WindowOptions {
    std::string title = "Zentrix";
    int width = 540;  // window points; portrait by default
    int height = 960;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    WindowRenderer renderer = WindowRenderer::Auto;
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
    // Software: hands only these rows of the window's pixels to the window system.
    void PresentRows(std::span<const RowSpan> rows) override;
    // The window's own surface when the renderer is the software one.
    SDL_Surface* SoftwareSurface() const override;
    // The software renderer draws into the window's surface, which SDL keeps from frame to frame;
    // a resize (a new surface) and an uncovered window count as drawing on the target.
    bool KeepsPixels() const override { return software_; }
    SDL_Window* Window() const { return window_.get(); }
    // Window size in points (what mouse events report).
    SizeI WindowSize() const;
    // Drawable pixels per window point on each axis (2 on a typical high-DPI screen).
    Vec2F PixelScale() const;
    // The refresh rate of the display the window is on, in Hz; 0 when the display does not say.
    int RefreshRate() const;
    // What the machine told about its GPU when the window opened.
    const GpuSigns& gpuSigns() const { return signs_; }

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const;
    };
    static int WatchEvents(void* self, SDL_Event* event);
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    bool videoStarted_ = false;
    bool watching_ = false;
    bool software_ = false;
    GpuSigns signs_;
};

}  // namespace engine
