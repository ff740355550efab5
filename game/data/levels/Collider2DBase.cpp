/*
 * Passes trigger contacts on to registered listeners and measures the attached collider in world
 * space. Enter and exit contacts each have their own list, and both go through Raise, which calls
 * a snapshot of the list in registration order. The engine collider is found in Awake unless one
 * is already set; bounds and SetSize read it and cope with its absence.
 */
#include "game/data/levels/Collider2DBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/components/BoxCollider2D.h"
#include "engine/physics/components/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

namespace game {

void Collider2DBase::Awake() { OnValidate(); }

engine::Collider2D* Collider2DBase::coll() const { return coll_.Get(); }

void Collider2DBase::OnValidate() {
    if (!coll_) coll_ = GetComponent<engine::Collider2D>();
}

void Collider2DBase::OnTriggerEnterCollider2D(engine::SceneObject& other) { Raise(eventTriggerEnter_, other); }

void Collider2DBase::OnTriggerExitCollider2D(engine::SceneObject& other) { Raise(eventTriggerExit_, other); }

// Pairs are not checked for duplicates: one added twice is called twice per contact and needs two
// removals.
void Collider2DBase::Add(std::vector<Listener>& list, const ListenerKey& key, Callback call) {
    list.push_back({key, std::move(call)});
}

// Erases the oldest matching registration and keeps the order of the rest; a pair that is not
// there changes nothing.
void Collider2DBase::Drop(std::vector<Listener>& list, const ListenerKey& key) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Listener& l) { return l.key == key; });
    if (it != list.end()) list.erase(it);
}

void Collider2DBase::Raise(const std::vector<Listener>& list, engine::SceneObject& other) {
    if (list.empty()) return;
    // A listener may attach or detach listeners (a bullet recycles itself on its first hit).
    const std::vector<Listener> calls = list;
    // Because the copy is walked, a listener removed during the round is still called in it, and
    // one added waits for the next contact.
    for (const Listener& listener : calls) listener.call(other);
}

engine::Rect Collider2DBase::bounds() const {
    const engine::Vec3 at = transform().position();
    const engine::Collider2D* shape = coll_.Get();
    if (shape == nullptr) return engine::Rect::FromCenter({at.x, at.y}, {0.0f, 0.0f});
    const engine::ColliderDesc desc = shape->Describe();
    const float turn = shape->transform().rotation() * 3.14159265358979f / 180.0f;
    const float c = std::cos(turn), s = std::sin(turn);
    const engine::Vec3 origin = shape->transform().position();
    // Turns a point of the shape's space by the transform's rotation, then moves it: at 90
    // degrees, (1, 0) lands at the origin plus (0, 1).
    auto world = [&](float x, float y) { return engine::Vec2{origin.x + c * x - s * y, origin.y + s * x + c * y}; };
    // The range starts inverted so that the first included point sets all four limits.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    auto include = [&](engine::Vec2 p) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    };
    switch (desc.shape) {
        // Rotation moves an offset centre but cannot change a circle's extent, so no points are
        // gathered.
        case engine::ColliderDesc::Shape::Circle: {
            const engine::Vec2 centre = world(desc.offset.x, desc.offset.y);
            return engine::Rect::FromCenter(centre, {2.0f * desc.radius, 2.0f * desc.radius});
        }
        case engine::ColliderDesc::Shape::Box: {
            const float a = desc.angleDeg * 3.14159265358979f / 180.0f;
            const float ca = std::cos(a), sa = std::sin(a);
            // Each corner is turned by the box's own angle, then offset, then taken to the world.
            // A 2 by 1 box at 90 degrees, otherwise unturned, gives bounds 1 wide and 2 high.
            for (float sx : {-0.5f, 0.5f})
                for (float sy : {-0.5f, 0.5f}) {
                    const float x = sx * desc.size.x, y = sy * desc.size.y;
                    include(world(desc.offset.x + ca * x - sa * y, desc.offset.y + sa * x + ca * y));
                }
            break;
        }
        case engine::ColliderDesc::Shape::Polygon:
            for (const auto& p : desc.points) include(world(p.x, p.y));
            break;
    }
    // Still inverted means no point was included, as with a polygon without points.
    if (minX > maxX) return engine::Rect::FromCenter({origin.x, origin.y}, {0.0f, 0.0f});
    return engine::Rect::MinMax(minX, minY, maxX, maxY);
}

void Collider2DBase::SetSize(engine::Vec2 newSize) {
    engine::Collider2D* shape = coll_.Get();
    // The exact type is compared, so even a class derived from BoxCollider2D keeps its size; the
    // match also makes the static_cast below valid.
    if (shape == nullptr || typeid(*shape) != typeid(engine::BoxCollider2D)) return;
    static_cast<engine::BoxCollider2D*>(shape)->SetSize(newSize);
}

}  // namespace game
