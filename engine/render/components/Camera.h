#pragma once
// Camera: the orthographic world camera as a component. It looks from its object's world
// position (rotation and scale of the object are not applied to the view) down at the world,
// showing orthographicSize world units above and below its centre; the visible width follows
// the aspect of the output. The RenderSystem draws the world pass through Camera::Main(),
// clearing to its background colour, and keeps its viewport at the output's pixel size.
//
// Screen coordinates are pixels of the output, y down, origin top-left; z passes through
// unchanged (world z on the way to the screen, screen z on the way back).
//
// Template fields: "orthographicSize", "backgroundColor", "cullingMask" (object layers drawn,
// one bit per layer).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace engine {

class World;

class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    Camera() = default;

    // The first active, enabled camera on an object tagged "MainCamera", else the first
    // active, enabled camera at all; nullptr when there is none. The world keeps a list of its
    // enabled cameras, so with one (or none) no objects are walked.
    static Camera* Main();
    static Camera* Main(const World& world);

    float orthographicSize() const { return orthographicSize_; }
    // Values <= 0 are clamped to a tiny positive size.
    void SetOrthographicSize(float halfHeight);
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color colour) { background_ = colour; }
    // Object layers this camera draws (bit n: layer n). All by default.
    std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool Sees(int objectLayer) const { return (cullingMask_ >> (objectLayer & 31)) & 1u; }

    // Output size in pixels (the RenderSystem sets it from the device every frame).
    SizeI viewportSize() const { return viewport_; }
    void SetViewportSize(SizeI pixels);
    float aspect() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The world area in view (x, y = bottom-left).
    Rect VisibleWorldRect() const;
    // The view as the renderer takes it: the object's position, size and viewport.
    Camera2D View() const;

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("orthographicSize", orthographicSize_);
        visit("backgroundColor", background_);
        visit("cullingMask", cullingMask_);
    }
    void OnLoaded() override { SetOrthographicSize(orthographicSize_); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 4.8f;
    Color background_ = Color::FromBytes(10, 12, 28);
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    SizeI viewport_{540, 960};
};

}  // namespace engine
