/*
 * Both shortcuts follow the same path: find a TweenManager for the widget, build a resolver for
 * it, start a To tween from a getter and a setter, then bind the tween to the widget. With no
 * manager they return a default Tween, and nothing is animated.
 */
#include "engine/ui/UiTweenShortcuts.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

Tween DOAnchorPos(RectTransform& rect, Vec2 end, float duration) {
    TweenManager* m = tween_detail::ManagerFor(rect, "DOAnchorPos");
    if (m == nullptr) return {};
    // The lambdas capture this resolver by value instead of the rect reference, so each read or
    // write looks the widget up again and can cope with a null result.
    auto get = tween_detail::Resolver(rect);
    Tween tween = m->To<TVec2>(
        [get] {
            const RectTransform* r = get();
            const Vec2 p = r != nullptr ? r->anchoredPosition() : Vec2{};
            return TVec2{p.x, p.y};
        },
        [get](const TVec2& v) {
            if (RectTransform* r = get()) r->SetAnchoredPosition({v.x, v.y});
        },
        TVec2{end.x, end.y}, duration);
    // Key and liveness test both come from the component, which ties the tween to this widget
    // rather than to the captured lambdas.
    tween.SetTarget(tween_detail::KeyOf(rect), tween_detail::AliveOf(rect));
    return tween;
}

Tween DOValue(Slider& slider, float end, float duration) {
    TweenManager* m = tween_detail::ManagerFor(slider, "DOValue");
    if (m == nullptr) return {};
    auto get = tween_detail::Resolver(slider);
    Tween tween = m->To<float>(
        [get] {
            const Slider* s = get();
            return s != nullptr ? s->value() : 0.0f;
        },
        [get](const float& v) {
            // An unresolved slider skips the write, while the getter above falls back to 0.
            if (Slider* s = get()) s->SetValue(v);
        },
        end, duration);
    tween.SetTarget(tween_detail::KeyOf(slider), tween_detail::AliveOf(slider));
    return tween;
}

}  // namespace engine
