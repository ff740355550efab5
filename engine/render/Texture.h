#pragma once
// A GPU (or software) texture owned by the engine. It frees itself with its renderer:
// once the device is gone, the texture only drops its handle (the renderer freed it).
// On software devices it keeps its pixels, premultiplied, for the engine's rasteriser, and
// that is its only copy: the SDL texture (which would hold a second one) is made from them the
// first time something asks for the handle (SDL's own drawing paths), and kept in step after.
#include "engine/render/SoftwareRaster.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Texture;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class RenderDevice;

class Texture {
    struct Token {
        explicit Token() = default;
    };

public:
    // Uploads a copy of the surface; null (and one error line) on failure.
    static std::shared_ptr<Texture> FromSurface(RenderDevice& device, SDL_Surface* surface);
    // An empty, fully transparent texture whose pixels are filled later with Update (glyph atlases).
    static std::shared_ptr<Texture> CreateBlank(RenderDevice& device, int width, int height);

    Texture(Token, SDL_Texture* handle, std::weak_ptr<SDL_Renderer> owner, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The SDL texture; on a software device made on first ask. Null once the device is gone.
    SDL_Texture* Handle() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Copies an ARGB8888 surface into the given area.
    bool Update(const SDL_Rect& area, SDL_Surface* argbSurface);
    // Premultiplied ARGB pixels, row after row (software devices only; null elsewhere).
    const std::uint32_t* Pixels() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    // Every kept pixel fully opaque (backgrounds): alpha blending it untinted is a copy.
    bool Opaque() const { return opaque_; }
    // Where the kept pixels show (null without them), found again after they change.
    const RasterCoverage* Coverage() const;
    // Copies of the kept pixels at other sizes (null without pixels), dropped when they change.
    RasterSizes* Sizes() const { return pixels_.empty() ? nullptr : &sizes_; }
    // Goes up each time the kept pixels change (Update): a frame painter compares it to know
    // whether the same texture still draws the same picture.
    std::uint64_t Version() const { return version_; }
    // The kept pixels blended once over a target pixel of that value (a backdrop over the clear
    // colour), kept for the last value asked for until the pixels change: copying them where
    // the target holds that value gives the pixels blending the texture there gives. Null
    // without kept pixels. Not for several threads at once.
    const std::uint32_t* ComposedOver(std::uint32_t below) const;

private:
    // Frees the texture unless its renderer is gone (which freed it already).
    struct Release {
        std::weak_ptr<SDL_Renderer> owner;
        void operator()(SDL_Texture* texture) const;
    };
    void KeepPixels(const SDL_Rect& area, SDL_Surface* argbSurface);
    // The SDL texture of a software texture, from the kept pixels (their straight colours).
    void MakeHandle() const;

    mutable std::unique_ptr<SDL_Texture, Release> handle_;
    std::weak_ptr<SDL_Renderer> owner_;
    bool software_ = false;  // pixels kept; the SDL texture made when asked for
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
    bool opaque_ = false;
    std::uint64_t version_ = 0;
    // Found on first use after the pixels change (glyph pages change a glyph at a time).
    mutable RasterCoverage coverage_;
    mutable bool coverageStale_ = true;
    mutable RasterSizes sizes_;
    mutable std::vector<std::uint32_t> composed_;  // ComposedOver(composedBelow_), when not empty
    mutable std::uint32_t composedBelow_ = 0;
};

}  // namespace engine
