#include "engine/render/TextureOffset.h"

#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

namespace {

// One axis of a wrapped area: the piece of the drawn rectangle from d0 to d1 shows the texture
// from s0 to s1 (fractions of the area, from the left or from the top).
struct Span {
    float d0, d1, s0, s1;
};

// Drawn position p shows texture position p + shift, wrapped; the cut falls on a whole texel.
int Split(float shift, float texels, Span (&out)[2]) {
    float f = WrapOffset(shift);
    if (texels >= 1.0f) f = std::round(f * texels) / texels;
    if (f <= 0.0f || f >= 1.0f) {
        out[0] = {0.0f, 1.0f, 0.0f, 1.0f};
        return 1;
    }
    out[0] = {0.0f, 1.0f - f, f, 1.0f};
    out[1] = {1.0f - f, 1.0f, 0.0f, f};
    return 2;
}

}  // namespace

std::string TextureProperty(const std::string& name) {
    if (name == kMainTexture) return {};
    return fmt::format("names no texture property '{}' (sprites and images have only \"{}\")", name, kMainTexture);
}

float WrapOffset(float offset) {
    if (!std::isfinite(offset)) return 0.0f;
    const float f = offset - std::floor(offset);
    return f >= 1.0f ? 0.0f : f;
}

void AddOffsetImage(DrawList& list, const Sprite& sprite, const RectF& rect, Vec2F offset, const Affine2D& transform,
                    RGBA tint, const DrawOptions& options) {
    Span across[2], down[2];
    // u grows to the right; v grows up, so from the top the picture moves the other way.
    const int nx = Split(offset.x, sprite.source.w, across);
    const int ny = Split(-offset.y, sprite.source.h, down);
    if (!sprite.texture || (nx == 1 && ny == 1)) {
        list.AddImage(sprite, rect, transform, tint, options);
        return;
    }
    const bool yUp = list.Pass() == DrawPass::World;
    Sprite piece;
    piece.texture = sprite.texture;
    for (int j = 0; j < ny; ++j) {
        const Span& v = down[j];
        // Flips mirror where a piece lands; the piece's own picture is mirrored by the options.
        const float t0 = options.flipY ? 1.0f - v.d1 : v.d0, t1 = options.flipY ? 1.0f - v.d0 : v.d1;
        const float y0 = yUp ? rect.Bottom() - t1 * rect.h : rect.y + t0 * rect.h;
        for (int i = 0; i < nx; ++i) {
            const Span& u = across[i];
            const float x0 = options.flipX ? 1.0f - u.d1 : u.d0, x1 = options.flipX ? 1.0f - u.d0 : u.d1;
            piece.source = {sprite.source.x + u.s0 * sprite.source.w, sprite.source.y + v.s0 * sprite.source.h,
                            (u.s1 - u.s0) * sprite.source.w, (v.s1 - v.s0) * sprite.source.h};
            list.AddImage(piece, {rect.x + x0 * rect.w, y0, (x1 - x0) * rect.w, (t1 - t0) * rect.h}, transform, tint,
                          options);
        }
    }
}

void AddOffsetSprite(DrawList& list, const Sprite& sprite, Vec2F offset, const Affine2D& transform, RGBA tint,
                     const DrawOptions& options) {
    const bool yUp = list.Pass() == DrawPass::World;
    const Vec2F size = yUp ? sprite.WorldSize() : sprite.AuthoredSize();
    const float x = -sprite.pivot.x * size.x;
    const float y = yUp ? -sprite.pivot.y * size.y : -(1.0f - sprite.pivot.y) * size.y;
    AddOffsetImage(list, sprite, {x, y, size.x, size.y}, offset, transform, tint, options);
}

}  // namespace engine
