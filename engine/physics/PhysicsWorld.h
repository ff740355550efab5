#pragma once
// Trigger physics on Box2D's geometry. Bodies are identified by
// generation-checked handles and belong to an owner key; every collider is a
// trigger. The game moves bodies from their transforms each frame, calls Step
// once per frame, and gets contact enter/stay/exit through a ContactListener
// after the step. Layers (0..31) and a symmetric 32x32 collision matrix decide
// which bodies touch; queries (circle overlap, ray cast, box and circle casts)
// take a layer mask.
//
// Box2D supplies the shapes and the exact overlap, distance and ray routines;
// the pipeline around them is our own, as nothing here needs a solver. Every
// enabled body with colliders keeps its box in a uniform grid (PhysicsGrid),
// updated as it moves. A Step is split into sub-steps; each moves the bodies by
// their velocities (gravity acts on Dynamic bodies), takes from the grid the
// candidate pairs whose layers collide, tests them exactly, and compares the
// touching pairs with those of the sub-step before. Queries take their
// candidates from the same grid. Colliders are exact (polygons carry no skin).
// Contacts are tracked per pair of bodies: a pair touches while any collider of
// one overlaps any collider of the other.
//
// Dispatch order is deterministic: the pair events of the step in the order
// they happened (per sub-step the exits, then the enters, each in handle order;
// exits from disables, destroys, collider removals and layer changes queued
// where they happened), then one stay per touching pair in handle order, then
// any exits that the callbacks themselves caused. Handle order is the order in
// which BodyHandle compares (slot first); within a pair the body with the lower
// handle hears first. Callbacks may create, disable and destroy bodies (their
// own or any other): enter and stay calls involving a body that is no longer
// live are skipped, and exits still go out once to each side that heard the
// enter, to the owners that heard it.
//
// Disabling, destroying, removing the last touching collider or moving a body
// to a layer that no longer collides ends its contacts at once (IsTouching says
// so right away); the exits go out at the next Step. New contacts are only ever
// found by a Step.
#include "engine/physics/BodyDesc.h"
#include "engine/physics/BodyHandle.h"
#include "engine/physics/ColliderDesc.h"
#include "engine/physics/ColliderHandle.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/physics/PhysicsVec2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class ContactListener;
class PhysicsGrid;
struct PhysicsAabb;

inline constexpr int kPhysicsLayerCount = 32;
inline constexpr std::uint32_t kAllPhysicsLayers = 0xFFFFFFFFu;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- bodies -------------------------------------------------------------
    BodyHandle CreateBody(PhysicsOwner owner, const BodyDesc& desc);
    // Who tells the owners that a body's contacts ended: the world, at the next
    // dispatch (Queued), or the caller, who has done so already (Delivered).
    enum class Exits { Queued, Delivered };
    // Destroys the body and its colliders; its touching pairs get their exits at
    // the next dispatch. Returns false for a stale handle. With Exits::Delivered
    // no exit is queued and the pairs are not even visited (they are dropped at
    // the next step): the cost does not grow with the contacts. While enters of
    // this step are still to be dispatched, the exits are queued all the same.
    bool DestroyBody(BodyHandle body, Exits exits = Exits::Queued);
    // Starts loading what DestroyBody(body) will touch (a hint, for a body about to go while
    // other work is done first): call it once, and again (again = true) some work later for
    // what the first call's lines lead to.
    void PrefetchDestroy(BodyHandle body, bool again) const;
    bool IsValid(BodyHandle body) const;
    std::optional<PhysicsOwner> OwnerOf(BodyHandle body) const;

    // Moves the body to where its owner's transform is (angle in degrees).
    bool SetTransform(BodyHandle body, PhysicsVec2 position, float angleDeg);
    bool SetVelocity(BodyHandle body, PhysicsVec2 velocity);
    // A disabled body touches nothing and is invisible to queries; disabling
    // ends its contacts (returning an owner to its pool is a disable).
    bool SetEnabled(BodyHandle body, bool enabled);
    bool IsEnabled(BodyHandle body) const;
    bool SetLayer(BodyHandle body, int layer);
    std::optional<int> LayerOf(BodyHandle body) const;
    std::optional<PhysicsVec2> PositionOf(BodyHandle body) const;
    std::optional<float> AngleOf(BodyHandle body) const;  // degrees
    std::optional<PhysicsVec2> VelocityOf(BodyHandle body) const;
    // PositionOf for many bodies at once, loading bodies a few ahead: out[k] becomes the
    // position of bodies[k], and is left as it was for a stale handle.
    void PositionsOf(const BodyHandle* bodies, std::size_t count, PhysicsVec2* out) const;
    std::size_t BodyCount() const { return liveBodies_; }

    // ---- colliders ----------------------------------------------------------
    // Adds a trigger collider. Bad shapes (non-positive size or radius, fewer
    // than 3 or more than 8 polygon points, a degenerate polygon) log one error
    // naming the owner and the field, and return a null handle.
    ColliderHandle AddCollider(BodyHandle body, const ColliderDesc& desc);
    bool RemoveCollider(ColliderHandle collider);
    std::size_t ColliderCount(BodyHandle body) const;

    // ---- layers -------------------------------------------------------------
    // Every pair of layers collides by default. The matrix is kept symmetric.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;
    void SetGravity(PhysicsVec2 gravity);  // acts on BodyType::Dynamic only

    // ---- stepping and contacts ---------------------------------------------
    // The listener is not owned and may be null.
    void SetContactListener(ContactListener* listener) { listener_ = listener; }
    // The longest sub-step; a longer Step is split evenly (default 1/60 s).
    void SetMaxSubStep(float seconds);
    // Advances the world by dt seconds (once per frame), then dispatches the
    // contacts. Ignored with an error when called from a contact callback.
    void Step(float dt);
    // Whether the two bodies currently touch (as of the last step or change).
    bool IsTouching(BodyHandle a, BodyHandle b) const;
    std::size_t TouchingPairCount() const;

    // ---- broad phase --------------------------------------------------------
    // The side of the broad phase's square cells in world units (default 1):
    // about the size of the common colliders. Results never depend on it, only
    // speed. A non-positive or non-finite size logs an error and is ignored.
    void SetBroadPhaseCellSize(float size);
    float BroadPhaseCellSize() const;

    // ---- queries ------------------------------------------------------------
    // Queries see the bodies where the last SetTransform (or step) put them.
    // Results hold one hit per body (its nearest collider); "All" forms are
    // sorted by distance, then by handle.
    std::optional<PhysicsHit> OverlapCircle(PhysicsVec2 center, float radius,
                                            std::uint32_t layerMask = kAllPhysicsLayers) const;
    std::vector<PhysicsHit> OverlapCircleAll(PhysicsVec2 center, float radius,
                                             std::uint32_t layerMask = kAllPhysicsLayers) const;
    std::optional<PhysicsHit> RayCast(PhysicsVec2 origin, PhysicsVec2 direction, float distance,
                                      std::uint32_t layerMask = kAllPhysicsLayers) const;
    std::vector<PhysicsHit> RayCastAll(PhysicsVec2 origin, PhysicsVec2 direction, float distance,
                                       std::uint32_t layerMask = kAllPhysicsLayers) const;
    // Sweeps a box (full size, rotated angleDeg) from origin along direction.
    // Colliders the box already overlaps at the origin are hits at distance 0.
    std::vector<PhysicsHit> BoxCast(PhysicsVec2 origin, PhysicsVec2 size, float angleDeg,
                                    PhysicsVec2 direction, float distance,
                                    std::uint32_t layerMask = kAllPhysicsLayers) const;
    std::vector<PhysicsHit> CircleCast(PhysicsVec2 origin, float radius, PhysicsVec2 direction,
                                       float distance, std::uint32_t layerMask = kAllPhysicsLayers) const;

private:
    struct Body;       // the parts below are defined in PhysicsWorld.cpp
    struct Collider;
    struct Pair;
    struct PairEvent;
    struct CastShape;
    using PairKey = std::uint64_t;  // the slots of a pair's two bodies, the lower one in the high half
    enum class Phase { Enter, Stay, Exit };
    // Which touching pairs of a body a change ends.
    enum class EndRule { All, BlockedLayers, NoLongerOverlapping };

    Body* Slot(BodyHandle body);
    const Body* Slot(BodyHandle body) const;
    BodyHandle HandleOf(std::uint32_t index) const;
    bool IsLive(BodyHandle body) const;
    bool Touches(const Body& a, const Body& b) const;
    bool LayersCollide(int layerA, int layerB) const;
    // Whether the pair touches: its flag, unless a body of it went with Exits::Delivered.
    bool Touching(const Pair& p) const;
    // A pair that a body left with Exits::Delivered, as if it had ended and its exit were
    // out: its remaining body no longer counts it.
    void Settle(Pair& p);

    // Keeps the body's proxy in the broad phase in step with its pose, shape,
    // layer and enabled state.
    void Refresh(std::uint32_t index);
    void Candidates(const PhysicsAabb& box, std::uint32_t layerMask, std::vector<std::uint32_t>& out) const;

    void Integrate(float h);
    void FindContacts();
    std::size_t FindPair(PairKey key) const;
    void EndTouch(std::size_t pair);
    void EndContactsOf(std::uint32_t index, EndRule rule);
    void DrainEvents();
    // Forgets the pairs whose exits are out, moving byHigher_'s places along.
    void DropEndedPairs();
    void Dispatch();
    void Notify(Phase phase, PhysicsOwner self, PhysicsOwner other);
    PhysicsHit MakeHit(std::uint32_t index, std::uint32_t colliderId) const;
    std::vector<PhysicsHit> Sweep(const CastShape& shape, PhysicsVec2 origin, PhysicsVec2 direction,
                                  float distance, std::uint32_t layerMask) const;

    std::vector<Body> bodies_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveBodies_ = 0;
    std::array<std::uint32_t, kPhysicsLayerCount> layerMasks_{};
    float gravityX_ = 0.0f, gravityY_ = 0.0f;

    // Pairs sorted by key: every touching pair, plus pairs that stopped touching
    // whose exit is still to be dispatched (or was, by a callback of the last stays:
    // those go at the next dispatch).
    std::vector<Pair> pairs_;
    // The keys of pairs_ with their halves swapped (higher slot first), sorted, each with
    // where its pair sits in pairs_: finds the pairs where a body has the higher slot without
    // a walk over every pair, and each of them without a search. Rebuilt when a step adds
    // pairs, its places moved along when pairs go; it may still hold pairs that are gone
    // since, and a place is checked before use.
    struct ByHigher {
        PairKey swapped = 0;
        std::uint32_t at = 0;
    };
    std::vector<ByHigher> byHigher_;
    std::vector<std::uint32_t> movedTo_;  // scratch: where each pair went when some were dropped
    std::size_t touchingPairs_ = 0;  // counts the pairs of quietGone_ bodies until the next step
    // Bodies destroyed with Exits::Delivered since the last step: their pairs still read as
    // touching in pairs_, and Touching tells them apart by the handles.
    std::size_t quietGone_ = 0;
    bool beginsPending_ = false;  // enters of this step are still to be dispatched
    std::vector<PairEvent> events_;
    ContactListener* listener_ = nullptr;  // not owned
    float maxSubStep_ = 1.0f / 60.0f;
    bool dispatching_ = false;

    // Scratch space kept between steps so stepping does not allocate.
    std::vector<PairKey> current_;
    std::vector<Pair> merged_;
    std::vector<PairEvent> begins_;

    // The broad phase: one proxy per body slot that is enabled and has colliders.
    std::unique_ptr<PhysicsGrid> grid_;
    mutable std::vector<std::uint32_t> scratchBodies_;  // query candidates
};

}  // namespace engine
