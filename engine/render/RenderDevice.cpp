/*
 * Implements what the render targets share: clearing, measuring and reading back the frame of an
 * SDL renderer that a backend hands over through Adopt. Before that, or after the renderer is
 * released, the methods still answer: Clear does nothing, the size is 0 x 0, and reads fail or
 * give a clear colour.
 */
#include "engine/render/RenderDevice.h"

#include "engine/log/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <system_error>

namespace engine {

RenderDevice::~RenderDevice() = default;

void RenderDevice::Adopt(SDL_Renderer* renderer) {
    // The deleter stays with the shared count, so replacing or resetting renderer_ destroys the
    // renderer once nobody else shares it.
    renderer_ = std::shared_ptr<SDL_Renderer>(renderer, [](SDL_Renderer* r) { SDL_DestroyRenderer(r); });
}

void RenderDevice::Clear() {
    if (!renderer_) return;
    MarkChanged();
    // The clip, blend mode and colour set here stay on the renderer for whatever is drawn next.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), RGBA::ToByte(clearColour_.r), RGBA::ToByte(clearColour_.g),
                           RGBA::ToByte(clearColour_.b), RGBA::ToByte(clearColour_.a));
    SDL_RenderClear(renderer_.get());
}

SizeI RenderDevice::OutputSize() const {
    SizeI size;
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &size.w, &size.h);
    return size;
}

bool RenderDevice::IsSoftware() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0) return false;
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool RenderDevice::Screenshot(const std::string& path) const {
    const SizeI size = OutputSize();
    if (!renderer_ || size.w <= 0 || size.h <= 0) {
        Log::Error("[RenderDevice] screenshot '{}': no frame to capture", path);
        return false;
    }
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        // The error is not looked at: a folder that could not be made shows up when the PNG is
        // written.
        std::filesystem::create_directories(parent, ec);
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    if (!shot || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                      shot->pitch) != 0) {
        Log::Error("[RenderDevice] screenshot '{}': cannot read the frame: {}", path, SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        Log::Error("[RenderDevice] screenshot '{}': cannot write the PNG: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

RGBA RenderDevice::ReadPixel(int x, int y) const {
    const SizeI size = OutputSize();
    if (!renderer_ || x < 0 || y < 0 || x >= size.w || y >= size.h) return RGBA::Clear();
    Uint32 pixel = 0;
    const SDL_Rect rect{x, y, 1, 1};
    // 4 is the pitch in bytes of a single ARGB8888 pixel.
    if (SDL_RenderReadPixels(renderer_.get(), &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return RGBA::Clear();
    // Alpha is in the top byte: 0x80FF0000 reads as red 255, green 0, blue 0, alpha 128.
    return RGBA::FromBytes(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                           static_cast<int>(pixel & 0xFF), static_cast<int>(pixel >> 24));
}

}  // namespace engine
