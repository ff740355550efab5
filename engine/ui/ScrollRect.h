#pragma once
// ScrollRect: a scroll view. The content rectangle moves inside the viewport (the
// ScrollRect's own rectangle unless one is given; add a RectMask to it to clip) when
// dragged, horizontally and/or vertically.
//   Unrestricted  the content goes anywhere
//   Elastic       it can be pulled past an edge with growing resistance and springs back
//                 (elasticity = the spring's smoothing time in seconds)
//   Clamped       it stops at the edges
// After a drag the content keeps flying with inertia (velocity falls by decelerationRate
// per second). Motion runs on unscaled time, so lists scroll while the game is paused.
// Normalised positions: 0 = left / bottom edge shown, 1 = right / top edge shown.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/UiEvent.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    RectTransform* viewport() const;  // the viewport, or this object's rectangle
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate) { deceleration_ = Clamp01(rate); }
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    // Reports the normalised position whenever the content moved.
    UiEvent<Vec2>& onValueChanged() { return onValueChanged_; }

    // The content's bounds in the viewport's local space (at least the view's size,
    // aligned by the content's pivot when smaller), and the view's.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    // Template fields: content, viewport (child paths), horizontal, vertical, movementType
    // ("Unrestricted" | "Elastic" | "Clamped"), elasticity, inertia, decelerationRate.
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("content", content_);
        visit("viewport", viewport_);
        visit("horizontal", horizontal_);
        visit("vertical", vertical_);
        visit("movementType", movement_);
        visit("elasticity", elasticity_);
        visit("inertia", inertia_);
        visit("decelerationRate", deceleration_);
    }
    void OnLoaded() override { SetDecelerationRate(deceleration_); }

    // Advances inertia and the elastic spring by dt seconds (LateUpdate does it each frame).
    void Step(float dt);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);

    Ref<RectTransform> content_, viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    Vec2 lastNormalized_{-1.0f, -1.0f};
    UiEvent<Vec2> onValueChanged_;
};

ZX_ENUM_NAMES(ScrollRect::MovementType, {"Unrestricted", ScrollRect::MovementType::Unrestricted},
              {"Elastic", ScrollRect::MovementType::Elastic}, {"Clamped", ScrollRect::MovementType::Clamped})

}  // namespace engine
