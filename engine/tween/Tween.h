#pragma once
// A handle to a tween (or sequence, path, shake, delayed call) owned by a TweenManager.
//
// Handles are weak: once the tween is killed (or its manager is gone) every call on the
// handle does nothing and the queries answer "not alive". Setters return the handle so they
// chain:
//     tweens.To(getAlpha, setAlpha, 0.0f, 0.25f).SetEase(Ease::InQuad).SetDelay(1.0f).OnComplete(hide);
// A tween placed in a sequence is driven by it: its timing is fixed and Pause, Play, Restart
// and Complete on it are ignored (Kill still works and makes it inert).
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    // --- queries -----------------------------------------------------------------------------
    bool IsAlive() const;      // not killed
    bool IsPlaying() const;    // alive, not paused, not finished
    bool IsComplete() const;   // reached its end (only seen with SetAutoKill(false))
    bool IsNested() const;
    float Elapsed() const;     // seconds played, delay included
    // One cycle, or everything (delay and all loops; infinite for endless loops).
    float Duration(bool includeLoops = true) const;

    // --- settings ----------------------------------------------------------------------------
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);              // Back overshoot, Flash count
    Tween& SetEase(Ease ease, float amplitude, float period); // Elastic
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);  // -1 = forever
    Tween& SetUpdate(bool ignoreTimeScale);                  // true: runs on unscaled time
    Tween& SetAutoKill(bool autoKill);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    // The object the tween animates. With `alive`, the tween is killed silently (no callbacks)
    // before any step that finds the predicate false.
    Tween& SetTarget(const void* key, std::function<bool()> alive = {});
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the given end value to the current one (see ValueTween); writes it at once.
    Tween& From();
    // Fixes the start value (the type must be the tween's value type); writes it at once.
    template <typename T>
    Tween& From(const T& start);

    Tween& OnStart(Callback cb);
    Tween& OnUpdate(Callback cb);
    Tween& OnStepComplete(Callback cb);
    Tween& OnComplete(Callback cb);
    Tween& OnKill(Callback cb);

    // --- control -----------------------------------------------------------------------------
    void Pause();
    void Play();
    void Restart(bool includeDelay = true);
    void Complete();
    void Kill(bool complete = false);

    bool operator==(const Tween& other) const { return Core() == other.Core() && Core() != nullptr; }

protected:
    friend class Sequence;
    // The live node, or null once it is dead.
    std::shared_ptr<TweenCore> Core() const;
    // The live node if its timing may still change; logs and gives null otherwise.
    std::shared_ptr<TweenCore> Editable(const char* what) const;
    static void ReportTypeMismatch();

private:
    std::weak_ptr<TweenCore> core_;
};

template <typename T>
Tween& Tween::From(const T& start) {
    if (auto core = Editable("From")) {
        if (auto* value = dynamic_cast<ValueTween<T>*>(core.get())) {
            value->SetFromValue(start);
        } else {
            ReportTypeMismatch();
        }
    }
    return *this;
}

}  // namespace engine
