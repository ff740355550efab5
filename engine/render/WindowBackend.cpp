/*
 * Opens an SDL window, chooses between an accelerated and a software renderer, and hands finished
 * frames to the screen. Create gathers the GPU signs from the environment, the device nodes and
 * the open window, lets HasGpu judge them when the choice is automatic, and falls back to software
 * when acceleration fails. From then on software_ decides how frames leave: whole through the
 * renderer, or as changed rows straight from the window's surface. An event watch runs beside this
 * and marks everything changed when the window's content or surface may be lost, so the backend
 * has to stay at one address while it is watching.
 */
#include "engine/render/WindowBackend.h"

#include "engine/log/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef ZENTRIX_HAVE_X11
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace engine {

namespace {

// Unset and empty count as no, as do the listed spellings, matched exactly; other text, such as
// "1" or "true", counts as yes.
bool SaysYes(const char* value) {
    if (value == nullptr || *value == '\0') return false;
    const std::string_view v(value);
    return v != "0" && v != "false" && v != "FALSE" && v != "False" && v != "no";
}

// A DRM device (a render node or a card) this user may open: without one, OpenGL can only be
// Mesa's software rasteriser.
bool HasDeviceNode() {
#ifdef __linux__
    std::error_code ec;
    // The error_code forms keep a missing or unreadable directory from throwing: the loop ends and
    // the answer is false.
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with("renderD") && !name.starts_with("card")) continue;
        // Opening the node is the test itself, since a node may be present while this user lacks
        // the rights to it.
        const int fd = ::open(it->path().c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
#else
    // Other systems have no such nodes to probe, so this sign never rules a GPU out there.
    return true;
#endif
}

// The signs the open window gives: its X server, and whether that server renders directly.
GpuSigns ReadGpuSigns([[maybe_unused]] SDL_Window* window) {
    GpuSigns signs;
    signs.softwareGlAsked = SaysYes(std::getenv("LIBGL_ALWAYS_SOFTWARE"));
    signs.deviceNode = HasDeviceNode();
#ifdef ZENTRIX_HAVE_X11
    SDL_SysWMinfo info;
    // SDL reads the version in the struct to know its layout, so it is filled in before the query.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
        info.info.x11.display != nullptr) {
        signs.x11 = true;
        int opcode = 0, event = 0, error = 0;
        signs.x11Direct = XQueryExtension(info.info.x11.display, "DRI3", &opcode, &event, &error) != 0 ||
                          XQueryExtension(info.info.x11.display, "DRI2", &opcode, &event, &error) != 0;
    }
#endif
    return signs;
}

std::string_view RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return "?";
    return info.name;
}

}  // namespace

// Example: with a usable node and no software request, an X server offering neither DRI3 nor DRI2
// gives false, while a window outside X11 gives true.
bool HasGpu(const GpuSigns& signs) {
    if (signs.softwareGlAsked || !signs.deviceNode) return false;
    return !signs.x11 || signs.x11Direct;
}

void WindowBackend::WindowDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }

// Returns null on failure. The half-built backend is then destroyed, and its destructor undoes
// just the steps already recorded in it.
std::unique_ptr<WindowBackend> WindowBackend::Create(const WindowOptions& options) {
    auto backend = std::make_unique<WindowBackend>(Token{});
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("[WindowBackend] cannot start the video subsystem: {}", SDL_GetError());
        return nullptr;
    }
    // Recorded at once, so that the early returns below still shut the video subsystem down.
    backend->videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    backend->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            options.width, options.height, flags));
    if (!backend->window_) {
        Log::Error("[WindowBackend] cannot open a {} x {} window: {}", options.width, options.height,
                   SDL_GetError());
        return nullptr;
    }
    // Needs the open window, because the X display to question comes from it.
    backend->signs_ = ReadGpuSigns(backend->window_.get());
    bool gpu = options.renderer == WindowRenderer::Gpu;
    if (options.renderer == WindowRenderer::Auto) {
        gpu = HasGpu(backend->signs_);
        if (!gpu) {
            const GpuSigns& s = backend->signs_;
            Log::Info("[WindowBackend] no GPU ({}): painting on the CPU",
                      s.softwareGlAsked ? "LIBGL_ALWAYS_SOFTWARE is set"
                      : !s.deviceNode   ? "no device under /dev/dri can be opened"
                                        : "the X server renders nothing directly");
        }
    }
    SDL_Renderer* renderer = nullptr;
    if (gpu) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED;
        if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        renderer = SDL_CreateRenderer(backend->window_.get(), -1, rflags);
        if (!renderer) Log::Warning("[WindowBackend] no accelerated renderer ({}); using software", SDL_GetError());
    }
    if (!renderer) {
        // On X11 the window's pixels go to the server through shared memory, in place. SDL would
        // otherwise upload them each frame into a texture of an OpenGL renderer (on machines
        // without a GPU, a software one) and draw that. Other window systems keep SDL's choice.
        // An SDL_FRAMEBUFFER_ACCELERATION set in the environment still wins.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver != nullptr && std::strcmp(driver, "x11") == 0)
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(backend->window_.get(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error("[WindowBackend] cannot make a renderer: {}", SDL_GetError());
        return nullptr;
    }
    backend->Adopt(renderer);
    // Asked of the adopted renderer, not taken from gpu, which stays true when acceleration was
    // wanted but the fallback was used.
    backend->software_ = backend->IsSoftware();
    Log::Debug("[WindowBackend] drawing with SDL's '{}' renderer", RendererName(renderer));
    SDL_AddEventWatch(&WindowBackend::WatchEvents, backend.get());
    backend->watching_ = true;
    return backend;
}

// The order matters: the watch goes first so that no event reaches a dying object, then the
// renderer before the window it draws to, and the video subsystem last.
WindowBackend::~WindowBackend() {
    if (watching_) SDL_DelEventWatch(&WindowBackend::WatchEvents, this);
    ReleaseRenderer();
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int WindowBackend::WatchEvents(void* self, SDL_Event* event) {
    auto* backend = static_cast<WindowBackend*>(self);
    // A watch sees the events of the whole process, so those of other windows are passed over.
    if (event->type != SDL_WINDOWEVENT || !backend->window_ ||
        event->window.windowID != SDL_GetWindowID(backend->window_.get()))
        return 0;
    switch (event->window.event) {
        // The window system lost what the window showed, or the window has a new surface: the
        // next frame is painted and handed over whole.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: backend->MarkChanged(); break;
        default: break;
    }
    // SDL ignores the result of an event watch; the event reaches the queue either way.
    return 0;
}

void WindowBackend::Present() {
    if (Handle()) SDL_RenderPresent(Handle());
}

// Each span is half open and is clipped to the output, then sent at full width. At a height of
// 720, rows -8 to 20 become y 0 with height 20, and rows 720 to 740 are dropped.
void WindowBackend::PresentRows(std::span<const RowSpan> rows) {
    if (!software_ || !window_ || !Handle()) {
        Present();
        return;
    }
    // SDL may still hold batched draw commands; they must land in the surface before its rows are
    // copied out.
    SDL_RenderFlush(Handle());
    const SizeI size = OutputSize();
    std::vector<SDL_Rect> rects;
    rects.reserve(rows.size());
    for (const RowSpan& r : rows) {
        const int y0 = std::max(r.y0, 0), y1 = std::min(r.y1, size.h);
        if (y0 < y1) rects.push_back({0, y0, size.w, y1 - y0});
    }
    if (rects.empty()) return;
    // The update can fail, for instance when a resize has made the surface invalid; the whole
    // frame is then presented instead.
    if (SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size())) != 0) Present();
}

// The surface belongs to the window: callers must not free it, nor hold on to it across a resize.
SDL_Surface* WindowBackend::SoftwareSurface() const {
    if (!window_ || !software_) return nullptr;
    // Asking the output size first lets the renderer take up a resized window's new surface.
    OutputSize();
    return SDL_GetWindowSurface(window_.get());
}

SizeI WindowBackend::WindowSize() const {
    SizeI size;
    if (window_) SDL_GetWindowSize(window_.get(), &size.w, &size.h);
    return size;
}

// Pixels per window point on each axis: 1280 x 720 points shown with 2560 x 1440 pixels give 2 and
// 2. An empty window size gives 1 and 1, which avoids dividing by zero.
Vec2F WindowBackend::PixelScale() const {
    const SizeI points = WindowSize();
    const SizeI pixels = OutputSize();
    if (points.w <= 0 || points.h <= 0) return {1.0f, 1.0f};
    return {static_cast<float>(pixels.w) / static_cast<float>(points.w),
            static_cast<float>(pixels.h) / static_cast<float>(points.h)};
}

// Zero means the rate is not known, either because the query failed or because SDL reports none,
// so check it before dividing by it.
int WindowBackend::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (!window_ || SDL_GetWindowDisplayMode(window_.get(), &mode) != 0) return 0;
    return mode.refresh_rate;
}

}  // namespace engine
