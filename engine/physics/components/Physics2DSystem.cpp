#include "engine/physics/components/Physics2DSystem.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FreeSlots.h"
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

// An exit carries what each side heard in the low bits of the other's object.
static_assert(alignof(SceneObject) >= 64);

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
    if (!Current(owner)) return nullptr;
    return &records_[slots_[SlotOf(owner)].place];
}

const Physics2DSystem::Record* Physics2DSystem::Find(PhysicsOwner owner) const {
    return const_cast<Physics2DSystem*>(this)->Find(owner);
}

Physics2DSystem::Record* Physics2DSystem::RecordOf(const SceneObject& object) {
    const std::uint64_t key = ObjectKey(object.id());
    const std::uint32_t slot = key != PairIndex::kEmpty ? byObject_.Find(key) : PairIndex::kNone;
    if (slot == PairIndex::kNone) return nullptr;
    Record* r = Find(slots_[slot].owner);
    return r != nullptr && r->objectId == object.id() ? r : nullptr;
}

BodyHandle Physics2DSystem::BodyOf(const SceneObject& object) const {
    const Record* r = const_cast<Physics2DSystem*>(this)->RecordOf(object);
    return r != nullptr ? r->body : BodyHandle{};
}

bool Physics2DSystem::IsTouching(const SceneObject& a, const SceneObject& b) const {
    return physics_->IsTouching(BodyOf(a), BodyOf(b));
}

Physics2DSystem::Record& Physics2DSystem::CreateRecord(SceneObject& object, const Rigidbody2D* rigidbody,
                                                       bool enabled) {
    // Lists left out of order wait for the step; with no steps (physics paused) the queue of
    // them must not grow with the records that come and go.
    if (unordered_.size() > records_.size() + 64) Reorder();
    Transform& t = object.transform();
    const std::uint32_t slot = TakeFreeSlot(slots_, freeSlots_);
    Record r;
    r.owner = (nextSequence_++ << kSlotBits) | slot;
    r.object = object;
    r.live = &object;
    r.transform = &t;
    r.objectId = object.id();
    r.explicitBody = rigidbody != nullptr;
    r.type = rigidbody != nullptr ? rigidbody->bodyType() : BodyType::Kinematic;
    r.enabled = enabled;
    r.layer = object.layer();
    r.position = t.position().xy();
    r.angle = t.rotation();
    r.heard = std::move(spareHeard_);
    r.heard.clear();
    spareHeard_.clear();
    r.links = std::move(spareLinks_);
    r.links.clear();
    spareLinks_.clear();
    BodyDesc desc;
    desc.type = r.type;
    desc.position = ToPhysics(r.position);
    desc.angleDeg = r.angle;
    desc.velocity = rigidbody != nullptr ? ToPhysics(rigidbody->velocity()) : PhysicsVec2{};
    desc.layer = r.layer;
    desc.enabled = enabled;
    r.body = physics_->CreateBody(r.owner, desc);
    if (const std::uint64_t key = ObjectKey(r.objectId); key != PairIndex::kEmpty) byObject_.Insert(key, slot);
    t.SetChangeWatch(&changed_, slot);  // the pose was read just above
    slots_[slot] = SlotInfo{r.owner, &object, static_cast<std::uint32_t>(records_.size())};
    ++liveRecords_;
    records_.push_back(std::move(r));
    return records_.back();
}

void Physics2DSystem::DestroyRecord(PhysicsOwner owner) {
    const Record* leaving = Find(owner);
    if (leaving == nullptr) return;
    // After a step nothing of the body is in the cache: what taking it out of the world reads
    // starts loading now, while the contacts are put in order, and what that leads to after.
    const BodyHandle body = leaving->body;
    physics_->PrefetchDestroy(body, false);
    EndedPairs batch = TakeBatch();
    TakeEndedPairs(owner, batch, true);
    physics_->PrefetchDestroy(body, true);
    Record* r = Find(owner);
    // The exits go out from here, below: the physics world need not queue them again.
    physics_->DestroyBody(r->body, PhysicsWorld::Exits::Delivered);
    r->live->transform().SetChangeWatch(nullptr, 0);
    // A change it queued last is of no use now (a copy moved to its pool and given back).
    if (!changed_.empty() && changed_.back() == SlotOf(owner)) changed_.pop_back();
    if (const std::uint64_t key = ObjectKey(r->objectId); key != PairIndex::kEmpty) byObject_.Erase(key);
    if (r->heard.capacity() > spareHeard_.capacity()) spareHeard_ = std::move(r->heard);
    if (r->links.capacity() > spareLinks_.capacity()) spareLinks_ = std::move(r->links);
    *r = Record{};  // owner 0: a hole until the next compaction
    slots_[SlotOf(owner)] = SlotInfo{};
    freeSlots_.push_back(SlotOf(owner));
    --liveRecords_;
    // The newest records leave no hole: copies spawned and given back between steps do not
    // pile up.
    while (!records_.empty() && records_.back().owner == 0) records_.pop_back();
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
        slots_[SlotOf(records_[out].owner)].place = static_cast<std::uint32_t>(out);
        ++out;
    }
    records_.resize(out);
}

std::uint32_t Physics2DSystem::FindLink(PhysicsOwner a, PhysicsOwner b) const {
    const PhysicsOwner lo = std::min(a, b), hi = std::max(a, b);
    const std::uint32_t link = linkOf_.Find(PairIndex::Key(SlotOf(lo), SlotOf(hi)));
    if (link == PairIndex::kNone || links_[link].owner[0] != lo || links_[link].owner[1] != hi) return PairIndex::kNone;
    // An abandoned link still names the owner that went.
    if (!Current(lo) || !Current(hi)) return PairIndex::kNone;
    return link;
}

std::uint32_t Physics2DSystem::AddHeard(Record& record, Heard entry, std::uint32_t link) {
    if (record.heard.size() == record.heard.capacity()) DropStale(record);
    std::vector<Heard>& list = record.heard;
    list.push_back(entry);
    record.links.push_back(link);
    const std::size_t last = list.size() - 1;
    const PhysicsOwner other = entry.other();
    if (!record.inOrder || last == 0 || list[last - 1].other() < other) return static_cast<std::uint32_t>(last);
    // The newest owners mostly come last; those a step brings come in pair order, so one may
    // go a few places back. Further back, the whole list is put in order at the step's end.
    constexpr std::size_t kFewPlaces = 8;
    std::size_t to = last;
    while (to > 0 && other < list[to - 1].other() && last - to < kFewPlaces) --to;
    if (to > 0 && other < list[to - 1].other()) {
        Disorder(record);
        return static_cast<std::uint32_t>(last);
    }
    MoveBack(record, last, to);
    return static_cast<std::uint32_t>(to);
}

void Physics2DSystem::MoveBack(Record& record, std::size_t from, std::size_t to) {
    std::vector<Heard>& list = record.heard;
    std::vector<std::uint32_t>& links = record.links;
    const Heard entry = list[from];
    const std::uint32_t entryLink = links[from];
    for (std::size_t i = from; i > to; --i) {
        list[i] = list[i - 1];
        links[i] = links[i - 1];
        // Its link follows it, unless the entry is stale and the link serves others by now.
        Link& l = links_[links[i]];
        const int side = list[i].side();
        if (l.owner[side] == record.owner && l.pos[side] == i - 1) l.pos[side] = static_cast<std::uint32_t>(i);
    }
    list[to] = entry;
    links[to] = entryLink;
}

void Physics2DSystem::Disorder(Record& record) {
    if (!record.inOrder) return;
    record.inOrder = false;
    unordered_.push_back(record.owner);
}

void Physics2DSystem::Reorder() {
    for (const PhysicsOwner owner : unordered_) {
        Record* r = Find(owner);
        if (r == nullptr || r->inOrder) continue;
        DropStale(*r);
        std::vector<Heard>& list = r->heard;
        std::vector<std::uint32_t>& links = r->links;
        sorting_.clear();
        for (std::size_t i = 0; i < list.size(); ++i) sorting_.emplace_back(list[i], links[i]);
        std::sort(sorting_.begin(), sorting_.end(), [](const auto& a, const auto& b) {
            const PhysicsOwner oa = a.first.other(), ob = b.first.other();
            return oa != ob ? oa < ob : a.second < b.second;
        });
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i] = sorting_[i].first;
            links[i] = sorting_[i].second;
            links_[links[i]].pos[list[i].side()] = static_cast<std::uint32_t>(i);
        }
        r->inOrder = true;
    }
    unordered_.clear();
}

void Physics2DSystem::MirrorHeard(std::uint32_t link) {
    const Link& l = links_[link];
    for (int side = 0; side < 2; ++side) {
        Record* r = Find(l.owner[side]);
        if (r == nullptr || l.pos[side] >= r->heard.size()) continue;
        r->heard[l.pos[side]].SetHeard(
            static_cast<std::uint8_t>((l.heard[side] ? kSelfHeard : 0) | (l.heard[1 - side] ? kOtherHeard : 0)));
    }
}

bool Physics2DSystem::MarkHeard(PhysicsOwner self, PhysicsOwner other) {
    if (self == other) return false;
    Record* lo = Find(std::min(self, other));
    Record* hi = Find(std::max(self, other));
    if (lo == nullptr || hi == nullptr) return false;
    std::uint32_t link = FindLink(self, other);
    if (link == PairIndex::kNone) {
        const std::uint64_t key = PairIndex::Key(SlotOf(lo->owner), SlotOf(hi->owner));
        const std::uint32_t keyed = linkOf_.Find(key);
        // The link the key names is taken over when it was abandoned (one of its owners
        // went, and this contact has that owner's slot), and with it the place of the
        // stale entry its other owner kept.
        Link old;
        if (keyed != PairIndex::kNone && links_[keyed].owner[0] != 0 &&
            (!Current(links_[keyed].owner[0]) || !Current(links_[keyed].owner[1]))) {
            link = keyed;
            old = links_[keyed];
            if (abandonedLinks_ > 0) --abandonedLinks_;
        } else {
            link = TakeFreeSlot(links_, freeLinks_);
            ++liveLinks_;
        }
        Link l{{lo->owner, hi->owner}, {0, 0}, {false, false}};
        Record* sides[2] = {lo, hi};
        for (int side = 0; side < 2; ++side) {
            Record& r = *sides[side];
            const Record& there = *sides[1 - side];
            const Heard entry = Heard::Of(there.owner, side, 0);
            const PhysicsOwner thereOwner = there.owner;
            std::uint32_t pos = PairIndex::kNone;
            for (int was = 0; was < 2; ++was) {
                const std::uint32_t at = old.pos[was];
                if (old.owner[was] == r.owner && at < r.heard.size() && r.links[at] == link &&
                    r.heard[at].other() == old.owner[1 - was])
                    pos = at;
            }
            // The stale entry's place is taken only where the list stays in order; else it
            // stays behind, dropped the next time the list grows.
            const auto fits = [&](std::uint32_t at) {
                const std::vector<Heard>& list = r.heard;
                return !r.inOrder || ((at == 0 || list[at - 1].other() < thereOwner) &&
                                      (at + 1 == list.size() || thereOwner < list[at + 1].other()));
            };
            if (pos != PairIndex::kNone && fits(pos)) {
                r.heard[pos] = entry;
                r.links[pos] = link;
            } else {
                pos = AddHeard(r, entry, link);
            }
            l.pos[side] = pos;
        }
        links_[link] = l;
        linkOf_.Insert(key, link);
    }
    const int side = self < other ? 0 : 1;
    if (links_[link].heard[side]) return false;
    links_[link].heard[side] = true;
    MirrorHeard(link);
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
    if (!l.heard[0] && !l.heard[1]) {
        Forget(link);
    } else {
        MirrorHeard(link);
    }
    return true;
}

void Physics2DSystem::Forget(std::uint32_t link) {
    const Link l = links_[link];
    linkOf_.Erase(PairIndex::Key(SlotOf(l.owner[0]), SlotOf(l.owner[1])));
    Unlink(link, l, 0);
    Unlink(link, l, 1);
    links_[link] = Link{};
    freeLinks_.push_back(link);
    --liveLinks_;
}

void Physics2DSystem::Unlink(std::uint32_t index, const Link& link, int side) {
    Record* record = Find(link.owner[side]);
    const std::uint32_t pos = link.pos[side];
    if (record == nullptr || pos >= record->heard.size() || record->links[pos] != index) return;
    RemoveHeard(*record, pos);
}

void Physics2DSystem::RemoveHeard(Record& record, std::size_t pos) {
    std::vector<Heard>& list = record.heard;
    std::vector<std::uint32_t>& links = record.links;
    const std::size_t last = list.size() - 1;
    const Heard moved = list[last];
    const std::uint32_t movedLink = links[last];
    list[pos] = moved;
    links[pos] = movedLink;
    list.pop_back();
    links.pop_back();
    if (pos == last) return;  // it was the last one
    Disorder(record);
    // The moved entry's link follows it, unless the link serves other owners by now.
    Link& l = links_[movedLink];
    const int side = moved.side();
    if (l.owner[side] == record.owner && l.pos[side] == last) l.pos[side] = static_cast<std::uint32_t>(pos);
}

void Physics2DSystem::DropStale(Record& record) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < record.heard.size(); ++i) {
        const Heard e = record.heard[i];
        if (!Current(e.other())) continue;
        const std::uint32_t link = record.links[i];
        links_[link].pos[e.side()] = static_cast<std::uint32_t>(out);
        record.heard[out] = e;
        record.links[out++] = link;
    }
    record.heard.resize(out);
    record.links.resize(out);
}

void Physics2DSystem::SweepAbandoned() {
    for (std::uint32_t i = 0; i < links_.size(); ++i) {
        Link& l = links_[i];
        if (l.owner[0] == 0 || (Current(l.owner[0]) && Current(l.owner[1]))) continue;
        l = Link{};
        freeLinks_.push_back(i);
        --liveLinks_;
    }
    abandonedLinks_ = 0;
    for (Record& r : records_) {
        if (r.owner != 0) DropStale(r);
    }
}

void Physics2DSystem::PruneLinks() {
    // Abandoned links are few while the slots they name come back (a pool's copies do);
    // once they pile up, they go at once.
    const bool swept = abandonedLinks_ > 1024 && 2 * abandonedLinks_ > liveLinks_;
    if (swept) SweepAbandoned();
    if (!swept && linkOf_.size() < 2 * liveLinks_ + 1024) return;
    PairIndex kept;
    for (std::uint32_t i = 0; i < links_.size(); ++i) {
        const Link& l = links_[i];
        if (l.owner[0] != 0) kept.Insert(PairIndex::Key(SlotOf(l.owner[0]), SlotOf(l.owner[1])), i);
    }
    linkOf_ = std::move(kept);
}

Physics2DSystem::EndedPairs Physics2DSystem::TakeBatch() {
    EndedPairs batch;
    batch.heard = std::move(spareEnded_);
    batch.order = std::move(spareOrder_);
    spareEnded_.clear();
    spareOrder_.clear();
    batch.heard.clear();  // the order keeps its size: OrderEnded writes over it
    return batch;
}

void Physics2DSystem::GiveBack(EndedPairs&& batch) {
    // The larger buffer goes to the next record's list first (the list of a record that left
    // comes back here), the other to the next batch.
    std::vector<Heard>& heard = batch.heard;
    if (heard.capacity() > spareHeard_.capacity()) std::swap(heard, spareHeard_);
    if (heard.capacity() > spareEnded_.capacity()) spareEnded_ = std::move(heard);
    if (batch.order.capacity() > spareOrder_.capacity()) spareOrder_ = std::move(batch.order);
}

void Physics2DSystem::TakeEndedPairs(PhysicsOwner owner, EndedPairs& out, bool leaving) {
    out.place = 0;
    out.owner = owner;
    out.self = nullptr;
    out.inOrder = false;
    out.heard.clear();
    out.count = 0;
    out.below = 0;
    Record* self = Find(owner);
    if (self == nullptr || self->heard.empty()) return;
    out.place = slots_[SlotOf(owner)].place;
    out.self = self->live;
    std::vector<Heard>& list = self->heard;
    if (leaving) {
        // Every contact ends, and the record goes: its links stay behind, abandoned, and the
        // other sides keep their entries, stale now. The list itself is the batch (nothing is
        // copied); the record keeps the batch's empty buffer.
        std::swap(out.heard, list);
        list.clear();
        self->links.clear();
        out.inOrder = self->inOrder;
        OrderEnded(out);
        abandonedLinks_ += out.count;
        return;
    }
    // A body that is disabled or without a collider touches nothing: every contact ends,
    // with no test per pair.
    const bool allEnd = !self->enabled || self->colliders.empty() || !physics_->IsValid(self->body);
    // Backwards, so that dropping one (which moves the last, already seen, into its place)
    // never skips one.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;  // dropped with one after it
        const Heard e = list[i];
        const std::uint32_t link = self->links[i];
        Record* other = Find(e.other());
        if (other == nullptr) {
            RemoveHeard(*self, i);  // stale: the other side went
            continue;
        }
        if (!allEnd && other->enabled && physics_->IsTouching(self->body, other->body)) continue;
        if (e.heard() != 0) out.heard.push_back(e);
        Forget(link);
    }
    OrderEnded(out);
}

void Physics2DSystem::OrderEnded(EndedPairs& out) {
    const Heard* heard = out.heard.data();
    const std::size_t n = out.heard.size();
    const SlotInfo* slots = slots_.data();
    out.count = 0;
    out.below = 0;
    if (n == 0) return;
    std::vector<std::uintptr_t>& order = out.order;
    if (order.size() < n) order.resize(n);
    // The other side of an entry whose exit goes out; nullptr when the entry is stale (the
    // other went) or neither side heard the enter.
    auto goesOut = [slots](const Heard& e) -> const SlotInfo* {
        const PhysicsOwner owner = e.other();
        const SlotInfo& other = slots[SlotOf(owner)];
        return other.owner == owner && e.heard() != 0 ? &other : nullptr;
    };
    if (out.inOrder) {
        // In order already: the exits are the entries that go out, as they stand (an owner
        // below this one is a record before it).
        std::uintptr_t* put = order.data();
        std::size_t below = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Heard& e = heard[i];
            const SlotInfo* other = goesOut(e);
            if (other == nullptr) continue;
            below += e.other() < out.owner;
            *put++ = ExitOf(e, other->object);
        }
        out.count = static_cast<std::size_t>(put - order.data());
        out.below = below;
        return;
    }
    const std::size_t places = records_.size();
    const std::uint32_t selfPlace = out.place;
    // Many: each exit is put at the other's place, and the places read back in order sort
    // them at the cost of one word per record. Few: a plain sort.
    if (n >= 32 && places <= 32 * n) {
        if (endedAt_.size() < places) endedAt_.resize(places, 0);
        std::uintptr_t* at = endedAt_.data();
        std::size_t count = 0, below = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Heard& e = heard[i];
            const SlotInfo* other = goesOut(e);
            if (other == nullptr) continue;
            ++count;
            below += other->place < selfPlace;
            at[other->place] = ExitOf(e, other->object);
        }
        std::uintptr_t* const first = order.data();
        std::uintptr_t* put = first;
        for (std::size_t p = 0; p < places; ++p) {
            const std::uintptr_t exit = at[p];
            if (exit == 0) continue;
            *put++ = exit;
            at[p] = 0;
        }
        // Two entries at one place (never expected) would have lost one: sorted plainly instead.
        if (static_cast<std::size_t>(put - first) == count) {
            out.count = count;
            out.below = below;
            return;
        }
    }
    std::vector<std::uint32_t>& picked = orderScratch_;
    picked.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const SlotInfo* other = goesOut(heard[i]);
        if (other == nullptr) continue;
        picked.push_back(static_cast<std::uint32_t>(i));
        if (other->place < selfPlace) ++out.below;
    }
    std::sort(picked.begin(), picked.end(), [&](std::uint32_t a, std::uint32_t b) {
        const std::uint32_t pa = slots[SlotOf(heard[a].other())].place, pb = slots[SlotOf(heard[b].other())].place;
        return pa != pb ? pa < pb : a < b;
    });
    for (const std::uint32_t i : picked) order[out.count++] = ExitOf(heard[i], slots[SlotOf(heard[i].other())].object);
}

void Physics2DSystem::SendExits(EndedPairs& batch) {
    SceneObject* self = batch.self;
    if (self == nullptr) return;
    // The objects' memory lasts the frame; one torn down by a callback has lost its handle (and
    // hears nothing: SendTriggerExit2D skips a torn-down object).
    auto there = [](const SceneObject* o) { return !o->id().IsNull(); };
    const std::size_t n = batch.count;
    // The others' objects lie all over the heap: those some way on start loading while one hears.
    // Past the last exit, the owner's own object stands in, so the loads ahead need no test.
    constexpr std::size_t kAhead = 16;
    std::vector<std::uintptr_t>& exits = batch.order;
    if (exits.size() < n + 2 * kAhead) exits.resize(n + 2 * kAhead);
    std::fill(exits.begin() + static_cast<std::ptrdiff_t>(n), exits.begin() + static_cast<std::ptrdiff_t>(n + 2 * kAhead),
              reinterpret_cast<std::uintptr_t>(self));
    const std::uintptr_t* order = exits.data();
    auto hear = [&](std::size_t k) {
        // The object two steps of kAhead on, and the component that hears it once the object
        // is in: a hearer is reached only through its object.
        __builtin_prefetch(ObjectOf(order[k + 2 * kAhead]));
        ObjectOf(order[k + kAhead])->PrefetchExitHearer();
        const std::uintptr_t exit = order[k];
        if ((exit & kOtherHeard) != 0 && there(self)) ObjectOf(exit)->SendTriggerExit2D(*self);
    };
    // The first ones start loading before the first exit goes out, or those would each wait in
    // turn (after a step, nothing of them is in the cache).
    for (std::size_t k = 0; k < std::min(n, 2 * kAhead); ++k) __builtin_prefetch(ObjectOf(order[k]));
    for (std::size_t k = 0; k < std::min(n, kAhead); ++k) ObjectOf(order[k])->PrefetchExitHearer();
    for (std::size_t k = 0; k < batch.below; ++k) hear(k);
    // The owner itself is mostly inactive by now (it left), and then hears nothing.
    if (there(self) && self->activeInHierarchy() && !self->destroying()) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::uintptr_t exit = order[k];
            SceneObject* other = ObjectOf(exit);
            if ((exit & kSelfHeard) != 0 && there(self) && there(other)) self->SendTriggerExit2D(*other);
        }
    }
    for (std::size_t k = batch.below; k < n; ++k) hear(k);
}

void Physics2DSystem::Refresh(SceneObject& object) {
    // An inactive or departing object has no body, whatever its components: the usual way a
    // pooled copy leaves, so it skips the component lookups.
    if (!object.activeInHierarchy() || object.destroying()) {
        if (Record* r = RecordOf(object)) DestroyRecord(r->owner);
        return;
    }
    Rigidbody2D* rigidbody = object.GetComponent<Rigidbody2D>();
    std::vector<Collider2D*> live;
    for (Collider2D* c : object.GetComponents<Collider2D>()) {
        if (c->isActiveAndEnabled()) live.push_back(c);
    }
    const bool bodyLive = rigidbody != nullptr && rigidbody->isActiveAndEnabled();
    const bool want = bodyLive || !live.empty();
    const bool enabled = rigidbody == nullptr || bodyLive;

    Record* r = RecordOf(object);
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
        if (slot < slots_.size() && slots_[slot].owner != 0) syncing_.push_back(slots_[slot].owner);
    }
    changed_.clear();
    std::sort(syncing_.begin(), syncing_.end());
    syncing_.erase(std::unique(syncing_.begin(), syncing_.end()), syncing_.end());
    // The moved objects (the enemies on their paths, the bullets just fired) lie all over the
    // heap: a record is loaded a few places ahead, then its transform's first line, which the
    // record names, so the object's layer and its pose come in side by side.
    constexpr std::size_t kAhead = 4;
    const std::size_t n = syncing_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) {
            if (const Record* ahead = Find(syncing_[i + 2 * kAhead])) __builtin_prefetch(&ahead->transform);
        }
        if (i + kAhead < n) {
            if (const Record* ahead = Find(syncing_[i + kAhead])) ahead->transform->PrefetchTranslate();
        }
        Record* found = Find(syncing_[i]);
        if (found == nullptr) continue;
        Record& r = *found;
        SceneObject* o = r.live;
        Transform& t = *r.transform;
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
    // The bodies that can move, in record order, and where the step left them (a body whose
    // handle went stale reads as where it was last pushed, so it is left alone).
    movers_.clear();
    writeBodies_.clear();
    writePositions_.clear();
    constexpr std::size_t kRecordsAhead = 8;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (i + kRecordsAhead < records_.size()) {
            const auto* ahead = reinterpret_cast<const char*>(&records_[i + kRecordsAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + sizeof(Record) - 1);
        }
        const Record& r = records_[i];
        if (r.owner == 0 || !r.explicitBody || !r.enabled) continue;
        movers_.push_back({r.transform, r.position, r.angle, static_cast<std::uint32_t>(i)});
        writeBodies_.push_back(r.body);
        writePositions_.push_back(ToPhysics(r.position));
    }
    physics_->PositionsOf(writeBodies_.data(), writeBodies_.size(), writePositions_.data());
    // The transforms lie all over the heap, and a move reaches their first children (a bullet's
    // picture), which are named in the transform's own first line. So the bodies go in blocks:
    // the transforms two blocks on are loaded, the first children of the next block, then the
    // block is written.
    constexpr std::size_t kBlock = 16;
    const std::size_t n = movers_.size();
    const Mover* movers = movers_.data();
    for (std::size_t k = 0; k < std::min(n, 2 * kBlock); ++k) movers[k].transform->PrefetchTranslate();
    for (std::size_t k = 0; k < std::min(n, kBlock); ++k) movers[k].transform->PrefetchChildMoves();
    for (std::size_t k = 0; k < n; ++k) {
        if (k % kBlock == 0) {
            for (std::size_t j = k + 2 * kBlock; j < std::min(n, k + 3 * kBlock); ++j) movers[j].transform->PrefetchTranslate();
            for (std::size_t j = k + kBlock; j < std::min(n, k + 2 * kBlock); ++j) movers[j].transform->PrefetchChildMoves();
        }
        const Mover& m = movers[k];
        const Vec2 p = FromPhysics(writePositions_[k]);
        if (p == m.position) continue;
        Record& r = records_[m.place];
        Transform& t = *m.transform;
        // A root (nearly every bullet) takes the pose as the body has it, so the next sync
        // has nothing to do for it: the move is not queued for it at all.
        if (p.x == p.x && p.y == p.y && t.PlaceRootUnwatched(p, m.angle)) {
            r.position = p;
            continue;
        }
        const std::size_t queued = changed_.size();
        t.SetPosition(Vec3{p.x, p.y, t.position().z});
        r.position = p;
        // The transform now says what the body does: unless rounding (under a parent) made
        // them differ, the next sync has nothing to do for it, so it leaves the queue.
        if (changed_.size() > queued && changed_[queued] == SlotOf(r.owner) && t.position().xy() == p &&
            t.rotation() == m.angle) {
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
    Reorder();
    WarmExitHearers();
}

void Physics2DSystem::WarmExitHearers() {
    // The objects were read by the step's stays; their hearers and the records lie all over the
    // heap: a record and its hearer are loaded a few entries ahead, and each hearer's first line
    // is read (of many hints given at once, not all arrive; a read does).
    constexpr std::size_t kAhead = 8;
    const SlotInfo* slots = slots_.data();
    PhysicsOwner* list = warmed_.data();
    const std::size_t n = warmed_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            const SlotInfo& ahead = slots[SlotOf(list[i + kAhead])];
            if (ahead.owner == list[i + kAhead]) {
                __builtin_prefetch(&records_[ahead.place].heard);
                ahead.object->PrefetchExitHearer();
            }
        }
        const PhysicsOwner owner = list[i];
        SlotInfo& slot = slots_[SlotOf(owner)];
        if (slot.owner != owner) continue;  // gone (its slot's flag went with it)
        if (records_[slot.place].heard.empty()) {
            slot.warmed = false;
            continue;
        }
        list[kept++] = owner;
        if (const Component* c = slot.object->soleExitHearer()) {
            // Read only bytes every hearer has (a small one ends before the 64th); the rest of
            // its second line was asked for above.
            const auto* bytes = reinterpret_cast<const volatile unsigned char*>(c);
            (void)bytes[0];
            (void)bytes[sizeof(Component) - 1];
        }
    }
    warmed_.resize(kept);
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
    if (SlotInfo& slot = slots_[SlotOf(self)]; !slot.warmed && a->soleExitHearer() != nullptr) {
        slot.warmed = true;
        warmed_.push_back(self);
    }
    a->SendTriggerEnter2D(*b);
}

void Physics2DSystem::OnContactStay(PhysicsOwner self, PhysicsOwner other) {
    if (writeBackPending_) WriteBack();
    // Most triggers hear no stays (a bullet hears its enter): those skip the link lookup.
    if (Current(self) && !slots_[SlotOf(self)].object->HearsTriggerStay()) return;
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
