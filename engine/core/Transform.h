#pragma once
// Transform: position, rotation (degrees about z) and scale of a SceneObject,
// and its place in the hierarchy. Every object has exactly one, as component 0.
//
// The 2D values (x, y, rotation, x/y scale) goes through an affine matrix; z is a
// depth carried additively down the hierarchy (not rotated or scaled).
// A turn about the vertical axis (the y Euler angle, for cards and satellites that spin edge
// on) is drawn as the view sees it: the object's x extent, as rotated about z, is multiplied by
// cos(turn). The turns of ancestors multiply the same way.
// World matrices are cached. A move of a transform whose ancestors are up to date brings
// its own world matrix (and those of its children without children of their own, a
// bullet's picture) up to date at once, so asking for a world position right after a move
// or later in the frame costs no more than reading it; deeper subtrees are marked and
// recomputed when asked.
//
// Subclasses (the UI's RectTransform) can react to changes of the hierarchy through the
// protected hooks.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefetch.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    // Moves this object under parent (nullptr: to the root of its scene), as the
    // last sibling. worldPositionStays keeps the world position, rotation and scale.
    // Refuses (with an error) to parent an object under itself or a descendant.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const;
    // Index among the siblings (children of the parent, or roots of the World).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A parking object (a pool's idle copies) does not keep its children's order: taking
    // a child away moves the last child into its place, so it costs the same however many
    // children wait there. On by default.
    void SetKeepsChildOrder(bool keep) { keepsChildOrder_ = keep; }
    bool keepsChildOrder() const { return keepsChildOrder_; }
    // A direct child by name, or a path of names ("Body/Gun"); nullptr if none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    Transform& root();

    // ---- local space ----
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    // Turn about the vertical axis in degrees (0 unless set).
    float localTurn() const { return localTurn_; }
    void SetLocalTurn(float degrees);

    // ---- world space ----
    Vec3 position() const {
        const Mat3& m = LocalToWorld();
        return {m.tx, m.ty, worldZ_};
    }
    void SetPosition(Vec3 p);
    float rotation() const;             // sum of the rotations up the hierarchy
    void SetRotation(float degrees);
    Vec3 lossyScale() const;            // product of the scales up the hierarchy
    float turn() const;                 // sum of the turns up the hierarchy
    // World Euler angles in degrees: (0, turn, rotation); setting them ignores x.
    Vec3 eulerAngles() const { return {0.0f, turn(), rotation()}; }
    void SetEulerAngles(Vec3 degrees);
    // Moves by a world-space offset.
    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }
    // World directions of the local +y and +x axes (unit length).
    Vec2 up() const;
    Vec2 right() const;

    // ---- change watch ----
    // One watcher (the physics system) may ask to hear of changes to the world pose and the
    // object's layer: the first such change after each ClearWatchMark appends token to queue
    // (the watcher reads the pose when it takes the token, which lets the next change through).
    // Cleared with a null queue; the watcher must clear it before the queue goes away.
    void SetChangeWatch(std::vector<std::uint32_t>* queue, std::uint32_t token);
    // Whether a change was noted since the last clear; clears the mark.
    bool ClearWatchMark() {
        const bool was = watchMarked_;
        watchMarked_ = false;
        return was;
    }

    // Hints that start loading a transform a loop will come to: what reading its world pose
    // reads, and what a move (SetPosition and the like) reads and writes.
    void PrefetchWorld() const { __builtin_prefetch(&world_); }
    void PrefetchMove() const {
        __builtin_prefetch(&world_, 1);
        __builtin_prefetch(&sin_, 1);
    }
    // A move of the position alone (a body's pose written back) reads and writes less.
    void PrefetchTranslate() const { __builtin_prefetch(&world_, 1); }
    // What a move reaches in the first child (its world matrix follows it); best asked a
    // little after PrefetchMove, once this transform is at hand.
    void PrefetchChildMoves() const {
        if (firstChild_ != nullptr) firstChild_->PrefetchTranslate();
    }
    // What SetParent reads and writes of this transform: all of it (a pool asks as a copy comes
    // back, before it looks the copy up).
    void PrefetchReparent() const { LoadAhead<true>(this, sizeof(Transform)); }

    // A move the watcher makes itself (the physics writing a body's pose back): a root whose
    // rotation is `rotation` takes the world position p (its z kept), and the watcher hears
    // nothing of it, as it knows the pose already (a change noted before stays noted). Returns
    // false, having done nothing, for a transform under a parent or turned otherwise.
    bool PlaceRootUnwatched(Vec2 p, float rotation);

    const Mat3& LocalToWorld() const {
        if (dirty_) Recompute();
        return world_;
    }
    Mat3 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformVector(Vec2 local) const { return LocalToWorld().TransformVector(local); }

protected:
    // Called after the parent changed.
    virtual void OnParentChanged() {}
    // Called after a child was added, removed or reordered.
    virtual void OnChildrenChanged() {}
    // The local matrix: translation, rotation, scale (and the turn's squeeze).
    Mat3 LocalMatrix() const;
    // Marks this transform and its descendants for recomputation.
    void MarkDirty();

private:
    friend class World;
    friend class SceneObject;

    // Computes the world matrix from the parent's (recomputing stale ancestors first).
    void Recompute() const;
    // After a change of the local values: the world matrix follows at once when the
    // ancestors are up to date, else this and the descendants are marked. After a change of
    // the local position alone (onlyPosition), the rotation and scale of the world matrix
    // stay and only its translation follows (bit for bit what Recompute gives).
    void Changed(bool onlyPosition);
    // The parent's world matrix was just brought up to date: the same for this transform
    // when it has no children, else it is marked with its descendants.
    void ParentChanged(bool onlyPosition);
    void Place(bool onlyPosition) const;
    void PlaceTranslation() const;
    // f(child) for each child's transform, in order; a single child is reached without the list.
    template <class F>
    void ForEachChild(F&& f) const {
        if (firstChild_ == nullptr) return;
        if (!moreChildren_) {
            f(firstChild_);
            return;
        }
        for (Transform* child : childTransforms_) f(child);
    }
    // After any change to childTransforms_.
    void ChildListChanged() {
        firstChild_ = childTransforms_.empty() ? nullptr : childTransforms_.front();
        moreChildren_ = childTransforms_.size() > 1;
    }
    // Notes a change for the watcher, once until it clears the mark.
    void NoteWatchedChange() {
        if (!watched_ || watchMarked_) return;
        watchMarked_ = true;
        watchQueue_->push_back(watchToken_);
    }

    // What a move of its position reads or writes fills one cache line of its own (the
    // transform is aligned to it): the world pose, the flags, the local position and rotation,
    // the parent and the first child. A bullet moved by its body, and its picture, each touch
    // this line alone.
    alignas(64) mutable Mat3 world_;
    mutable float worldZ_ = 0.0f;
    mutable bool dirty_ = true;
    bool watchMarked_ = false;
    bool watched_ = false;        // watchQueue_ is set
    bool moreChildren_ = false;   // more than firstChild_: the rest are in childTransforms_
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Transform* parent_ = nullptr;      // back-pointer; the parent owns us
    Transform* firstChild_ = nullptr;  // childTransforms_'s first, or nullptr
    // The rest.
    bool keepsChildOrder_ = true;
    std::uint32_t watchToken_ = 0;
    std::vector<std::uint32_t>* watchQueue_ = nullptr;
    // The children's transforms, in step with children_: a move reaches them without
    // going through their objects.
    std::vector<Transform*> childTransforms_;
    float localTurn_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    // The cosine and sine of sinCosOf_ (degrees), for the local matrix.
    mutable float sinCosOf_ = 0.0f, cos_ = 1.0f, sin_ = 0.0f;
    std::vector<std::unique_ptr<SceneObject>> children_;  // sibling order
    // Where this object sat among its siblings when last placed or moved: checked before
    // use, and searched for when it no longer holds.
    std::size_t siblingHint_ = 0;
};

}  // namespace engine
