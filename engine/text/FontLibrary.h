#pragma once
// The game's fonts (DejaVu Sans, regular and bold), each file opened once and set to the pixel
// size and outline width asked for (a face per size would cost a FreeType face each), plus
// the metrics the text layout needs (metrics, advances, kerning and glyph boxes are kept once
// asked, so the face changes size only for what is new). Works without a window or renderer.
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
    // The font set to a pixel size and outline; bold falls back to regular when the bold file
    // is missing. Null when no font can be opened. Owned by the library; the next call may set
    // it to another size, so use it before asking again.
    TTF_Font* Font(int pixelSize, bool bold, int outline = 0);

    FontMetrics Metrics(int pixelSize, bool bold);
    int Advance(char32_t codepoint, int pixelSize, bool bold);
    int Kerning(char32_t previous, char32_t codepoint, int pixelSize, bool bold);
    // Size of the image the renderer makes for one glyph (outline included).
    SizeI GlyphBox(char32_t codepoint, int pixelSize, bool bold, int outline);

    static int ClampSize(int pixelSize);
    // Font files opened so far (each one a FreeType face of its own): one per file, whatever
    // the sizes asked for.
    std::size_t OpenCount() const;

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    // The face of one file, and the size and outline it is set to now.
    struct Face {
        std::unique_ptr<TTF_Font, FontCloser> font;  // null: cannot open
        int size = 0;
        int outline = 0;
    };
    std::unique_ptr<TTF_Font, FontCloser> Open(const std::string& path, int pixelSize);
    // The file's face set to the size and outline; null when the file cannot be opened.
    TTF_Font* Set(const std::string& path, int pixelSize, int outline);
    // The whole font file, read on first use; null when it cannot be read.
    const std::vector<char>* FileBytes(const std::string& path);

    std::string regularPath_, boldPath_;
    bool ttfStarted_ = false;
    std::map<std::string, std::optional<std::vector<char>>> files_;  // outlives the fonts opened from it
    std::map<std::string, Face> faces_;                    // by path
    std::map<std::tuple<int, bool>, FontMetrics> metrics_;
    std::map<std::tuple<char32_t, char32_t, int, bool>, int> kerning_;
    std::map<std::string, bool> failed_;                   // paths already reported
    std::map<std::tuple<char32_t, int, bool, int>, SizeI> boxes_;
    std::map<std::tuple<char32_t, int, bool>, int> advances_;
};

}  // namespace engine
