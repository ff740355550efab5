/*
 * Opens fonts through SDL_ttf and answers measuring questions about single glyphs and lines. Each
 * font path has one open face, which is switched to the size and outline asked for, so requests
 * for different sizes share and change the same TTF_Font. The measuring methods keep their results
 * in maps keyed by the clamped size, and a hit there leaves the face as it is. Font files are read
 * into memory once and must outlive the faces that read from them.
 */
#include "engine/text/FontLibrary.h"

#include "engine/log/Log.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Writes one code point as one to four UTF-8 bytes: the lead byte tells the length and each
// further byte carries six bits. U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath)
    : regularPath_(std::move(regularPath)), boldPath_(std::move(boldPath)) {
    // If this fails, ttfStarted_ stays false: Open then returns null for every path, and the
    // destructor skips TTF_Quit.
    if (TTF_Init() == 0) {
        ttfStarted_ = true;
    } else {
        Log::Error("[FontLibrary] cannot start the font engine: {}", TTF_GetError());
    }
}

void FontLibrary::FontCloser::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

FontLibrary::~FontLibrary() {
    faces_.clear();  // fonts close before the font engine stops
    if (ttfStarted_) TTF_Quit();
}

// Also applied to the cache keys, so sizes 600 and 512 share one entry.
int FontLibrary::ClampSize(int pixelSize) { return std::clamp(pixelSize, 1, 512); }

// The map entry is made before reading, so a file that is missing or empty is remembered as such
// and not tried again. The result points into files_, and open faces keep reading from those
// bytes.
const std::vector<char>* FontLibrary::FileBytes(const std::string& path) {
    auto [it, added] = files_.try_emplace(path);
    if (added) {
        // Read whole at once: a face's file is most of a megabyte.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        // Opening at the end makes tellg give the file size.
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : std::streamoff{-1};
        if (size > 0) {
            std::vector<char> bytes(static_cast<std::size_t>(size));
            in.seekg(0);
            if (in.read(bytes.data(), size)) it->second = std::move(bytes);
        }
    }
    return it->second ? &*it->second : nullptr;
}

std::unique_ptr<TTF_Font, FontLibrary::FontCloser> FontLibrary::Open(const std::string& path, int pixelSize) {
    if (!ttfStarted_ || failed_.count(path)) return nullptr;
    // The face reads glyphs from the bytes read once, not from the file.
    const std::vector<char>* bytes = FileBytes(path);
    SDL_RWops* rw = bytes != nullptr ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    // The 1 hands the SDL_RWops to SDL_ttf, which closes it even if opening fails.
    std::unique_ptr<TTF_Font, FontCloser> font(rw != nullptr ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr);
    if (!font) {
        // Remembered so that a bad path logs its error once.
        failed_[path] = true;
        Log::Error("[FontLibrary] cannot open font '{}': {}", path,
                   bytes != nullptr ? std::string(TTF_GetError()) : std::string("the file cannot be read"));
        return nullptr;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

// Returns the path's single face, set to this size and outline. A pointer from an earlier call is
// the same font, so after asking for 20 and then 40 both stand at 40: use it before the next
// request.
TTF_Font* FontLibrary::Set(const std::string& path, int pixelSize, int outline) {
    auto [it, added] = faces_.try_emplace(path);
    Face& face = it->second;
    if (added) {
        face.font = Open(path, pixelSize);
        face.size = pixelSize;
    }
    if (!face.font) return nullptr;
    // SDL_ttf drops its cached glyphs when size or outline changes, so both are set only when they
    // differ. After a failed resize the old size stays noted and the next call tries again.
    if (face.size != pixelSize) {
        if (TTF_SetFontSize(face.font.get(), pixelSize) != 0) {
            Log::Error("[FontLibrary] cannot set font '{}' to {} px: {}", path, pixelSize, TTF_GetError());
            return nullptr;
        }
        face.size = pixelSize;
    }
    if (face.outline != outline) {
        TTF_SetFontOutline(face.font.get(), outline);
        face.outline = outline;
    }
    return face.font.get();
}

TTF_Font* FontLibrary::Font(int pixelSize, bool bold, int outline) {
    pixelSize = ClampSize(pixelSize);
    outline = std::clamp(outline, 0, 64);
    // A bold font that cannot be had falls back to the regular one, so null means that the regular
    // one failed as well.
    TTF_Font* font = bold ? Set(boldPath_, pixelSize, outline) : nullptr;
    return font != nullptr ? font : Set(regularPath_, pixelSize, outline);
}

std::size_t FontLibrary::OpenCount() const {
    // Paths that failed to open keep an entry with no font and are left out.
    return static_cast<std::size_t>(
        std::count_if(faces_.begin(), faces_.end(), [](const auto& f) { return f.second.font != nullptr; }));
}

bool FontLibrary::Available() { return Font(16, false) != nullptr; }

FontMetrics FontLibrary::Metrics(int pixelSize, bool bold) {
    const auto key = std::make_tuple(ClampSize(pixelSize), bold);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    FontMetrics m;
    if (TTF_Font* font = Font(pixelSize, bold)) {
        m.ascent = TTF_FontAscent(font);
        m.descent = TTF_FontDescent(font);
        m.height = TTF_FontHeight(font);
        m.lineSkip = TTF_FontLineSkip(font);
        // Stored only when a font answered; the default metrics of a missing font are not cached.
        metrics_[key] = m;
    }
    return m;
}

int FontLibrary::Advance(char32_t codepoint, int pixelSize, bool bold) {
    const auto key = std::make_tuple(codepoint, ClampSize(pixelSize), bold);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_Font* font = Font(pixelSize, bold);
    // A missing font or glyph metrics that cannot be read count as width 0, and that 0 is cached
    // too.
    if (!font || TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    advances_[key] = advance;
    return advance;
}

int FontLibrary::Kerning(char32_t previous, char32_t codepoint, int pixelSize, bool bold) {
    // The order of the pair is part of the key, since "AV" and "VA" can be kerned differently.
    const auto key = std::make_tuple(previous, codepoint, ClampSize(pixelSize), bold);
    if (auto it = kerning_.find(key); it != kerning_.end()) return it->second;
    TTF_Font* font = Font(pixelSize, bold);
    const int kern = font ? TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint) : 0;
    if (font) kerning_[key] = kern;
    return kern;
}

SizeI FontLibrary::GlyphBox(char32_t codepoint, int pixelSize, bool bold, int outline) {
    const auto key = std::make_tuple(codepoint, ClampSize(pixelSize), bold, outline);
    if (auto it = boxes_.find(key); it != boxes_.end()) return it->second;
    SizeI box;
    // SDL_ttf measures a string here, so the code point is encoded first. The outline is set on
    // the face before measuring and therefore belongs in the key.
    if (TTF_Font* font = Font(pixelSize, bold, outline)) TTF_SizeUTF8(font, EncodeUtf8(codepoint).c_str(), &box.w, &box.h);
    boxes_[key] = box;
    return box;
}

}  // namespace engine
