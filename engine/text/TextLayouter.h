#pragma once
// Lays out (rich) text in a box: styled runs, kerning, word wrapping at the box width
// (long words break between letters), line spacing, alignment, truncation, outlines and
// inline sprites scaled to the line height. Needs only fonts, no renderer.
#include "engine/render/RenderTypes.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class FontLibrary;
struct Sprite;

// Resolves <sprite name="..."> (index -1) or <sprite=N> (name empty) to a sprite; null skips it.
using InlineSpriteResolver = std::function<std::shared_ptr<const Sprite>(std::string_view name, int index)>;

class TextLayouter {
public:
    explicit TextLayouter(FontLibrary& fonts) : fonts_(fonts) {}

    // box.x <= 0: unbounded width (no wrapping); box.y <= 0: unbounded height.
    TextLayout Layout(std::string_view text, const TextStyle& style, Vec2F box,
                      const InlineSpriteResolver& sprites = {});
    // Size the text needs: maxWidth <= 0 gives the preferred (unwrapped) size.
    Vec2F Measure(std::string_view text, const TextStyle& style, float maxWidth = 0.0f,
                  const InlineSpriteResolver& sprites = {});

private:
    FontLibrary& fonts_;
};

}  // namespace engine
