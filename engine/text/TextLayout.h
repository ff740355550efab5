#pragma once
// Laid-out text: positioned quads in text pixels (y down, origin at the box's top-left),
// in drawing order (outline rings first, then glyphs and inline sprites).
#include "engine/render/RenderTypes.h"
#include "engine/text/GlyphCache.h"

#include <memory>
#include <vector>

namespace engine {

struct Sprite;

struct GlyphQuad {
    RectF rect;
    RGBA colour;
    GlyphKey glyph;                        // used when sprite is null
    std::shared_ptr<const Sprite> sprite;  // inline sprite
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    Vec2F size;           // extent of the laid-out lines (widest line, total height)
    int lineCount = 0;
    bool truncated = false;  // some text was dropped by TextOverflow::Truncate
};

}  // namespace engine
