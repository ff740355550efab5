/*
 * Builds tweens that move, turn, scale, shake or punch a Transform, and kills the tweens of a
 * component or scene object. The creating functions pass their own name for the log, plus a way to
 * read and write one transform value, to a shared helper. The helper finds the TweenManager, has
 * it make the tween and passes the result through Bind, which sets the transform as target. That
 * key is what group commands by target match, and the predicate set with it ends the tween once
 * the transform is gone. With no manager the helpers return an empty handle, on which further
 * chained calls do nothing.
 */
#include "engine/tween/TweenShortcuts.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <cmath>

namespace engine {

namespace tween_detail {

namespace {

// A null world and a world without a manager end the same way: one logged error and a null result,
// which callers must test.
TweenManager* ManagerIn(World* world, const char* shortcut, const std::string& name) {
    TweenManager* m = world != nullptr ? world->services().Get<TweenManager>() : nullptr;
    if (m == nullptr) {
        Log::Error("[Tween] {} on '{}': there is no TweenManager on the World (TweenSystem::Install); nothing is tweened",
                   shortcut, name);
    }
    return m;
}

}  // namespace

// The component is dereferenced without a test, so it must not be null.
TweenManager* ManagerOf(const Component* component, const char* shortcut) {
    return ManagerIn(&component->world(), shortcut, component->gameObject().name());
}

TweenManager* ManagerOf(const SceneObject* object, const char* shortcut) {
    return ManagerIn(&object->world(), shortcut, object->name());
}

// A plain object knows no world, so the current one is used and the pointer itself is ignored.
// Pointers to classes derived from Component or SceneObject still pick the overloads above, since
// conversion to a base pointer ranks before conversion to void.
TweenManager* ManagerOf(const void*, const char* shortcut) {
    return ManagerIn(World::TryCurrent(), shortcut, "(plain object)");
}

}  // namespace tween_detail

namespace {

using Getter = std::function<TVec3()>;
using Setter = std::function<void(const TVec3&)>;

// A getter/setter pair on one value of a transform, resolved through a Ref at each call.
template <typename V, typename Get, typename Set>
std::pair<std::function<V()>, std::function<void(const V&)>> Access(Transform& t, Get get, Set set) {
    // The lambdas outlive this call, so they hold a Ref instead of the reference t. Once the
    // transform is gone the getter answers a default V and the setter writes nothing.
    Ref<Transform> ref(t);
    return {[ref, get] {
                const Transform* tr = ref.Get();
                return tr != nullptr ? get(*tr) : V{};
            },
            [ref, set](const V& v) {
                if (Transform* tr = ref.Get()) set(*tr, v);
            }};
}

// Tween is a handle, so the copy taken and returned here still controls the same node.
Tween Bind(Tween tween, Transform& t) {
    tween.SetTarget(tween_detail::KeyOf(t), tween_detail::AliveOf(t));
    return tween;
}

// Only the getter is handed over here; the start value is read when the tween starts, so a delayed
// tween begins from wherever the transform is by then.
template <typename V, typename Get, typename Set>
Tween ValueTo(const char* shortcut, Transform& t, const V& end, float duration, Get get, Set set) {
    TweenManager* m = tween_detail::ManagerFor(t, shortcut);
    if (m == nullptr) return {};
    auto [getter, setter] = Access<V>(t, get, set);
    return Bind(m->To<V>(std::move(getter), std::move(setter), end, duration), t);
}

// Wraps an angle difference into -180..180.
float Wrap180(float degrees) {
    // fmod keeps the sign of its first argument, hence the correction for negative results. 350
    // gives 170 and then -10; -190 gives -10, then 350, then 170. Exactly 180 comes out as -180.
    float d = std::fmod(degrees + 180.0f, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d - 180.0f;
}

// Exact mode tweens between the raw numbers, so a turn from 0 to 720 makes two full rounds. In the
// other case only the start is shifted, and the tween still ends on the exact angle asked for.
template <typename Get, typename Set>
Tween RotateTo(const char* shortcut, Transform& t, float end, float duration, RotateMode mode, Get get, Set set) {
    if (mode == RotateMode::Exact) return ValueTo<float>(shortcut, t, end, duration, get, set);
    // The start is read as the equivalent angle nearest the end, so the tween
    // turns the short way round.
    auto nearEnd = [get, end](const Transform& tr) { return end + Wrap180(get(tr) - end); };
    // From 350 to 10 the difference of 340 wraps to -20, so the start reads as -10 and the turn
    // covers 20 degrees instead of 340.
    return ValueTo<float>(shortcut, t, end, duration, nearEnd, set);
}

PathOptions PathOptionsFor(Transform& t, bool closed, bool lookAt) {
    PathOptions options;
    options.closed = closed;
    if (lookAt) {
        Ref<Transform> ref(t);
        options.onDirection = [ref](const TVec3& d) {
            // atan2 measures from the +x axis, and the 90 degrees taken off make rotation 0 match
            // a heading along +y. A heading along +x gives -90.
            if (Transform* tr = ref.Get()) tr->SetRotation(std::atan2(d.y, d.x) * kRadToDeg - 90.0f);
        };
    }
    return options;
}

std::vector<TVec3> ToTween(const std::vector<Vec3>& points) {
    std::vector<TVec3> out;
    out.reserve(points.size());
    // The prefix names the engine's conversion for a single point; inside this namespace the plain
    // name finds this vector version first.
    for (Vec3 p : points) out.push_back(engine::ToTween(p));
    return out;
}

// A getter is always passed on, so the path begins at the transform's world position at the time
// of this call, ahead of the given waypoints. This differs from ValueTo, whose start is read
// later.
Tween PathTo(const char* shortcut, Transform& t, const std::vector<Vec3>& waypoints, float durationOrSpeed,
             bool bySpeed, bool closed, bool lookAt) {
    TweenManager* m = tween_detail::ManagerFor(t, shortcut);
    if (m == nullptr) return {};
    auto [getter, setter] = Access<TVec3>(
        t, [](const Transform& tr) { return engine::ToTween(tr.position()); },
        [](Transform& tr, const TVec3& v) { tr.SetPosition(FromTween(v)); });
    PathOptions options = PathOptionsFor(t, closed, lookAt);
    // durationOrSpeed means units per second in the first branch and seconds in the second.
    Tween tween = bySpeed ? m->PathAtSpeed(std::move(getter), std::move(setter), ToTween(waypoints), durationOrSpeed,
                                           std::move(options))
                          : m->Path(std::move(getter), std::move(setter), ToTween(waypoints), durationOrSpeed,
                                    std::move(options));
    return Bind(tween, t);
}

// The three local values shakes and punches work on; rotation rides on x.
std::pair<Getter, Setter> LocalPosition(Transform& t) {
    return Access<TVec3>(
        t, [](const Transform& tr) { return engine::ToTween(tr.localPosition()); },
        [](Transform& tr, const TVec3& v) { tr.SetLocalPosition(FromTween(v)); });
}
std::pair<Getter, Setter> LocalScale(Transform& t) {
    return Access<TVec3>(
        t, [](const Transform& tr) { return engine::ToTween(tr.localScale()); },
        [](Transform& tr, const TVec3& v) { tr.SetLocalScale(FromTween(v)); });
}
// Shakes and punches work on three-part values, so the angle is stored in x. The zeros in y and z
// are padding that the setter ignores.
std::pair<Getter, Setter> LocalRotation(Transform& t) {
    return Access<TVec3>(
        t, [](const Transform& tr) { return TVec3{tr.localRotation(), 0.0f, 0.0f}; },
        [](Transform& tr, const TVec3& v) { tr.SetLocalRotation(v.x); });
}

// The caller picks the value through the access pair, already guarded by a Ref; this step adds the
// manager lookup and the binding.
Tween ShakeOn(const char* shortcut, Transform& t, std::pair<Getter, Setter> access, float duration, TVec3 strength,
              const ShakeOptions& options) {
    TweenManager* m = tween_detail::ManagerFor(t, shortcut);
    if (m == nullptr) return {};
    return Bind(m->Shake(std::move(access.first), std::move(access.second), duration, strength, options), t);
}

Tween PunchOn(const char* shortcut, Transform& t, std::pair<Getter, Setter> access, TVec3 punch, float duration,
              const PunchOptions& options) {
    TweenManager* m = tween_detail::ManagerFor(t, shortcut);
    if (m == nullptr) return {};
    return Bind(m->Punch(std::move(access.first), std::move(access.second), punch, duration, options), t);
}

// One coordinate of the position; the others stay as they are at each step.
Tween MoveAxis(const char* shortcut, Transform& t, float Vec3::*axis, float end, float duration) {
    return ValueTo<float>(
        shortcut, t, end, duration, [axis](const Transform& tr) { return tr.position().*axis; },
        [axis](Transform& tr, const float& value) {
            // The position is read again at each step and only one coordinate replaced. An x tween
            // and a y tween can therefore run on the same transform at once without undoing each
            // other.
            Vec3 p = tr.position();
            p.*axis = value;
            tr.SetPosition(p);
        });
}

}  // namespace

// ---- transform ----

Tween DOMove(Transform& t, Vec3 end, float duration) {
    return ValueTo<TVec3>(
        "DOMove", t, ToTween(end), duration, [](const Transform& tr) { return ToTween(tr.position()); },
        [](Transform& tr, const TVec3& v) { tr.SetPosition(FromTween(v)); });
}

Tween DOMoveX(Transform& t, float endX, float duration) { return MoveAxis("DOMoveX", t, &Vec3::x, endX, duration); }

Tween DOMoveY(Transform& t, float endY, float duration) { return MoveAxis("DOMoveY", t, &Vec3::y, endY, duration); }

Tween DOLocalMove(Transform& t, Vec3 end, float duration) {
    return ValueTo<TVec3>(
        "DOLocalMove", t, ToTween(end), duration, [](const Transform& tr) { return ToTween(tr.localPosition()); },
        [](Transform& tr, const TVec3& v) { tr.SetLocalPosition(FromTween(v)); });
}

// Uniform scaling sets z as well, unlike the single-strength shakes below, which pass 0 for z.
Tween DOScale(Transform& t, float end, float duration) { return DOScale(t, Vec3{end, end, end}, duration); }

Tween DOScale(Transform& t, Vec3 end, float duration) {
    return ValueTo<TVec3>(
        "DOScale", t, ToTween(end), duration, [](const Transform& tr) { return ToTween(tr.localScale()); },
        [](Transform& tr, const TVec3& v) { tr.SetLocalScale(FromTween(v)); });
}

// Angles are in degrees. The mode decides whether the turn takes the short way or follows the raw
// numbers.
Tween DORotate(Transform& t, float endDeg, float duration, RotateMode mode) {
    return RotateTo(
        "DORotate", t, endDeg, duration, mode, [](const Transform& tr) { return tr.rotation(); },
        [](Transform& tr, const float& deg) { tr.SetRotation(deg); });
}

Tween DOLocalRotate(Transform& t, float endDeg, float duration, RotateMode mode) {
    return RotateTo(
        "DOLocalRotate", t, endDeg, duration, mode, [](const Transform& tr) { return tr.localRotation(); },
        [](Transform& tr, const float& deg) { tr.SetLocalRotation(deg); });
}

Tween DOPath(Transform& t, std::vector<Vec3> waypoints, float duration, bool closed, bool lookAt) {
    return PathTo("DOPath", t, waypoints, duration, false, closed, lookAt);
}

// A speed that is not above 0 logs a warning in the manager and gives the path a duration of 0.
Tween DOPathSpeed(Transform& t, std::vector<Vec3> waypoints, float speed, bool closed, bool lookAt) {
    return PathTo("DOPathSpeed", t, waypoints, speed, true, closed, lookAt);
}

Tween DOShakePosition(Transform& t, float duration, Vec3 strength, const ShakeOptions& options) {
    return ShakeOn("DOShakePosition", t, LocalPosition(t), duration, ToTween(strength), options);
}

// A single strength applies to x and y alone; use the Vec3 overload to shake z too.
Tween DOShakePosition(Transform& t, float duration, float strength, const ShakeOptions& options) {
    return DOShakePosition(t, duration, Vec3{strength, strength, 0.0f}, options);
}

// The strength goes into x, the only component that LocalRotation writes back.
Tween DOShakeRotation(Transform& t, float duration, float strengthDeg, const ShakeOptions& options) {
    return ShakeOn("DOShakeRotation", t, LocalRotation(t), duration, TVec3{strengthDeg, 0.0f, 0.0f}, options);
}

Tween DOShakeScale(Transform& t, float duration, Vec3 strength, const ShakeOptions& options) {
    return ShakeOn("DOShakeScale", t, LocalScale(t), duration, ToTween(strength), options);
}

Tween DOShakeScale(Transform& t, float duration, float strength, const ShakeOptions& options) {
    return DOShakeScale(t, duration, Vec3{strength, strength, 0.0f}, options);
}

// The punch comes before the duration, the reverse of the order in the shake functions.
Tween DOPunchPosition(Transform& t, Vec3 punch, float duration, const PunchOptions& options) {
    return PunchOn("DOPunchPosition", t, LocalPosition(t), ToTween(punch), duration, options);
}

Tween DOPunchScale(Transform& t, Vec3 punch, float duration, const PunchOptions& options) {
    return PunchOn("DOPunchScale", t, LocalScale(t), ToTween(punch), duration, options);
}

// As with the rotation shake, the angle travels in x and the other two components stay 0.
Tween DOPunchRotation(Transform& t, float punchDeg, float duration, const PunchOptions& options) {
    return PunchOn("DOPunchRotation", t, LocalRotation(t), TVec3{punchDeg, 0.0f, 0.0f}, duration, options);
}

// ---- kill ----

int DOKill(Component& target, bool complete) {
    // A missing manager just means nothing to kill, so it gives 0 without the error that the
    // creating shortcuts log.
    TweenManager* m = target.world().services().Get<TweenManager>();
    return m != nullptr ? m->KillByTarget(tween_detail::KeyOf(target), complete) : 0;
}

// Tweens are keyed by the exact object they were bound to, so killing by the scene object's key
// alone would leave those bound to its components. Both are killed and the counts added up.
int DOKill(SceneObject& target, bool complete) {
    TweenManager* m = target.world().services().Get<TweenManager>();
    if (m == nullptr) return 0;
    int killed = m->KillByTarget(tween_detail::KeyOf(target), complete);
    // The count is read on each round because completion and kill callbacks run inside the loop
    // and may change the component list.
    for (std::size_t i = 0; i < target.componentCount(); ++i) {
        killed += m->KillByTarget(tween_detail::KeyOf(target.componentAt(i)), complete);
    }
    return killed;
}

}  // namespace engine
