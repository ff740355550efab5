#pragma once
// One animation playing (or queued) on a track of an AnimationState. Returned by SetAnimation
// and AddAnimation as a shared handle: it stays safe to read after it has left its track
// (IsEnded() then tells so). Settings (time scale, alpha, mix duration, callbacks) may be
// changed right after it is returned.
#include "engine/fx/SkeletonEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SkeletonAnimation;
class SkeletonData;

class TrackEntry {
public:
    using Callback = std::function<void(const TrackEntry&)>;
    using EventCallback = std::function<void(const TrackEntry&, const SkeletonEvent&)>;

    // `owner` keeps the data that holds `animation` alive as long as the handle lives.
    TrackEntry(int track, std::string name, const SkeletonAnimation& animation, bool loop,
               std::shared_ptr<const SkeletonData> owner);

    int Track() const { return track_; }
    // The requested name (also for an animation the data does not have).
    const std::string& AnimationName() const { return name_; }
    // The animation's length in seconds (0 when the data has no such animation).
    float AnimationDuration() const;
    const SkeletonAnimation& Animation() const { return *animation_; }
    bool Loop() const { return loop_; }

    // Seconds played (negative while a start delay runs), scaled by the entry's time scale.
    double TrackTime() const { return trackTime_; }
    // Where in the animation the entry is: wraps when looping, holds the end otherwise.
    float AnimationTime() const;
    // A non-looping entry has played to its end.
    bool IsComplete() const { return completed_; }
    // The entry has left its track (replaced, cleared, or faded out).
    bool IsEnded() const { return ended_; }
    int CompletedLoops() const { return completions_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s > 0.0f ? s : 0.0f; }
    // How strongly the entry poses the skeleton over the lower tracks (0..1).
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    // Cross-fade length from the entry it replaces (taken from the state's mix table).
    float MixDuration() const { return mixDuration_; }
    void SetMixDuration(float s) { mixDuration_ = s > 0.0f ? s : 0.0f; }
    float MixTime() const { return mixTime_; }
    bool IsMixingIn() const { return static_cast<bool>(from_); }

    // Per-entry callbacks, called after the state-wide ones.
    Callback onStart, onComplete, onEnd;
    EventCallback onEvent;

private:
    friend class AnimationState;

    int track_;
    std::string name_;
    const SkeletonAnimation* animation_;
    std::shared_ptr<const SkeletonData> owner_;
    bool loop_;
    double trackTime_ = 0.0;
    double startAt_ = 0.0;  // on the previous entry's track time, for queued entries
    float timeScale_ = 1.0f;
    float alpha_ = 1.0f;
    float mixDuration_ = 0.0f;
    float mixTime_ = 0.0f;
    int completions_ = 0;
    bool completed_ = false;
    bool ended_ = false;
    std::shared_ptr<TrackEntry> from_;  // the entry this one fades in over
    std::shared_ptr<TrackEntry> next_;  // the entry queued after this one
};

}  // namespace engine
