/*
 * Keeps a rectangle's size and position consistent with its anchors, pivot and parent. Setters
 * that affect the rectangle follow one path: Capture the old anchored positions, change the
 * fields, then Apply, which recomputes the size, restores the position and passes a changed
 * rectangle down to the children. size_ is a cached result of that path, so a field written
 * outside it leaves size_ stale. The rest maps points through the world matrix, tracks the
 * object's UI components and finds the canvas whose layout must be rebuilt.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CornerBounds.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/core/ComponentFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

// ---- derived values ----

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

// The pivot picks the point between the anchors: in a parent 200 wide with its left edge at -100,
// anchors 0 and 1 and pivot 0.25 give -100 + 200 * 0.25 = -50.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (p == nullptr) return {};
    const Rect r = p->rect();
    const Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                 anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {r.x + r.width * a.x, r.y + r.height * a.y};
}

// Reads the parent's cached size, so the parent must be up to date first. A parent 200 wide,
// anchors 0 to 1 and sizeDelta -20 give 180; without a parent rectangle the size is sizeDelta.
void RectTransform::RecomputeSize() {
    const RectTransform* p = parentRect();
    const Vec2 parentSize = p != nullptr ? p->size_ : Vec2{};
    size_ = {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
             parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Vec2 RectTransform::anchoredPosition() const { return localPosition().xy() - AnchorReference(); }

void RectTransform::SetLocalXY(Vec2 p) {
    const Vec3 old = localPosition();
    if (old.x != p.x || old.y != p.y) SetLocalPosition({p.x, p.y, old.z});
}

// ---- change tracking ----
// A change of this rectangle keeps this object's anchored position and its children's.

RectTransform::Snapshot RectTransform::Capture() const {
    // Take this before changing any field: anchored positions are derived from the present
    // anchors, pivot and size, and cannot be recovered afterwards.
    Snapshot s;
    s.anchored = anchoredPosition();
    s.size = size_;
    s.pivot = pivot_;
    const std::size_t n = childCount();
    if (n > 0) {
        s.children.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (auto* rt = dynamic_cast<RectTransform*>(&GetChild(i))) s.children.emplace_back(rt, rt->anchoredPosition());
        }
    }
    return s;
}

void RectTransform::Apply(const Snapshot& before, bool markLayout) {
    RecomputeSize();
    SetLocalXY(AnchorReference() + before.anchored);
    // Children depend only on this rectangle's size and pivot, so the recursion stops where
    // neither changed.
    if (size_ != before.size || pivot_ != before.pivot) {
        for (const auto& [child, anchored] : before.children) child->ParentRectChanged(anchored);
        if (markLayout) MarkLayoutDirty();
    }
}

void RectTransform::ParentRectChanged(Vec2 anchoredBefore) {
    Snapshot s = Capture();
    // The parent has already changed, so the value Capture just derived is wrong; the one taken
    // before the change replaces it. The children's values are still good, as this size is not yet
    // recomputed.
    s.anchored = anchoredBefore;
    Apply(s, false);
}

// ---- setters ----

void RectTransform::SetAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    Snapshot s = Capture();
    anchorMin_ = v;
    Apply(s, true);
}

void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    Snapshot s = Capture();
    anchorMax_ = v;
    Apply(s, true);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Snapshot s = Capture();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply(s, true);
}

void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    Snapshot s = Capture();
    pivot_ = v;
    Apply(s, true);
}

void RectTransform::SetAnchoredPosition(Vec2 v) { SetLocalXY(AnchorReference() + v); }

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    Snapshot s = Capture();
    sizeDelta_ = v;
    Apply(s, true);
}

// Moves the lower-left corner and keeps the upper-right one. Raising offsetMin.x by 10 at pivot
// 0.5 shrinks sizeDelta.x by 10 and shifts the pivot by 5.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - offsetMin();
    Snapshot s = Capture();
    sizeDelta_ = sizeDelta_ - offset;
    s.anchored = s.anchored + Vec2{offset.x * (1.0f - pivot_.x), offset.y * (1.0f - pivot_.y)};
    Apply(s, true);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - offsetMax();
    Snapshot s = Capture();
    sizeDelta_ = sizeDelta_ + offset;
    s.anchored = s.anchored + Vec2{offset.x * pivot_.x, offset.y * pivot_.y};
    Apply(s, true);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* p = parentRect();
    const float parentSize = p != nullptr ? Axis(p->size_, axis) : 0.0f;
    Vec2 d = sizeDelta_;
    // Solves RecomputeSize for sizeDelta: 150 wanted in a parent of 200 with anchors 0.5 apart
    // gives 150 - 100 = 50.
    SetAxis(d, axis, size - parentSize * (Axis(anchorMax_, axis) - Axis(anchorMin_, axis)));
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Snapshot s = Capture();
    SetAxis(anchorMin_, axis, anchor);
    SetAxis(anchorMax_, axis, anchor);
    SetAxis(sizeDelta_, axis, size);
    const float piv = Axis(pivot_, axis);
    // From the top or right edge the pivot lies inwards, hence negative: top inset 10, size 40 and
    // pivot 0.5 give -10 - 20 = -30.
    SetAxis(s.anchored, axis, end ? -inset - size * (1.0f - piv) : inset + size * piv);
    Apply(s, true);
}

void RectTransform::SetLayoutDriven(int axis, float position, float size, bool driveSize) {
    // position: distance of the rectangle's near edge from the parent's left (x) or top (y).
    Snapshot s = Capture();
    const float anchor = axis == 0 ? 0.0f : 1.0f;
    SetAxis(anchorMin_, axis, anchor);
    SetAxis(anchorMax_, axis, anchor);
    if (driveSize) SetAxis(sizeDelta_, axis, size);
    // With both anchors on one point the size equals sizeDelta, so an undriven child's extent can
    // be read from it.
    const float extent = driveSize ? size : Axis(sizeDelta_, axis);
    const float piv = Axis(pivot_, axis);
    // Position counts down from the top along y while y points up, so 10 with extent 40 and pivot
    // 0.5 becomes 30 on x and -30 on y.
    SetAxis(s.anchored, axis, axis == 0 ? position + extent * piv : -position - extent * (1.0f - piv));
    Apply(s, false);
}

// ---- corners and points ----

std::array<Vec2, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vec2{r.xMin(), r.yMin()}, Vec2{r.xMin(), r.yMax()}, Vec2{r.xMax(), r.yMax()}, Vec2{r.xMax(), r.yMin()}};
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    std::array<Vec2, 4> c = GetLocalCorners();
    const Mat3& m = LocalToWorld();
    for (Vec2& p : c) p = m.TransformPoint(p);
    return c;
}

Rect RectTransform::WorldRect() const {
    return CornerBounds(GetWorldCorners());
}

bool RectTransform::ScreenToLocal(Vec2 screenPoint, Vec2& local) const {
    const Mat3& m = LocalToWorld();
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    local = m.Inverse().TransformPoint(screenPoint);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    Vec2 local;
    return ScreenToLocal(screenPoint, local) && rect().Contains(local);
}

// ---- UI parts ----

void RectTransform::AddUiPart(Component& part) {
    if (auto* c = dynamic_cast<Canvas*>(&part)) canvas_ = c;
    if (auto* g = dynamic_cast<CanvasGroup*>(&part)) group_ = g;
    if (auto* m = dynamic_cast<RectMask*>(&part)) mask_ = m;
    if (auto* g = dynamic_cast<Graphic*>(&part)) {
        Ref<Graphic> ref = g;
        if (std::find(graphics_.begin(), graphics_.end(), ref) == graphics_.end()) graphics_.push_back(ref);
    }
}

void RectTransform::RemoveUiPart(Component& part) {
    // Matching by id leaves a slot alone when another component has since taken it.
    const ObjectId id = part.id();
    if (canvas_.id() == id) canvas_.Reset();
    if (group_.id() == id) group_.Reset();
    if (mask_.id() == id) mask_.Reset();
    std::erase_if(graphics_, [&](const Ref<Graphic>& g) { return g.id() == id; });
}

Canvas* RectTransform::uiCanvas() const { return canvas_.Get(); }
CanvasGroup* RectTransform::uiGroup() const { return group_.Get(); }
RectMask* RectTransform::uiMask() const { return mask_.Get(); }

// ---- canvas and layout ----

namespace {

Canvas* CanvasOn(const Transform& t) {
    if (const auto* rt = dynamic_cast<const RectTransform*>(&t)) return rt->uiCanvas();
    return t.gameObject().GetComponent<Canvas>();
}

}  // namespace

Canvas* RectTransform::canvas() const {
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (Canvas* c = CanvasOn(*t)) return c;
    }
    return nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        // No early return: the last canvas met on the way up is the topmost.
        if (Canvas* c = CanvasOn(*t)) found = c;
    }
    return found;
}

void RectTransform::MarkLayoutDirty() {
    if (Canvas* c = rootCanvas()) c->MarkLayoutDirty();
}

void RectTransform::OnEnable() { MarkLayoutDirty(); }
void RectTransform::OnDisable() { MarkLayoutDirty(); }

void RectTransform::OnParentChanged() {
    // Stretched rectangles take their size from the new parent; children follow.
    Snapshot s = Capture();
    // Capture and Apply see the same parent here, so this object's local position stays while its
    // size is recomputed.
    Apply(s, true);
    // Apply marks layout only when size or pivot changed, but a new parent needs a rebuild either
    // way.
    MarkLayoutDirty();
}

void RectTransform::OnChildrenChanged() { MarkLayoutDirty(); }

// ---- templates ----

void RectTransform::LoadFields(FieldReader& fields) {
    Vec2 amin = anchorMin_, amax = anchorMax_, piv = pivot_, delta = sizeDelta_, pos = anchoredPosition();
    bool stretch = false;
    fields.Read("stretch", stretch);
    if (stretch) {
        // These are only defaults; explicit fields read below still override them.
        amin = {0, 0};
        amax = {1, 1};
        delta = {0, 0};
        pos = {0, 0};
    }
    fields.Read("anchorMin", amin);
    fields.Read("anchorMax", amax);
    fields.Read("pivot", piv);
    fields.Read("sizeDelta", delta);
    fields.Read("anchoredPosition", pos);
    SetAnchors(amin, amax);
    SetPivot(piv);
    SetSizeDelta(delta);
    SetAnchoredPosition(pos);
    // Offsets are derived from size, pivot and position, so they must follow them. From a
    // stretched start, offsetMin 10 and then offsetMax -10 leave sizeDelta at -20.
    if (fields.Has("offsetMin")) {
        Vec2 v = offsetMin();
        fields.Read("offsetMin", v);
        SetOffsetMin(v);
    }
    if (fields.Has("offsetMax")) {
        Vec2 v = offsetMax();
        fields.Read("offsetMax", v);
        SetOffsetMax(v);
    }
}

}  // namespace engine
