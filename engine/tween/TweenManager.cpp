/*
 * Creates tweens, steps them once per Update and applies group commands to them. New nodes wait in
 * pending_ and join active_ when the next Update begins, so the list being stepped does not grow
 * under its loop. A kill only marks a node, and Update erases the marked ones after its walk.
 * Group commands go through ForEachLive, which covers both lists and so also reaches tweens that
 * have not played yet.
 */
#include "engine/tween/TweenManager.h"

#include "engine/log/Log.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine {
namespace {
constexpr std::uint32_t kDefaultSeed = 0x2D5EEDu;
}  // namespace

TweenManager::TweenManager() : random_(kDefaultSeed) {}

TweenManager::~TweenManager() = default;

Tween TweenManager::Register(std::shared_ptr<TweenCore> core, float duration) {
    // Written as a negated test so that NaN, which fails every comparison, is replaced by 0 too.
    if (!(duration >= 0.0f)) {
        Log::Warning("[Tween] negative or invalid duration {}; using 0", duration);
        duration = 0.0f;
    }
    core->settings.duration = duration;
    Tween handle{std::weak_ptr<TweenCore>(core)};
    pending_.push_back(std::move(core));
    return handle;
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<SequenceTween>();
    Sequence handle{std::weak_ptr<TweenCore>(core)};
    pending_.push_back(std::move(core));
    return handle;
}

// The wait is the node's duration, not its delay, and the action is its onComplete. Killing the
// call with complete set therefore runs the action early, while a plain kill drops it.
Tween TweenManager::DelayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale) {
    auto core = std::make_shared<TweenCore>();
    core->settings.ease = Ease::Linear;
    core->settings.ignoreTimeScale = ignoreTimeScale;
    core->callbacks.onComplete = std::move(action);
    return Register(std::move(core), seconds);
}

Tween TweenManager::MakePath(std::function<TVec3()> getter, std::function<void(const TVec3&)> setter,
                             std::vector<TVec3> waypoints, float durationOrSpeed, bool bySpeed,
                             PathOptions options) {
    // The current value becomes the first waypoint, so it counts towards the curve's length and
    // the duration derived from it.
    if (getter) waypoints.insert(waypoints.begin(), getter());
    if (waypoints.empty()) Log::Warning("[Tween] path without waypoints: it will not move anything");
    if (bySpeed) options.constantSpeed = true;
    CatmullRomPath curve(std::move(waypoints), options.closed);
    float duration = durationOrSpeed;
    if (bySpeed) {
        if (durationOrSpeed > 0.0f) {
            // A curve 12 units long at speed 4 takes 3 seconds. The curve has to be built before
            // this, as its length is not known from the waypoints alone.
            duration = curve.Length() / durationOrSpeed;
        } else {
            Log::Warning("[Tween] path speed must be above 0 (got {}); the path finishes at once", durationOrSpeed);
            duration = 0.0f;
        }
    }
    auto core = std::make_shared<PathTween>(std::move(setter), std::move(curve), std::move(options));
    return Register(std::move(core), duration);
}

Tween TweenManager::Path(std::function<TVec3()> getter, std::function<void(const TVec3&)> setter,
                         std::vector<TVec3> waypoints, float duration, PathOptions options) {
    return MakePath(std::move(getter), std::move(setter), std::move(waypoints), duration, false, std::move(options));
}

Tween TweenManager::PathAtSpeed(std::function<TVec3()> getter, std::function<void(const TVec3&)> setter,
                                std::vector<TVec3> waypoints, float speed, PathOptions options) {
    return MakePath(std::move(getter), std::move(setter), std::move(waypoints), speed, true, std::move(options));
}

Tween TweenManager::Shake(std::function<TVec3()> getter, std::function<void(const TVec3&)> setter, float duration,
                          TVec3 strength, const ShakeOptions& options) {
    std::vector<TVec3> offsets;
    // A shake with its own seed uses a private generator. It repeats exactly and takes no numbers
    // from random_, so other shakes keep their sequence.
    if (options.seed) {
        std::mt19937 own(*options.seed);
        offsets = ShakeTween::ShakeOffsets(duration, strength, options, own);
    } else {
        offsets = ShakeTween::ShakeOffsets(duration, strength, options, random_);
    }
    auto core = std::make_shared<ShakeTween>(std::move(getter), std::move(setter), std::move(offsets), options.snapping);
    return Register(std::move(core), duration);
}

Tween TweenManager::Punch(std::function<TVec3()> getter, std::function<void(const TVec3&)> setter, TVec3 punch,
                          float duration, const PunchOptions& options) {
    auto offsets = ShakeTween::PunchOffsets(duration, punch, options);
    auto core = std::make_shared<ShakeTween>(std::move(getter), std::move(setter), std::move(offsets), options.snapping);
    return Register(std::move(core), duration);
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    if (updating_) {
        Log::Warning("[Tween] Update called from inside a tween callback; ignored");
        return;
    }
    updating_ = true;
    for (auto& core : pending_) {
        // Nodes killed or placed in a sequence since their creation are not moved over; the clear
        // below drops this list's pointers to them.
        if (!core->Killed() && !core->Nested()) active_.push_back(std::move(core));
    }
    pending_.clear();

    // Cores never move or die during the walk: erasing happens only below, and callbacks that
    // create tweens add them to pending_.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* core = active_[i].get();
        // State is tested at each node's turn, since a callback of an earlier node in this walk
        // may have killed, paused or completed this one.
        if (core->Killed() || core->Nested() || core->Paused() || core->Finished()) continue;
        const float dt = core->settings.ignoreTimeScale ? unscaledDt : scaledDt;
        // A zero step skips the node entirely, target check included, so scaled tweens stand still
        // at time scale 0. The negated form also skips NaN.
        if (!(dt > 0.0f)) continue;
        if (!core->CheckTarget()) continue;
        core->Advance(dt);
    }

    // Finished nodes with autoKill off are neither killed nor nested, so they stay here and can be
    // restarted.
    std::erase_if(active_, [](const std::shared_ptr<TweenCore>& c) { return c->Killed() || c->Nested(); });
    updating_ = false;
}

// Runs fn on each live top-level node and counts those for which it returns true. The size of
// pending_ is read only after active_ has been walked, so tweens that callbacks create during the
// first walk are visited in the second.
template <typename Fn>
int TweenManager::ForEachLive(Fn&& fn) {
    // Index walks over a fixed count: callbacks fired by fn may add tweens to either list.
    int n = 0;
    for (auto* list : {&active_, &pending_}) {
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i) {
            // A copy of the pointer, because a callback that adds a tween can reallocate the list
            // while fn still uses the node.
            std::shared_ptr<TweenCore> core = (*list)[i];
            if (core->Killed() || core->Nested()) continue;
            if (fn(*core)) ++n;
        }
    }
    return n;
}

namespace {
// CheckTarget comes first so that a node whose target is gone dies silently instead of writing its
// end value. The final Kill then matters for nodes that survive Complete, such as those with
// autoKill off, and does nothing on dead ones.
void KillCore(TweenCore& core, bool complete) {
    if (complete && core.CheckTarget()) core.Complete();
    core.Kill(false);
}
}  // namespace

int TweenManager::KillAll(bool complete) {
    return ForEachLive([&](TweenCore& c) {
        KillCore(c, complete);
        return true;
    });
}

int TweenManager::KillById(int id, bool complete) {
    return ForEachLive([&](TweenCore& c) {
        // An unset intId compares unequal to every int, so tweens without an id are never matched.
        if (c.settings.intId != id) return false;
        KillCore(c, complete);
        return true;
    });
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return ForEachLive([&](TweenCore& c) {
        // Tweens without a string id hold an empty one, so an empty argument would otherwise match
        // all of them.
        if (id.empty() || c.settings.stringId != id) return false;
        KillCore(c, complete);
        return true;
    });
}

int TweenManager::KillByTarget(const void* key, bool complete) {
    return ForEachLive([&](TweenCore& c) {
        if (!c.TargetIs(key)) return false;
        KillCore(c, complete);
        return true;
    });
}

// The count covers every live node, including those already paused.
int TweenManager::PauseAll() {
    return ForEachLive([](TweenCore& c) {
        c.SetPaused(true);
        return true;
    });
}

// Also resumes tweens that were paused one by one or by target; a finished node stays at its end.
int TweenManager::PlayAll() {
    return ForEachLive([](TweenCore& c) {
        c.SetPaused(false);
        return true;
    });
}

int TweenManager::PauseByTarget(const void* key) {
    return ForEachLive([&](TweenCore& c) {
        if (!c.TargetIs(key)) return false;
        c.SetPaused(true);
        return true;
    });
}

int TweenManager::PlayByTarget(const void* key) {
    return ForEachLive([&](TweenCore& c) {
        if (!c.TargetIs(key)) return false;
        c.SetPaused(false);
        return true;
    });
}

// Pending tweens count, so the answer is true right after creation, before the first Update.
bool TweenManager::IsTweening(const void* key) const {
    for (const auto* list : {&active_, &pending_}) {
        for (const auto& c : *list) {
            if (!c->Killed() && !c->Nested() && !c->Finished() && c->TargetIs(key)) return true;
        }
    }
    return false;
}

// Unlike IsTweening, this includes finished nodes that are kept because autoKill is off.
std::size_t TweenManager::ActiveCount() const {
    std::size_t n = 0;
    for (const auto* list : {&active_, &pending_}) {
        for (const auto& c : *list) n += (!c->Killed() && !c->Nested()) ? 1 : 0;
    }
    return n;
}

}  // namespace engine
