#pragma once
// Tween shortcuts on engine objects. Each one makes a tween on the World's
// TweenManager (see TweenSystem::Install) and returns its handle, so settings chain:
//
//     DOMove(enemy.transform(), {0, 3}, 0.8f).SetEase(Ease::OutBack).OnComplete(fire);
//     DOPunchScale(icon.transform(), {0.2f, 0.2f, 0}, 0.3f);
//     DOFade(sprite, 0.0f, 0.25f).SetUpdate(true);     // any object with color()/SetColor(Color)
//     DOKill(enemy, /*complete=*/false);                 // the object's tweens and its components'
//
// Every shortcut sets the tween's target to the engine object it animates (the
// key is the object's address), so DOKill and TweenManager::KillByTarget find it,
// and the tween dies silently (no callbacks) once its target is destroyed or its
// object is no longer active in the hierarchy: deactivating an object stops its
// tweens. Start tweens on active objects (From() on an inactive one kills it).
//
// Transform shortcuts: Move (world position), LocalMove, Scale (local scale),
// Rotate (world z rotation), LocalRotate; shakes and punches work on the local
// values and always end back where they began. Positions, scales and colours map
// to TVec3 and TColor (ToTween / FromTween below).
//
// With no TweenManager on the World a shortcut logs an error and returns an empty
// handle (every call on it does nothing).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;

constexpr TVec3 ToTween(Vec3 v) { return {v.x, v.y, v.z}; }
constexpr Vec3 FromTween(TVec3 v) { return {v.x, v.y, v.z}; }
constexpr TColor ToTween(Color c) { return {c.r, c.g, c.b, c.a}; }
constexpr Color FromTween(TColor c) { return {c.r, c.g, c.b, c.a}; }

// How DORotate reaches its end angle.
enum class RotateMode {
    Shortest,  // the short way round (at most 180 degrees); ends on an equivalent angle
    Exact,     // through every degree from the current angle to the end (spins of 720 and the like)
};

// ---- transform ----
Tween DOMove(Transform& t, Vec3 end, float duration);
Tween DOMoveX(Transform& t, float endX, float duration);
Tween DOMoveY(Transform& t, float endY, float duration);
Tween DOLocalMove(Transform& t, Vec3 end, float duration);
Tween DOScale(Transform& t, float end, float duration);  // all three axes
Tween DOScale(Transform& t, Vec3 end, float duration);
Tween DORotate(Transform& t, float endDeg, float duration, RotateMode mode = RotateMode::Shortest);
Tween DOLocalRotate(Transform& t, float endDeg, float duration, RotateMode mode = RotateMode::Shortest);

// Moves the world position from where it is now through the waypoints
// (Catmull-Rom, each stretch of the curve at the same speed). With lookAt the
// object turns so that its up axis (+y) faces the way it travels.
Tween DOPath(Transform& t, std::vector<Vec3> waypoints, float duration, bool closed = false, bool lookAt = false);
// The same at `speed` world units per second along the curve.
Tween DOPathSpeed(Transform& t, std::vector<Vec3> waypoints, float speed, bool closed = false, bool lookAt = false);

// Shakes: `strength` is the largest offset per axis (a float shakes x and y).
Tween DOShakePosition(Transform& t, float duration, Vec3 strength, const ShakeOptions& options = {});
Tween DOShakePosition(Transform& t, float duration, float strength = 1.0f, const ShakeOptions& options = {});
Tween DOShakeRotation(Transform& t, float duration, float strengthDeg = 90.0f, const ShakeOptions& options = {});
Tween DOShakeScale(Transform& t, float duration, Vec3 strength, const ShakeOptions& options = {});
Tween DOShakeScale(Transform& t, float duration, float strength = 1.0f, const ShakeOptions& options = {});
// Punches: swings out by `punch` and springs back to where it began.
Tween DOPunchPosition(Transform& t, Vec3 punch, float duration, const PunchOptions& options = {});
Tween DOPunchScale(Transform& t, Vec3 punch, float duration, const PunchOptions& options = {});
Tween DOPunchRotation(Transform& t, float punchDeg, float duration, const PunchOptions& options = {});

// ---- kill by target ----
// Kills the tweens whose target is the component (a Transform included); with
// complete they jump to their end first. Returns how many were killed.
int DOKill(Component& target, bool complete = false);
// Kills the tweens whose target is the object or any of its components.
int DOKill(SceneObject& target, bool complete = false);

// ---- colour, for anything with color() and SetColor(Color) ----
template <typename T>
concept Colorable = requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

namespace tween_detail {

// The manager of the World the object lives in (the current World for plain
// objects); nullptr with an error line naming the shortcut.
TweenManager* ManagerOf(const Component* component, const char* shortcut);
TweenManager* ManagerOf(const SceneObject* object, const char* shortcut);
TweenManager* ManagerOf(const void* plain, const char* shortcut);

// The key a tween on this object is filed under.
template <typename T>
const void* KeyOf(const T& target) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<const Component*>(&target);
    } else {
        return static_cast<const void*>(&target);
    }
}

// Live while the engine object exists and is active in the hierarchy; plain
// objects are taken to live until their tweens are killed.
template <typename T>
std::function<bool()> AliveOf(T& target) {
    if constexpr (std::is_base_of_v<Component, T>) {
        Ref<Component> ref(static_cast<Component&>(target));
        return [ref] {
            const Component* c = ref.Get();
            return c != nullptr && c->gameObject().activeInHierarchy();
        };
    } else if constexpr (std::is_same_v<SceneObject, T>) {
        Ref<SceneObject> ref(target);
        return [ref] {
            const SceneObject* o = ref.Get();
            return o != nullptr && o->activeInHierarchy();
        };
    } else {
        return {};
    }
}

// Resolves the target at each read and write (an engine object through its Ref).
template <typename T>
std::function<T*()> Resolver(T& target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        Ref<T> ref(target);
        return [ref] { return ref.Get(); };
    } else {
        T* raw = &target;
        return [raw] { return raw; };
    }
}

template <typename T>
TweenManager* ManagerFor(T& target, const char* shortcut) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return ManagerOf(static_cast<const Component*>(&target), shortcut);
    } else if constexpr (std::is_same_v<SceneObject, T>) {
        return ManagerOf(&target, shortcut);
    } else {
        return ManagerOf(static_cast<const void*>(&target), shortcut);
    }
}

// A tween of a value read from and written into a colourable target's colour, for as long as
// the target lives.
template <class V, Colorable T, class Read, class Write>
Tween ColorTo(T& target, const char* shortcut, const V& end, float duration, Read read, Write write) {
    TweenManager* m = ManagerFor(target, shortcut);
    if (m == nullptr) return {};
    auto get = Resolver(target);
    Tween tween = m->To<V>(
        [get, read] {
            T* t = get();
            return t != nullptr ? read(Color(t->color())) : V{};
        },
        [get, write](const V& value) {
            if (T* t = get()) t->SetColor(write(Color(t->color()), value));
        },
        end, duration);
    tween.SetTarget(KeyOf(target), AliveOf(target));
    return tween;
}

}  // namespace tween_detail

template <Colorable T>
Tween DOColor(T& target, Color end, float duration) {
    return tween_detail::ColorTo<TColor>(
        target, "DOColor", ToTween(end), duration, [](const Color& c) { return ToTween(c); },
        [](const Color&, const TColor& c) { return FromTween(c); });
}

// Tweens only the alpha; the colour channels stay as they are at each step.
template <Colorable T>
Tween DOFade(T& target, float endAlpha, float duration) {
    return tween_detail::ColorTo<float>(
        target, "DOFade", endAlpha, duration, [](const Color& c) { return c.a; },
        [](const Color& c, const float& a) { return c.WithAlpha(a); });
}

}  // namespace engine
