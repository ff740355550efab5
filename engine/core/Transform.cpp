#include "engine/core/Transform.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

float SafeDiv(float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; }

// Bit for bit the same (a zero keeps its sign, a NaN stays a change only if its bits differ):
// setting a value to what it holds leaves the cached matrices and the change watch alone.
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool Same(Vec3 a, Vec3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }

}  // namespace

// ---- hierarchy ----

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject& self = gameObject();
    if (self.destroyed_ || parent == parent_) return;
    if (parent != nullptr && (parent->gameObject().destroyed_ || parent->IsChildOf(*this))) {
        Log::Error("[Transform] '{}' cannot be parented under '{}': {}", self.name(), parent->gameObject().name(),
                   parent->gameObject().destroyed_ ? "it is being destroyed" : "it is the object itself or its child");
        return;
    }
    World& world = self.world();
    Vec3 worldPos, worldScale;
    float worldRot = 0.0f, worldTurn = 0.0f;
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldTurn = turn();
        worldScale = lossyScale();
    }
    const int sceneHandle = world.RootOf(self).sceneHandle_;
    std::unique_ptr<SceneObject> owned = world.Detach(self);
    world.Attach(std::move(owned), parent, parent != nullptr ? parent->children_.size() : world.roots_.size());
    if (parent == nullptr) self.sceneHandle_ = sceneHandle;
    if (worldPositionStays) {
        if (parent != nullptr) {
            const Vec3 ps = parent->lossyScale();
            localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
            localRotation_ = worldRot - parent->rotation();
            localTurn_ = worldTurn - parent->turn();
            localPosition_ = parent->InverseTransformPoint(worldPos);
        } else {
            localScale_ = worldScale;
            localRotation_ = worldRot;
            localTurn_ = worldTurn;
            localPosition_ = worldPos;
        }
    }
    MarkDirty();
    OnParentChanged();
    world.RefreshActive(self);
}

Transform& Transform::GetChild(std::size_t index) const { return children_.at(index)->transform(); }

int Transform::GetSiblingIndex() const {
    SceneObject& self = gameObject();
    World& world = self.world();
    const std::size_t index = world.IndexAmongSiblings(self);
    const std::size_t count = parent_ != nullptr ? parent_->children_.size() : world.roots_.size() - world.rootHoles_;
    return index < count ? static_cast<int>(index) : -1;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& self = gameObject();
    if (self.destroyed_) return;
    auto& siblings = self.world().SiblingsOf(self);
    const int from = GetSiblingIndex();
    if (from < 0 || siblings.empty()) return;
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto first = siblings.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
    if (parent_ != nullptr) {
        auto t = parent_->childTransforms_.begin();
        if (from < to) {
            std::rotate(t + from, t + from + 1, t + to + 1);
        } else {
            std::rotate(t + to, t + from, t + from + 1);
        }
        parent_->ChildListChanged();
    }
    siblingHint_ = static_cast<std::size_t>(to);
    if (parent_ != nullptr) parent_->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SceneObject& self = gameObject();
    SetSiblingIndex(static_cast<int>(self.world().SiblingsOf(self).size()) - 1);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : current->children_) {
            if (!child->destroyed_ && child->name() == segment) {
                next = &child->transform();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

// ---- local ----

void Transform::SetLocalPosition(Vec3 p) {
    if (Same(localPosition_, p)) return;
    localPosition_ = p;
    Changed(true);
}

void Transform::SetLocalRotation(float degrees) {
    if (Same(localRotation_, degrees)) return;
    localRotation_ = degrees;
    Changed(false);
}

void Transform::SetLocalTurn(float degrees) {
    if (Same(localTurn_, degrees)) return;
    localTurn_ = degrees;
    Changed(false);
}

void Transform::SetLocalScale(Vec3 s) {
    if (Same(localScale_, s)) return;
    localScale_ = s;
    Changed(false);
}

Mat3 Transform::LocalMatrix() const {
    // Mat3::TRS, with the cosine and sine kept from the last time: most moves leave the
    // rotation as it was.
    if (!Same(sinCosOf_, localRotation_)) {
        sinCosOf_ = localRotation_;
        cos_ = std::cos(localRotation_ * kDegToRad);
        sin_ = std::sin(localRotation_ * kDegToRad);
    }
    const Vec2 t = localPosition_.xy();
    Mat3 m{cos_ * localScale_.x, sin_ * localScale_.x, -sin_ * localScale_.y, cos_ * localScale_.y, t.x, t.y};
    if (localTurn_ != 0.0f) {
        // Seen edge on: the turn squeezes what lies along x after the rotation about z.
        const float k = std::cos(localTurn_ * kDegToRad);
        m.a *= k;
        m.c *= k;
    }
    return m;
}

void Transform::SetChangeWatch(std::vector<std::uint32_t>* queue, std::uint32_t token) {
    watchQueue_ = queue;
    watched_ = queue != nullptr;
    watchToken_ = token;
    watchMarked_ = false;
}

void Transform::MarkDirty() {
    // A watcher reads the pose when it takes the mark, which leaves this transform and its
    // ancestors clean: any later change reaches here through a clean path, however the
    // early return below cuts the walk.
    NoteWatchedChange();
    if (dirty_) return;  // a stale transform has stale descendants already
    dirty_ = true;
    ForEachChild([](Transform* child) { child->MarkDirty(); });
}

void Transform::Changed(bool onlyPosition) {
    // The watch and the early return work as in MarkDirty; a clean parent means every
    // ancestor is clean (a stale transform has stale descendants).
    NoteWatchedChange();
    if (dirty_) return;
    if (parent_ != nullptr && parent_->dirty_) {
        dirty_ = true;
        ForEachChild([](Transform* child) { child->MarkDirty(); });
        return;
    }
    Place(onlyPosition);
    ForEachChild([onlyPosition](Transform* child) { child->ParentChanged(onlyPosition); });
}

void Transform::ParentChanged(bool onlyPosition) {
    NoteWatchedChange();
    if (dirty_) return;
    if (firstChild_ != nullptr) {
        dirty_ = true;
        ForEachChild([](Transform* child) { child->MarkDirty(); });
        return;
    }
    Place(onlyPosition);
}

void Transform::Place(bool onlyPosition) const {
    if (onlyPosition) {
        PlaceTranslation();
    } else {
        Recompute();
    }
}

// A clean transform's world matrix is its parent's times its local one as they are now, so
// when only the local position changed, the rotation and scale part is what it was and the
// translation is what Recompute's product gives: the parent's matrix applied to the position.
void Transform::PlaceTranslation() const {
    if (parent_ != nullptr) {
        const Vec2 t = parent_->world_.TransformPoint(localPosition_.xy());
        world_.tx = t.x;
        world_.ty = t.y;
        worldZ_ = parent_->worldZ_ + localPosition_.z;
    } else {
        world_.tx = localPosition_.x;
        world_.ty = localPosition_.y;
        worldZ_ = localPosition_.z;
    }
}

bool Transform::PlaceRootUnwatched(Vec2 p, float rotation) {
    if (parent_ != nullptr || !(localRotation_ == rotation)) return false;
    const Vec3 to{p.x, p.y, localPosition_.z};
    if (Same(localPosition_, to)) return true;
    localPosition_ = to;
    if (dirty_) return true;  // its descendants are stale already
    PlaceTranslation();
    ForEachChild([](Transform* child) { child->ParentChanged(true); });
    return true;
}

// ---- world ----

void Transform::Recompute() const {
    const Mat3 local = LocalMatrix();
    if (parent_ != nullptr) {
        world_ = parent_->LocalToWorld() * local;
        worldZ_ = parent_->worldZ_ + localPosition_.z;
    } else {
        world_ = local;
        worldZ_ = localPosition_.z;
    }
    dirty_ = false;
}

void Transform::SetPosition(Vec3 p) {
    if (parent_ == nullptr) {
        SetLocalPosition(p);
        return;
    }
    SetLocalPosition(parent_->InverseTransformPoint(p));
}

float Transform::rotation() const { return parent_ != nullptr ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::SetRotation(float degrees) {
    SetLocalRotation(parent_ != nullptr ? degrees - parent_->rotation() : degrees);
}

float Transform::turn() const { return parent_ != nullptr ? parent_->turn() + localTurn_ : localTurn_; }

void Transform::SetEulerAngles(Vec3 degrees) {
    SetRotation(degrees.z);
    SetLocalTurn(parent_ != nullptr ? degrees.y - parent_->turn() : degrees.y);
}

Vec3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vec2 Transform::up() const { return TransformVector({0.0f, 1.0f}).Normalized(); }
Vec2 Transform::right() const { return TransformVector({1.0f, 0.0f}).Normalized(); }

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Mat3& m = LocalToWorld();
    const Vec2 p = m.TransformPoint(local.xy());
    return {p.x, p.y, worldZ_ + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Mat3 inv = LocalToWorld().Inverse();
    const Vec2 p = inv.TransformPoint(world.xy());
    return {p.x, p.y, world.z - worldZ_};
}

}  // namespace engine
