/*
 * Moves a content rectangle behind a view by dragging, gliding and springing back. OnBeginDrag
 * records where pointer and content started, OnDrag places the content from those, and Step, run
 * from LateUpdate, moves it after release and measures velocity during a drag. Both rely on
 * CalculateOffset to find how far the content has left an edge uncovered. Step also compares the
 * normalized position with the last one, so listeners hear of a change whatever caused it.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance when pulled past an edge: approaches the view size, never passes it.
float RubberDelta(float overStretching, float viewSize) {
    // A pull of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5; the sign follows the
    // pull.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the classic game-engine SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when smoothTime is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates e^-x by a polynomial, which keeps the factor between 0 and 1 however long the
    // step.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step passed the target from either side; it then lands on it and stops instead
    // of swinging back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::content() const { return content_.Get(); }
void ScrollRect::SetContent(RectTransform* content) { content_ = content; }
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }


Rect ScrollRect::ViewBounds() const {
    const RectTransform* v = viewport();
    return v != nullptr ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* c = content_.Get();
    const RectTransform* v = viewport();
    if (c == nullptr || v == nullptr) return {};
    // Content corners in the viewport's local space.
    const Mat3 toView = v->WorldToLocal() * c->LocalToWorld();
    const auto corners = c->GetLocalCorners();
    Vec2 lo = toView.TransformPoint(corners[0]), hi = lo;
    for (const Vec2& p : corners) {
        const Vec2 q = toView.TransformPoint(p);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // Content smaller than the view behaves as if as large, placed by its pivot.
    const Rect view = ViewBounds();
    const Vec2 piv = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = At(hi, axis) - At(lo, axis);
        const float viewSize = axis == 0 ? view.width : view.height;
        if (size < viewSize) {
            const float grow = viewSize - size;
            // Content 60 high in a view of 100 with pivot y 1 gains 40 below and nothing above, so
            // its top stays where it is.
            At(lo, axis) -= grow * At(piv, axis);
            At(hi, axis) += grow * (1.0f - At(piv, axis));
        }
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds(), content = ContentBounds();
    const Vec2 min = content.min() + delta, max = content.max() + delta;
    if (horizontal_) {
        // The result is the move that closes the gap: a left edge 20 inside the view gives -20.
        // ContentBounds makes existing content at least as large as the view, so at most one side
        // of an axis can be uncovered.
        if (min.x > view.xMin()) offset.x = view.xMin() - min.x;
        else if (max.x < view.xMax()) offset.x = view.xMax() - max.x;
    }
    if (vertical_) {
        if (max.y < view.yMax()) offset.y = view.yMax() - max.y;
        else if (min.y > view.yMin()) offset.y = view.yMin() - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content_.Get();
    if (c == nullptr) return;
    const Vec2 now = c->anchoredPosition();
    if (!horizontal_) p.x = now.x;
    if (!vertical_) p.y = now.y;
    if (p == now) return;
    c->SetAnchoredPosition(p);
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Rect view = ViewBounds(), content = ContentBounds();
    const float contentSize = axis == 0 ? content.width : content.height;
    const float viewSize = axis == 0 ? view.width : view.height;
    const float viewMin = axis == 0 ? view.xMin() : view.yMin();
    const float contentMin = axis == 0 ? content.xMin() : content.yMin();
    // Nothing to scroll: this returns an end value and avoids dividing by almost zero.
    if (contentSize <= viewSize + 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    // 0 has the low edges together and 1 the high edges: content from -50 to 250 behind a view
    // from 0 to 100 gives 50 / 200 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.Get();
    if (c == nullptr) return;
    const Rect view = ViewBounds(), content = ContentBounds();
    const float hidden = (axis == 0 ? content.width - view.width : content.height - view.height);
    // Inverts NormalizedPosition; value is not clamped, so outside 0 to 1 the content passes an
    // edge.
    const float contentMinWanted = (axis == 0 ? view.xMin() : view.yMin()) - value * hidden;
    const float shift = contentMinWanted - (axis == 0 ? content.xMin() : content.yMin());
    if (std::fabs(shift) < 1e-4f) return;
    // The shift is in the viewport's space; content positions are in its parent's.
    Vec2 local{axis == 0 ? shift : 0.0f, axis == 1 ? shift : 0.0f};
    if (const RectTransform* v = viewport(); v != nullptr && c->parent() != nullptr) {
        const Vec2 world = v->LocalToWorld().TransformVector(local);
        local = c->parent()->WorldToLocal().TransformVector(world);
    }
    Vec3 p = c->localPosition();
    c->SetLocalPosition({p.x + local.x, p.y + local.y, p.z});
    velocity_ = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!isActiveAndEnabled()) return;
    const RectTransform* v = viewport();
    const RectTransform* c = content_.Get();
    if (v == nullptr || c == nullptr || !v->ScreenToLocal(event.position, pointerStart_)) return;
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_) return;
    const RectTransform* v = viewport();
    RectTransform* c = content_.Get();
    Vec2 local;
    if (v == nullptr || c == nullptr || !v->ScreenToLocal(event.position, local)) return;
    // The pointer's travel in the content parent's space.
    Vec2 travel = local - pointerStart_;
    if (c->parent() != nullptr) {
        travel = c->parent()->WorldToLocal().TransformVector(v->LocalToWorld().TransformVector(travel));
    }
    // Computed from the start of the drag rather than step by step, so resistance does not build
    // up and the content follows the pointer back.
    Vec2 position = contentStart_ + travel;
    const Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    // First puts the content flush with the edge; elastic movement then gives back a resisted
    // part, so 100 past an edge of a 100 wide view ends about 35.5 past it.
    position += offset;
    if (movement_ == MovementType::Elastic) {
        const Rect view = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() { Step(time().unscaledDeltaTime()); }

void ScrollRect::Step(float dt) {
    RectTransform* c = content_.Get();
    // dt is a divisor below, so a zero step must leave here.
    if (c == nullptr || dt <= 0.0f) return;
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movement_ == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float speed = At(velocity_, axis);
                At(position, axis) =
                    SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity_, dt);
                // Counts speeds under 1 unit per second as rest, so a fading motion comes to an
                // end.
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // The power makes the slowdown independent of frame rate: at 0.25, one second
                // leaves a quarter of the speed, as do two steps of half a second.
                At(velocity_, axis) *= std::pow(deceleration_, dt);
                if (std::fabs(At(velocity_, axis)) < 1.0f) At(velocity_, axis) = 0.0f;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0.0f;
            }
        }
        // Corrects the planned position before it is applied, so clamped content does not show
        // past an edge for a frame.
        if (movement_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
        const Vec2 now = c->anchoredPosition();
        const Vec2 fresh = (now - previousPosition_) / dt;
        // Blends in a part of the newest speed, a fifth at dt 0.02, so one uneven frame does not
        // decide the throw.
        velocity_ = Vec2::Lerp(velocity_, fresh, dt * 10.0f);
    }
    // Recorded while idle too, so the first drag step has a recent position to measure from.
    previousPosition_ = c->anchoredPosition();
    const Vec2 normalized = normalizedPosition();
    if (!(normalized == lastNormalized_)) {
        lastNormalized_ = normalized;
        onValueChanged_.Invoke(normalized);
    }
}

}  // namespace engine
