#include "engine/physics/components/Physics2DSystem.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/components/BoxCollider2D.h"
#include "engine/physics/components/CircleCollider2D.h"
#include "engine/physics/components/Collider2D.h"
#include "engine/physics/components/PolygonCollider2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/time/FixedStep.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

PhysicsVec2 ToPhysics(Vec2 v) { return {v.x, v.y}; }
Vec2 FromPhysics(PhysicsVec2 v) { return {v.x, v.y}; }

}  // namespace

Physics2DSystem::Physics2DSystem() : physics_(std::make_unique<PhysicsWorld>()) {
    physics_->SetContactListener(this);
}

Physics2DSystem::~Physics2DSystem() {
    physics_->SetContactListener(nullptr);
    for (Record& r : records_) {
        if (SceneObject* o = r.owner != 0 ? r.object.Get() : nullptr) o->transform().SetChangeWatch(nullptr, 0);
    }
}

// ---- installation ----

Physics2DSystem& Physics2DSystem::Install(Application& app) {
    World& world = app.world();
    if (Physics2DSystem* existing = Of(world)) return *existing;
    Physics2DSystem& system = *world.services().Add(std::make_unique<Physics2DSystem>());
    RegisterComponents(world.components());
    // Fixed steps of 1/60 s in every run, so a long windowed frame sees the contacts a headless run does.
    app.AddStageCallback(FrameStage::Physics, app.NewHookOwner(), [&world, clock = FixedStep()](const Time& time) mutable {
        for (int n = clock.Advance(time.deltaTime()); n > 0; --n) {
            if (Physics2DSystem* s = Of(world)) s->Step(clock.step());
        }
    });
    return system;
}

void Physics2DSystem::RegisterComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody2D>("Rigidbody2D");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<PolygonCollider2D>("PolygonCollider2D");
}

Physics2DSystem* Physics2DSystem::Of(World& world) { return world.services().Get<Physics2DSystem>(); }
const Physics2DSystem* Physics2DSystem::Of(const World& world) { return world.services().Get<Physics2DSystem>(); }

// ---- settings ----

void Physics2DSystem::SetLayerCollision(int layerA, int layerB, bool collide) {
    physics_->SetLayerCollision(layerA, layerB, collide);
}

bool Physics2DSystem::GetLayerCollision(int layerA, int layerB) const {
    return physics_->GetLayerCollision(layerA, layerB);
}

void Physics2DSystem::SetGravity(Vec2 gravity) { physics_->SetGravity(ToPhysics(gravity)); }

// ---- bodies ----

Physics2DSystem::Record* Physics2DSystem::Find(PhysicsOwner owner) {
    const std::uint32_t slot = SlotOf(owner);
    if (slot >= placeOf_.size()) return nullptr;
    const std::uint32_t place = placeOf_[slot];
    if (place >= records_.size() || records_[place].owner != owner || owner == 0) return nullptr;
    return &records_[place];
}

const Physics2DSystem::Record* Physics2DSystem::Find(PhysicsOwner owner) const {
    return const_cast<Physics2DSystem*>(this)->Find(owner);
}

BodyHandle Physics2DSystem::BodyOf(const SceneObject& object) const {
    auto it = byObject_.find(object.id());
    if (it == byObject_.end()) return {};
    const Record* r = Find(it->second);
    return r != nullptr ? r->body : BodyHandle{};
}

bool Physics2DSystem::IsTouching(const SceneObject& a, const SceneObject& b) const {
    return physics_->IsTouching(BodyOf(a), BodyOf(b));
}

Physics2DSystem::Record& Physics2DSystem::CreateRecord(SceneObject& object, const Rigidbody2D* rigidbody,
                                                       bool enabled) {
    Transform& t = object.transform();
    std::uint32_t slot = 0;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(placeOf_.size());
        placeOf_.push_back(0);
    }
    Record r;
    r.owner = (nextSequence_++ << kSlotBits) | slot;
    r.object = object;
    r.live = &object;
    r.objectId = object.id();
    r.explicitBody = rigidbody != nullptr;
    r.type = rigidbody != nullptr ? rigidbody->bodyType() : BodyType::Kinematic;
    r.enabled = enabled;
    r.layer = object.layer();
    r.position = t.position().xy();
    r.angle = t.rotation();
    BodyDesc desc;
    desc.type = r.type;
    desc.position = ToPhysics(r.position);
    desc.angleDeg = r.angle;
    desc.velocity = rigidbody != nullptr ? ToPhysics(rigidbody->velocity()) : PhysicsVec2{};
    desc.layer = r.layer;
    desc.enabled = enabled;
    r.body = physics_->CreateBody(r.owner, desc);
    byObject_[r.objectId] = r.owner;
    t.SetChangeWatch(&changed_, slot);  // the pose was read just above
    placeOf_[slot] = static_cast<std::uint32_t>(records_.size());
    ++liveRecords_;
    records_.push_back(std::move(r));
    return records_.back();
}

void Physics2DSystem::DestroyRecord(PhysicsOwner owner) {
    Record* r = Find(owner);
    if (r == nullptr) return;
    physics_->DestroyBody(r->body);
    EndedPairs batch = TakeBatch();
    TakeEndedPairs(owner, batch);
    r = Find(owner);
    if (SceneObject* o = r->object.Get()) o->transform().SetChangeWatch(nullptr, 0);
    byObject_.erase(r->objectId);
    *r = Record{};  // owner 0: a hole until the next compaction
    freeSlots_.push_back(SlotOf(owner));
    --liveRecords_;
    SendExits(batch);
    GiveBack(std::move(batch));
}

void Physics2DSystem::CompactRecords() {
    const std::size_t holes = records_.size() - liveRecords_;
    if (holes < 64 || holes * 2 < records_.size()) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].owner == 0) continue;
        if (out != i) records_[out] = std::move(records_[i]);
        placeOf_[SlotOf(records_[out].owner)] = static_cast<std::uint32_t>(out);
        ++out;
    }
    records_.resize(out);
}

std::uint32_t Physics2DSystem::FindLink(PhysicsOwner a, PhysicsOwner b) const {
    const PhysicsOwner lo = std::min(a, b), hi = std::max(a, b);
    const std::uint32_t link = linkOf_.Find(PairIndex::Key(SlotOf(lo), SlotOf(hi)));
    if (link == PairIndex::kNone || links_[link].owner[0] != lo || links_[link].owner[1] != hi) return PairIndex::kNone;
    return link;
}

bool Physics2DSystem::MarkHeard(PhysicsOwner self, PhysicsOwner other) {
    if (self == other) return false;
    Record* lo = Find(std::min(self, other));
    Record* hi = Find(std::max(self, other));
    if (lo == nullptr || hi == nullptr) return false;
    std::uint32_t link = FindLink(self, other);
    if (link == PairIndex::kNone) {
        for (Record* r : {lo, hi}) {
            if (r->staleHeard > 8 && 2 * r->staleHeard > r->heardWith.size()) DropStale(*r);
        }
        if (!freeLinks_.empty()) {
            link = freeLinks_.back();
            freeLinks_.pop_back();
        } else {
            link = static_cast<std::uint32_t>(links_.size());
            links_.emplace_back();
        }
        Link& l = links_[link];
        l = Link{{lo->owner, hi->owner},
                 {static_cast<std::uint32_t>(lo->heardWith.size()), static_cast<std::uint32_t>(hi->heardWith.size())},
                 {false, false}};
        lo->heardWith.push_back(Entry(link, 0));
        hi->heardWith.push_back(Entry(link, 1));
        linkOf_.Insert(PairIndex::Key(SlotOf(lo->owner), SlotOf(hi->owner)), link);
        ++liveLinks_;
    }
    bool& side = links_[link].heard[self < other ? 0 : 1];
    if (side) return false;
    side = true;
    return true;
}

bool Physics2DSystem::HasHeard(PhysicsOwner self, PhysicsOwner other) const {
    const std::uint32_t link = FindLink(self, other);
    if (link == PairIndex::kNone) return false;
    return links_[link].heard[self < other ? 0 : 1];
}

bool Physics2DSystem::ClearHeard(PhysicsOwner self, PhysicsOwner other) {
    const std::uint32_t link = FindLink(self, other);
    if (link == PairIndex::kNone) return false;
    Link& l = links_[link];
    bool& side = l.heard[self < other ? 0 : 1];
    if (!side) return false;
    side = false;
    if (!l.heard[0] && !l.heard[1]) Forget(link);
    return true;
}

void Physics2DSystem::Forget(std::uint32_t link) {
    const Link l = links_[link];
    linkOf_.Erase(PairIndex::Key(SlotOf(l.owner[0]), SlotOf(l.owner[1])));
    Unlink(l, 0);
    Unlink(l, 1);
    links_[link] = Link{};
    freeLinks_.push_back(link);
    --liveLinks_;
}

void Physics2DSystem::Unlink(const Link& link, int side) {
    Record* record = Find(link.owner[side]);
    const std::uint32_t pos = link.pos[side];
    if (record == nullptr || pos >= record->heardWith.size()) return;
    const std::size_t last = record->heardWith.size() - 1;
    const bool movedLive = LiveEntry(*record, last);
    const std::uint32_t moved = record->heardWith[last];
    record->heardWith[pos] = moved;
    record->heardWith.pop_back();
    if (pos == last) return;  // it was the last one
    if (movedLive) {
        links_[moved >> 1].pos[moved & 1u] = pos;
    }
}

bool Physics2DSystem::LiveEntry(const Record& record, std::size_t index) const {
    const std::uint32_t entry = record.heardWith[index];
    const Link& l = links_[entry >> 1];
    const int side = static_cast<int>(entry & 1u);
    return l.owner[side] == record.owner && l.pos[side] == index;
}

void Physics2DSystem::DropStale(Record& record) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < record.heardWith.size(); ++i) {
        if (!LiveEntry(record, i)) continue;
        const std::uint32_t entry = record.heardWith[i];
        links_[entry >> 1].pos[entry & 1u] = static_cast<std::uint32_t>(out);
        record.heardWith[out++] = entry;
    }
    record.heardWith.resize(out);
    record.staleHeard = 0;
}

void Physics2DSystem::PruneLinks() {
    if (linkOf_.size() < 2 * liveLinks_ + 1024) return;
    PairIndex kept;
    for (std::uint32_t i = 0; i < links_.size(); ++i) {
        const Link& l = links_[i];
        if (l.owner[0] != 0) kept.Insert(PairIndex::Key(SlotOf(l.owner[0]), SlotOf(l.owner[1])), i);
    }
    linkOf_ = std::move(kept);
}

Physics2DSystem::EndedPairs Physics2DSystem::TakeBatch() {
    EndedPairs batch;
    batch.ended = std::move(spareEnded_);
    spareEnded_.clear();
    batch.ended.clear();
    return batch;
}

void Physics2DSystem::GiveBack(EndedPairs&& batch) {
    if (batch.ended.capacity() > spareEnded_.capacity()) spareEnded_ = std::move(batch.ended);
}

void Physics2DSystem::TakeEndedPairs(PhysicsOwner owner, EndedPairs& out) {
    out.owner = owner;
    out.self = {};
    out.ended.clear();
    Record* self = Find(owner);
    if (self == nullptr || self->heardWith.empty()) return;
    out.self = self->object;
    // A body that is disabled, gone or without a collider touches nothing: every contact
    // ends, with no test per pair.
    const bool allEnd = !self->enabled || self->colliders.empty() || !physics_->IsValid(self->body);
    std::vector<std::uint32_t>& list = self->heardWith;
    constexpr std::size_t kAhead = 8;
    // Backwards, so that dropping one (which moves the last, already seen, into its place)
    // never skips one.
    for (std::size_t i = list.size(); i-- > 0;) {
        // The link two rounds on, and the other side's record of the link one round on.
        if (i >= 2 * kAhead) __builtin_prefetch(&links_[list[i - 2 * kAhead] >> 1]);
        if (i >= kAhead) {
            const std::uint32_t ahead = list[i - kAhead];
            const PhysicsOwner next = links_[ahead >> 1].owner[1 - (ahead & 1u)];
            const std::uint32_t slot = SlotOf(next);
            if (slot < placeOf_.size() && placeOf_[slot] < records_.size()) __builtin_prefetch(&records_[placeOf_[slot]]);
        }
        // What follows i was kept (and stands for its link): dropping the entry at i moves
        // the last of those into its place.
        auto drop = [&] {
            const std::uint32_t moved = list.back();
            list[i] = moved;
            list.pop_back();
            if (i < list.size()) links_[moved >> 1].pos[moved & 1u] = static_cast<std::uint32_t>(i);
        };
        const std::uint32_t entry = list[i];
        const std::uint32_t link = entry >> 1;
        const int mine = static_cast<int>(entry & 1u);
        Link& l = links_[link];
        if (l.owner[mine] != owner || l.pos[mine] != i) {
            // Stale: the other side ended it already.
            drop();
            if (self->staleHeard > 0) --self->staleHeard;
            continue;
        }
        Record* other = Find(l.owner[1 - mine]);
        if (!allEnd) {
            const bool touching = other != nullptr && other->enabled && physics_->IsTouching(self->body, other->body);
            if (touching) continue;
        }
        if (other != nullptr && (l.heard[mine] || l.heard[1 - mine]))
            out.ended.push_back({other->owner, other->object, l.heard[mine], l.heard[1 - mine]});
        // The other side keeps its entry, stale now; only this side's list changes. The key
        // in linkOf_ is pruned later: no lookup in the big table per contact.
        if (other != nullptr) ++other->staleHeard;
        l = Link{};
        freeLinks_.push_back(link);
        --liveLinks_;
        drop();
    }
    SortEnded(out);
}

void Physics2DSystem::SortEnded(EndedPairs& out) {
    std::vector<Ended>& ended = out.ended;
    // Few: a plain sort. Many: records sit in owner order, so marking each other's place and
    // reading the marks back in order sorts them at the cost of one bit per record.
    if (ended.size() < 32 || records_.size() > 64 * 16 * ended.size()) {
        std::sort(ended.begin(), ended.end(), [](const Ended& a, const Ended& b) { return a.other < b.other; });
        return;
    }
    endedMarks_.assign((records_.size() + 63) / 64, 0);
    endedAt_.resize(records_.size());
    for (std::uint32_t k = 0; k < ended.size(); ++k) {
        const std::uint32_t place = placeOf_[SlotOf(ended[k].other)];
        endedMarks_[place >> 6] |= std::uint64_t{1} << (place & 63u);
        endedAt_[place] = k;
    }
    endedSorted_.clear();
    for (std::size_t w = 0; w < endedMarks_.size(); ++w) {
        for (std::uint64_t bits = endedMarks_[w]; bits != 0; bits &= bits - 1) {
            const std::size_t place = 64 * w + static_cast<std::size_t>(std::countr_zero(bits));
            endedSorted_.push_back(std::move(ended[endedAt_[place]]));
        }
    }
    ended.swap(endedSorted_);
}

void Physics2DSystem::SendExits(const EndedPairs& batch) {
    auto send = [](const Ref<SceneObject>& hearer, const Ref<SceneObject>& other) {
        SceneObject* a = hearer.Get();
        SceneObject* b = other.Get();
        if (a != nullptr && b != nullptr) a->SendTriggerExit2D(*b);
    };
    const std::vector<Ended>& ended = batch.ended;
    const std::size_t n = ended.size();
    const std::size_t above = static_cast<std::size_t>(
        std::partition_point(ended.begin(), ended.end(), [&](const Ended& e) { return e.other < batch.owner; }) -
        ended.begin());
    // The others lie all over the heap: while one hears its exit, the object a few on is
    // loaded, and the components of one nearer.
    constexpr std::size_t kAhead = 8;
    auto load = [&](std::size_t k) {
        if (k + 2 * kAhead < n) {
            if (const SceneObject* o = ended[k + 2 * kAhead].object.Get()) {
                const auto* bytes = reinterpret_cast<const char*>(o);
                for (std::size_t at = 0; at < sizeof(SceneObject); at += 64) __builtin_prefetch(bytes + at);
            }
        }
        if (k + kAhead < n) {
            if (const SceneObject* o = ended[k + kAhead].object.Get()) {
                const std::size_t count = std::min<std::size_t>(o->componentCount(), 4);
                for (std::size_t c = 1; c < count; ++c) __builtin_prefetch(&o->componentAt(c));
            }
        }
    };
    for (std::size_t k = 0; k < above; ++k) {
        load(k);
        if (ended[k].otherHeard) send(ended[k].object, batch.self);
    }
    for (const Ended& e : ended)
        if (e.selfHeard) send(batch.self, e.object);
    for (std::size_t k = above; k < n; ++k) {
        load(k);
        if (ended[k].otherHeard) send(ended[k].object, batch.self);
    }
}

void Physics2DSystem::Refresh(SceneObject& object) {
    Rigidbody2D* rigidbody = object.GetComponent<Rigidbody2D>();
    std::vector<Collider2D*> live;
    for (Collider2D* c : object.GetComponents<Collider2D>()) {
        if (c->isActiveAndEnabled()) live.push_back(c);
    }
    const bool bodyLive = rigidbody != nullptr && rigidbody->isActiveAndEnabled();
    const bool want = object.activeInHierarchy() && !object.destroying() && (bodyLive || !live.empty());
    const bool enabled = rigidbody == nullptr || bodyLive;

    auto found = byObject_.find(object.id());
    Record* r = found != byObject_.end() ? Find(found->second) : nullptr;
    if (r != nullptr) {
        const bool sameKind = r->explicitBody == (rigidbody != nullptr) &&
                              (rigidbody == nullptr || r->type == rigidbody->bodyType());
        if (!want || !sameKind) {
            // Exits go out from here; their handlers may refresh this object again.
            DestroyRecord(r->owner);
            if (!want) return;
            Refresh(object);
            return;
        }
    }
    if (!want) return;
    if (r == nullptr) r = &CreateRecord(object, rigidbody, enabled);
    const PhysicsOwner owner = r->owner;

    EndedPairs batch = TakeBatch();
    if (r->enabled != enabled) {
        r->enabled = enabled;
        physics_->SetEnabled(r->body, enabled);
        if (enabled) changed_.push_back(SlotOf(owner));  // the body catches up with the transform
        if (!enabled) TakeEndedPairs(owner, batch);
    }
    bool removed = false;
    for (auto it = r->colliders.begin(); it != r->colliders.end();) {
        Collider2D* c = it->collider.Get();
        const bool keep = c != nullptr && c->shapeVersion() == it->version &&
                          std::find(live.begin(), live.end(), c) != live.end();
        if (keep) {
            ++it;
            continue;
        }
        physics_->RemoveCollider(it->handle);
        it = r->colliders.erase(it);
        removed = true;
    }
    for (Collider2D* c : live) {
        const bool attached = std::any_of(r->colliders.begin(), r->colliders.end(),
                                          [&](const AttachedCollider& a) { return a.collider.Get() == c; });
        if (attached) continue;
        const ColliderHandle handle = physics_->AddCollider(r->body, c->Describe());
        if (handle.IsNull()) {
            Log::Error("[Physics] '{}': its collider shape was refused (see above); it touches nothing",
                       object.name());
            continue;
        }
        r->colliders.push_back({Ref<Collider2D>(c), handle, c->shapeVersion()});
    }
    // A body just disabled ended every contact above; otherwise those no collider left keeps.
    if (removed && r->enabled) TakeEndedPairs(owner, batch);
    SendExits(batch);
    GiveBack(std::move(batch));
}

// ---- frame ----

void Physics2DSystem::SyncTransforms() {
    CompactRecords();
    PruneLinks();
    if (changed_.empty()) return;
    // Only the records whose transform or layer changed (or that were enabled) since they
    // were last looked at; in creation order, as a walk over every record would take them.
    syncing_.clear();
    for (const std::uint32_t slot : changed_) {
        const std::uint32_t place = slot < placeOf_.size() ? placeOf_[slot] : PairIndex::kNone;
        if (place < records_.size() && records_[place].owner != 0 && SlotOf(records_[place].owner) == slot)
            syncing_.push_back(records_[place].owner);
    }
    changed_.clear();
    std::sort(syncing_.begin(), syncing_.end());
    syncing_.erase(std::unique(syncing_.begin(), syncing_.end()), syncing_.end());
    for (const PhysicsOwner owner : syncing_) {
        Record* found = Find(owner);
        if (found == nullptr) continue;
        Record& r = *found;
        SceneObject* o = r.live;
        Transform& t = o->transform();
        t.ClearWatchMark();
        if (o->layer() != r.layer) {
            r.layer = o->layer();
            physics_->SetLayer(r.body, r.layer);
        }
        // Read even for a disabled body: a clean transform lets its next change through.
        const Vec2 position = t.position().xy();
        const float angle = t.rotation();
        if (!r.enabled) continue;
        if (position == r.position && angle == r.angle) continue;
        r.position = position;
        r.angle = angle;
        physics_->SetTransform(r.body, ToPhysics(position), angle);
    }
}

void Physics2DSystem::WriteBack() {
    writeBackPending_ = false;
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // The objects a few records on, loaded while this one is written.
        if (i + 2 * kAhead < records_.size() && records_[i + 2 * kAhead].live != nullptr)
            __builtin_prefetch(records_[i + 2 * kAhead].live);
        if (i + kAhead < records_.size() && records_[i + kAhead].live != nullptr) {
            // All of the transform: setting its position reads and writes it from end to end.
            const auto* t = reinterpret_cast<const char*>(&records_[i + kAhead].live->transform());
            for (std::size_t at = 0; at < sizeof(Transform); at += 64) __builtin_prefetch(t + at);
        }
        Record& r = records_[i];
        if (r.owner == 0 || !r.explicitBody || !r.enabled) continue;
        const auto p = physics_->PositionOf(r.body);
        if (!p || FromPhysics(*p) == r.position) continue;
        Transform& t = r.live->transform();
        const std::size_t queued = changed_.size();
        t.SetPosition(Vec3{p->x, p->y, t.position().z});
        r.position = FromPhysics(*p);
        // The transform now says what the body does: unless rounding (under a parent) made
        // them differ, the next sync has nothing to do for it, so it leaves the queue.
        if (changed_.size() > queued && changed_[queued] == SlotOf(r.owner) && t.position().xy() == r.position &&
            t.rotation() == r.angle) {
            changed_.erase(changed_.begin() + static_cast<std::ptrdiff_t>(queued));
            t.ClearWatchMark();
        }
    }
}

void Physics2DSystem::Step(float dt) {
    SyncTransforms();
    writeBackPending_ = true;
    physics_->Step(dt);
    if (writeBackPending_) WriteBack();
}

// ---- contacts ----

bool Physics2DSystem::Deliverable(PhysicsOwner self, PhysicsOwner other, SceneObject*& a, SceneObject*& b) {
    const Record* ra = Find(self);
    const Record* rb = Find(other);
    if (ra == nullptr || rb == nullptr || !ra->enabled || !rb->enabled) return false;
    a = ra->object.Get();
    b = rb->object.Get();
    return a != nullptr && b != nullptr && !a->destroying() && !b->destroying() && a->activeInHierarchy() &&
           b->activeInHierarchy();
}

void Physics2DSystem::OnContactEnter(PhysicsOwner self, PhysicsOwner other) {
    if (writeBackPending_) WriteBack();
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    if (!Deliverable(self, other, a, b)) return;
    if (!MarkHeard(self, other)) return;
    a->SendTriggerEnter2D(*b);
}

void Physics2DSystem::OnContactStay(PhysicsOwner self, PhysicsOwner other) {
    if (writeBackPending_) WriteBack();
    if (!HasHeard(self, other)) return;
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    if (Deliverable(self, other, a, b)) a->SendTriggerStay2D(*b);
}

void Physics2DSystem::OnContactExit(PhysicsOwner self, PhysicsOwner other) {
    if (writeBackPending_) WriteBack();
    if (!ClearHeard(self, other)) return;
    const Record* ra = Find(self);
    const Record* rb = Find(other);
    SceneObject* a = ra != nullptr ? ra->object.Get() : nullptr;
    SceneObject* b = rb != nullptr ? rb->object.Get() : nullptr;
    if (a != nullptr && b != nullptr) a->SendTriggerExit2D(*b);
}

// ---- queries ----

Physics2DHit Physics2DSystem::ToHit(const PhysicsHit& hit) const {
    Physics2DHit out;
    const Record* r = Find(hit.owner);
    if (r == nullptr) return out;
    for (const AttachedCollider& a : r->colliders) {
        if (a.handle == hit.collider) out.collider = a.collider.Get();
    }
    out.object = r->object.Get();
    if (out.collider == nullptr || out.object == nullptr) return {};
    out.rigidbody = r->explicitBody ? out.object->GetComponent<Rigidbody2D>() : nullptr;
    out.point = FromPhysics(hit.point);
    out.normal = FromPhysics(hit.normal);
    out.distance = hit.distance;
    return out;
}

std::vector<Physics2DHit> Physics2DSystem::ToHits(const std::vector<PhysicsHit>& hits) const {
    std::vector<Physics2DHit> out;
    out.reserve(hits.size());
    for (const PhysicsHit& h : hits) {
        if (Physics2DHit hit = ToHit(h)) out.push_back(hit);
    }
    return out;
}

Collider2D* Physics2DSystem::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask) const {
    // The nearest of all, so the answer matches the first of OverlapCircleAll.
    for (const PhysicsHit& h : physics_->OverlapCircleAll(ToPhysics(center), radius, layerMask)) {
        if (Physics2DHit hit = ToHit(h)) return hit.collider;
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2DSystem::OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask) const {
    std::vector<Collider2D*> out;
    for (const Physics2DHit& hit : ToHits(physics_->OverlapCircleAll(ToPhysics(center), radius, layerMask))) {
        out.push_back(hit.collider);
    }
    return out;
}

Physics2DHit Physics2DSystem::RayCast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) const {
    for (const Physics2DHit& hit : RayCastAll(origin, direction, distance, layerMask)) return hit;
    return {};
}

std::vector<Physics2DHit> Physics2DSystem::RayCastAll(Vec2 origin, Vec2 direction, float distance,
                                                      std::uint32_t layerMask) const {
    return ToHits(physics_->RayCastAll(ToPhysics(origin), ToPhysics(direction), distance, layerMask));
}

Physics2DHit Physics2DSystem::BoxCast(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                                      std::uint32_t layerMask) const {
    for (const Physics2DHit& hit : BoxCastAll(origin, size, angleDeg, direction, distance, layerMask)) return hit;
    return {};
}

std::vector<Physics2DHit> Physics2DSystem::BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction,
                                                      float distance, std::uint32_t layerMask) const {
    return ToHits(physics_->BoxCast(ToPhysics(origin), ToPhysics(size), angleDeg, ToPhysics(direction), distance,
                                    layerMask));
}

}  // namespace engine
