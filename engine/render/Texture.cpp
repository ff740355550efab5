#include "engine/render/Texture.h"

#include "engine/log/Log.h"
#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>

#include <vector>

namespace engine {

void Texture::Release::operator()(SDL_Texture* texture) const {
    if (!owner.expired()) SDL_DestroyTexture(texture);
}

Texture::Texture(Token, SDL_Texture* handle, std::weak_ptr<SDL_Renderer> owner, int width, int height)
    : handle_(handle, Release{std::move(owner)}), width_(width), height_(height) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromSurface(RenderDevice& device, SDL_Surface* surface) {
    if (!device.Handle() || !surface) return nullptr;
    SDL_Texture* handle = SDL_CreateTextureFromSurface(device.Handle(), surface);
    if (!handle) {
        Log::Error("[Texture] cannot upload a {} x {} image: {}", surface->w, surface->h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(Token{}, handle, device.Lifetime(), surface->w, surface->h);
}

std::shared_ptr<Texture> Texture::CreateBlank(RenderDevice& device, int width, int height) {
    if (!device.Handle()) return nullptr;
    SDL_Texture* handle =
        SDL_CreateTexture(device.Handle(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) {
        Log::Error("[Texture] cannot make a {} x {} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    std::vector<Uint32> clear(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    SDL_UpdateTexture(handle, nullptr, clear.data(), width * 4);
    return std::make_shared<Texture>(Token{}, handle, device.Lifetime(), width, height);
}

bool Texture::Update(const SDL_Rect& area, SDL_Surface* argbSurface) {
    if (!handle_ || handle_.get_deleter().owner.expired() || !argbSurface || argbSurface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    if (SDL_MUSTLOCK(argbSurface)) SDL_LockSurface(argbSurface);
    const int rc = SDL_UpdateTexture(handle_.get(), &area, argbSurface->pixels, argbSurface->pitch);
    if (SDL_MUSTLOCK(argbSurface)) SDL_UnlockSurface(argbSurface);
    return rc == 0;
}

}  // namespace engine
