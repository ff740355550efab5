#pragma once
// How a block of text looks and sits in its box.
#include "engine/render/RenderTypes.h"

namespace engine {

enum class TextHAlign : unsigned char { Left, Center, Right };
enum class TextVAlign : unsigned char { Top, Middle, Bottom };
// Overflow: lines past the box still draw. Truncate: lines that do not fit the box height
// are dropped, and without wrapping glyphs past the box width are dropped too.
enum class TextOverflow : unsigned char { Overflow, Truncate };

struct TextStyle {
    int size = 32;  // pixels
    bool bold = false;
    RGBA colour = RGBA::White();
    RGBA outlineColour = RGBA::Black();
    int outlineWidth = 0;  // pixels; 0 = none
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    bool wrap = true;  // wrap at the box width
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1.0f;  // multiple of the font's line height
    bool richText = true;      // parse tags
};

}  // namespace engine
