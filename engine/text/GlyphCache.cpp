#include "engine/text/GlyphCache.h"

#include "engine/log/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace engine {

GlyphCache::GlyphCache(RenderDevice& device, FontLibrary& fonts) : device_(device), fonts_(fonts) {}

GlyphCache::~GlyphCache() = default;

GlyphImage GlyphCache::Get(const GlyphKey& key) {
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    GlyphImage image;
    if (TTF_Font* font = fonts_.Font(key.size, key.bold, key.outline)) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rendered(
            TTF_RenderGlyph32_Blended(font, key.codepoint, SDL_Color{255, 255, 255, 255}), &SDL_FreeSurface);
        if (rendered) {
            std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
                SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
            if (argb) image = Place(argb->w, argb->h, argb.get());
        }
    }
    glyphs_[key] = image;
    return image;
}

GlyphImage GlyphCache::Place(int w, int h, SDL_Surface* argb) {
    if (w <= 0 || h <= 0) return {};
    if (w + 2 > kPageSize || h + 2 > kPageSize) {
        // Too big for a page: a texture of its own.
        return {Texture::FromSurface(device_, argb), {0, 0, static_cast<float>(w), static_cast<float>(h)}};
    }
    auto fits = [&](Page& p) {
        if (p.shelfX + w + 1 > kPageSize) {  // next shelf
            p.shelfY += p.shelfHeight + 1;
            p.shelfX = 0;
            p.shelfHeight = 0;
        }
        return p.shelfY + h + 1 <= kPageSize;
    };
    if (pages_.empty() || !fits(pages_.back())) {
        Page page;
        page.texture = Texture::CreateBlank(device_, kPageSize, kPageSize);
        if (!page.texture) return {};
        pages_.push_back(std::move(page));
    }
    Page& page = pages_.back();
    const SDL_Rect area{page.shelfX + 1, page.shelfY + 1, w, h};
    page.texture->Update(area, argb);
    page.shelfX += w + 1;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return {page.texture, {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(w),
                           static_cast<float>(h)}};
}

}  // namespace engine
