#pragma once
// Renders glyphs once (white, so vertex colour tints them) into shared atlas pages and
// hands out where each glyph sits. Must not outlive the device or the font library.
#include "engine/render/RenderTypes.h"

#include <compare>
#include <map>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace engine {

class FontLibrary;
class RenderDevice;
class Texture;

struct GlyphKey {
    char32_t codepoint = 0;
    int size = 0;
    bool bold = false;
    int outline = 0;  // > 0: the outline ring of that width instead of the filled glyph
    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphImage {
    std::shared_ptr<Texture> page;  // null when the glyph has no pixels
    RectF source;                    // pixels within the page
};

class GlyphCache {
public:
    static constexpr int kPageSize = 512;

    GlyphCache(RenderDevice& device, FontLibrary& fonts);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    GlyphImage Get(const GlyphKey& key);
    size_t PageCount() const { return pages_.size(); }
    size_t GlyphCount() const { return glyphs_.size(); }

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    GlyphImage Place(int w, int h, SDL_Surface* argb);

    RenderDevice& device_;
    FontLibrary& fonts_;
    std::vector<Page> pages_;
    std::map<GlyphKey, GlyphImage> glyphs_;
};

}  // namespace engine
