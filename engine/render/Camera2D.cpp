/*
 * Converts between world units and screen pixels; both directions use WorldToScreenMatrix, one of
 * them inverted, so they agree with each other.
 */
#include "engine/render/Camera2D.h"

namespace engine {

float Camera2D::Aspect() const {
    // A viewport without height counts as square, which avoids dividing by zero.
    return viewport_.h > 0 ? static_cast<float>(viewport_.w) / static_cast<float>(viewport_.h) : 1.0f;
}

float Camera2D::PixelsPerUnit() const { return static_cast<float>(viewport_.h) / (2.0f * orthographicSize_); }

Vec2F Camera2D::VisibleHalfExtents() const { return {orthographicSize_ * Aspect(), orthographicSize_}; }

RectF Camera2D::VisibleWorldRect() const {
    const Vec2F half = VisibleHalfExtents();
    return {position_.x - half.x, position_.y - half.y, 2.0f * half.x, 2.0f * half.y};
}

Affine2D Camera2D::WorldToScreenMatrix() const {
    const float ppu = PixelsPerUnit();
    const float cx = static_cast<float>(viewport_.w) * 0.5f, cy = static_cast<float>(viewport_.h) * 0.5f;
    // With the defaults ppu is 960 / 9.6 = 100 and the centre is (270, 480), so world (1, 1) lands
    // at (370, 380).
    return {ppu, 0.0f, 0.0f, -ppu, cx - position_.x * ppu, cy + position_.y * ppu};
}

Vec2F Camera2D::WorldToScreen(Vec2F world) const { return WorldToScreenMatrix().Apply(world); }

Vec2F Camera2D::ScreenToWorld(Vec2F screen) const { return WorldToScreenMatrix().Inverse().Apply(screen); }

}  // namespace engine
