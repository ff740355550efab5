/*
 * Turns glyph keys into pieces of texture. The first request for a key draws the glyph with
 * SDL_ttf, converts it to ARGB and packs it into the newest atlas page; later requests are
 * answered from the map. Each request also stamps its entry from one shared counter, and those
 * stamps let the glyphs asked for after a given mark be listed in order. That list goes to a text
 * file per scene, which a later start reads back to know which keys to request early.
 */
#include "engine/text/GlyphCache.h"

#include "engine/log/Log.h"
#include "engine/platform/KeptFile.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>

namespace engine {

GlyphCache::GlyphCache(RenderDevice& device, FontLibrary& fonts) : device_(device), fonts_(fonts) {}

GlyphCache::~GlyphCache() = default;

const GlyphImage& GlyphCache::Get(const GlyphKey& key) {
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.image;
    }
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
    // An empty image is stored too, so a glyph that could not be made is not tried again on each
    // request. The returned reference survives later insertions, because unordered_map keeps its
    // elements in place when it rehashes.
    Entry& entry = glyphs_[key];
    entry = Entry{std::move(image), ++uses_};
    return entry.image;
}

std::vector<GlyphKey> GlyphCache::AskedSince(std::uint64_t mark) const {
    std::vector<std::pair<std::uint64_t, GlyphKey>> found;
    for (const auto& [key, entry] : glyphs_)
        if (entry.lastUse > mark) found.push_back({entry.lastUse, key});
    // Stamps come from a counter raised on each request, so no two are equal and the order has no
    // ties.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GlyphKey> asked;
    asked.reserve(found.size());
    for (const auto& [use, key] : found) asked.push_back(key);
    return asked;
}

bool GlyphCache::KeepAsked(std::string_view scene, const std::vector<GlyphKey>& asked) {
    const auto file = kept::SceneListFile(askedFolder_, scene, ".glyphs");
    if (!file) return false;
    if (AskedBefore(scene) == asked) return true;  // the same as kept: nothing to write
    std::string text;
    for (const GlyphKey& k : asked) {
        // These are the limits AskedBefore checks; a key outside them would end the list there
        // when it is read back.
        if (k.codepoint > 0x10FFFF || k.size < 1 || k.size > 512 || k.outline < 0 || k.outline > 64) continue;
        text += fmt::format("{} {} {} {}\n", static_cast<std::uint32_t>(k.codepoint), k.size, k.bold ? 1 : 0, k.outline);
    }
    std::string why;
    if (!kept::WriteReplacing(*file, text, nullptr, 0, &why)) {
        Log::Warning("[GlyphCache] the glyphs of '{}' are not listed for the next start: {}", scene, why);
        return false;
    }
    return true;
}

std::vector<GlyphKey> GlyphCache::AskedBefore(std::string_view scene) const {
    std::vector<GlyphKey> asked;
    const auto file = kept::SceneListFile(askedFolder_, scene, ".glyphs");
    if (!file) return asked;
    std::ifstream in(*file, std::ios::binary);
    std::string line;
    for (int number = 1; in && std::getline(in, line); ++number) {
        // Four numbers, one space apart, each within what a glyph can be.
        long long v[4] = {};
        const char* at = line.data();
        const char* const end = line.data() + line.size();
        bool ok = true;
        for (int i = 0; i < 4 && ok; ++i) {
            // The space is consumed here because from_chars does not skip leading blanks, so a
            // doubled space makes the line fail.
            if (i > 0) ok = at < end && *at++ == ' ';
            if (!ok) break;
            const auto [next, ec] = std::from_chars(at, end, v[i]);
            ok = ec == std::errc{};
            at = next;
        }
        ok = ok && at == end && v[0] >= 0 && v[0] <= 0x10FFFF && v[1] >= 1 && v[1] <= 512 && (v[2] == 0 || v[2] == 1) &&
             v[3] >= 0 && v[3] <= 64;
        if (!ok) {
            Log::Warning("[GlyphCache] {} line {}: not a glyph line; the rest of the list is ignored", file->string(), number);
            break;
        }
        asked.push_back({static_cast<char32_t>(v[0]), static_cast<int>(v[1]), v[2] == 1, static_cast<int>(v[3])});
    }
    return asked;
}

// Packs glyphs left to right in shelves, with a blank pixel between neighbours so that filtering
// does not mix them. A 20x30 glyph on a new page lands at (1, 1) and moves shelfX to 21; the next
// one starts at x = 22.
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
    // Just the last page is tried, so gaps left in earlier pages stay unused. The check may itself
    // have moved that page to its next shelf.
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
