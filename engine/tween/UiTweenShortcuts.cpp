/*
 * Builds tweens for UI components out of small getter and setter lambdas. Each shortcut hands its
 * pair to ValueOn, which finds the manager, wraps both lambdas so that they resolve the component
 * at each step, and files the tween under that component. Two-dimensional values cross into the
 * tween's own vector type and back on the way.
 */
#include "engine/tween/UiTweenShortcuts.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

constexpr TVec2 ToTween(Vec2 v) { return {v.x, v.y}; }
constexpr Vec2 FromTween(TVec2 v) { return {v.x, v.y}; }

// A tween of one value of a component, read and written through a Ref at each step, with the
// component as its target.
template <typename V, typename T, typename Get, typename Set>
Tween ValueOn(const char* shortcut, T& target, const V& end, float duration, Get get, Set set) {
    TweenManager* m = tween_detail::ManagerFor(target, shortcut);
    // The empty handle still accepts chained settings, so callers need no check of their own.
    if (m == nullptr) return {};
    auto resolve = tween_detail::Resolver(target);
    Tween tween = m->To<V>(
        [resolve, get] {
            const T* t = resolve();
            // With the component gone there is nothing to read, so a zero value stands in and the
            // setter below skips its write.
            return t != nullptr ? get(*t) : V{};
        },
        [resolve, set](const V& v) {
            if (T* t = resolve()) set(*t, v);
        },
        end, duration);
    // The key lets DOKill find the tween; the liveness check ends it when the component is
    // destroyed or its object goes inactive.
    tween.SetTarget(tween_detail::KeyOf(target), tween_detail::AliveOf(target));
    return tween;
}

}  // namespace

Tween DOAnchorPos(RectTransform& rt, Vec2 end, float duration) {
    return ValueOn<TVec2>(
        "DOAnchorPos", rt, ToTween(end), duration, [](const RectTransform& r) { return ToTween(r.anchoredPosition()); },
        [](RectTransform& r, const TVec2& v) { r.SetAnchoredPosition(FromTween(v)); });
}

Tween DOAnchorPosX(RectTransform& rt, float endX, float duration) {
    // The setter takes y afresh at each step, so a DOAnchorPosY tween can run on the same
    // rectangle at the same time without either undoing the other.
    return ValueOn<float>(
        "DOAnchorPosX", rt, endX, duration, [](const RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, const float& x) { r.SetAnchoredPosition({x, r.anchoredPosition().y}); });
}

Tween DOAnchorPosY(RectTransform& rt, float endY, float duration) {
    return ValueOn<float>(
        "DOAnchorPosY", rt, endY, duration, [](const RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, const float& y) { r.SetAnchoredPosition({r.anchoredPosition().x, y}); });
}

Tween DOSizeDelta(RectTransform& rt, Vec2 end, float duration) {
    return ValueOn<TVec2>(
        "DOSizeDelta", rt, ToTween(end), duration, [](const RectTransform& r) { return ToTween(r.sizeDelta()); },
        [](RectTransform& r, const TVec2& v) { r.SetSizeDelta(FromTween(v)); });
}

Tween DOFade(CanvasGroup& group, float endAlpha, float duration) {
    return ValueOn<float>(
        "DOFade", group, endAlpha, duration, [](const CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, const float& a) { g.SetAlpha(a); });
}

Tween DOFillAmount(Image& image, float endAmount, float duration) {
    // Only the end is clamped: 1.4 becomes 1, so the fill reaches full at the end of the duration
    // and not partway. Values that an overshooting ease produces in between go to SetFillAmount as
    // they are.
    return ValueOn<float>(
        "DOFillAmount", image, Clamp01(endAmount), duration, [](const Image& i) { return i.fillAmount(); },
        [](Image& i, const float& f) { i.SetFillAmount(f); });
}

Tween DOValue(Slider& slider, float endValue, float duration) {
    // The end is passed on without clamping to the slider's range here.
    return ValueOn<float>(
        "DOValue", slider, endValue, duration, [](const Slider& s) { return s.value(); },
        [](Slider& s, const float& v) { s.SetValue(v); });
}

}  // namespace engine
