#pragma once
// Slider: a value between minValue and maxValue (0..1 by default), set by pressing or
// dragging along its track (no drag threshold). The fill rectangle is stretched from the
// start to the value and the handle sits at the value, both by anchors inside their
// parents (the fill area and the handle slide area). Pressing the handle keeps the grab
// offset, so the handle does not jump. onValueChanged reports each new value.
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;
    std::string_view typeName() const override { return "Slider"; }

    // Template fields: those of Selectable, minValue, maxValue, wholeNumbers, value,
    // direction ("LeftToRight" | "RightToLeft" | "BottomToTop" | "TopToBottom"),
    // fillRect, handleRect (child paths).
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Selectable::ZxVisitComponentFields(visit);
        visit("minValue", min_);
        visit("maxValue", max_);
        visit("wholeNumbers", whole_);
        visit("direction", direction_);
        visit("value", value_);
        visit("fillRect", fill_);
        visit("handleRect", handle_);
    }
    void OnLoaded() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& event);
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_, handle_;
    Vec2 grabOffset_;
    UiEvent<float> onValueChanged_;
};

ZX_ENUM_NAMES(Slider::Direction, {"LeftToRight", Slider::Direction::LeftToRight},
              {"RightToLeft", Slider::Direction::RightToLeft}, {"BottomToTop", Slider::Direction::BottomToTop},
              {"TopToBottom", Slider::Direction::TopToBottom})

}  // namespace engine
