/*
 * Makes textures from surfaces or blank, and looks after two possible stores: an SDL texture and,
 * on software devices, premultiplied pixels of its own. FromSurface and CreateBlank fill one or
 * the other according to the device; Handle builds the SDL texture from the pixels on first
 * request, and Update then writes to both. After creation the kept pixels change through
 * KeepPixels, which drops what was derived from them, and Coverage and ComposedOver rebuild their
 * part when next asked. A weak pointer to the renderer tells whether the SDL side may still be
 * touched.
 */
#include "engine/render/Texture.h"

#include "engine/log/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareRaster.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

// SDL_DestroyRenderer frees the renderer's textures too, so destroying one after the renderer has
// gone would free it twice.
void Texture::Release::operator()(SDL_Texture* texture) const {
    if (!owner.expired()) SDL_DestroyTexture(texture);
}

// `handle_` is declared before `owner_`, so the deleter copies `owner` before the move empties it.
// With the two members swapped, the deleter would hold an empty owner and never free the texture.
Texture::Texture(Token, SDL_Texture* handle, std::weak_ptr<SDL_Renderer> owner, int width, int height)
    : handle_(handle, Release{owner}), owner_(std::move(owner)), width_(width), height_(height) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromSurface(RenderDevice& device, SDL_Surface* surface) {
    if (!device.Handle() || !surface) return nullptr;
    if (device.IsSoftware()) {
        auto texture = std::make_shared<Texture>(Token{}, nullptr, device.Lifetime(), surface->w, surface->h);
        texture->software_ = true;
        texture->pixels_.assign(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h), 0u);
        // Holds a surface only when a conversion was needed, so the caller's own surface is not
        // freed here. Null is a failure only if the format differed.
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
            surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? nullptr
                                                                 : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0),
            &SDL_FreeSurface);
        if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 && !argb) {
            Log::Error("[Texture] cannot convert a {} x {} image: {}", surface->w, surface->h, SDL_GetError());
            return nullptr;
        }
        texture->KeepPixels({0, 0, surface->w, surface->h}, argb ? argb.get() : surface);
        // KeepPixels can only turn `opaque_` off, and it starts false, so the first answer is
        // worked out here over the whole image.
        texture->opaque_ = std::all_of(texture->pixels_.begin(), texture->pixels_.end(),
                                       [](std::uint32_t p) { return (p >> 24) == 0xFF; });
        return texture;
    }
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
    if (width <= 0 || height <= 0) {
        Log::Error("[Texture] cannot make a {} x {} texture: the size must be positive", width, height);
        return nullptr;
    }
    // Zero is transparent in both straight and premultiplied form, so either path can use these
    // pixels as they are.
    std::vector<Uint32> clear(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    if (device.IsSoftware()) {
        auto texture = std::make_shared<Texture>(Token{}, nullptr, device.Lifetime(), width, height);
        texture->software_ = true;
        texture->pixels_ = std::move(clear);
        return texture;
    }
    SDL_Texture* handle =
        SDL_CreateTexture(device.Handle(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) {
        Log::Error("[Texture] cannot make a {} x {} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(handle, nullptr, clear.data(), width * 4);
    return std::make_shared<Texture>(Token{}, handle, device.Lifetime(), width, height);
}

SDL_Texture* Texture::Handle() const {
    if (!handle_ && software_) MakeHandle();
    return handle_.get();
}

void Texture::MakeHandle() const {
    const std::shared_ptr<SDL_Renderer> renderer = owner_.lock();
    if (!renderer) return;
    SDL_Texture* handle =
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!handle) {
        Log::Error("[Texture] cannot make a {} x {} texture: {}", width_, height_, SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    // SDL's blend mode multiplies by alpha itself, so the premultiplied colours are divided out in
    // a copy; passing them unchanged would darken half-transparent pixels. `pixels_` stays
    // premultiplied for the rasteriser.
    std::vector<std::uint32_t> straight(pixels_);
    Unpremultiply(straight.data(), straight.size());
    SDL_UpdateTexture(handle, nullptr, straight.data(), width_ * 4);
    handle_ = std::unique_ptr<SDL_Texture, Release>(handle, Release{owner_});
}

bool Texture::Update(const SDL_Rect& area, SDL_Surface* argbSurface) {
    if (owner_.expired() || (!handle_ && !software_) || !argbSurface ||
        argbSurface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    if (SDL_MUSTLOCK(argbSurface)) SDL_LockSurface(argbSurface);
    // With no SDL texture made yet there is nothing to send, which counts as success; MakeHandle
    // will later read the pixels kept below.
    const int rc = handle_ ? SDL_UpdateTexture(handle_.get(), &area, argbSurface->pixels, argbSurface->pitch) : 0;
    if (rc == 0 && software_) KeepPixels(area, argbSurface);
    if (SDL_MUSTLOCK(argbSurface)) SDL_UnlockSurface(argbSurface);
    return rc == 0;
}

const RasterCoverage* Texture::Coverage() const {
    if (pixels_.empty()) return nullptr;
    if (coverageStale_) {
        coverage_ = RasterCoverage::Of(pixels_.data(), width_, height_);
        coverageStale_ = false;
    }
    return &coverage_;
}

const std::uint32_t* Texture::ComposedOver(std::uint32_t below) const {
    if (pixels_.empty()) return nullptr;
    // One value of `below` is remembered, so alternating between two blends the whole image again
    // on each call. The pixels behind the returned pointer hold until a call with another value or
    // the next change.
    if (composed_.empty() || composedBelow_ != below) {
        composed_.assign(pixels_.size(), below);
        composedBelow_ = below;
        ComposeOver(composed_.data(), pixels_.data(), composed_.size());
    }
    return composed_.data();
}

void Texture::KeepPixels(const SDL_Rect& area, SDL_Surface* argb) {
    // Only the part inside both the texture and the surface is copied.
    const int w = std::min({area.w, argb->w, width_ - area.x}), h = std::min({area.h, argb->h, height_ - area.y});
    // At x 60 in a texture 64 wide, a surface and area 16 wide give min(16, 16, 64 - 60) = 4
    // columns. An area with nothing to copy leaves even the version alone.
    if (area.x < 0 || area.y < 0 || w <= 0 || h <= 0 || argb->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    // Update may have locked the surface already; unlocking it is then left to Update.
    const bool lock = SDL_MUSTLOCK(argb) && !argb->locked;
    if (lock) SDL_LockSurface(argb);
    coverageStale_ = true;
    sizes_.Clear();
    composed_.clear();
    ++version_;
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        std::uint32_t* dst = pixels_.data() + static_cast<size_t>(area.y + y) * static_cast<size_t>(width_) + area.x;
        std::copy(src, src + w, dst);
        Premultiply(dst, static_cast<size_t>(w));
        // New pixels may let the background through; the test is redone only on a full upload.
        opaque_ = opaque_ && std::all_of(dst, dst + w, [](std::uint32_t p) { return (p >> 24) == 0xFF; });
    }
    if (lock) SDL_UnlockSurface(argb);
}

}  // namespace engine
