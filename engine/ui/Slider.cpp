/*
 * Converts pointer positions into a value and the value into anchors for the fill and handle. A
 * press or drag goes through UpdateDrag to a 0..1 fraction, then through SetValue to Set, which
 * clamps, stores, redraws and notifies. The direction only matters at the two ends, in UpdateDrag
 * and UpdateVisuals; the stored value does not depend on it.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

RectTransform* Slider::fillRect() const { return fill_.Get(); }
RectTransform* Slider::handleRect() const { return handle_.Get(); }
void Slider::SetFillRect(RectTransform* rect) {
    fill_ = rect;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
    handle_ = rect;
    UpdateVisuals();
}

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max < min ? min : max;
    Set(value_, true);
    // Set returns early when the value survives the clamp, yet its fraction may differ: 0.5 moves
    // from 0.5 to 0.25 when the range grows from 0..1 to 0..2.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    float c = std::fmin(std::fmax(v, min_), max_);
    if (whole_) c = std::round(c);
    return c;
}

// An empty range reads as 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * Clamp01(t)); }

void Slider::Set(float v, bool notify) {
    const float c = Clamp(v);
    if (c == value_) return;
    // Stored before the event, so a listener reading the slider sees the new value, and setting
    // that same value again ends at the check above.
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fill_.Get()) {
        Vec2 amin = fill->anchorMin(), amax = fill->anchorMax();
        float& lo = a == 0 ? amin.x : amin.y;
        float& hi = a == 0 ? amax.x : amax.y;
        if (reversed()) {
            // Reversed, the fill grows from the far end: at t = 0.25 it spans 0.75 to 1.
            lo = 1.0f - t;
            hi = 1.0f;
        } else {
            lo = 0.0f;
            hi = t;
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vec2 amin = handle->anchorMin(), amax = handle->anchorMax();
        const float at = reversed() ? 1.0f - t : t;
        (a == 0 ? amin.x : amin.y) = at;
        (a == 0 ? amax.x : amax.y) = at;
        handle->SetAnchors(amin, amax);
    }
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    grabOffset_ = {};
    RectTransform* handle = handle_.Get();
    // A press on the handle changes no value, it only records the distance from the handle's
    // centre; a press elsewhere moves the value at once.
    if (handle != nullptr && handle->ContainsScreenPoint(event.position)) {
        Vec2 local;
        if (handle->ScreenToLocal(event.position, local)) grabOffset_ = local - handle->rect().center();
    } else {
        UpdateDrag(event);
    }
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) UpdateDrag(event);
}

void Slider::UpdateDrag(const PointerEventData& event) {
    RectTransform* track = nullptr;
    // The handle's anchors are fractions of its parent, so that parent is the preferred track.
    if (RectTransform* h = handle_.Get()) track = h->parentRect();
    if (track == nullptr) {
        if (RectTransform* f = fill_.Get()) track = f->parentRect();
    }
    if (track == nullptr) track = dynamic_cast<RectTransform*>(&transform());
    if (track == nullptr) return;
    Vec2 local;
    if (!track->ScreenToLocal(event.position, local)) return;
    local -= grabOffset_;
    const Rect r = track->rect();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    // With r.x = -100, width 200 and local.x = -50, t is 0.25, or 0.75 once reversed.
    float t = Clamp01(((a == 0 ? local.x - r.x : local.y - r.y)) / length);
    if (reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

// Loaded fields bypass the setters, so the range and value are put in order here, without
// notifying.
void Slider::OnLoaded() {
    if (max_ < min_) max_ = min_;
    value_ = Clamp(value_);
}

}  // namespace engine
