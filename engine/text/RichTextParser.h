#pragma once
// Splits a UI string into styled runs. Tags understood:
//   <color=#rrggbb> <color=#rrggbbaa> ... </color>   text colour (nests)
//   <size=N> ... </size>                               pixel size (nests)
//   <size=120%> ... </size>                            a share of the size around it
//   <b> ... </b>                                       bold
//   <sprite name="Coin">  <sprite name=Coin>  <sprite=0>   an inline sprite
//   <sprite="Coin" name="Coin">                         the same, quoted after sprite=
// Anything else in angle brackets (unknown or malformed tags) stays as text.
#include "engine/render/RenderTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::u32string text;          // empty for a sprite run
    std::optional<RGBA> colour;   // none: the style's colour
    int size = 0;                 // 0: the style's size
    bool bold = false;
    bool sprite = false;
    std::string spriteName;       // <sprite name="...">
    int spriteIndex = -1;         // <sprite=N>
    bool operator==(const TextRun&) const = default;
};

class RichTextParser {
public:
    // With tags off the whole string is one plain run.
    // `baseSize` is the style's size in pixels, what percent sizes outside any <size> scale
    // (0: unknown, and such a percent size stays as text).
    static std::vector<TextRun> Parse(std::string_view utf8, bool tags = true, int baseSize = 0);
    // Invalid bytes become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view utf8);
    // "#rrggbb" or "#rrggbbaa".
    static std::optional<RGBA> ParseHexColour(std::string_view text);
    // A hex colour or one of the names white, black, red, green, blue, yellow, orange, purple.
    static std::optional<RGBA> ParseColour(std::string_view text);
};

}  // namespace engine
