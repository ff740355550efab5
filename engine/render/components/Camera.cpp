/*
 * Picks the camera the world is drawn through and converts between world units and output pixels.
 * Cameras join a list kept in the world's services when enabled and leave it when disabled; Main
 * consults that list before it walks any objects. Conversions go through a Camera2D that View
 * builds afresh from the object's position, the half height and the viewport, so a moved object or
 * a resized output shows in the next call.
 */
#include "engine/render/components/Camera.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/components/RenderSystem.h"

#include <memory>
#include <vector>

namespace engine {

namespace {

bool Usable(const Camera* c) { return c && c->isActiveAndEnabled(); }

// The world's enabled cameras (between their OnEnable and OnDisable), in no particular order.
struct EnabledCameras {
    // Not owned: a camera must be erased here before it goes away, which OnDisable does.
    std::vector<Camera*> cameras;
};

// True when a walk over the world's objects reaches the object: it and every parent are
// active in the hierarchy and none is being destroyed.
bool Reached(const SceneObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const SceneObject& o = t->gameObject();
        if (o.destroying() || !o.activeInHierarchy()) return false;
    }
    return true;
}

}  // namespace

Camera* Camera::Main() {
    const World* world = World::TryCurrent();
    return world ? Main(*world) : nullptr;
}

Camera* Camera::Main(const World& world) {
    // Every camera a walk could return is enabled, so with at most one the list answers.
    const EnabledCameras* enabled = world.services().Get<EnabledCameras>();
    if (!enabled || enabled->cameras.empty()) return nullptr;
    // The list is in order of enabling, which says nothing about tags or walk order, so it decides
    // only when it holds one camera. A lone camera that fails the test falls through to the walks.
    if (enabled->cameras.size() == 1) {
        Camera* only = enabled->cameras.front();
        if (Usable(only) && Reached(only->gameObject())) return only;
    }
    for (SceneObject* o : world.FindObjectsWithTag(kMainTag)) {
        for (Camera* c : o->GetComponents<Camera>()) {
            if (Usable(c)) return c;
        }
    }
    Camera* first = nullptr;
    world.ForEachObject([&](SceneObject& o) {
        for (Camera* c : o.GetComponents<Camera>()) {
            if (Usable(c)) {
                // Returning false ends the walk, so a later camera cannot replace this one.
                first = c;
                return false;
            }
        }
        return true;
    });
    return first;
}

void Camera::OnEnable() {
    ServiceRegistry& services = world().services();
    EnabledCameras* enabled = services.Get<EnabledCameras>();
    // The first camera enabled in a world creates the list; until then Main finds no service and
    // returns null.
    if (!enabled) enabled = services.Add(std::make_unique<EnabledCameras>());
    enabled->cameras.push_back(this);
}

void Camera::OnDisable() {
    if (EnabledCameras* enabled = world().services().Get<EnabledCameras>()) std::erase(enabled->cameras, this);
}

// Written so that NaN also fails the comparison and becomes 0.001.
void Camera::SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight > 0.001f ? halfHeight : 0.001f; }

void Camera::SetViewportSize(SizeI pixels) {
    // An empty size is ignored and the last good one stays, so the aspect never comes from a zero
    // height.
    if (pixels.w > 0 && pixels.h > 0) viewport_ = pixels;
}

float Camera::aspect() const { return View().Aspect(); }
float Camera::pixelsPerUnit() const { return View().PixelsPerUnit(); }

Camera2D Camera::View() const {
    // Before Awake the transform is not read and the view is centred on the origin.
    const Vec3 p = awake() ? transform().position() : Vec3{};
    Camera2D view({p.x, p.y}, orthographicSize_);
    view.SetViewportSize(viewport_);
    return view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2F s = View().WorldToScreen({world.x, world.y});
    return {s.x, s.y, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2F w = View().ScreenToWorld({screen.x, screen.y});
    return {w.x, w.y, screen.z};
}

Rect Camera::VisibleWorldRect() const {
    const RectF r = View().VisibleWorldRect();
    return {r.x, r.y, r.w, r.h};
}

void Camera::Awake() {
    // Makes conversions right before the first frame is drawn; without a render system the
    // viewport keeps the size it had.
    if (RenderSystem* system = RenderSystem::Find(world())) SetViewportSize(system->device().OutputSize());
}

}  // namespace engine
