#pragma once
// A quick rasteriser for the flat SVG art our scenery generator writes: circles, ellipses,
// rectangles and straight-edged paths, each filled with a colour or a gradient, with opacity.
// The backgrounds are hundreds of such shapes; the general rasteriser walks the whole picture
// for each of them, this one only each shape's own box, so a full-screen backdrop takes a few
// milliseconds instead of tens. Coverage is the exact area of each pixel inside the shape (no
// samples), blended in floating point, so the pixels differ from the general rasteriser's by
// rounding only.
//
// It takes only what it knows: any other element, attribute, unit, transform, stroke or paint
// gives nothing, and the caller rasterises the file the general way. The numbers are expected
// to have passed SvgNumbers already. Edges can sit a fraction of a pixel from the general
// rasteriser's (it samples five rows a pixel), which shows on thin spikes drawn large.
//
//     if (auto picture = FlatSvg::Rasterise(text, 960)) ...picture->pixels (ARGB, straight alpha)
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class FlatSvg {
public:
    FlatSvg() = delete;

    // Smaller pictures rasterise quickly enough the general way, and their edges, which are
    // most of them, stay exactly as they were: the quick way is for pictures of this many pixels
    // and more.
    static constexpr long long kSmallest = 128 * 1024;

    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;  // ARGB8888, straight alpha, rows top to bottom
    };

    // The picture at `height` pixels (0: the root's own size), as wide as the general rasteriser
    // makes it; nothing when the text holds anything this rasteriser does not draw.
    static std::optional<Picture> Rasterise(std::string_view text, int height = 0);
};

}  // namespace engine
