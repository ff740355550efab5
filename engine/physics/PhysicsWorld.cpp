#include "engine/physics/PhysicsWorld.h"

#include "engine/core/FreeSlots.h"
#include "engine/log/Log.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsAabb.h"
#include "engine/physics/PhysicsGrid.h"
#include "engine/physics/PhysicsShape.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

static_assert(kPhysicsLayerCount == PhysicsGrid::kLayers);

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Casts stop when the gap to the target is below this (world units).
constexpr float kCastTolerance = 1.0e-4f;
constexpr int kCastMaxIterations = 32;

b2Vec2 ToB2(PhysicsVec2 v) { return {v.x, v.y}; }
PhysicsVec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
bool Finite(PhysicsVec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The line a cast follows: from the origin along the unit direction (zero when the direction has
// no length) for the distance (0 when the direction has no length or the distance is negative).
struct CastLine {
    b2Vec2 start;
    b2Vec2 dir;
    float distance = 0.0f;
    b2Vec2 end;
};

// None when the origin, the direction or the distance is not finite.
std::optional<CastLine> LineOfCast(PhysicsVec2 origin, PhysicsVec2 direction, float distance) {
    if (!Finite(origin) || !Finite(direction) || !std::isfinite(distance)) return std::nullopt;
    CastLine line;
    line.dir = ToB2(direction);
    const float length = line.dir.Normalize();
    if (length <= b2_epsilon) line.dir.SetZero();
    line.distance = (length <= b2_epsilon || distance < 0.0f) ? 0.0f : distance;
    line.start = ToB2(origin);
    line.end = line.start + line.distance * line.dir;
    return line;
}

struct CastResult {
    float distance = 0.0f;
    b2Vec2 point;
    b2Vec2 normal;
};

// Sweeps `caster` (posed at origin with rotation rot) along the unit vector dir
// for at most maxDistance against a fixed target. The gap between two convex
// shapes under a straight translation is a convex function of the travel, so
// Newton steps on it never pass the first contact (conservative advancement).
// The advance starts at tStart, a travel before which the two cannot touch (the
// origin itself when they might overlap there).
std::optional<CastResult> ConvexCast(const b2DistanceProxy& caster, b2Vec2 origin, b2Rot rot,
                                     b2Vec2 dir, float maxDistance, const b2DistanceProxy& target,
                                     const b2Transform& targetXf, float tStart) {
    // Distances are taken between the cores (a circle's centre, a polygon's
    // outline) and the radii handled here, so witness points stay exact.
    b2DistanceInput input;
    input.proxyA = caster;
    input.proxyB = target;
    input.transformA = b2Transform(origin, rot);
    input.transformB = targetXf;
    input.useRadii = false;
    const float radii = caster.m_radius + target.m_radius;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;

    float t = tStart;
    b2Vec2 lastNormal = -dir;
    for (int iter = 0; iter <= kCastMaxIterations; ++iter) {
        input.transformA.p = origin + t * dir;
        b2Distance(&out, &cache, &input);
        const float core = out.distance;
        const float gap = core - radii;
        if (gap <= kCastTolerance || iter == kCastMaxIterations) {
            if (iter == 0 && t == 0.0f) return CastResult{0.0f, origin, -dir};  // overlapping at the start
            b2Vec2 point = out.pointB;
            if (core > b2_epsilon) point -= (target.m_radius / core) * (out.pointB - out.pointA);
            return CastResult{t, point, lastNormal};
        }
        const b2Vec2 n = (1.0f / core) * (out.pointB - out.pointA);  // caster toward target
        const float closing = b2Dot(dir, n);
        if (closing <= 1.0e-6f) return std::nullopt;  // the gap never shrinks along dir
        t += gap / closing;
        if (t > maxDistance) return std::nullopt;
        lastNormal = -n;
    }
    return std::nullopt;
}

// The travel along the unit vector dir (up to maxDistance) at which a moving box
// first meets a fixed one; false if it never does. Bounds the exact casts.
bool BoxEntry(const PhysicsAabb& moving, const PhysicsAabb& fixed, b2Vec2 dir, float maxDistance, float& entry) {
    float enter = 0.0f;
    float exit = maxDistance;
    const float lo[2] = {moving.minX, moving.minY}, hi[2] = {moving.maxX, moving.maxY};
    const float flo[2] = {fixed.minX, fixed.minY}, fhi[2] = {fixed.maxX, fixed.maxY};
    const float d[2] = {dir.x, dir.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(d[axis]) < 1.0e-12f) {
            if (hi[axis] < flo[axis] || fhi[axis] < lo[axis]) return false;
            continue;
        }
        float t1 = (flo[axis] - hi[axis]) / d[axis];
        float t2 = (fhi[axis] - lo[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    entry = enter;
    return true;
}

// Orders hits (one per body) by distance, equal distances by handle.
void SortHits(std::vector<PhysicsHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const PhysicsHit& a, const PhysicsHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.body.Packed() < b.body.Packed();
    });
}

float Cross(PhysicsVec2 o, PhysicsVec2 a, PhysicsVec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull (counter-clockwise, collinear points dropped).
std::vector<PhysicsVec2> ConvexHull(std::vector<PhysicsVec2> pts) {
    std::sort(pts.begin(), pts.end(),
              [](PhysicsVec2 a, PhysicsVec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<PhysicsVec2> hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

}  // namespace

// ---- the parts behind the header --------------------------------------------

struct PhysicsWorld::Collider {
    std::uint32_t id = 0;
    PhysicsShape shape;
};

struct PhysicsWorld::Body {
    bool occupied = false;
    std::uint32_t generation = 1;
    PhysicsOwner owner = 0;
    BodyType type = BodyType::Kinematic;
    int layer = 0;
    bool enabled = true;
    b2Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;  // radians, as set
    b2Rot rotation{0.0f};
    b2Vec2 velocity{0.0f, 0.0f};
    // Its one collider's box at its rotation, kept while it has exactly one collider (most
    // bodies): a move finds the new box by four sums, without reading the shape.
    PhysicsShape::Core core;
    bool hasCore = false;
    std::uint32_t nextColliderId = 1;
    std::uint32_t touching = 0;  // how many touching pairs it belongs to
    // Where its pairs begin in pairs_ (those where it has the lower slot) and in byHigher_
    // (the higher slot), as of the last change to either: hints, checked before use.
    std::uint32_t firstPair = 0;
    std::uint32_t firstHigher = 0;
    std::vector<Collider> colliders;

    b2Transform Transform() const { return b2Transform(position, rotation); }
    // After a change of its colliders or rotation.
    void KeepCore() {
        hasCore = colliders.size() == 1;
        if (hasCore) core = colliders.front().shape.CoreAt(rotation);
    }
    // The union of its colliders' boxes (it must have one).
    PhysicsAabb Bounds() const {
        if (hasCore) {
            const PhysicsAabb& c = core.box;
            return PhysicsAabb{(c.minX + position.x) - core.pad, (c.minY + position.y) - core.pad,
                               (c.maxX + position.x) + core.pad, (c.maxY + position.y) + core.pad};
        }
        const b2Transform xf = Transform();
        PhysicsAabb box = colliders.front().shape.Bounds(xf);
        for (std::size_t i = 1; i < colliders.size(); ++i) box.Include(colliders[i].shape.Bounds(xf));
        return box;
    }
    bool InBroadPhase() const { return occupied && enabled && !colliders.empty(); }
};

namespace {

// A pair is keyed by the slots of its two bodies, the lower first: the order in
// which handles compare among live bodies.
constexpr std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}
constexpr std::uint32_t LoOf(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
constexpr std::uint32_t HiOf(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

}  // namespace

// A pair of bodies the dispatcher knows: touching now, or with an exit pending.
// A slot reused by a new body takes over its slot's pairs once they are over.
struct PhysicsWorld::Pair {
    PairKey key = 0;
    BodyHandle a, b;                      // a in the lower slot
    PhysicsOwner ownerA = 0, ownerB = 0;
    bool touching = false;   // as of the last sub-step or change
    bool reported = false;   // the listener heard the enter and not yet the exit
    bool enteredA = false, enteredB = false;
};

// The owners are taken when the event is queued: an exit goes to those who
// heard the enter even if the slots have new bodies by the time it is sent.
struct PhysicsWorld::PairEvent {
    PairKey key = 0;
    std::uint32_t at = 0;  // where the pair sat in pairs_ when queued (checked before use)
    bool begin = false;
    PhysicsOwner ownerA = 0, ownerB = 0;
};

// The shape a cast sweeps: up to four local vertices and a radius, at a rotation.
struct PhysicsWorld::CastShape {
    // b2Vec2's default constructor leaves it uninitialised, so spell the zeros out.
    std::array<b2Vec2, 4> vertices{b2Vec2(0, 0), b2Vec2(0, 0), b2Vec2(0, 0), b2Vec2(0, 0)};
    int count = 1;
    float radius = 0.0f;
    float angleRad = 0.0f;
};

PhysicsWorld::PhysicsWorld() : grid_(std::make_unique<PhysicsGrid>()) { layerMasks_.fill(kAllPhysicsLayers); }

PhysicsWorld::~PhysicsWorld() = default;

// ---- bodies -----------------------------------------------------------------

PhysicsWorld::Body* PhysicsWorld::Slot(BodyHandle body) {
    if (body.index >= bodies_.size()) return nullptr;
    Body& slot = bodies_[body.index];
    if (!slot.occupied || slot.generation != body.generation) return nullptr;
    return &slot;
}

const PhysicsWorld::Body* PhysicsWorld::Slot(BodyHandle body) const {
    return const_cast<PhysicsWorld*>(this)->Slot(body);
}

BodyHandle PhysicsWorld::HandleOf(std::uint32_t index) const {
    return BodyHandle{index, bodies_[index].generation};
}

bool PhysicsWorld::IsValid(BodyHandle body) const { return Slot(body) != nullptr; }

bool PhysicsWorld::IsLive(BodyHandle body) const {
    const Body* slot = Slot(body);
    return slot != nullptr && slot->enabled;
}

BodyHandle PhysicsWorld::CreateBody(PhysicsOwner owner, const BodyDesc& desc) {
    int layer = desc.layer;
    if (layer < 0 || layer >= kPhysicsLayerCount) {
        Log::Error("[Physics] body of owner {}: field 'layer' is {}, outside 0..31; using 0", owner, layer);
        layer = 0;
    }
    PhysicsVec2 position = desc.position;
    if (!Finite(position)) {
        Log::Error("[Physics] body of owner {}: field 'position' is not finite; using (0, 0)", owner);
        position = {};
    }
    const std::uint32_t index = TakeFreeSlot(bodies_, freeSlots_);
    Body& slot = bodies_[index];
    slot.occupied = true;
    slot.owner = owner;
    slot.type = desc.type;
    slot.layer = layer;
    slot.enabled = desc.enabled;
    slot.position = ToB2(position);
    slot.angle = std::isfinite(desc.angleDeg) ? desc.angleDeg * kDegToRad : 0.0f;
    slot.rotation.Set(slot.angle);
    slot.velocity = Finite(desc.velocity) ? ToB2(desc.velocity) : b2Vec2(0.0f, 0.0f);
    slot.nextColliderId = 1;
    slot.touching = 0;
    slot.colliders.clear();
    slot.hasCore = false;
    ++liveBodies_;
    return HandleOf(index);
}

bool PhysicsWorld::DestroyBody(BodyHandle body, Exits exits) {
    Body* slot = Slot(body);
    if (slot == nullptr) return false;
    if (exits == Exits::Delivered && !beginsPending_) {
        // Its pairs keep their flags; the new generation below marks them as over.
        if (slot->touching > 0) ++quietGone_;
    } else {
        EndContactsOf(body.index, EndRule::All);  // exits queued
    }
    slot->occupied = false;
    slot->colliders.clear();
    slot->hasCore = false;
    if (++slot->generation == 0) slot->generation = 1;
    grid_->Remove(body.index);
    freeSlots_.push_back(body.index);
    --liveBodies_;
    return true;
}

void PhysicsWorld::PrefetchDestroy(BodyHandle body, bool again) const {
    if (body.index >= bodies_.size()) return;
    const Body& b = bodies_[body.index];
    if (!again) {
        __builtin_prefetch(&b, 1);
        __builtin_prefetch(reinterpret_cast<const char*>(&b) + sizeof(Body) - 1, 1);
    } else if (!b.colliders.empty()) {
        __builtin_prefetch(b.colliders.data(), 1);
    }
    grid_->PrefetchRemove(body.index, again);
}

std::optional<PhysicsOwner> PhysicsWorld::OwnerOf(BodyHandle body) const {
    const Body* slot = Slot(body);
    if (slot == nullptr) return std::nullopt;
    return slot->owner;
}

bool PhysicsWorld::SetTransform(BodyHandle body, PhysicsVec2 position, float angleDeg) {
    Body* slot = Slot(body);
    if (slot == nullptr) return false;
    if (!Finite(position) || !std::isfinite(angleDeg)) {
        Log::Error("[Physics] body of owner {}: SetTransform got a non-finite position or angle; ignored",
                   slot->owner);
        return false;
    }
    slot->position = ToB2(position);
    const float angle = angleDeg * kDegToRad;
    if (angle != slot->angle) {
        slot->angle = angle;
        slot->rotation.Set(angle);
        slot->KeepCore();
    }
    Refresh(body.index);
    return true;
}

bool PhysicsWorld::SetVelocity(BodyHandle body, PhysicsVec2 velocity) {
    Body* slot = Slot(body);
    if (slot == nullptr || !Finite(velocity)) return false;
    slot->velocity = ToB2(velocity);
    return true;
}

bool PhysicsWorld::SetEnabled(BodyHandle body, bool enabled) {
    Body* slot = Slot(body);
    if (slot == nullptr) return false;
    if (slot->enabled == enabled) return true;
    slot->enabled = enabled;
    if (!enabled) EndContactsOf(body.index, EndRule::All);  // exits queued
    Refresh(body.index);
    return true;
}

bool PhysicsWorld::IsEnabled(BodyHandle body) const { return IsLive(body); }

bool PhysicsWorld::SetLayer(BodyHandle body, int layer) {
    Body* slot = Slot(body);
    if (slot == nullptr) return false;
    if (layer < 0 || layer >= kPhysicsLayerCount) {
        Log::Error("[Physics] body of owner {}: field 'layer' is {}, outside 0..31; ignored", slot->owner,
                   layer);
        return false;
    }
    if (slot->layer != layer) {
        slot->layer = layer;
        EndContactsOf(body.index, EndRule::BlockedLayers);
        Refresh(body.index);
    }
    return true;
}

std::optional<int> PhysicsWorld::LayerOf(BodyHandle body) const {
    const Body* slot = Slot(body);
    if (slot == nullptr) return std::nullopt;
    return slot->layer;
}

std::optional<PhysicsVec2> PhysicsWorld::PositionOf(BodyHandle body) const {
    const Body* slot = Slot(body);
    if (slot == nullptr) return std::nullopt;
    return FromB2(slot->position);
}

void PhysicsWorld::PositionsOf(const BodyHandle* bodies, std::size_t count, PhysicsVec2* out) const {
    constexpr std::size_t kAhead = 8;
    for (std::size_t k = 0; k < count; ++k) {
        if (k + kAhead < count && bodies[k + kAhead].index < bodies_.size())
            __builtin_prefetch(&bodies_[bodies[k + kAhead].index].position);
        if (const Body* slot = Slot(bodies[k])) out[k] = FromB2(slot->position);
    }
}

std::optional<float> PhysicsWorld::AngleOf(BodyHandle body) const {
    const Body* slot = Slot(body);
    if (slot == nullptr) return std::nullopt;
    return slot->angle / kDegToRad;
}

std::optional<PhysicsVec2> PhysicsWorld::VelocityOf(BodyHandle body) const {
    const Body* slot = Slot(body);
    if (slot == nullptr) return std::nullopt;
    return FromB2(slot->velocity);
}

// ---- colliders --------------------------------------------------------------

ColliderHandle PhysicsWorld::AddCollider(BodyHandle body, const ColliderDesc& desc) {
    Body* slot = Slot(body);
    if (slot == nullptr) return {};
    const PhysicsOwner owner = slot->owner;

    std::optional<PhysicsShape> shape;
    switch (desc.shape) {
        case ColliderDesc::Shape::Box: {
            if (!(desc.size.x > 0.0f && desc.size.y > 0.0f) || !Finite(desc.size)) {
                Log::Error("[Physics] box collider of owner {}: field 'size' is ({}, {}), must be positive",
                           owner, desc.size.x, desc.size.y);
                return {};
            }
            if (!Finite(desc.offset) || !std::isfinite(desc.angleDeg)) {
                Log::Error("[Physics] box collider of owner {}: field 'offset' or 'angle' is not finite", owner);
                return {};
            }
            b2PolygonShape polygon;
            polygon.SetAsBox(0.5f * desc.size.x, 0.5f * desc.size.y, ToB2(desc.offset),
                             desc.angleDeg * kDegToRad);
            shape = PhysicsShape::Polygon(polygon);
            break;
        }
        case ColliderDesc::Shape::Circle: {
            if (!(desc.radius > 0.0f) || !std::isfinite(desc.radius)) {
                Log::Error("[Physics] circle collider of owner {}: field 'radius' is {}, must be positive", owner,
                           desc.radius);
                return {};
            }
            if (!Finite(desc.offset)) {
                Log::Error("[Physics] circle collider of owner {}: field 'offset' is not finite", owner);
                return {};
            }
            shape = PhysicsShape::Circle(ToB2(desc.offset), desc.radius);
            break;
        }
        case ColliderDesc::Shape::Polygon: {
            const std::size_t n = desc.points.size();
            if (n < 3 || n > static_cast<std::size_t>(b2_maxPolygonVertices)) {
                Log::Error("[Physics] polygon collider of owner {}: field 'points' has {} points, needs 3 to {}",
                           owner, n, b2_maxPolygonVertices);
                return {};
            }
            if (!std::all_of(desc.points.begin(), desc.points.end(), Finite)) {
                Log::Error("[Physics] polygon collider of owner {}: field 'points' holds a non-finite point", owner);
                return {};
            }
            const std::vector<PhysicsVec2> hull = ConvexHull(desc.points);
            bool degenerate = hull.size() < 3;
            float area2 = 0.0f;
            for (std::size_t i = 0; i < hull.size() && !degenerate; ++i) {
                const PhysicsVec2 a = hull[i];
                const PhysicsVec2 b = hull[(i + 1) % hull.size()];
                const PhysicsVec2 d = b - a;
                if (d.x * d.x + d.y * d.y <= b2_linearSlop * b2_linearSlop) degenerate = true;
                area2 += a.x * b.y - a.y * b.x;
            }
            if (degenerate || area2 <= 2.0f * b2_epsilon) {
                Log::Error("[Physics] polygon collider of owner {}: field 'points' encloses no area", owner);
                return {};
            }
            std::array<b2Vec2, b2_maxPolygonVertices> pts{};
            for (std::size_t i = 0; i < hull.size(); ++i) pts[i] = ToB2(hull[i]);
            b2PolygonShape polygon;
            polygon.Set(pts.data(), static_cast<int32>(hull.size()));
            shape = PhysicsShape::Polygon(polygon);
            break;
        }
    }
    if (!shape) return {};
    const std::uint32_t id = slot->nextColliderId++;
    slot->colliders.push_back(Collider{id, *shape});
    slot->KeepCore();
    Refresh(body.index);  // contacts follow at the next step
    return ColliderHandle{body, id};
}

bool PhysicsWorld::RemoveCollider(ColliderHandle collider) {
    Body* slot = Slot(collider.body);
    if (slot == nullptr) return false;
    auto it = std::find_if(slot->colliders.begin(), slot->colliders.end(),
                           [&](const Collider& c) { return c.id == collider.id; });
    if (it == slot->colliders.end()) return false;
    slot->colliders.erase(it);
    slot->KeepCore();
    // Pairs that no other collider keeps touching end here; exits queued.
    EndContactsOf(collider.body.index, EndRule::NoLongerOverlapping);
    Refresh(collider.body.index);
    return true;
}

std::size_t PhysicsWorld::ColliderCount(BodyHandle body) const {
    const Body* slot = Slot(body);
    return slot == nullptr ? 0 : slot->colliders.size();
}

// ---- layers -----------------------------------------------------------------

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= kPhysicsLayerCount || layerB < 0 || layerB >= kPhysicsLayerCount) {
        Log::Error("[Physics] SetLayerCollision: layers {} and {} must both be within 0..31", layerA, layerB);
        return;
    }
    if (GetLayerCollision(layerA, layerB) == collide) return;
    const std::uint32_t bitA = 1u << layerA;
    const std::uint32_t bitB = 1u << layerB;
    if (collide) {
        layerMasks_[layerA] |= bitB;
        layerMasks_[layerB] |= bitA;
        return;  // new pairs are found at the next step
    }
    layerMasks_[layerA] &= ~bitB;
    layerMasks_[layerB] &= ~bitA;
    // Touching pairs of those two layers end now; exits queued.
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        const Pair& p = pairs_[i];
        if (!Touching(p)) continue;
        if (!LayersCollide(bodies_[LoOf(p.key)].layer, bodies_[HiOf(p.key)].layer)) EndTouch(i);
    }
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kPhysicsLayerCount || layerB < 0 || layerB >= kPhysicsLayerCount) return false;
    return LayersCollide(layerA, layerB);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const { return ((layerMasks_[layerA] >> layerB) & 1u) != 0; }

bool PhysicsWorld::Touching(const Pair& p) const {
    if (!p.touching) return false;
    if (quietGone_ == 0) return true;
    return bodies_[p.a.index].generation == p.a.generation && bodies_[p.b.index].generation == p.b.generation;
}

void PhysicsWorld::Settle(Pair& p) {
    if (!p.touching || Touching(p)) return;
    --touchingPairs_;
    for (const BodyHandle h : {p.a, p.b}) {
        Body& b = bodies_[h.index];
        if (b.occupied && b.generation == h.generation) --b.touching;
    }
    p.touching = false;
    p.reported = p.enteredA = p.enteredB = false;
}

std::size_t PhysicsWorld::TouchingPairCount() const {
    if (quietGone_ == 0) return touchingPairs_;
    return static_cast<std::size_t>(
        std::count_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return Touching(p); }));
}

void PhysicsWorld::SetGravity(PhysicsVec2 gravity) {
    if (!Finite(gravity)) return;
    gravityX_ = gravity.x;
    gravityY_ = gravity.y;
}

// ---- broad phase ------------------------------------------------------------

void PhysicsWorld::SetBroadPhaseCellSize(float size) {
    if (!grid_->SetCellSize(size)) {
        Log::Error("[Physics] SetBroadPhaseCellSize: {} is not a positive size; kept {}", size, grid_->CellSize());
    }
}

float PhysicsWorld::BroadPhaseCellSize() const { return grid_->CellSize(); }

void PhysicsWorld::Refresh(std::uint32_t index) {
    const Body& b = bodies_[index];
    if (b.InBroadPhase()) {
        grid_->Set(index, b.Bounds(), b.layer);
    } else {
        grid_->Remove(index);
    }
}

void PhysicsWorld::Candidates(const PhysicsAabb& box, std::uint32_t layerMask, std::vector<std::uint32_t>& out) const {
    out.clear();
    grid_->Query(box, layerMask, out);
}

// ---- stepping and contacts --------------------------------------------------

void PhysicsWorld::SetMaxSubStep(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Error("[Physics] SetMaxSubStep: {} is not a positive step; kept {}", seconds, maxSubStep_);
        return;
    }
    maxSubStep_ = seconds;
}

void PhysicsWorld::Integrate(float h) {
    if (!(h > 0.0f)) return;
    const b2Vec2 gravity(gravityX_, gravityY_);
    const bool hasGravity = gravityX_ != 0.0f || gravityY_ != 0.0f;
    constexpr std::uint32_t kAhead = 8;
    for (std::uint32_t i = 0; i < bodies_.size(); ++i) {
        grid_->Prefetch(i + kAhead);
        // Only a body of several colliders reads its shapes for its box.
        if (i + kAhead < bodies_.size() && !bodies_[i + kAhead].hasCore) __builtin_prefetch(bodies_[i + kAhead].colliders.data());
        Body& b = bodies_[i];
        if (!b.occupied || !b.enabled) continue;
        if (hasGravity && b.type == BodyType::Dynamic) b.velocity += h * gravity;
        if (b.velocity.x == 0.0f && b.velocity.y == 0.0f) continue;
        b.position += h * b.velocity;
        if (!b.colliders.empty()) grid_->Set(i, b.Bounds(), b.layer);
    }
}

bool PhysicsWorld::Touches(const Body& a, const Body& b) const {
    const b2Transform xa = a.Transform();
    const b2Transform xb = b.Transform();
    if (a.colliders.size() == 1 && b.colliders.size() == 1) {
        return PhysicsShape::Overlap(a.colliders.front().shape, xa, b.colliders.front().shape, xb);
    }
    for (const Collider& ca : a.colliders) {
        for (const Collider& cb : b.colliders) {
            if (PhysicsShape::Overlap(ca.shape, xa, cb.shape, xb)) return true;
        }
    }
    return false;
}

void PhysicsWorld::FindContacts() {
    current_.clear();
    for (const PhysicsGrid::Pair& candidate : grid_->FindPairs(layerMasks_)) {
        if (Touches(bodies_[candidate.a], bodies_[candidate.b])) current_.push_back(KeyOf(candidate.a, candidate.b));
    }
    std::sort(current_.begin(), current_.end());

    // Merge with the known pairs: exits go out first (in key order), then the
    // enters. Pairs that stopped touching stay until their exit is dispatched.
    merged_.clear();
    begins_.clear();
    auto keep = [&](const Pair& p) {
        const std::uint32_t lo = LoOf(p.key);
        if (merged_.empty() || LoOf(merged_.back().key) != lo) bodies_[lo].firstPair = static_cast<std::uint32_t>(merged_.size());
        merged_.push_back(p);
    };
    auto end = [&](Pair p) {
        if (p.touching) {
            p.touching = false;
            --touchingPairs_;
            --bodies_[LoOf(p.key)].touching;
            --bodies_[HiOf(p.key)].touching;
            events_.push_back(PairEvent{p.key, static_cast<std::uint32_t>(merged_.size()), false, p.ownerA, p.ownerB});
        }
        keep(p);
    };
    auto begin = [&](Pair p) {
        if (!p.touching) {
            // A new pair, or one that touches again (perhaps with new bodies in its slots).
            p.a = HandleOf(LoOf(p.key));
            p.b = HandleOf(HiOf(p.key));
            p.ownerA = bodies_[p.a.index].owner;
            p.ownerB = bodies_[p.b.index].owner;
            p.touching = true;
            ++touchingPairs_;
            ++bodies_[p.a.index].touching;
            ++bodies_[p.b.index].touching;
            begins_.push_back(PairEvent{p.key, static_cast<std::uint32_t>(merged_.size()), true, p.ownerA, p.ownerB});
        }
        keep(p);
    };
    // Pairs that bodies destroyed with Exits::Delivered left are settled as the merge reads them.
    const bool settle = quietGone_ > 0;
    auto known = [&](std::size_t at) {
        Pair p = pairs_[at];
        if (settle) Settle(p);
        return p;
    };
    std::size_t i = 0, j = 0;
    bool added = false;
    while (i < pairs_.size() || j < current_.size()) {
        if (j == current_.size() || (i < pairs_.size() && pairs_[i].key < current_[j])) {
            end(known(i++));
        } else if (i == pairs_.size() || current_[j] < pairs_[i].key) {
            Pair p;
            p.key = current_[j++];
            begin(p);
            added = true;
        } else {
            begin(known(i++));
            ++j;
        }
    }
    quietGone_ = 0;
    pairs_.swap(merged_);
    if (added) {
        byHigher_.clear();
        for (std::size_t k = 0; k < pairs_.size(); ++k) {
            const PairKey key = pairs_[k].key;
            byHigher_.push_back({(std::uint64_t{HiOf(key)} << 32) | LoOf(key), static_cast<std::uint32_t>(k)});
        }
        std::sort(byHigher_.begin(), byHigher_.end(),
                  [](const ByHigher& a, const ByHigher& b) { return a.swapped < b.swapped; });
        for (std::size_t k = 0; k < byHigher_.size(); ++k) {
            const auto hi = static_cast<std::uint32_t>(byHigher_[k].swapped >> 32);
            if (k == 0 || (byHigher_[k - 1].swapped >> 32) != hi) bodies_[hi].firstHigher = static_cast<std::uint32_t>(k);
        }
    }
    events_.insert(events_.end(), begins_.begin(), begins_.end());
    if (!begins_.empty()) beginsPending_ = true;
}

std::size_t PhysicsWorld::FindPair(PairKey key) const {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, PairKey k) { return p.key < k; });
    if (it == pairs_.end() || it->key != key) return pairs_.size();
    return static_cast<std::size_t>(it - pairs_.begin());
}

void PhysicsWorld::EndTouch(std::size_t pair) {
    Pair& p = pairs_[pair];
    p.touching = false;
    --touchingPairs_;
    --bodies_[LoOf(p.key)].touching;
    --bodies_[HiOf(p.key)].touching;
    events_.push_back(PairEvent{p.key, static_cast<std::uint32_t>(pair), false, p.ownerA, p.ownerB});
}

void PhysicsWorld::EndContactsOf(std::uint32_t index, EndRule rule) {
    if (bodies_[index].touching == 0) return;
    auto consider = [&](std::size_t i) {
        const Pair& p = pairs_[i];
        if (!Touching(p)) return;
        const Body& a = bodies_[LoOf(p.key)];
        const Body& b = bodies_[HiOf(p.key)];
        if (rule == EndRule::BlockedLayers && LayersCollide(a.layer, b.layer)) return;
        if (rule == EndRule::NoLongerOverlapping && Touches(a, b)) return;
        EndTouch(i);
    };
    // The pairs where the body has the lower slot sit together in pairs_, those where
    // it has the higher one in byHigher_ (looked at only if some are left). Each run starts
    // where the body's hint says, or is searched for when the hint is out of date.
    const Body& body = bodies_[index];
    std::size_t i = body.firstPair;
    if (i >= pairs_.size() || LoOf(pairs_[i].key) != index || (i > 0 && LoOf(pairs_[i - 1].key) == index)) {
        i = static_cast<std::size_t>(
            std::lower_bound(pairs_.begin(), pairs_.end(), std::uint64_t{index} << 32,
                             [](const Pair& p, PairKey k) { return p.key < k; }) -
            pairs_.begin());
    }
    for (; i < pairs_.size() && LoOf(pairs_[i].key) == index; ++i) consider(i);
    if (body.touching == 0) return;
    auto higher = byHigher_.begin() + std::min<std::size_t>(body.firstHigher, byHigher_.size());
    auto hiOf = [](const ByHigher& e) { return static_cast<std::uint32_t>(e.swapped >> 32); };
    if (higher == byHigher_.end() || hiOf(*higher) != index || (higher != byHigher_.begin() && hiOf(higher[-1]) == index)) {
        higher = std::lower_bound(byHigher_.begin(), byHigher_.end(), std::uint64_t{index} << 32,
                                  [](const ByHigher& e, PairKey k) { return e.swapped < k; });
    }
    constexpr std::ptrdiff_t kAhead = 8;  // the pairs lie all over pairs_: load a few ahead
    for (; higher != byHigher_.end() && hiOf(*higher) == index && body.touching > 0; ++higher) {
        if (byHigher_.end() - higher > kAhead && higher[kAhead].at < pairs_.size()) __builtin_prefetch(&pairs_[higher[kAhead].at]);
        const PairKey key = KeyOf(static_cast<std::uint32_t>(higher->swapped), index);
        const std::size_t pair = higher->at < pairs_.size() && pairs_[higher->at].key == key ? higher->at : FindPair(key);
        if (pair < pairs_.size()) consider(pair);
    }
}

bool PhysicsWorld::IsTouching(BodyHandle a, BodyHandle b) const {
    if (!IsValid(a) || !IsValid(b) || a.index == b.index) return false;
    const std::size_t i = FindPair(KeyOf(a.index, b.index));
    return i < pairs_.size() && Touching(pairs_[i]);
}

void PhysicsWorld::Notify(Phase phase, PhysicsOwner self, PhysicsOwner other) {
    if (listener_ == nullptr) return;
    switch (phase) {
        case Phase::Enter: listener_->OnContactEnter(self, other); break;
        case Phase::Stay: listener_->OnContactStay(self, other); break;
        case Phase::Exit: listener_->OnContactExit(self, other); break;
    }
}

void PhysicsWorld::DrainEvents() {
    // Callbacks may queue more events (exits from destroys and disables); the
    // loop picks them up, so it indexes rather than iterates. Callbacks never
    // add or remove pairs (only a step does), so a pair's index holds.
    for (std::size_t e = 0; e < events_.size(); ++e) {
        const PairEvent event = events_[e];
        const std::size_t i =
            event.at < pairs_.size() && pairs_[event.at].key == event.key ? event.at : FindPair(event.key);
        if (i == pairs_.size()) continue;
        if (event.begin) {
            const BodyHandle a = pairs_[i].a;
            const BodyHandle b = pairs_[i].b;
            pairs_[i].reported = true;
            pairs_[i].enteredA = pairs_[i].enteredB = false;
            if (IsLive(a) && IsLive(b)) {
                pairs_[i].enteredA = true;
                Notify(Phase::Enter, event.ownerA, event.ownerB);
            }
            if (IsLive(a) && IsLive(b)) {
                pairs_[i].enteredB = true;
                Notify(Phase::Enter, event.ownerB, event.ownerA);
            }
        } else {
            if (!pairs_[i].reported) continue;
            const bool enteredA = pairs_[i].enteredA;
            const bool enteredB = pairs_[i].enteredB;
            pairs_[i].reported = pairs_[i].enteredA = pairs_[i].enteredB = false;
            if (enteredA) Notify(Phase::Exit, event.ownerA, event.ownerB);
            if (enteredB) Notify(Phase::Exit, event.ownerB, event.ownerA);
        }
    }
    events_.clear();
    beginsPending_ = false;
}

void PhysicsWorld::DropEndedPairs() {
    auto gone = [](const Pair& p) { return !p.touching && !p.reported; };
    const auto first = std::find_if(pairs_.begin(), pairs_.end(), gone);
    if (first == pairs_.end()) return;
    // Those before the first dropped pair keep their places; the rest move down.
    const auto from = static_cast<std::size_t>(first - pairs_.begin());
    constexpr std::uint32_t kGone = 0xFFFFFFFFu;
    movedTo_.assign(pairs_.size() - from, kGone);
    std::size_t out = from;
    for (std::size_t i = from; i < pairs_.size(); ++i) {
        if (gone(pairs_[i])) continue;
        movedTo_[i - from] = static_cast<std::uint32_t>(out);
        if (out != i) pairs_[out] = pairs_[i];
        const std::uint32_t lo = LoOf(pairs_[out].key);
        if (out == 0 || LoOf(pairs_[out - 1].key) != lo) bodies_[lo].firstPair = static_cast<std::uint32_t>(out);
        ++out;
    }
    pairs_.resize(out);
    for (ByHigher& e : byHigher_) {
        if (e.at >= from) e.at = e.at - from < movedTo_.size() ? movedTo_[e.at - from] : kGone;
    }
}

void PhysicsWorld::Dispatch() {
    dispatching_ = true;
    DrainEvents();
    // The exits of the step are out: the pairs they ended go now, before the stays, so that
    // the stays (the objects that hear them) are the last the step reads. Pairs that callbacks
    // end from here on go at the next dispatch.
    DropEndedPairs();
    const std::size_t count = pairs_.size();
    // A touching pair's bodies are live: disabling or destroying either ends it
    // on the spot, so a callback that does so shows in the flag.
    for (std::size_t i = 0; i < count; ++i) {
        if (!pairs_[i].reported || !Touching(pairs_[i])) continue;
        const Pair p = pairs_[i];
        if (p.enteredA) Notify(Phase::Stay, p.ownerA, p.ownerB);
        if (p.enteredB && Touching(pairs_[i])) Notify(Phase::Stay, p.ownerB, p.ownerA);
    }
    DrainEvents();
    dispatching_ = false;
}

void PhysicsWorld::Step(float dt) {
    if (dispatching_) {
        Log::Error("[Physics] Step called from inside a contact callback; ignored");
        return;
    }
    if (!(dt >= 0.0f) || !std::isfinite(dt)) {
        Log::Error("[Physics] Step: delta time {} is not a finite non-negative number; stepping 0", dt);
        dt = 0.0f;
    }
    const int steps = std::max(1, static_cast<int>(std::ceil(dt / maxSubStep_ - 1.0e-3f)));
    const float h = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        Integrate(h);
        FindContacts();
    }
    Dispatch();
}

// ---- queries ----------------------------------------------------------------

PhysicsHit PhysicsWorld::MakeHit(std::uint32_t index, std::uint32_t colliderId) const {
    PhysicsHit hit;
    hit.body = HandleOf(index);
    hit.collider = ColliderHandle{hit.body, colliderId};
    hit.owner = bodies_[index].owner;
    return hit;
}

std::vector<PhysicsHit> PhysicsWorld::OverlapCircleAll(PhysicsVec2 center, float radius,
                                                       std::uint32_t layerMask) const {
    std::vector<PhysicsHit> hits;
    if (!Finite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return hits;
    std::vector<std::uint32_t>& candidates = scratchBodies_;
    Candidates(PhysicsAabb{center.x - radius, center.y - radius, center.x + radius, center.y + radius}, layerMask,
               candidates);
    hits.reserve(candidates.size());

    const b2Vec2 c = ToB2(center);
    for (const std::uint32_t index : candidates) {
        const Body& body = bodies_[index];
        const b2Transform xf = body.Transform();
        std::optional<PhysicsHit> best;
        for (const Collider& collider : body.colliders) {
            b2Vec2 nearest(0.0f, 0.0f);
            PhysicsHit hit = MakeHit(index, collider.id);
            if (collider.shape.Nearest(xf, c, nearest)) {
                hit.point = center;  // the centre lies inside
            } else {
                const b2Vec2 d = c - nearest;
                const float distance = d.Length();
                if (distance >= radius) continue;
                hit.point = FromB2(nearest);
                hit.normal = FromB2((1.0f / distance) * d);
                hit.distance = distance;
            }
            if (!best || hit.distance < best->distance) best = hit;  // the nearest collider, the first on ties
        }
        if (best) hits.push_back(*best);
    }
    SortHits(hits);
    return hits;
}

std::optional<PhysicsHit> PhysicsWorld::OverlapCircle(PhysicsVec2 center, float radius,
                                                      std::uint32_t layerMask) const {
    std::vector<PhysicsHit> hits = OverlapCircleAll(center, radius, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<PhysicsHit> PhysicsWorld::Sweep(const CastShape& shape, PhysicsVec2 origin, PhysicsVec2 direction,
                                            float distance, std::uint32_t layerMask) const {
    std::vector<PhysicsHit> hits;
    const std::optional<CastLine> line = LineOfCast(origin, direction, distance);
    if (!line) return hits;
    const b2Vec2 start = line->start, dir = line->dir, end = line->end;
    distance = line->distance;

    b2DistanceProxy caster;
    caster.Set(shape.vertices.data(), shape.count, shape.radius);
    const b2Rot rot(shape.angleRad);

    // Candidates: every body whose box meets the swept box of the caster.
    b2Vec2 lower = b2Mul(rot, shape.vertices[0]);
    b2Vec2 upper = lower;
    for (int i = 1; i < shape.count; ++i) {
        const b2Vec2 v = b2Mul(rot, shape.vertices[i]);
        lower = b2Min(lower, v);
        upper = b2Max(upper, v);
    }
    const b2Vec2 pad(shape.radius + kCastTolerance, shape.radius + kCastTolerance);
    const b2Vec2 sweptLower = b2Min(start, end) + lower - pad;
    const b2Vec2 sweptUpper = b2Max(start, end) + upper + pad;
    std::vector<std::uint32_t>& candidates = scratchBodies_;
    Candidates(PhysicsAabb{sweptLower.x, sweptLower.y, sweptUpper.x, sweptUpper.y}, layerMask, candidates);
    hits.reserve(candidates.size());

    // The caster's own box at the origin, a little fat, to skip ahead along the
    // cast to where each target's box begins.
    const PhysicsAabb casterBox{start.x + lower.x - pad.x, start.y + lower.y - pad.y, start.x + upper.x + pad.x,
                                start.y + upper.y + pad.y};
    constexpr float kBackOff = 0.01f;  // starting short of the box keeps the contact normal well defined
    // A box caster against polygons is solved exactly by their edge normals.
    std::optional<b2PolygonShape> casterPolygon;
    if (shape.count == 4 && shape.radius == 0.0f) {
        casterPolygon.emplace();
        casterPolygon->Set(shape.vertices.data(), 4);
    }
    const b2Transform casterXf(start, rot);
    b2DistanceProxy target;
    for (const std::uint32_t index : candidates) {
        const Body& body = bodies_[index];
        const b2Transform xf = body.Transform();
        std::optional<PhysicsHit> best;
        for (const Collider& collider : body.colliders) {
            float entry = 0.0f;
            if (!BoxEntry(casterBox, collider.shape.Bounds(xf), dir, distance, entry)) continue;
            PhysicsShape::CastHit exact;
            if (casterPolygon && collider.shape.CastPolygon(*casterPolygon, casterXf, dir, distance, xf, exact)) {
                if (!exact.hit || (best && best->distance <= exact.distance)) continue;
                best = MakeHit(index, collider.id);
                best->distance = exact.distance;
                best->point = FromB2(exact.point);
                best->normal = FromB2(exact.normal);
                continue;
            }
            collider.shape.SetProxy(target);
            const float tStart = entry > kBackOff ? entry - kBackOff : 0.0f;
            const std::optional<CastResult> result =
                ConvexCast(caster, start, rot, dir, distance, target, xf, tStart);
            if (!result || (best && best->distance <= result->distance)) continue;
            best = MakeHit(index, collider.id);
            best->distance = result->distance;
            best->point = FromB2(result->point);
            best->normal = FromB2(result->normal);
        }
        if (best) hits.push_back(*best);
    }
    SortHits(hits);
    return hits;
}

std::vector<PhysicsHit> PhysicsWorld::BoxCast(PhysicsVec2 origin, PhysicsVec2 size, float angleDeg,
                                              PhysicsVec2 direction, float distance,
                                              std::uint32_t layerMask) const {
    if (!(size.x > 0.0f && size.y > 0.0f) || !Finite(size) || !std::isfinite(angleDeg)) {
        Log::Error("[Physics] BoxCast: field 'size' ({}, {}) must be positive and the angle finite", size.x,
                   size.y);
        return {};
    }
    CastShape shape;
    const float hx = 0.5f * size.x;
    const float hy = 0.5f * size.y;
    shape.vertices = {b2Vec2(-hx, -hy), b2Vec2(hx, -hy), b2Vec2(hx, hy), b2Vec2(-hx, hy)};
    shape.count = 4;
    shape.angleRad = angleDeg * kDegToRad;
    return Sweep(shape, origin, direction, distance, layerMask);
}

std::vector<PhysicsHit> PhysicsWorld::CircleCast(PhysicsVec2 origin, float radius, PhysicsVec2 direction,
                                                 float distance, std::uint32_t layerMask) const {
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        Log::Error("[Physics] CircleCast: field 'radius' {} must be zero or positive", radius);
        return {};
    }
    CastShape shape;
    shape.radius = radius;
    return Sweep(shape, origin, direction, distance, layerMask);
}

std::vector<PhysicsHit> PhysicsWorld::RayCastAll(PhysicsVec2 origin, PhysicsVec2 direction, float distance,
                                                 std::uint32_t layerMask) const {
    std::vector<PhysicsHit> hits;
    const std::optional<CastLine> line = LineOfCast(origin, direction, distance);
    if (!line) return hits;
    const b2Vec2 start = line->start, dir = line->dir, end = line->end;
    distance = line->distance;
    const b2Vec2 lower = b2Min(start, end);
    const b2Vec2 upper = b2Max(start, end);
    std::vector<std::uint32_t>& candidates = scratchBodies_;
    Candidates(PhysicsAabb{lower.x - kCastTolerance, lower.y - kCastTolerance, upper.x + kCastTolerance,
                           upper.y + kCastTolerance},
               layerMask, candidates);
    hits.reserve(candidates.size());

    for (const std::uint32_t index : candidates) {
        const Body& body = bodies_[index];
        const b2Transform xf = body.Transform();
        std::optional<PhysicsHit> best;
        for (const Collider& collider : body.colliders) {
            PhysicsHit hit = MakeHit(index, collider.id);
            if (collider.shape.Contains(xf, start)) {
                // Starting inside: a hit at the origin, facing back along the ray.
                hit.point = origin;
                hit.normal = FromB2(-dir);
            } else {
                float fraction = 0.0f;
                b2Vec2 normal(0.0f, 0.0f);
                if (distance <= 0.0f || !collider.shape.RayCast(xf, start, end, fraction, normal)) continue;
                hit.distance = fraction * distance;
                hit.point = FromB2(start + hit.distance * dir);
                hit.normal = FromB2(normal);
            }
            if (!best || hit.distance < best->distance) best = hit;
        }
        if (best) hits.push_back(*best);
    }
    SortHits(hits);
    return hits;
}

std::optional<PhysicsHit> PhysicsWorld::RayCast(PhysicsVec2 origin, PhysicsVec2 direction, float distance,
                                                std::uint32_t layerMask) const {
    std::vector<PhysicsHit> hits = RayCastAll(origin, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
