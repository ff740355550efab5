#pragma once
// Tween shortcuts on UI objects, in the style of TweenShortcuts.h:
//
//     DOAnchorPos(panel, {0, -400}, 0.3f).SetEase(Ease::OutBack).SetUpdate(true);
//     DOSizeDelta(bar, {600, 40}, 0.2f);
//     DOFade(group, 0.0f, 0.25f);          // a CanvasGroup's alpha (the whole subtree)
//     DOFade(image, 0.0f, 0.25f);          // any Graphic: the generic DOFade of TweenShortcuts.h
//     DOFillAmount(hpFill, 0.4f, 0.5f);
//     DOValue(slider, 1.0f, 2.0f);         // raises onValueChanged at every step
//
// Each tween's target is the component it animates, so DOKill(component) and DOKill(object)
// find it, and it dies silently once the component is destroyed or its object is no longer
// active in the hierarchy. With no TweenManager on the World a shortcut logs an error and
// returns an empty handle.
#include "engine/core/Math.h"
#include "engine/tween/TweenShortcuts.h"

namespace engine {

class CanvasGroup;
class Image;
class RectTransform;
class Slider;

// ---- anchored position and size (canvas units of the parent) ----
Tween DOAnchorPos(RectTransform& rt, Vec2 end, float duration);
Tween DOAnchorPosX(RectTransform& rt, float endX, float duration);
Tween DOAnchorPosY(RectTransform& rt, float endY, float duration);
Tween DOSizeDelta(RectTransform& rt, Vec2 end, float duration);

// ---- alpha, fill and value ----
Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween DOFillAmount(Image& image, float endAmount, float duration);  // the end is kept within 0..1
Tween DOValue(Slider& slider, float endValue, float duration);

}  // namespace engine
