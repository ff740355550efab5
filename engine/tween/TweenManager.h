#pragma once
// Owns and plays every tween of one world. The app calls Update(scaledDt, unscaledDt) once a
// frame (after tasks, before physics); tweens made with SetUpdate(true) run on the unscaled
// time, so pause menus animate while the game's time scale is 0.
//
// Creating, killing or pausing tweens from inside any tween callback is safe: nothing is
// removed while the manager walks its tweens (killed ones are dropped after the frame), and
// tweens created during an update first play in the next one.
//
// Queries by target (KillByTarget, IsTweening, PauseByTarget) look at top-level tweens and
// sequences only; a tween inside a sequence belongs to the sequence.
#include "engine/tween/Ease.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TColor.h"
#include "engine/tween/TVec2.h"
#include "engine/tween/TVec3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class TweenCore;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update(float scaledDt, float unscaledDt);

    // A tween of any value type T (float, TVec2, TVec3, TColor, ...) from its current value
    // (read through the getter when the tween starts) to `end` over `duration` seconds.
    template <typename T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration);

    Sequence CreateSequence();

    // Calls `action` once after `seconds` (a tween with no value; kill it to cancel).
    Tween DelayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale = false);

    // Moves a point through the waypoints in `duration` seconds. With a getter the path starts
    // at the current value, read now; without one it starts at the first waypoint.
    Tween Path(std::function<TVec3()> getter, std::function<void(const TVec3&)> setter,
               std::vector<TVec3> waypoints, float duration, PathOptions options = {});
    // The same at `speed` units per second along the curve (the duration follows from the
    // curve's length; the speed is constant unless an ease is set).
    Tween PathAtSpeed(std::function<TVec3()> getter, std::function<void(const TVec3&)> setter,
                      std::vector<TVec3> waypoints, float speed, PathOptions options = {});

    Tween Shake(std::function<TVec3()> getter, std::function<void(const TVec3&)> setter, float duration,
                TVec3 strength, const ShakeOptions& options = {});
    Tween Punch(std::function<TVec3()> getter, std::function<void(const TVec3&)> setter, TVec3 punch,
                float duration, const PunchOptions& options = {});

    // --- by group ----------------------------------------------------------------------------
    // Each returns how many top-level tweens it affected.
    int KillAll(bool complete = false);
    int KillById(int id, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillByTarget(const void* key, bool complete = false);
    int PauseAll();
    int PlayAll();
    int PauseByTarget(const void* key);
    int PlayByTarget(const void* key);
    // A live, unfinished top-level tween (playing or paused) animates this target.
    bool IsTweening(const void* key) const;
    // Live top-level tweens and sequences.
    std::size_t ActiveCount() const;

    // The ease new value tweens get (OutQuad unless changed).
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease DefaultEase() const { return defaultEase_; }
    // Seeds the generator shakes draw from (each manager starts from the same fixed seed).
    void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }

private:
    Tween Register(std::shared_ptr<TweenCore> core, float duration);
    template <typename Fn>
    int ForEachLive(Fn&& fn);
    Tween MakePath(std::function<TVec3()> getter, std::function<void(const TVec3&)> setter,
                   std::vector<TVec3> waypoints, float durationOrSpeed, bool bySpeed, PathOptions options);

    std::vector<std::shared_ptr<TweenCore>> active_;
    std::vector<std::shared_ptr<TweenCore>> pending_;  // created since the last update began
    std::mt19937 random_;
    Ease defaultEase_ = kDefaultEase;
    bool updating_ = false;
};

template <typename T>
Tween TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                       float duration) {
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end);
    core->settings.ease = defaultEase_;
    return Register(std::move(core), duration);
}

}  // namespace engine
