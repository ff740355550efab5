/*
 * Funnels enabling, disabling, destroying and reshaping a collider into one Refresh, where the
 * system compares the object's live colliders with those on its body.
 */
#include "engine/physics/components/Collider2D.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/physics/components/Rigidbody2D.h"

namespace engine {

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Collider2D::OnEnable() { Refresh(); }
void Collider2D::OnDisable() { Refresh(); }
void Collider2D::OnDestroy() { Refresh(); }

void Collider2D::ShapeChanged() {
    // Raised before Refresh, because the system replaces an attached shape only when this number
    // differs from the one it stored.
    ++shapeVersion_;
    if (isActiveAndEnabled()) Refresh();
}

void Collider2D::Refresh() {
    if (Physics2DSystem* system = Physics2DSystem::Of(world())) system->Refresh(gameObject());
}

void Collider2D::OnLoaded() {
    if (!isTrigger_) {
        Log::Warning("[Physics] a collider's field 'isTrigger' is false, but every collider is a trigger; using true");
        isTrigger_ = true;
    }
}

}  // namespace engine
