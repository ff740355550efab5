#pragma once
// The timeline node behind every tween, sequence, path, shake and delayed call.
//
// A node plays `loops` cycles of `duration` seconds after `delay` seconds. Its clock is a
// total time in [0, Span()] that only moves through Goto(); top-level nodes are advanced by
// the TweenManager, nested ones by their sequence (which may move them backwards on yoyo
// passes). Derived classes turn (cycle, position in cycle) into values in ApplyCycle().
//
// Callback rules, per pass (a pass is one run from the start: the first play, each Restart,
// and each forward pass of the enclosing sequence):
//   OnStart         once, when the clock reaches the end of the delay going forwards
//   OnUpdate        after every change of the value
//   OnStepComplete  once per finished cycle, with the value at that cycle's end
//   OnComplete      once, when the last cycle finishes going forwards
//   OnKill          once, when the node is killed (not when it is killed silently because
//                   its target is gone: a dead target hears nothing)
// After every callback the node checks whether it was killed and, if so, stops at once.
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class LoopType : unsigned char {
    Restart,     // each cycle starts over from the start value
    Yoyo,        // every second cycle plays backwards
    Incremental  // each cycle continues from where the previous one ended
};

class TweenCore {
    // The state every frame touches comes first, next to the timing settings.
    double elapsed_ = 0.0;     // top-level clock
    double total_ = 0.0;       // position last played
    double cycleStart_ = 0.0;  // where the cycle being played began (valid with cycleValid_)
    long long cycle_ = 0;
    bool cycleValid_ = false;  // the next step may take the quick path inside this cycle
    bool rebasing_ = false;
    bool captured_ = false;
    bool passStarted_ = false;
    bool completeFired_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool nested_ = false;

public:
    using Callback = std::function<void()>;

    struct Settings {
        double delay = 0.0;
        double duration = 0.0;
        int loops = 1;  // -1 = forever
        LoopType loopType = LoopType::Restart;
        Ease ease = kDefaultEase;
        EaseParams easeParams;
        bool ignoreTimeScale = false;
        bool autoKill = true;  // a finished top-level node is killed (else it waits, paused at its end)
        const void* targetKey = nullptr;
        std::function<bool()> targetAlive;  // empty = always alive
        std::optional<int> intId;
        std::string stringId;
    };

    struct Callbacks {
        Callback onUpdate, onStart, onStepComplete, onComplete, onKill;
    };

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    Settings settings;
    Callbacks callbacks;

    // --- driving ---------------------------------------------------------------------------
    // Top level: moves the node's own clock by dt and plays it.
    void Advance(double dt);
    // Moves the clock to `raw` seconds (negative: before the node's start) and plays what lies
    // between. Callbacks fire only when moving forwards.
    void Goto(double raw);
    // Jumps to the end, firing what is left (a node that loops forever ends its current cycle).
    void Complete();
    // Back to the start of a new pass; with applyStart the start value is written again.
    void Rewind(bool applyStart);
    // Restarts a top-level node from the beginning (or from the end of its delay).
    void Restart(bool includeDelay);
    // Kills the node; a silent kill fires no callback at all.
    void Kill(bool silent);
    // The enclosing sequence begins a new pass in the given direction.
    virtual void BeginParentPass(bool forward);

    // --- state -----------------------------------------------------------------------------
    bool Killed() const { return killed_; }
    bool Finished() const { return finished_; }
    bool Nested() const { return nested_; }
    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    // True once the node's clock has moved or its values were read: it can no longer be nested.
    bool Touched() const { return captured_ || elapsed_ > 0.0 || total_ > 0.0; }
    void MarkNested() { nested_ = true; }
    double Elapsed() const { return total_; }
    // Cycles to play: forever (-1) counts as one cycle inside a sequence or for an empty cycle.
    int EffectiveLoops() const;
    // Delay plus all cycles; infinite for a top-level node that loops forever.
    double Span() const;
    bool TargetIs(const void* key) const { return key != nullptr && settings.targetKey == key; }
    // Kills the node silently and returns false when its target is gone.
    bool CheckTarget() {
        if (killed_) return false;
        return !settings.targetAlive || CheckTargetAlive();
    }

    // An incremental sequence begins its next pass: instead of going back to its start, the
    // node plays its change again from the value it finds when it next starts.
    virtual void Rebase();

    // Swaps start and end so the value plays from the end towards the current value, writing
    // the start at once. False when the node holds no value.
    virtual bool FlipFrom() { return false; }
    virtual void SetRelative(bool) {}

protected:
    // Writes the value for position `pos` (0..duration) in cycle `cycle`.
    virtual void ApplyCycle(long long cycle, double pos) { (void)cycle, (void)pos; }
    // Reads the start values; called once, when the node first starts.
    virtual void CaptureStart() {}
    // Writes the start values again (Rewind).
    virtual void RewindValues() { ApplyCycle(0, 0.0); }
    virtual void OnKilled(bool silent) { (void)silent; }

    // Eased progress in [0, 1] (or beyond, for overshooting eases) for a position in a cycle,
    // already mirrored on backward yoyo cycles.
    double CycleProgress(long long cycle, double pos) const {
        double p = settings.duration > 0.0 ? pos / settings.duration : 1.0;
        if (IsBackwardCycle(cycle)) p = 1.0 - p;
        return Evaluate(settings.ease, static_cast<float>(p), settings.easeParams);
    }
    bool IsBackwardCycle(long long cycle) const {
        return settings.loopType == LoopType::Yoyo && (cycle & 1) == 1;
    }
    // The number of whole changes (end - start) to add in this cycle (incremental loops).
    long long IncrementFor(long long cycle) const {
        return settings.loopType == LoopType::Incremental ? cycle : 0;
    }
    bool Captured() const { return captured_; }
    // True while the next CaptureStart() comes from Rebase() rather than the first start.
    bool Rebasing() const { return rebasing_; }

    // Runs a callback; it may replace itself or kill the node while it runs.
    void Fire(Callback& slot) {
        if (slot && !killed_) FireNow(slot);
    }

private:
    bool CheckTargetAlive();
    void FireNow(Callback& slot);
    long long CompletedCycles(double active) const;

};

}  // namespace engine
