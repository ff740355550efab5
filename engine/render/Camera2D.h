#pragma once
// The orthographic world camera. World units are y-up; the screen is in pixels, y-down,
// origin top-left. The orthographic size is half the visible height in world units; the
// visible width follows the aspect of the output.
#include "engine/render/RenderTypes.h"

namespace engine {

class Camera2D {
public:
    // The default shows a 540 x 960 target at 100 pixels per unit.
    Camera2D() = default;
    Camera2D(Vec2F position, float orthographicSize) : position_(position), orthographicSize_(orthographicSize) {}

    Vec2F Position() const { return position_; }
    void SetPosition(Vec2F p) { position_ = p; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight > 0.0f ? halfHeight : 0.001f; }

    SizeI ViewportSize() const { return viewport_; }
    void SetViewportSize(SizeI pixels) { viewport_ = pixels; }
    float Aspect() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    // Half the visible width and height in world units.
    Vec2F VisibleHalfExtents() const;
    // The visible world area (x, y = bottom-left).
    RectF VisibleWorldRect() const;

    Vec2F WorldToScreen(Vec2F world) const;
    Vec2F ScreenToWorld(Vec2F screen) const;
    Affine2D WorldToScreenMatrix() const;

private:
    Vec2F position_{};
    float orthographicSize_ = 4.8f;
    SizeI viewport_{540, 960};
};

}  // namespace engine
