#include "engine/physics/PhysicsWorld.h"

#include "engine/log/Log.h"
#include "engine/physics/ContactListener.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Casts stop when the gap to the target is below this (world units).
constexpr float kCastTolerance = 1.0e-4f;
constexpr int kCastMaxIterations = 32;

b2Vec2 ToB2(PhysicsVec2 v) { return {v.x, v.y}; }
PhysicsVec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
bool Finite(PhysicsVec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D's filter bits are only 16 wide, so a fixture's filter data carries the
// body's layer number and the world's contact filter checks the 32x32 matrix.
b2Filter FilterForLayer(int layer) {
    b2Filter f;
    f.categoryBits = static_cast<uint16>(layer);
    f.maskBits = 0xFFFF;
    f.groupIndex = 0;
    return f;
}

// The exact shape of a fixture for distance tests: polygons without Box2D's
// skin radius, circles with their radius.
void ProxyOf(const b2Fixture* fixture, b2DistanceProxy& proxy) {
    const b2Shape* shape = fixture->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(shape);
        proxy.Set(&circle->m_p, 1, circle->m_radius);
    } else {
        const auto* poly = static_cast<const b2PolygonShape*>(shape);
        proxy.Set(poly->m_vertices, poly->m_count, 0.0f);
    }
}

// Sensors carry no density, and Box2D leaves a massless dynamic body out of
// gravity; a unit mass lets gravity act (nothing else uses the mass).
void GiveUnitMass(b2Body* body) {
    b2MassData mass;
    mass.mass = 1.0f;
    mass.center.SetZero();
    mass.I = 0.0f;
    body->SetMassData(&mass);
}

// Gathers the fixtures whose fat boxes meet a query box, keeping only the
// layers in the mask (a fixture's filter data holds its body's layer).
class FixtureCollector final : public b2QueryCallback {
public:
    FixtureCollector(std::vector<b2Fixture*>& out, std::uint32_t layerMask) : out_(out), mask_(layerMask) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (((mask_ >> fixture->GetFilterData().categoryBits) & 1u) != 0) out_.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
    std::uint32_t mask_;
};

struct CastResult {
    float distance = 0.0f;
    b2Vec2 point;
    b2Vec2 normal;
};

// Sweeps `caster` (posed at origin with rotation rot) along the unit vector dir
// for at most maxDistance against a fixed target. The gap between two convex
// shapes under a straight translation is a convex function of the travel, so
// Newton steps on it never pass the first contact (conservative advancement).
std::optional<CastResult> ConvexCast(const b2DistanceProxy& caster, b2Vec2 origin, b2Rot rot,
                                     b2Vec2 dir, float maxDistance, const b2DistanceProxy& target,
                                     const b2Transform& targetXf) {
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

    float t = 0.0f;
    b2Vec2 lastNormal = -dir;
    for (int iter = 0; iter <= kCastMaxIterations; ++iter) {
        input.transformA.p = origin + t * dir;
        b2Distance(&out, &cache, &input);
        const float core = out.distance;
        const float gap = core - radii;
        if (gap <= kCastTolerance || iter == kCastMaxIterations) {
            if (iter == 0) return CastResult{0.0f, origin, -dir};  // overlapping at the start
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

void SortHits(std::vector<PhysicsHit>& hits) {
    // One hit per body: its nearest collider.
    std::sort(hits.begin(), hits.end(), [](const PhysicsHit& a, const PhysicsHit& b) {
        if (a.body != b.body) return a.body.Packed() < b.body.Packed();
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider.id < b.collider.id;
    });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const PhysicsHit& a, const PhysicsHit& b) { return a.body == b.body; }),
               hits.end());
    std::stable_sort(hits.begin(), hits.end(),
                     [](const PhysicsHit& a, const PhysicsHit& b) { return a.distance < b.distance; });
}

}  // namespace

// Box2D reports into this during its step (and during disables, destroys and
// collider removals); it only records. It also answers Box2D's filter question
// from the layer matrix.
class PhysicsWorld::ContactRecorder final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactRecorder(PhysicsWorld& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override {
        world_.RecordContact(contact->GetFixtureA(), contact->GetFixtureB(), true);
    }
    void EndContact(b2Contact* contact) override {
        world_.RecordContact(contact->GetFixtureA(), contact->GetFixtureB(), false);
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const int la = a->GetFilterData().categoryBits;
        const int lb = b->GetFilterData().categoryBits;
        return ((world_.layerMasks_[la] >> lb) & 1u) != 0;
    }

private:
    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld() {
    layerMasks_.fill(kAllPhysicsLayers);
    recorder_ = std::make_unique<ContactRecorder>(*this);
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    world_->SetContactListener(recorder_.get());
    world_->SetContactFilter(recorder_.get());
    // Transform-driven bodies must never doze off, and sensors need no
    // time-of-impact pass.
    world_->SetAllowSleeping(false);
    world_->SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Tearing the world down reports nothing.
    world_->SetContactListener(nullptr);
    world_.reset();
}

// ---- bodies -----------------------------------------------------------------

PhysicsWorld::BodySlot* PhysicsWorld::Slot(BodyHandle body) {
    if (body.index >= slots_.size()) return nullptr;
    BodySlot& slot = slots_[body.index];
    if (slot.body == nullptr || slot.generation != body.generation) return nullptr;
    return &slot;
}

const PhysicsWorld::BodySlot* PhysicsWorld::Slot(BodyHandle body) const {
    return const_cast<PhysicsWorld*>(this)->Slot(body);
}

BodyHandle PhysicsWorld::HandleOf(std::uint32_t index) const {
    return BodyHandle{index, slots_[index].generation};
}

bool PhysicsWorld::IsValid(BodyHandle body) const { return Slot(body) != nullptr; }

bool PhysicsWorld::IsLive(BodyHandle body) const {
    const BodySlot* slot = Slot(body);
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
    std::uint32_t index = 0;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    BodySlot& slot = slots_[index];

    b2BodyDef def;
    // Box2D only pairs bodies when one of them is dynamic, so every body is a
    // dynamic one; a kinematic body simply ignores gravity.
    def.type = b2_dynamicBody;
    def.position = ToB2(position);
    def.angle = std::isfinite(desc.angleDeg) ? desc.angleDeg * kDegToRad : 0.0f;
    def.linearVelocity = Finite(desc.velocity) ? ToB2(desc.velocity) : b2Vec2(0.0f, 0.0f);
    def.gravityScale = desc.type == BodyType::Dynamic ? 1.0f : 0.0f;
    def.allowSleep = false;
    def.awake = true;
    def.fixedRotation = true;
    def.enabled = desc.enabled;
    def.userData.pointer = index;

    slot.body = world_->CreateBody(&def);
    GiveUnitMass(slot.body);
    slot.owner = owner;
    slot.type = desc.type;
    slot.layer = layer;
    slot.enabled = desc.enabled;
    slot.nextColliderId = 1;
    slot.colliders.clear();
    ++liveBodies_;
    return HandleOf(index);
}

bool PhysicsWorld::DestroyBody(BodyHandle body) {
    BodySlot* slot = Slot(body);
    if (slot == nullptr) return false;
    // Box2D ends the body's touching contacts right here; they are queued.
    world_->DestroyBody(slot->body);
    slot->body = nullptr;
    slot->colliders.clear();
    if (++slot->generation == 0) slot->generation = 1;
    freeSlots_.push_back(body.index);
    --liveBodies_;
    return true;
}

std::optional<PhysicsOwner> PhysicsWorld::OwnerOf(BodyHandle body) const {
    const BodySlot* slot = Slot(body);
    if (slot == nullptr) return std::nullopt;
    return slot->owner;
}

bool PhysicsWorld::SetTransform(BodyHandle body, PhysicsVec2 position, float angleDeg) {
    BodySlot* slot = Slot(body);
    if (slot == nullptr) return false;
    if (!Finite(position) || !std::isfinite(angleDeg)) {
        Log::Error("[Physics] body of owner {}: SetTransform got a non-finite position or angle; ignored",
                   slot->owner);
        return false;
    }
    slot->body->SetTransform(ToB2(position), angleDeg * kDegToRad);
    return true;
}

bool PhysicsWorld::SetVelocity(BodyHandle body, PhysicsVec2 velocity) {
    BodySlot* slot = Slot(body);
    if (slot == nullptr || !Finite(velocity)) return false;
    slot->body->SetLinearVelocity(ToB2(velocity));
    return true;
}

bool PhysicsWorld::SetEnabled(BodyHandle body, bool enabled) {
    BodySlot* slot = Slot(body);
    if (slot == nullptr) return false;
    if (slot->enabled == enabled) return true;
    slot->enabled = enabled;
    // Disabling ends the touching contacts at once; they are queued.
    slot->body->SetEnabled(enabled);
    return true;
}

bool PhysicsWorld::IsEnabled(BodyHandle body) const { return IsLive(body); }

void PhysicsWorld::ApplyFilter(BodySlot& slot) {
    const b2Filter filter = FilterForLayer(slot.layer);
    for (Collider& c : slot.colliders) c.fixture->SetFilterData(filter);  // refilters its contacts
    // Box2D only looks for pairs that the filter used to refuse when a body
    // moved; setting the same transform asks it to look at the next step.
    slot.body->SetTransform(slot.body->GetPosition(), slot.body->GetAngle());
}

bool PhysicsWorld::SetLayer(BodyHandle body, int layer) {
    BodySlot* slot = Slot(body);
    if (slot == nullptr) return false;
    if (layer < 0 || layer >= kPhysicsLayerCount) {
        Log::Error("[Physics] body of owner {}: field 'layer' is {}, outside 0..31; ignored", slot->owner,
                   layer);
        return false;
    }
    if (slot->layer != layer) {
        slot->layer = layer;
        ApplyFilter(*slot);
    }
    return true;
}

std::optional<int> PhysicsWorld::LayerOf(BodyHandle body) const {
    const BodySlot* slot = Slot(body);
    if (slot == nullptr) return std::nullopt;
    return slot->layer;
}

std::optional<PhysicsVec2> PhysicsWorld::PositionOf(BodyHandle body) const {
    const BodySlot* slot = Slot(body);
    if (slot == nullptr) return std::nullopt;
    return FromB2(slot->body->GetPosition());
}

std::optional<float> PhysicsWorld::AngleOf(BodyHandle body) const {
    const BodySlot* slot = Slot(body);
    if (slot == nullptr) return std::nullopt;
    return slot->body->GetAngle() / kDegToRad;
}

std::optional<PhysicsVec2> PhysicsWorld::VelocityOf(BodyHandle body) const {
    const BodySlot* slot = Slot(body);
    if (slot == nullptr) return std::nullopt;
    return FromB2(slot->body->GetLinearVelocity());
}

// ---- colliders --------------------------------------------------------------

namespace {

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

ColliderHandle PhysicsWorld::AddCollider(BodyHandle body, const ColliderDesc& desc) {
    BodySlot* slot = Slot(body);
    if (slot == nullptr) return {};
    const PhysicsOwner owner = slot->owner;

    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef def;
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
            polygon.SetAsBox(0.5f * desc.size.x, 0.5f * desc.size.y, ToB2(desc.offset),
                             desc.angleDeg * kDegToRad);
            def.shape = &polygon;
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
            circle.m_radius = desc.radius;
            circle.m_p = ToB2(desc.offset);
            def.shape = &circle;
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
            polygon.Set(pts.data(), static_cast<int32>(hull.size()));
            def.shape = &polygon;
            break;
        }
    }
    const std::uint32_t id = slot->nextColliderId++;
    def.isSensor = true;
    def.density = 0.0f;
    def.filter = FilterForLayer(slot->layer);
    def.userData.pointer = id;
    b2Fixture* fixture = slot->body->CreateFixture(&def);
    slot->colliders.push_back({id, fixture});
    return ColliderHandle{body, id};
}

bool PhysicsWorld::RemoveCollider(ColliderHandle collider) {
    BodySlot* slot = Slot(collider.body);
    if (slot == nullptr) return false;
    auto it = std::find_if(slot->colliders.begin(), slot->colliders.end(),
                           [&](const Collider& c) { return c.id == collider.id; });
    if (it == slot->colliders.end()) return false;
    b2Fixture* fixture = it->fixture;
    slot->colliders.erase(it);
    // Box2D ends the fixture's touching contacts here; they are queued.
    slot->body->DestroyFixture(fixture);
    GiveUnitMass(slot->body);  // destroying a fixture recomputes the mass
    return true;
}

std::size_t PhysicsWorld::ColliderCount(BodyHandle body) const {
    const BodySlot* slot = Slot(body);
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
    } else {
        layerMasks_[layerA] &= ~bitB;
        layerMasks_[layerB] &= ~bitA;
    }
    // Existing contacts of the affected layers are filtered again at the next step.
    for (BodySlot& slot : slots_) {
        if (slot.body == nullptr || (slot.layer != layerA && slot.layer != layerB)) continue;
        ApplyFilter(slot);
    }
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kPhysicsLayerCount || layerB < 0 || layerB >= kPhysicsLayerCount) return false;
    return ((layerMasks_[layerA] >> layerB) & 1u) != 0;
}

void PhysicsWorld::SetGravity(PhysicsVec2 gravity) {
    if (!Finite(gravity)) return;
    world_->SetGravity(ToB2(gravity));
}

// ---- stepping and contacts --------------------------------------------------

void PhysicsWorld::SetMaxSubStep(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Error("[Physics] SetMaxSubStep: {} is not a positive step; kept {}", seconds, maxSubStep_);
        return;
    }
    maxSubStep_ = seconds;
}

void PhysicsWorld::RecordContact(b2Fixture* fa, b2Fixture* fb, bool begin) {
    BodyHandle a = HandleOf(static_cast<std::uint32_t>(fa->GetBody()->GetUserData().pointer));
    BodyHandle b = HandleOf(static_cast<std::uint32_t>(fb->GetBody()->GetUserData().pointer));
    if (b.Packed() < a.Packed()) std::swap(a, b);
    const PairKey key{a.Packed(), b.Packed()};
    if (begin) {
        if (++touching_[key] == 1) {
            events_.push_back({true, key, a, b, slots_[a.index].owner, slots_[b.index].owner});
        }
        return;
    }
    auto it = touching_.find(key);
    if (it == touching_.end()) return;
    if (--it->second == 0) {
        touching_.erase(it);
        events_.push_back({false, key, a, b, slots_[a.index].owner, slots_[b.index].owner});
    }
}

bool PhysicsWorld::IsTouching(BodyHandle a, BodyHandle b) const {
    if (!IsValid(a) || !IsValid(b)) return false;
    if (b.Packed() < a.Packed()) std::swap(a, b);
    return touching_.contains(PairKey{a.Packed(), b.Packed()});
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
    // loop picks them up, so it indexes rather than iterates.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const PairEvent e = events_[i];
        if (e.begin) {
            reported_[e.key] = ReportedPair{e.a, e.b, e.ownerA, e.ownerB, false, false};
            if (IsLive(e.a) && IsLive(e.b)) {
                reported_[e.key].enteredA = true;
                Notify(Phase::Enter, e.ownerA, e.ownerB);
            }
            if (IsLive(e.a) && IsLive(e.b)) {
                reported_[e.key].enteredB = true;
                Notify(Phase::Enter, e.ownerB, e.ownerA);
            }
        } else {
            auto it = reported_.find(e.key);
            if (it == reported_.end()) continue;
            const ReportedPair p = it->second;
            reported_.erase(it);
            if (p.enteredA) Notify(Phase::Exit, p.ownerA, p.ownerB);
            if (p.enteredB) Notify(Phase::Exit, p.ownerB, p.ownerA);
        }
    }
    events_.clear();
}

void PhysicsWorld::Dispatch() {
    dispatching_ = true;
    DrainEvents();
    std::vector<PairKey> keys;
    keys.reserve(reported_.size());
    for (const auto& [key, pair] : reported_) keys.push_back(key);
    for (const PairKey& key : keys) {
        auto it = reported_.find(key);
        if (it == reported_.end()) continue;
        const ReportedPair p = it->second;
        if (p.enteredA && IsLive(p.a) && IsLive(p.b)) Notify(Phase::Stay, p.ownerA, p.ownerB);
        if (p.enteredB && IsLive(p.a) && IsLive(p.b)) Notify(Phase::Stay, p.ownerB, p.ownerA);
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
    for (int i = 0; i < steps; ++i) world_->Step(h, 1, 1);
    Dispatch();
}

// ---- queries ----------------------------------------------------------------

PhysicsHit PhysicsWorld::MakeHit(b2Fixture* fixture) const {
    const auto index = static_cast<std::uint32_t>(fixture->GetBody()->GetUserData().pointer);
    PhysicsHit hit;
    hit.body = HandleOf(index);
    hit.collider = ColliderHandle{hit.body, static_cast<std::uint32_t>(fixture->GetUserData().pointer)};
    hit.owner = slots_[index].owner;
    return hit;
}

std::vector<PhysicsHit> PhysicsWorld::OverlapCircleAll(PhysicsVec2 center, float radius,
                                                       std::uint32_t layerMask) const {
    std::vector<PhysicsHit> hits;
    if (!Finite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return hits;
    std::vector<b2Fixture*> candidates;
    FixtureCollector collector(candidates, layerMask);
    b2AABB box;
    box.lowerBound = ToB2(center) - b2Vec2(radius, radius);
    box.upperBound = ToB2(center) + b2Vec2(radius, radius);
    world_->QueryAABB(&collector, box);

    const b2Vec2 zero(0.0f, 0.0f);
    b2DistanceInput input;
    input.proxyA.Set(&zero, 1, 0.0f);
    input.transformA.Set(ToB2(center), 0.0f);
    input.useRadii = false;
    for (b2Fixture* fixture : candidates) {
        const PhysicsHit base = MakeHit(fixture);
        ProxyOf(fixture, input.proxyB);
        input.transformB = fixture->GetBody()->GetTransform();
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &input);
        const float targetRadius = input.proxyB.m_radius;
        if (out.distance >= radius + targetRadius) continue;
        PhysicsHit hit = base;
        if (out.distance <= targetRadius) {
            hit.point = center;
            hit.distance = 0.0f;
        } else {
            const b2Vec2 n = (1.0f / out.distance) * (out.pointA - out.pointB);
            hit.point = FromB2(out.pointB + targetRadius * n);
            hit.normal = FromB2(n);
            hit.distance = out.distance - targetRadius;
        }
        hits.push_back(hit);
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

// The shape a cast sweeps: up to four local vertices and a radius, at a rotation.
struct PhysicsWorld::CastShape {
    // b2Vec2's default constructor leaves it uninitialised, so spell the zeros out.
    std::array<b2Vec2, 4> vertices{b2Vec2(0, 0), b2Vec2(0, 0), b2Vec2(0, 0), b2Vec2(0, 0)};
    int count = 1;
    float radius = 0.0f;
    float angleRad = 0.0f;
};

std::vector<PhysicsHit> PhysicsWorld::Sweep(const CastShape& shape, PhysicsVec2 origin, PhysicsVec2 direction,
                                            float distance, std::uint32_t layerMask) const {
    std::vector<PhysicsHit> hits;
    if (!Finite(origin) || !Finite(direction) || !std::isfinite(distance)) return hits;
    b2Vec2 dir = ToB2(direction);
    const float length = dir.Normalize();
    if (length <= b2_epsilon) dir.SetZero();
    distance = (length <= b2_epsilon || distance < 0.0f) ? 0.0f : distance;

    b2DistanceProxy caster;
    caster.Set(shape.vertices.data(), shape.count, shape.radius);
    const b2Rot rot(shape.angleRad);
    const b2Vec2 start = ToB2(origin);
    const b2Vec2 end = start + distance * dir;

    // Candidates: everything whose fat box meets the swept box of the caster.
    b2AABB box;
    box.lowerBound = box.upperBound = b2Mul(rot, shape.vertices[0]);
    for (int i = 1; i < shape.count; ++i) {
        const b2Vec2 v = b2Mul(rot, shape.vertices[i]);
        box.lowerBound = b2Min(box.lowerBound, v);
        box.upperBound = b2Max(box.upperBound, v);
    }
    const b2Vec2 pad(shape.radius + kCastTolerance, shape.radius + kCastTolerance);
    b2AABB swept;
    swept.lowerBound = b2Min(start, end) + box.lowerBound - pad;
    swept.upperBound = b2Max(start, end) + box.upperBound + pad;
    std::vector<b2Fixture*> candidates;
    FixtureCollector collector(candidates, layerMask);
    world_->QueryAABB(&collector, swept);

    b2DistanceProxy target;
    for (b2Fixture* fixture : candidates) {
        const PhysicsHit base = MakeHit(fixture);
        ProxyOf(fixture, target);
        const std::optional<CastResult> result =
            ConvexCast(caster, start, rot, dir, distance, target, fixture->GetBody()->GetTransform());
        if (!result) continue;
        PhysicsHit hit = base;
        hit.distance = result->distance;
        hit.point = FromB2(result->point);
        hit.normal = FromB2(result->normal);
        hits.push_back(hit);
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
    return Sweep(CastShape{}, origin, direction, distance, layerMask);
}

std::optional<PhysicsHit> PhysicsWorld::RayCast(PhysicsVec2 origin, PhysicsVec2 direction, float distance,
                                                std::uint32_t layerMask) const {
    std::vector<PhysicsHit> hits = RayCastAll(origin, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
