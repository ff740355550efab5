#pragma once
// The game's fonts (DejaVu Sans, regular and bold) opened per pixel size and outline width,
// plus the metrics the text layout needs (advances and glyph boxes are kept once asked). Works
// without a window or renderer.
#include "engine/render/RenderTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Vertical metrics of a font at one size, in pixels.
struct FontMetrics {
    int ascent = 0;    // baseline to top (positive)
    int descent = 0;   // baseline to bottom (negative or zero)
    int height = 0;    // ascent - descent
    int lineSkip = 0;  // recommended distance between baselines
};

class FontLibrary {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit FontLibrary(std::string regularPath = kRegularPath, std::string boldPath = kBoldPath);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when the regular font cannot be opened (one error line was written).
    bool Available();
    // The font at a pixel size; bold falls back to regular when the bold file is missing.
    // Null when no font can be opened. Owned by the library.
    TTF_Font* Font(int pixelSize, bool bold, int outline = 0);

    FontMetrics Metrics(int pixelSize, bool bold);
    int Advance(char32_t codepoint, int pixelSize, bool bold);
    int Kerning(char32_t previous, char32_t codepoint, int pixelSize, bool bold);
    // Size of the image the renderer makes for one glyph (outline included).
    SizeI GlyphBox(char32_t codepoint, int pixelSize, bool bold, int outline);

    static int ClampSize(int pixelSize);

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    std::unique_ptr<TTF_Font, FontCloser> Open(const std::string& path, int pixelSize, int outline);
    // The whole font file, read on first use; null when it cannot be read.
    const std::vector<char>* FileBytes(const std::string& path);

    std::string regularPath_, boldPath_;
    bool ttfStarted_ = false;
    std::map<std::string, std::optional<std::vector<char>>> files_;  // outlives the fonts opened from it
    std::map<std::tuple<int, bool, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;  // null: cannot open
    std::map<std::string, bool> failed_;                   // paths already reported
    std::map<std::tuple<char32_t, int, bool, int>, SizeI> boxes_;
    std::map<std::tuple<char32_t, int, bool>, int> advances_;
};

}  // namespace engine
