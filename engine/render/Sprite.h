#pragma once
// A sprite: an area of a texture plus how it sits in the world. Sizes in world units are
// pixels / pixelsPerUnit; textures rasterised larger for crispness raise pixelsPerUnit so
// the world size stays that of the authored image (100 authored pixels per unit).
#include "engine/render/RenderTypes.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

inline constexpr float kPixelsPerUnit = 100.0f;

// Nine-slice borders in source pixels.
struct SpriteBorder {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    std::shared_ptr<Texture> texture;
    RectF source;                  // pixels within the texture (y down, as in the image)
    Vec2F pivot{0.5f, 0.5f};       // 0..1 of the size, from the bottom-left corner
    float pixelsPerUnit = kPixelsPerUnit;
    SpriteBorder border;           // for nine-slicing
    std::string path;              // where it came from (empty for generated sprites)
    bool placeholder = false;      // true for the magenta stand-in of a missing file

    // Size in world units.
    Vec2F WorldSize() const { return {source.w / pixelsPerUnit, source.h / pixelsPerUnit}; }
    // Size in authored pixels (what the image measures at 100 pixels per unit).
    Vec2F AuthoredSize() const { return WorldSize() * kPixelsPerUnit; }
};

}  // namespace engine
