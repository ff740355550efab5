/*
 * Draws through an SDL software renderer into a memory surface: Create makes the surface, then a
 * renderer on it, which Adopt hands to the base.
 */
#include "engine/render/OffscreenBackend.h"

#include "engine/log/Log.h"

#include <SDL2/SDL.h>

namespace engine {

void OffscreenBackend::SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

std::unique_ptr<OffscreenBackend> OffscreenBackend::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("[OffscreenBackend] bad size {} x {}: both must be positive", width, height);
        return nullptr;
    }
    // make_unique needs a public constructor; the private Token keeps outside code to Create.
    auto backend = std::make_unique<OffscreenBackend>(Token{});
    backend->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!backend->surface_) {
        Log::Error("[OffscreenBackend] cannot make a {} x {} surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(backend->surface_.get());
    if (!renderer) {
        Log::Error("[OffscreenBackend] cannot make a software renderer: {}", SDL_GetError());
        return nullptr;
    }
    backend->Adopt(renderer);
    return backend;
}

// Members are destroyed before the base class, so a renderer left to the base would outlive
// surface_.
OffscreenBackend::~OffscreenBackend() {
    // The renderer draws into the surface, so it goes first.
    ReleaseRenderer();
}

void OffscreenBackend::Present() {
    // SDL may batch draw calls, so surface pixels read before this can be stale.
    if (Handle()) SDL_RenderFlush(Handle());
}

}  // namespace engine
