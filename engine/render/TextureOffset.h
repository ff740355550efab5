#pragma once
// Texture offsets: a sprite's area sampled at uv + offset and wrapped round, so that a tiling
// picture scrolls through its rectangle (star dust, a page's backdrop). uv runs 0..1 across the
// sprite's area, u to the right and v up, so a growing v offset moves the picture down.
//
// A wrapped offset draws as up to four pieces of the sprite's area, split at the wrap lines,
// each an ordinary image of the draw list: every target draws it as it draws any image. The
// split is snapped to whole texels, so each piece copies whole texels of the texture.
//
// Materials name their texture by property; sprites and UI images have one, "_MainTex".
#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"

#include <string>
#include <string_view>

namespace engine {

struct Sprite;

inline constexpr std::string_view kMainTexture = "_MainTex";

// Empty when the name is a texture property of sprites and images; else what is wrong with it
// (a field check: visit("_mainTex", mainTex_, engine::TextureProperty)).
std::string TextureProperty(const std::string& name);

// The fractional part of an offset, in [0, 1).
float WrapOffset(float offset);

// The image over a local rectangle of the list's current pass (world: y up; screen: y down),
// its texture offset by `offset`. With no offset it is exactly AddImage.
void AddOffsetImage(DrawList& list, const Sprite& sprite, const RectF& rect, Vec2F offset, const Affine2D& transform,
                    RGBA tint = RGBA::White(), const DrawOptions& options = {});
// The sprite at its own size round its pivot (as AddSprite), its texture offset by `offset`.
void AddOffsetSprite(DrawList& list, const Sprite& sprite, Vec2F offset, const Affine2D& transform,
                     RGBA tint = RGBA::White(), const DrawOptions& options = {});

}  // namespace engine
