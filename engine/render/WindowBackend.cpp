#include "engine/render/WindowBackend.h"

#include "engine/log/Log.h"

#include <SDL2/SDL.h>

namespace engine {

void WindowBackend::WindowDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }

std::unique_ptr<WindowBackend> WindowBackend::Create(const WindowOptions& options) {
    auto backend = std::make_unique<WindowBackend>(Token{});
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("[WindowBackend] cannot start the video subsystem: {}", SDL_GetError());
        return nullptr;
    }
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
    SDL_Renderer* renderer = nullptr;
    if (!options.forceSoftware) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED;
        if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        renderer = SDL_CreateRenderer(backend->window_.get(), -1, rflags);
        if (!renderer) Log::Warning("[WindowBackend] no accelerated renderer ({}); using software", SDL_GetError());
    }
    if (!renderer) renderer = SDL_CreateRenderer(backend->window_.get(), -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error("[WindowBackend] cannot make a renderer: {}", SDL_GetError());
        return nullptr;
    }
    backend->Adopt(renderer);
    return backend;
}

WindowBackend::~WindowBackend() {
    ReleaseRenderer();
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::Present() {
    if (Handle()) SDL_RenderPresent(Handle());
}

SDL_Surface* WindowBackend::SoftwareSurface() const {
    if (!window_ || !IsSoftware()) return nullptr;
    // Asking the output size first lets the renderer take up a resized window's new surface.
    OutputSize();
    return SDL_GetWindowSurface(window_.get());
}

SizeI WindowBackend::WindowSize() const {
    SizeI size;
    if (window_) SDL_GetWindowSize(window_.get(), &size.w, &size.h);
    return size;
}

Vec2F WindowBackend::PixelScale() const {
    const SizeI points = WindowSize();
    const SizeI pixels = OutputSize();
    if (points.w <= 0 || points.h <= 0) return {1.0f, 1.0f};
    return {static_cast<float>(pixels.w) / static_cast<float>(points.w),
            static_cast<float>(pixels.h) / static_cast<float>(points.h)};
}

int WindowBackend::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (!window_ || SDL_GetWindowDisplayMode(window_.get(), &mode) != 0) return 0;
    return mode.refresh_rate;
}

}  // namespace engine
