#pragma once
// Plays animations of one SkeletonData on numbered tracks and poses a Skeleton with them.
//
// Tracks are applied in rising order, so a higher track overrides the lower ones for the
// properties its animation keys and leaves the rest to them (track 0 "idle", track 1 "hit").
// Replacing an animation on a track cross-fades over the mix time (the per-pair time if set,
// else the default mix). Queued animations start when the one before them completes its
// current pass, plus their delay (a negative delay overlaps, usually by the mix time).
//
// Callbacks (state-wide, then the entry's own) run at the end of Update / SetAnimation /
// ClearTrack, never in the middle of advancing a track, so they may set animations freely.
// Events fire once per pass of a loop, also when one large delta crosses several passes;
// entries fading out fire no more events.
//
// Per frame: state.Update(dt); state.Apply(skeleton); (game poses bones);
//            skeleton.UpdateWorldTransform(); skeleton.DrawItems(items, objectTransform);
#include "engine/fx/SkeletonAnimation.h"
#include "engine/fx/SkeletonEvent.h"
#include "engine/fx/TrackEntry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Skeleton;
class SkeletonData;

class AnimationState {
public:
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }

    // Replaces the track's animation (dropping anything queued) and returns its entry. An
    // unknown name is reported and plays as an empty animation of length 0.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues an animation after the last one on the track; on an empty track it starts after
    // `delay` seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    // Fades the track out to the tracks below it over `mixDuration`.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay = 0.0f);
    // Empties the track at once (its properties return to the lower tracks / setup pose).
    void ClearTrack(int track);
    void ClearTracks();
    // The entry playing on the track, or null.
    std::shared_ptr<TrackEntry> Current(int track) const;

    void SetDefaultMix(float seconds) { defaultMix_ = seconds > 0.0f ? seconds : 0.0f; }
    float DefaultMix() const { return defaultMix_; }
    void SetMix(std::string_view from, std::string_view to, float seconds);
    float Mix(std::string_view from, std::string_view to) const;

    void SetTimeScale(float s) { timeScale_ = s > 0.0f ? s : 0.0f; }
    float TimeScale() const { return timeScale_; }

    // Advances every track by `dt` seconds times the time scale, firing callbacks after.
    void Update(float dt);
    // Poses the skeleton: bones to setup, slots to base, then each track over the last.
    void Apply(Skeleton& skeleton) const;

    void SetOnStart(TrackEntry::Callback cb) { onStart_ = std::move(cb); }
    void SetOnComplete(TrackEntry::Callback cb) { onComplete_ = std::move(cb); }
    void SetOnEnd(TrackEntry::Callback cb) { onEnd_ = std::move(cb); }
    void SetOnEvent(TrackEntry::EventCallback cb) { onEvent_ = std::move(cb); }

private:
    enum class Notice { Start, Complete, End, Event };
    struct Queued {
        Notice notice;
        std::shared_ptr<TrackEntry> entry;
        const SkeletonAnimation::EventKey* event;  // for Notice::Event
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop, bool empty);
    bool ValidTrack(int track) const;
    // `mix` < 0 takes the mix time from the table.
    std::shared_ptr<TrackEntry> Install(int track, std::shared_ptr<TrackEntry> entry, float mix);
    std::shared_ptr<TrackEntry> Enqueue(int track, std::shared_ptr<TrackEntry> entry, float delay, float mix);
    void Notify(Notice notice, const std::shared_ptr<TrackEntry>& entry,
                const SkeletonAnimation::EventKey* event = nullptr);
    void UpdateTrack(std::shared_ptr<TrackEntry>& current, double dt);
    void Advance(const std::shared_ptr<TrackEntry>& e, double step, double stateDt);
    void AdvanceMixing(TrackEntry& e, double stateDt);
    void EndChain(const std::shared_ptr<TrackEntry>& e);
    void DropQueue(TrackEntry& e);
    void ApplyEntry(Skeleton& s, const TrackEntry& e, float alpha) const;
    void ApplyFrom(Skeleton& s, const TrackEntry& f, float alpha, const SkeletonAnimation& over, float overMix) const;
    void Drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    float defaultMix_ = 0.0f;
    float timeScale_ = 1.0f;
    TrackEntry::Callback onStart_, onComplete_, onEnd_;
    TrackEntry::EventCallback onEvent_;
    std::vector<Queued> queue_;
    bool draining_ = false;
};

}  // namespace engine
