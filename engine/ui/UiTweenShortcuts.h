#pragma once
// Tween shortcuts on UI widgets, in the style of TweenShortcuts:
//
//     DOAnchorPos(popup, {0, 0}, 0.3f).SetEase(Ease::InOutBack).SetUpdate(true);
//     DOValue(slider, 1.0f, 0.1f).SetUpdate(true);
//
// The tween's target is the widget component (DOKill(rect) finds it), and it dies silently
// once the widget is destroyed or its object is no longer active in the hierarchy.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class RectTransform;
class Slider;

// Moves the anchored position of the rectangle.
Tween DOAnchorPos(RectTransform& rect, Vec2 end, float duration);
// Moves the slider's value (listeners of onValueChanged hear each step).
Tween DOValue(Slider& slider, float end, float duration);

}  // namespace engine
