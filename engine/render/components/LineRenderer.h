#pragma once
// LineRenderer: a polyline of a given width in the world pass, for lasers and beams. Points
// are in world space, or in the object's local space (they then follow the object: a laser
// from a gun). Without a sprite each segment is a solid band; with one the sprite is stretched
// along each segment (u along, v across). The width is in world units either way.
//
// color() / SetColor() tint it (fade tweens go through them); "additive" blends it additively.
//
// Template fields: "points" ([[x, y], ...]), "worldSpace", "width", "color", "sprite",
// "additive", "sortingLayer", "orderInLayer".
#include "engine/core/Math.h"
#include "engine/render/components/Renderer.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Sprite;

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    ~LineRenderer() override;

    const std::vector<Vec3>& points() const { return points_; }
    void SetPoints(std::vector<Vec3> points) { points_ = std::move(points); }
    // Out-of-range indices are ignored.
    void SetPoint(std::size_t index, Vec3 point);
    std::size_t pointCount() const { return points_.size(); }

    bool worldSpace() const { return worldSpace_; }
    void SetWorldSpace(bool world) { worldSpace_ = world; }
    float width() const { return width_; }
    void SetWidth(float width) { width_ = width > 0.0f ? width : 0.0f; }
    Color color() const { return color_; }
    void SetColor(Color colour) { color_ = colour; }
    bool additive() const { return additive_; }
    void SetAdditive(bool additive) { additive_ = additive; }
    const std::string& sprite() const { return spriteName_; }
    // "" draws solid bands.
    void SetSprite(std::string name);

    // A point in world space (local points go through the object's world matrix).
    Vec2 WorldPoint(std::size_t index) const;

    void Draw(RenderContext& context) override;
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Renderer::ZxVisitComponentFields(visit);
        visit("points", points_);
        visit("worldSpace", worldSpace_);
        visit("width", width_);
        visit("color", color_);
        visit("additive", additive_);
        visit("sprite", spriteName_);
    }
    void OnLoaded() override;

private:
    std::vector<Vec3> points_;
    bool worldSpace_ = true;
    float width_ = 0.1f;
    Color color_ = Color::White();
    bool additive_ = false;
    std::string spriteName_;
    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace engine
