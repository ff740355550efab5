#pragma once
// The numbers of an SVG held to what a sprite can sensibly draw, before any of it reaches the
// rasteriser (which trusts them: a gradient centred at -1e308 makes it crash, a root 10^9 px
// square makes it ask for 10^18 bytes). Every number in every attribute value is read
// (coordinates, lengths, path data, transforms, view boxes, offsets, style properties; hex
// colours and "#id" references are skipped), and the root's width and height must fit a
// texture and be above 0 (from the width and height, or the viewBox). A text with no <svg> root,
// a tag cut off or a comment never closed is refused too: the rasteriser is never handed a
// broken file.
//
//     if (auto problem = SvgNumbers::Problem(text)) Log::Error("{}: {}", file, *problem);
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SvgNumbers {
public:
    SvgNumbers() = delete;

    // No number of an SVG is larger than this in size (the game's art stays in the thousands).
    static constexpr double kLargest = 100000.0;
    // The largest side of a texture: the root's width and height stay within it.
    static constexpr double kLargestSide = 16384.0;

    // The first number out of bounds, as "attribute 'cx' of <radialGradient> holds -1e308,
    // outside -100000 to 100000" (or "the root's width 1e+09 is past the largest texture
    // (16384 px)"), or what makes the text no SVG; nothing when it is sound.
    static std::optional<std::string> Problem(std::string_view text);
};

}  // namespace engine
