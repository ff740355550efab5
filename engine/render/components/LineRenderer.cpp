/*
 * Draws a polyline as one separate band or stretched sprite for each pair of neighbouring points.
 * The sprite is held by name and loaded by the first Draw that needs it; changing the name or
 * loading fields drops the held one, so the next Draw fetches it again.
 */
#include "engine/render/components/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/components/RenderContext.h"
#include "engine/render/components/RenderConvert.h"
#include "engine/render/components/RenderSystem.h"

namespace engine {

LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPoint(std::size_t index, Vec3 point) {
    if (index < points_.size()) points_[index] = point;
}

void LineRenderer::SetSprite(std::string name) {
    // Setting the same name again keeps the loaded sprite.
    if (name == spriteName_) return;
    spriteName_ = std::move(name);
    sprite_.reset();
}

Vec2 LineRenderer::WorldPoint(std::size_t index) const {
    if (index >= points_.size()) return {};
    const Vec2 p = points_[index].xy();
    // Before Awake the transform is not used, so local points come back as they are.
    return worldSpace_ || !awake() ? p : transform().LocalToWorld().TransformPoint(p);
}

void LineRenderer::Draw(RenderContext& context) {
    if (points_.size() < 2 || width_ <= 0.0f || color_.a <= 0.0f) return;
    // If loading gives nothing, the line is drawn solid and the load is tried again on the next
    // Draw.
    if (!spriteName_.empty() && !sprite_) sprite_ = context.system.LoadSprite(spriteName_, 1.0f);
    DrawOptions options = BaseOptions(context);
    options.blend = additive_ ? BlendMode::Additive : BlendMode::Alpha;
    const RGBA tint = ToRGBA(color_);
    const Mat3* local = worldSpace_ ? nullptr : &transform().LocalToWorld();
    auto at = [&](std::size_t i) {
        const Vec2 p = local ? local->TransformPoint(points_[i].xy()) : points_[i].xy();
        return Vec2F{p.x, p.y};
    };
    // Each end becomes the next start, so every point is transformed once; three points give two
    // segments.
    Vec2F from = at(0);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vec2F to = at(i);
        if (sprite_) context.list.AddBeam(*sprite_, from, to, width_, tint, options);
        else context.list.AddLine(from, to, width_, tint, options);
        from = to;
    }
}

void LineRenderer::OnLoaded() {
    Renderer::OnLoaded();
    // Field loading writes width_ directly, past the clamp, and spriteName_ without dropping the
    // old sprite; both are put right here.
    SetWidth(width_);
    sprite_.reset();
}

}  // namespace engine
