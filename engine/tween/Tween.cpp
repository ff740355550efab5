/*
 * Implements the tween handle, which refers to its core weakly and so does not keep it alive.
 * Queries and setters first obtain the core through Core or Editable, and do nothing or return a
 * neutral value when there is none. Timing and playback changes go through Editable, which refuses
 * tweens placed in a sequence, because the parent's timeline was laid out from their span and
 * drives them. Ids, the target, auto-kill and callbacks go through Core and stay open to nested
 * tweens. The setters return the handle even when ignored, so chains carry on.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

std::shared_ptr<TweenCore> Tween::Core() const {
    auto core = core_.lock();
    // A killed core counts as gone even while something else still holds it. The returned shared
    // pointer keeps the core in memory for the length of the caller's work, even if a callback
    // drops the other owners.
    if (core && core->Killed()) return nullptr;
    return core;
}

std::shared_ptr<TweenCore> Tween::Editable(const char* what) const {
    auto core = Core();
    // A dead tween is passed over silently; only a nested one is logged, with the name of the
    // refused call.
    if (core && core->Nested()) {
        Log::Warning("[Tween] {} ignored: the tween belongs to a sequence", what);
        return nullptr;
    }
    return core;
}

void Tween::ReportTypeMismatch() {
    Log::Error("[Tween] From(value) ignored: the value's type is not the tween's value type");
}

bool Tween::IsAlive() const { return Core() != nullptr; }

bool Tween::IsPlaying() const {
    auto core = Core();
    // True for a live tween that is neither paused nor finished, so a finished one kept alive
    // reports false.
    return core && !core->Paused() && !core->Finished();
}

bool Tween::IsComplete() const {
    auto core = Core();
    return core && core->Finished();
}

bool Tween::IsNested() const {
    auto core = Core();
    return core && core->Nested();
}

float Tween::Elapsed() const {
    auto core = Core();
    return core ? static_cast<float>(core->Elapsed()) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
    auto core = Core();
    if (!core) return 0.0f;
    // Without loops this is the length of one cycle; with them it is the whole span the core
    // reports.
    return static_cast<float>(includeLoops ? core->Span() : core->settings.duration);
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Editable("SetEase")) core->settings.ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto core = Editable("SetEase")) {
        core->settings.ease = ease;
        // Amplitude and period keep their earlier values here, just as the overload below leaves
        // overshoot alone.
        core->settings.easeParams.overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (auto core = Editable("SetEase")) {
        core->settings.ease = ease;
        core->settings.easeParams.amplitude = amplitude;
        core->settings.easeParams.period = period;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative delays count as 0.
    if (auto core = Editable("SetDelay")) core->settings.delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto core = Editable("SetLoops")) {
        // 0 and -2 become 1, while -1 is kept as forever. The loop type is stored in either case.
        if (count == 0 || count < -1) {
            Log::Warning("[Tween] SetLoops({}) is not a loop count (use -1 for forever); playing once", count);
            count = 1;
        }
        core->settings.loops = count;
        core->settings.loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (auto core = Editable("SetUpdate")) core->settings.ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto core = Core()) core->settings.autoKill = autoKill;
    return *this;
}

Tween& Tween::SetId(int id) {
    if (auto core = Core()) core->settings.intId = id;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto core = Core()) core->settings.stringId = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* key, std::function<bool()> alive) {
    if (auto core = Core()) {
        // Key and liveness check are replaced together, so a check set for an earlier target does
        // not outlive it.
        core->settings.targetKey = key;
        core->settings.targetAlive = std::move(alive);
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto core = Editable("SetRelative")) core->SetRelative(relative);
    return *this;
}

Tween& Tween::From() {
    if (auto core = Editable("From")) {
        // Start and end can only be swapped before the tween has started. FlipFrom returns false
        // for kinds of tween without such a pair, and that is logged as well.
        if (core->Touched()) {
            Log::Warning("[Tween] From() ignored: the tween has already started");
        } else if (!core->FlipFrom()) {
            Log::Warning("[Tween] From() ignored: this tween has no start and end value");
        }
    }
    return *this;
}

Tween& Tween::OnStart(Callback cb) {
    // There is one slot per event: setting a callback replaces the earlier one, and an empty
    // function clears it. The four setters below work the same way.
    if (auto core = Core()) core->callbacks.onStart = std::move(cb);
    return *this;
}
Tween& Tween::OnUpdate(Callback cb) {
    if (auto core = Core()) core->callbacks.onUpdate = std::move(cb);
    return *this;
}
Tween& Tween::OnStepComplete(Callback cb) {
    if (auto core = Core()) core->callbacks.onStepComplete = std::move(cb);
    return *this;
}
Tween& Tween::OnComplete(Callback cb) {
    if (auto core = Core()) core->callbacks.onComplete = std::move(cb);
    return *this;
}
Tween& Tween::OnKill(Callback cb) {
    if (auto core = Core()) core->callbacks.onKill = std::move(cb);
    return *this;
}

void Tween::Pause() {
    if (auto core = Editable("Pause")) core->SetPaused(true);
}

void Tween::Play() {
    if (auto core = Editable("Play")) core->SetPaused(false);
}

void Tween::Restart(bool includeDelay) {
    if (auto core = Editable("Restart")) core->Restart(includeDelay);
}

void Tween::Complete() {
    if (auto core = Editable("Complete")) {
        // The target is checked first, so that completing does not write end values to an object
        // that is gone.
        if (core->CheckTarget()) core->Complete();
    }
}

void Tween::Kill(bool complete) {
    auto core = Core();
    if (!core) return;
    // A nested tween is not completed, since its parent decides its time, but it is still killed.
    // Completing comes first because a killed core can no longer be reached through the handle;
    // the local pointer keeps it valid for the Kill that follows, whatever the completion
    // callbacks do.
    if (complete && !core->Nested() && core->CheckTarget()) core->Complete();
    core->Kill(false);
}

}  // namespace engine
