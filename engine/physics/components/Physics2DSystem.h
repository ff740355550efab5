#pragma once
// Physics2DSystem: trigger physics for scene objects, a service on the World.
// It owns the PhysicsWorld and keeps one body per object that has a Rigidbody2D
// or an enabled collider (an implicit kinematic body when there is no Rigidbody2D).
//
//     Physics2DSystem& physics = Physics2DSystem::Install(app);  // service, Physics stage, components
//     physics.SetLayerCollision(kBulletLayer, kBulletLayer, false);
//     if (Collider2D* c = physics.OverlapCircle(center, 2.0f, 1u << kEnemyLayer)) ...
//     auto* same = World::Current().services().Get<Physics2DSystem>();
//
// Each frame's Physics stage runs Step at fixed steps of 1/60 s of scaled time
// (engine/time/FixedStep.h: at most 5 a frame). Each Step:
//   1. every live body is moved to its object's world position and z rotation,
//      and takes the object's layer;
//   2. the physics world steps by dt;
//   3. bodies the step moved (Rigidbody2D velocity or gravity) write their new
//      position back to the transform (before any callback runs);
//   4. contacts go out as SceneObject::SendTriggerEnter2D / Stay2D / Exit2D(other):
//      an enter once when two objects begin to touch, a stay every step while they
//      touch (the enter's step included), an exit when they separate.
// Disabling a collider or Rigidbody2D, deactivating or destroying the object ends
// its contacts at once: each object that heard the enter hears the exit right
// then (the departing object itself hears nothing once inactive). An object
// queued for destruction (World::Destroy) sends and hears no further enters or
// stays; its exits still go out when it is torn down. Destroying, deactivating
// or creating anything inside a trigger callback is safe.
//
// Queries see the bodies where the last step put them (or where they were
// created); call SyncTransforms() first to see transforms moved since.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/physics/BodyDesc.h"
#include "engine/physics/BodyHandle.h"
#include "engine/physics/ColliderHandle.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/components/Physics2DHit.h"
#include "engine/physics/components/PairIndex.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Application;
class Collider2D;
class Component;
class ComponentRegistry;
class PhysicsWorld;
class Rigidbody2D;
class SceneObject;
class Transform;
class World;
struct PhysicsHit;

class Physics2DSystem final : public ContactListener {
public:
    Physics2DSystem();
    ~Physics2DSystem() override;
    Physics2DSystem(const Physics2DSystem&) = delete;
    Physics2DSystem& operator=(const Physics2DSystem&) = delete;

    // Adds the system to the app's World (once; a second call returns the first),
    // steps it in the Physics stage and registers the physics components
    // ("Rigidbody2D", "BoxCollider2D", "CircleCollider2D", "PolygonCollider2D").
    static Physics2DSystem& Install(Application& app);
    static void RegisterComponents(ComponentRegistry& registry);
    // The system of a World, or nullptr.
    static Physics2DSystem* Of(World& world);
    static const Physics2DSystem* Of(const World& world);

    // ---- settings ----
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;
    void SetGravity(Vec2 gravity);  // acts on Dynamic bodies only; zero by default

    // ---- frame ----
    // Steps 1 to 4 above. Install calls it in the Physics stage.
    void Step(float dt);
    // Step 1 alone: moves every body to its transform now.
    void SyncTransforms();

    // ---- queries (results for immediate use) ----
    Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask = 0xFFFFFFFFu) const;
    // Sorted by distance from the centre, then by body.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask = 0xFFFFFFFFu) const;
    // The nearest hit along the ray (direction need not be unit length), or an empty hit.
    Physics2DHit RayCast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask = 0xFFFFFFFFu) const;
    std::vector<Physics2DHit> RayCastAll(Vec2 origin, Vec2 direction, float distance,
                                         std::uint32_t layerMask = 0xFFFFFFFFu) const;
    // Sweeps a box (full size, turned angleDeg) from origin along direction;
    // colliders it overlaps at the origin are hits at distance 0.
    Physics2DHit BoxCast(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                         std::uint32_t layerMask = 0xFFFFFFFFu) const;
    std::vector<Physics2DHit> BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                                         std::uint32_t layerMask = 0xFFFFFFFFu) const;

    // ---- bodies ----
    // Brings the object's body in line with its components (the components call
    // this from their hooks; game code does not need to).
    void Refresh(SceneObject& object);
    // The object's body (a null handle if it has none).
    BodyHandle BodyOf(const SceneObject& object) const;
    std::size_t bodyCount() const { return liveRecords_; }
    // Whether the two objects' bodies touch (as of the last step or change).
    bool IsTouching(const SceneObject& a, const SceneObject& b) const;

    // The underlying world, for what the components do not cover.
    PhysicsWorld& physics() { return *physics_; }
    const PhysicsWorld& physics() const { return *physics_; }

private:
    struct AttachedCollider {
        Ref<Collider2D> collider;
        ColliderHandle handle;
        std::uint32_t version = 0;
    };
    // What each side of a contact heard, as bits.
    static constexpr std::uint8_t kOtherHeard = 1, kSelfHeard = 2;
    // One contact in a record's list, 8 bytes so that ending a long list of them reads little:
    // the other side's owner, above the record's side in the link and what each side heard
    // (kOtherHeard and kSelfHeard, kept in step with the link). The other's object is in its
    // slot; the link sits beside it, in the record's links (only the list's upkeep reads it).
    struct Heard {
        std::uint64_t bits = 0;
        static Heard Of(PhysicsOwner other, int side, std::uint8_t heard) {
            return {(other << 3) | (static_cast<std::uint64_t>(side & 1) << 2) | (heard & 3u)};
        }
        PhysicsOwner other() const { return bits >> 3; }
        int side() const { return static_cast<int>((bits >> 2) & 1); }
        std::uint8_t heard() const { return static_cast<std::uint8_t>(bits & 3); }
        void SetHeard(std::uint8_t heard) { bits = (bits & ~std::uint64_t{3}) | (heard & 3u); }
    };
    static_assert(sizeof(Heard) == 8);
    struct Record {
        PhysicsOwner owner = 0;     // 0: the record is gone (its place waits for compaction)
        Ref<SceneObject> object;
        // The same object for the per-step loops, without a handle lookup: a record goes
        // (through its components' OnDisable) before its object does.
        SceneObject* live = nullptr;
        Transform* transform = nullptr;  // live's, which it keeps for life
        ObjectId objectId;
        BodyHandle body;
        bool explicitBody = false;  // made for a Rigidbody2D
        BodyType type = BodyType::Kinematic;
        bool enabled = true;
        int layer = 0;
        Vec2 position{};            // last pushed to (or read back from) the body
        float angle = 0.0f;
        std::vector<AttachedCollider> colliders;
        // The contacts it shares a heard enter with (either side heard it): ending its contacts
        // reads this list alone. An entry whose other side is gone is stale (see Current); the
        // list drops those before it grows.
        std::vector<Heard> heard;
        std::vector<std::uint32_t> links;  // heard[i]'s link at links[i]
        // Whether heard is in other-owner order (the order exits go out in), stale entries
        // included. A change that breaks it queues the record in unordered_, and the step puts
        // the list back in order at its end.
        bool inOrder = true;
    };
    // The contacts one change of an owner ended, with the owner's object and place: what
    // SendExits delivers, order[0] first (other-owner order). heard holds the entries
    // as they were in the owner's list (the whole list, when the owner leaves: order skips
    // the stale ones and those neither side heard). An entry's object lasts the frame (it may
    // be torn down by an exit callback).
    struct EndedPairs {
        std::uint32_t place = 0;
        PhysicsOwner owner = 0;
        SceneObject* self = nullptr;
        std::vector<Heard> heard;
        bool inOrder = false;  // heard is in other-owner order
        // ExitOf each entry that goes out, in order: the first count (the rest is scratch, but
        // for the owner's own object that SendExits puts past the last exit for its loads ahead).
        std::vector<std::uintptr_t> order;
        std::size_t count = 0;
        std::size_t below = 0;  // how many of those come before the owner
    };
    // An exit to send: the other side's object (64-byte aligned) with the entry's heard bits
    // in its low bits; 0 when neither side heard the enter.
    static std::uintptr_t ExitOf(const Heard& e, SceneObject* other) {
        return e.heard() != 0 ? reinterpret_cast<std::uintptr_t>(other) | e.heard() : 0;
    }
    static SceneObject* ObjectOf(std::uintptr_t exit) {
        return reinterpret_cast<SceneObject*>(exit & ~std::uintptr_t{63});
    }
    using Pair = std::pair<PhysicsOwner, PhysicsOwner>;  // (hearer, other)
    // What the two sides of a contact have heard, and where its entry sits in each side's
    // list. Side 0 is the lower owner. A link whose owner went (DestroyRecord) is left behind
    // as it was, abandoned: the next contact of the same two slots takes it over, or
    // SweepAbandoned frees it.
    struct Link {
        PhysicsOwner owner[2] = {0, 0};
        std::uint32_t pos[2] = {0, 0};
        bool heard[2] = {false, false};  // that side heard the enter and not yet the exit
    };
    // By slot: the owner living there (0: none), its object and its record's place.
    struct SlotInfo {
        PhysicsOwner owner = 0;
        SceneObject* object = nullptr;
        std::uint32_t place = 0;
        bool warmed = false;  // the owner is in warmed_
    };

    // ContactListener (called by PhysicsWorld after its step).
    void OnContactEnter(PhysicsOwner self, PhysicsOwner other) override;
    void OnContactStay(PhysicsOwner self, PhysicsOwner other) override;
    void OnContactExit(PhysicsOwner self, PhysicsOwner other) override;

    // An owner is its record's sequence number (creation order) above its slot (its place in
    // slots_), so owners compare in creation order and find their record without a search.
    // Owners fit in 61 bits (a contact entry keeps three bits beside one): 2^37 records made
    // in one world, a copy every 100 us for four centuries.
    static constexpr int kSlotBits = 24;
    static std::uint32_t SlotOf(PhysicsOwner owner) {
        return static_cast<std::uint32_t>(owner & ((PhysicsOwner{1} << kSlotBits) - 1));
    }
    Record* Find(PhysicsOwner owner);
    const Record* Find(PhysicsOwner owner) const;
    static std::uint64_t ObjectKey(ObjectId id) { return PairIndex::Key(id.index, id.generation); }
    // The record of the object, or nullptr.
    Record* RecordOf(const SceneObject& object);
    Record& CreateRecord(SceneObject& object, const Rigidbody2D* rigidbody, bool enabled);
    void DestroyRecord(PhysicsOwner owner);
    void CompactRecords();
    // Ends the heard pairs of owner whose bodies no longer touch (all of them when leaving,
    // as its record is about to go), into out (which it fills afresh, in other-owner order);
    // costs the owner's own contacts, whatever else touches. When leaving, it reads the
    // owner's list alone and leaves the links and the other sides' entries behind.
    void TakeEndedPairs(PhysicsOwner owner, EndedPairs& out, bool leaving = false);
    // Fills out.order and out.below: the entries of out.heard whose other side is current
    // and that either side heard, by the other's place.
    void OrderEnded(EndedPairs& out);
    // Whether owner is the one living in its slot now.
    bool Current(PhysicsOwner owner) const {
        const std::uint32_t slot = SlotOf(owner);
        return owner != 0 && slot < slots_.size() && slots_[slot].owner == owner;
    }
    // Exits go out of a batch taken from here (its buffer reused from the last one), and the
    // batch comes back once they are out; a batch taken inside an exit callback gets a buffer
    // of its own.
    EndedPairs TakeBatch();
    void GiveBack(EndedPairs&& batch);
    // Drops the stale entries from the record's list.
    void DropStale(Record& record);
    // Notes that the record's list is out of order (Reorder mends it).
    void Disorder(Record& record);
    // Puts the lists that changes left out of order back in other-owner order.
    void Reorder();
    // Moves the entry at from to the place to (a lower one), the ones between one place on,
    // and keeps their links in step (the moved entry's own link is the caller's to set).
    void MoveBack(Record& record, std::size_t from, std::size_t to);
    // Adds an entry and its link to the record's list (dropping stale ones first rather than
    // growing it).
    std::uint32_t AddHeard(Record& record, Heard entry, std::uint32_t link);
    // Copies the link's heard flags to the entries of both sides.
    void MirrorHeard(std::uint32_t link);
    // Frees the abandoned links and drops the stale entries everywhere.
    void SweepAbandoned();
    std::uint32_t FindLink(PhysicsOwner a, PhysicsOwner b) const;
    // Notes that self heard the enter from other; false when it already had.
    bool MarkHeard(PhysicsOwner self, PhysicsOwner other);
    // Whether self heard the enter from other and not yet the exit.
    bool HasHeard(PhysicsOwner self, PhysicsOwner other) const;
    // Notes the exit; false when self had not heard the enter.
    bool ClearHeard(PhysicsOwner self, PhysicsOwner other);
    // Drops the link from both sides' lists and from linkOf_.
    void Forget(std::uint32_t link);
    void Unlink(std::uint32_t index, const Link& link, int side);
    // Drops the record's entry at pos, the last entry taking its place (and its link following
    // it, where the link still points there).
    void RemoveHeard(Record& record, std::size_t pos);
    void PruneLinks();
    // The exits of the batch in (hearer, other) order: the others that heard it below the
    // owner, then the owner's own, then the others above it.
    static void SendExits(EndedPairs& batch);
    void WriteBack();
    // Reads in, for each record of warmed_ still in contact, its object's exit hearer; drops
    // from warmed_ the records gone or out of contact.
    void WarmExitHearers();
    bool Deliverable(PhysicsOwner self, PhysicsOwner other, SceneObject*& a, SceneObject*& b);
    Physics2DHit ToHit(const PhysicsHit& hit) const;
    std::vector<Physics2DHit> ToHits(const std::vector<PhysicsHit>& hits) const;

    // Records in creation order, so steps are deterministic; gone ones leave a hole (owner 0)
    // until CompactRecords.
    std::vector<Record> records_;
    std::vector<SlotInfo> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveRecords_ = 0;
    std::uint64_t nextSequence_ = 1;
    // By object (ObjectKey), the slot of its record: no allocation as pooled copies come and go.
    PairIndex byObject_;
    std::vector<Link> links_;                // heard contacts; free ones are listed in freeLinks_
    std::vector<std::uint32_t> freeLinks_;
    std::size_t liveLinks_ = 0;              // links not free, the abandoned ones included
    std::size_t abandonedLinks_ = 0;
    // (lower owner's slot, higher owner's slot) to the link. Keys may be stale (their link is
    // free or serves other owners now): a link counts only when its owners match.
    PairIndex linkOf_;
    // The slots of records whose transform or layer changed since the last sync (through
    // Transform::SetChangeWatch), and the owners a sync takes from it.
    std::vector<std::uint32_t> changed_;
    std::vector<PhysicsOwner> syncing_;
    // The records whose lists are out of order (Disorder), for Reorder.
    std::vector<PhysicsOwner> unordered_;
    // The records whose object has one component that hears exits and that heard an enter
    // since they were last found out of contact: the hearers whose exits may go out before the
    // next step. Those few (a shield, a body that hurts what it touches) are read in at the
    // end of each step, after the stays have pushed them out of the cache. A record whose
    // object gains its hearer only later is not read in: that costs time, never an exit.
    std::vector<PhysicsOwner> warmed_;
    // WriteBack's scratch: the records it reads, their bodies and where they are.
    // A body WriteBack may move: its record's place, its transform and what the record held
    // (the record itself is read again only for the bodies that moved).
    struct Mover {
        Transform* transform = nullptr;
        Vec2 position{};
        float angle = 0.0f;
        std::uint32_t place = 0;
    };
    std::vector<Mover> movers_;
    std::vector<BodyHandle> writeBodies_;
    std::vector<PhysicsVec2> writePositions_;
    // Reused between ends of contacts: the buffers of the last batch, and OrderEnded's scratch
    // (by record place, the exit that goes to it, 0 outside OrderEnded; the entries picked
    // when few end).
    std::vector<Heard> spareEnded_;
    std::vector<std::uintptr_t> spareOrder_;
    std::vector<std::uintptr_t> endedAt_;
    std::vector<std::uint32_t> orderScratch_;
    std::vector<Heard> spareHeard_;          // the list of the last record that went, for the next one
    std::vector<std::uint32_t> spareLinks_;  // and its links
    // Reorder's scratch: a list's entries beside their links, as they are sorted.
    std::vector<std::pair<Heard, std::uint32_t>> sorting_;
    bool writeBackPending_ = false;
    std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace engine
