#pragma once
// What UI widgets need to lay out and draw: sprites, fonts and glyphs. Owned by the app
// (or a test) and handed to the UiSystem; widgets only see it during layout and drawing.
#include "engine/text/TextLayouter.h"

namespace engine {

class TextureCache;
class FontLibrary;
class GlyphCache;

struct UiResources {
    TextureCache* textures = nullptr;
    FontLibrary* fonts = nullptr;
    GlyphCache* glyphs = nullptr;
    TextLayouter* layouter = nullptr;
    // Resolves <sprite name="..."> tags of rich text; when empty, names load through textures.
    InlineSpriteResolver inlineSprites;
};

}  // namespace engine
