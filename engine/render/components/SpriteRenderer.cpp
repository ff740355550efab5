/*
 * Resolves a sprite from its name or a directly set object, then submits it with the object's
 * matrix, tint and flips. Draw, size, bounds and resolvedSprite all go through Resolve, which
 * loads on first use and shares one cached sprite among them. Changing the name drops that cache,
 * so the next Resolve loads again.
 */
#include "engine/render/components/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureOffset.h"
#include "engine/render/components/RenderContext.h"
#include "engine/render/components/RenderConvert.h"
#include "engine/render/components/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::SetSprite(std::string name) {
    // A directly set sprite may carry this very name as its path, so it still has to be dropped in
    // favour of the named one.
    if (name == spriteName_ && !fixedSprite_) return;
    spriteName_ = std::move(name);
    sprite_.reset();
    spriteScale_ = 0.0f;
    fixedSprite_ = false;
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // The path is read before the pointer is moved away. A null sprite leaves an empty name and
    // the fixed flag off, so Resolve returns null.
    spriteName_ = sprite ? sprite->path : std::string();
    sprite_ = std::move(sprite);
    spriteScale_ = 1.0f;
    fixedSprite_ = sprite_ != nullptr;
}

const Sprite* SpriteRenderer::Resolve(RenderContext* context) {
    if (fixedSprite_) return sprite_.get();
    if (spriteName_.empty()) return nullptr;
    // Draw passes its context; the other callers pass null and look the system up, which is tried
    // only once the component is awake.
    RenderSystem* system = context ? &context->system : (awake() ? RenderSystem::Find(world()) : nullptr);
    if (!system) return sprite_.get();
    const float scale = context ? context->rasterScale : system->rasterScale();
    // Reload only when the camera's pixel density moved noticeably.
    if (!sprite_ || std::fabs(scale - spriteScale_) > 0.05f * spriteScale_) {
        // The comparison is with the scale of the last load: a sprite loaded at 1.0 stays at 1.04
        // and is loaded again at 1.06. Small drifts therefore add up until they pass 5%.
        sprite_ = system->LoadSprite(spriteName_, scale);
        spriteScale_ = scale;
    }
    return sprite_.get();
}

std::shared_ptr<const Sprite> SpriteRenderer::resolvedSprite() {
    Resolve(nullptr);
    return sprite_;
}

Vec2 SpriteRenderer::size() {
    const Sprite* s = Resolve(nullptr);
    if (!s) return {};
    const Vec2F w = s->WorldSize();
    return {w.x, w.y};
}

Rect SpriteRenderer::bounds() {
    const Sprite* s = Resolve(nullptr);
    if (!s || !awake()) return {};
    const Vec2F w = s->WorldSize();
    // The pivot is a fraction of the size, so a 2 by 1 sprite with pivot (0.5, 0.5) has its low
    // corner at (-1, -0.5).
    const Vec2 lo{-s->pivot.x * w.x, -s->pivot.y * w.y};
    const Mat3& m = transform().LocalToWorld();
    const Vec2 corners[4] = {m.TransformPoint(lo), m.TransformPoint({lo.x + w.x, lo.y}),
                             m.TransformPoint({lo.x, lo.y + w.y}), m.TransformPoint({lo.x + w.x, lo.y + w.y})};
    // All four corners are needed, since rotation can make any of them the extreme one.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void SpriteRenderer::Draw(RenderContext& context) {
    const Sprite* s = Resolve(&context);
    if (!s || color_.a <= 0.0f) return;
    const Mat3& m = transform().LocalToWorld();
    // Cull with a circle round the pivot that holds the whole quad (the Frobenius norm bounds
    // how far the matrix stretches any direction).
    const Vec2F w = s->WorldSize();
    const float fx = std::max(s->pivot.x, 1.0f - s->pivot.x) * w.x, fy = std::max(s->pivot.y, 1.0f - s->pivot.y) * w.y;
    // With a 4 by 8 sprite, pivot (0.25, 0.5) and an unscaled matrix, fx is 3 and fy is 4, so
    // reach is 5 times the square root of 2, about 7.07. The overestimate may keep a sprite that
    // is just outside, but does not drop a visible quad.
    const float reach = std::sqrt((fx * fx + fy * fy) * (m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d));
    const RectF& v = context.visibleWorld;
    if (m.tx + reach < v.x || m.tx - reach > v.Right() || m.ty + reach < v.y || m.ty - reach > v.Bottom()) return;

    DrawOptions options = BaseOptions(context);
    options.flipX = flipX_;
    options.flipY = flipY_;
    options.blend = additive_ ? BlendMode::Additive : BlendMode::Alpha;
    if (textureOffset_.x != 0.0f || textureOffset_.y != 0.0f) {
        AddOffsetSprite(context.list, *s, {textureOffset_.x, textureOffset_.y}, ToAffine2D(m), ToRGBA(color_), options);
        return;
    }
    context.list.AddSprite(*s, ToAffine2D(m), ToRGBA(color_), options);
}

void SpriteRenderer::OnLoaded() {
    // Template loading writes the layer name field directly, past SetSortingLayerName, so the base
    // call is what clears the cached layer value.
    Renderer::OnLoaded();
    // A sprite named by the template replaces any set as an object.
    sprite_.reset();
    spriteScale_ = 0.0f;
    fixedSprite_ = false;
}

}  // namespace engine
