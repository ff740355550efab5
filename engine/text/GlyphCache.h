#pragma once
// Renders glyphs once (white, so vertex colour tints them) into shared atlas pages and
// hands out where each glyph sits. Must not outlive the device or the font library.
#include "engine/render/RenderTypes.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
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

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& k) const {
        const std::uint64_t packed = (std::uint64_t{k.codepoint} << 32) ^
                                     (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.size)) << 8) ^
                                     (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.outline)) << 1) ^
                                     (k.bold ? 1u : 0u);
        return static_cast<std::size_t>((packed ^ (packed >> 29)) * 0x9E3779B97F4A7C15ull);
    }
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

    // The glyph, made the first time it is asked for. Valid as long as the cache: glyphs are
    // never dropped (text asks for a few hundred a frame, looked up by hash).
    const GlyphImage& Get(const GlyphKey& key);
    size_t PageCount() const { return pages_.size(); }
    size_t GlyphCount() const { return glyphs_.size(); }

    // The glyphs a scene made on its first frames, kept in this folder for the next start
    // ("<scene>.glyphs", a line "<codepoint> <size> <0|1 bold> <outline>" per glyph), so its
    // loader can render them while it waits instead of the scene's first draw.
    void KeepAskedIn(std::filesystem::path folder) { askedFolder_ = std::move(folder); }
    // A mark in the asking: AskedSince lists the glyphs asked for after it, in the order they
    // were last asked for.
    std::uint64_t AskMark() const { return uses_; }
    std::vector<GlyphKey> AskedSince(std::uint64_t mark) const;
    // Writes the list for a scene (nothing without a folder). False when it cannot.
    bool KeepAsked(std::string_view scene, const std::vector<GlyphKey>& asked);
    // The list an earlier start kept for the scene; empty when there is none. A damaged line
    // ends the list there (one warning).
    std::vector<GlyphKey> AskedBefore(std::string_view scene) const;

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    GlyphImage Place(int w, int h, SDL_Surface* argb);

    RenderDevice& device_;
    FontLibrary& fonts_;
    std::vector<Page> pages_;
    struct Entry {
        GlyphImage image;
        std::uint64_t lastUse = 0;
    };
    std::unordered_map<GlyphKey, Entry, GlyphKeyHash> glyphs_;
    std::uint64_t uses_ = 0;
    std::optional<std::filesystem::path> askedFolder_;
};

}  // namespace engine
