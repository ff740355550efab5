/*
 * Turns requests to play, queue or clear animations into per-track chains of entries: next_ leads
 * to what waits, from_ to what is fading out beneath. Update moves each track's time on, starts
 * entries that are due and cuts finished fades; Apply poses a skeleton from the same chains
 * without changing them. State changes only put notices in queue_, and Drain delivers them once
 * the chains are consistent. Callbacks may resize tracks_, so references into it must not be used
 * after Drain.
 */
#include "engine/fx/AnimationState.h"

#include "engine/fx/Skeleton.h"
#include "engine/fx/SkeletonData.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Beyond this many loop passes in one update (a tiny animation and a stalled frame), the
// rest are skipped without callbacks.
constexpr int kMaxPassesPerUpdate = 1000;
// Cross-fades interrupted by newer ones nest at most this deep; older ones end at once.
constexpr int kMaxMixDepth = 4;

const SkeletonAnimation& EmptyAnimation() {
    static const SkeletonAnimation kEmpty("<empty>", 0, 0);
    return kEmpty;
}

// Track time at which the current pass ends. A 2 s loop at 5 s gives ceil(2.5) * 2 = 6; at exactly
// 4 s it gives 4, not 6. An entry that has not begun yet counts as one full pass.
double PassEnd(const TrackEntry& e) {
    const double d = e.AnimationDuration();
    if (d <= 0.0) return 0.0;
    if (!e.Loop() || e.TrackTime() <= 0.0) return d;
    return std::max(1.0, std::ceil(e.TrackTime() / d)) * d;
}

float MixProgress(const TrackEntry& e) {
    return e.MixDuration() > 0.0f ? std::clamp(e.MixTime() / e.MixDuration(), 0.0f, 1.0f) : 1.0f;
}
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : SkeletonData::Empty("(none)")) {}

bool AnimationState::ValidTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Error("[Skeleton] {}: track {} is outside 0..{}", data_->Source(), track, kMaxTracks - 1);
    return false;
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, std::string_view name, bool loop, bool empty) {
    const SkeletonAnimation* animation = &EmptyAnimation();
    if (!empty) {
        const int i = data_->FindAnimation(name);
        if (i >= 0) animation = &data_->Animations()[static_cast<std::size_t>(i)];
        else Log::Warning("[Skeleton] {}: no animation '{}'", data_->Source(), name);
    }
    // The entry keeps the requested name even when nothing was found, so mix times set for that
    // name still apply.
    return std::make_shared<TrackEntry>(track, std::string(empty ? animation->Name() : name), *animation, loop, data_);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    auto entry = MakeEntry(track, name, loop, false);
    // The caller still gets an entry for a bad track, but it is never installed, so it neither
    // plays nor fires callbacks.
    if (!ValidTrack(track)) return entry;
    return Install(track, std::move(entry), -1.0f);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    auto entry = MakeEntry(track, name, loop, false);
    if (!ValidTrack(track)) return entry;
    return Enqueue(track, std::move(entry), delay, -1.0f);
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto entry = MakeEntry(track, {}, false, true);
    if (!ValidTrack(track)) return entry;
    return Install(track, std::move(entry), std::max(0.0f, mixDuration));
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    auto entry = MakeEntry(track, {}, false, true);
    if (!ValidTrack(track)) return entry;
    return Enqueue(track, std::move(entry), delay, std::max(0.0f, mixDuration));
}

// The old entry either stays linked through from_ to fade out or, with a mix time of 0, ends now,
// its End queued before the new Start.
std::shared_ptr<TrackEntry> AnimationState::Install(int track, std::shared_ptr<TrackEntry> entry, float mix) {
    if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
    auto& current = tracks_[static_cast<std::size_t>(track)];
    if (current) {
        DropQueue(*current);
        entry->mixDuration_ = mix >= 0.0f ? mix : Mix(current->name_, entry->name_);
        if (entry->mixDuration_ > 0.0f) {
            entry->from_ = current;
            TrackEntry* link = entry.get();
            // Walks at most three from_ links down, so the new entry plus three fading ones
            // remain; whatever hangs below the last is ended and cut off.
            for (int depth = 1; link->from_ && depth < kMaxMixDepth; ++depth) link = link->from_.get();
            if (link->from_) {
                EndChain(link->from_);
                link->from_.reset();
            }
        } else {
            EndChain(current);
            current->from_.reset();
        }
    } else if (mix >= 0.0f) {
        entry->mixDuration_ = mix;
    }
    current = entry;
    Notify(Notice::Start, entry);
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::Enqueue(int track, std::shared_ptr<TrackEntry> entry, float delay,
                                                    float mix) {
    if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
    auto& current = tracks_[static_cast<std::size_t>(track)];
    if (!current) {
        // A negative track time counts the delay down; Apply skips the track until it reaches 0.
        entry->trackTime_ = -std::max(0.0f, delay);
        return Install(track, std::move(entry), mix);
    }
    TrackEntry* last = current.get();
    while (last->next_) last = last->next_.get();
    entry->mixDuration_ = mix >= 0.0f ? mix : Mix(last->name_, entry->name_);
    // startAt_ is measured on the previous entry's track time: behind a 2 s loop now at 5 s, a
    // delay of -0.5 gives 6 - 0.5 = 5.5.
    entry->startAt_ = std::max(0.0, PassEnd(*last) + static_cast<double>(delay));
    last->next_ = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    auto& current = tracks_[static_cast<std::size_t>(track)];
    if (current) {
        DropQueue(*current);
        EndChain(current);
        current->from_.reset();
        current.reset();
    }
    Drain();
}

void AnimationState::ClearTracks() {
    for (std::size_t t = 0; t < tracks_.size(); ++t) ClearTrack(static_cast<int>(t));
}

std::shared_ptr<TrackEntry> AnimationState::Current(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)];
}

void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
    mixes_[{std::string(from), std::string(to)}] = std::max(0.0f, seconds);
}

float AnimationState::Mix(std::string_view from, std::string_view to) const {
    const auto it = mixes_.find({std::string(from), std::string(to)});
    return it == mixes_.end() ? defaultMix_ : it->second;
}

void AnimationState::Update(float dt) {
    // The negated test also catches NaN. Tracks are still visited with 0 time, so a queued entry
    // that is already due can start.
    if (!(dt > 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    const double scaled = static_cast<double>(dt) * timeScale_;
    for (auto& track : tracks_) {
        if (track) UpdateTrack(track, scaled);
    }
    Drain();
}

// Splits dt at the moment a queued entry is due. With time scale 2, track time 1.8, startAt_ 2 and
// dt 0.5, the old entry uses 0.2 of track time, which is 0.1 s of state time, and the next gets
// the other 0.4 s.
void AnimationState::UpdateTrack(std::shared_ptr<TrackEntry>& current, double dt) {
    double remaining = dt;
    // Several queued entries may start within one update; each takes its share of the time.
    for (int guard = 0; guard < 64; ++guard) {
        const std::shared_ptr<TrackEntry> e = current;
        const double step = remaining * e->timeScale_;
        std::shared_ptr<TrackEntry> next = e->next_;
        if (next && e->trackTime_ + step >= next->startAt_) {
            const double used = std::max(0.0, next->startAt_ - e->trackTime_);
            const double usedState = e->timeScale_ > 0.0f ? used / e->timeScale_ : 0.0;
            Advance(e, used, usedState);
            remaining = std::max(0.0, remaining - usedState);
            // The local next keeps the entry alive from here. Without the reset, next_ and the
            // from_ set below would own each other and neither entry would be freed.
            e->next_.reset();
            if (next->mixDuration_ > 0.0f) {
                next->from_ = e;
            } else {
                EndChain(e);
                e->from_.reset();
            }
            current = next;
            Notify(Notice::Start, next);
            continue;
        }
        Advance(e, step, remaining);
        return;
    }
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& e, double step, double stateDt) {
    const double a = e->trackTime_;
    const double b = a + step;
    e->trackTime_ = b;
    AdvanceMixing(*e, stateDt);
    // A negative b is still inside the delay. A zero step crosses nothing, but at time 0 it goes
    // on so that a zero-length animation can complete.
    if (b < 0.0 || (step <= 0.0 && a > 0.0)) return;

    const double d = e->animation_->Duration();
    const auto& events = e->animation_->Events();
    const double lo = std::max(a, 0.0);

    if (!e->loop_ || d <= 0.0) {
        if (e->completed_) return;
        for (const auto& ev : events) {
            // The range is half open, so an event exactly at b waits for the next update instead
            // of firing twice. Once the end is reached no later update looks at events, so time d
            // is included.
            if (ev.time >= lo && (ev.time < b || (b >= d && ev.time <= d))) Notify(Notice::Event, e, &ev);
        }
        if (b >= d) {
            e->completed_ = true;
            e->completions_ = 1;
            Notify(Notice::Complete, e);
        }
        return;
    }

    // Loop passes: events at absolute times k * d + t in [lo, b). The pass before the one
    // holding `lo` is looked at too, for an event keyed exactly at the end of the animation.
    long long k = std::max(0LL, static_cast<long long>(std::floor(lo / d)) - 1);
    const auto last = static_cast<long long>(std::floor(b / d));
    for (int passes = 0; k <= last && passes < kMaxPassesPerUpdate; ++k, ++passes) {
        const double base = static_cast<double>(k) * d;
        for (const auto& ev : events) {
            const double at = base + ev.time;
            if (at >= lo && at < b) Notify(Notice::Event, e, &ev);
        }
        const double end = base + d;
        // Pass ends count in (lo, b], unlike events: with d = 2, moving from 4 to 6 completes the
        // pass ending at 6, and not again the one ending at 4.
        if (end > lo && end <= b) {
            ++e->completions_;
            Notify(Notice::Complete, e);
        }
    }
}

void AnimationState::AdvanceMixing(TrackEntry& e, double stateDt) {
    if (!e.from_) return;
    TrackEntry& from = *e.from_;
    from.trackTime_ += stateDt * from.timeScale_;
    AdvanceMixing(from, stateDt);
    e.mixTime_ += static_cast<float>(stateDt);
    if (e.mixTime_ >= e.mixDuration_) {
        EndChain(e.from_);
        // Cuts the inner link while from_ still reaches it; a caller or a queued notice may hold
        // the entry and would otherwise keep the whole chain alive.
        e.from_->from_.reset();
        e.from_.reset();
    }
}

// Queues End at most once per entry, which ended_ ensures. The walk needs the links, so callers
// reset from_ afterwards.
void AnimationState::EndChain(const std::shared_ptr<TrackEntry>& e) {
    for (auto p = e; p; p = p->from_) {
        if (p->ended_) continue;
        p->ended_ = true;
        Notify(Notice::End, p);
    }
}

// Queued entries never started, so they are marked ended without an End notice.
void AnimationState::DropQueue(TrackEntry& e) {
    for (auto p = e.next_; p; p = p->next_) p->ended_ = true;
    e.next_.reset();
}

void AnimationState::Apply(Skeleton& skeleton) const {
    if (skeleton.DataPtr() != data_) {
        Log::Error("[Skeleton] {}: Apply was given a skeleton of another data set ({})", data_->Source(),
                   skeleton.Data().Source());
        return;
    }
    skeleton.RestoreBasePose();
    for (const auto& track : tracks_) {
        if (track && track->trackTime_ >= 0.0) ApplyEntry(skeleton, *track, track->alpha_);
    }
}

void AnimationState::ApplyEntry(Skeleton& s, const TrackEntry& e, float alpha) const {
    float m = 1.0f;
    if (e.from_) {
        m = MixProgress(e);
        ApplyFrom(s, *e.from_, alpha, *e.animation_, m);
    }
    e.animation_->Apply(s, e.AnimationTime(), alpha * m, nullptr, 0.0f);
}

// Recurses to the oldest entry first. alpha is that of the track's current entry throughout; the
// fading entry's own alpha_ is not read.
void AnimationState::ApplyFrom(Skeleton& s, const TrackEntry& f, float alpha, const SkeletonAnimation& over,
                               float overMix) const {
    float m = 1.0f;
    if (f.from_) {
        m = MixProgress(f);
        ApplyFrom(s, *f.from_, alpha, *f.animation_, m);
    }
    f.animation_->Apply(s, f.AnimationTime(), alpha * m, &over, overMix);
}

void AnimationState::Notify(Notice notice, const std::shared_ptr<TrackEntry>& entry,
                            const SkeletonAnimation::EventKey* event) {
    queue_.push_back({notice, entry, event});
}

void AnimationState::Drain() {
    // A callback that calls back into this class lands here; the outer loop delivers its notices
    // after the ones already waiting.
    if (draining_) return;
    draining_ = true;
    // Callbacks may set animations and so add notices; the loop picks those up too.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        // A copy, because a callback may push to queue_ and move its storage.
        const Queued q = queue_[i];
        const TrackEntry& e = *q.entry;
        switch (q.notice) {
            case Notice::Start:
                if (onStart_) onStart_(e);
                if (e.onStart) e.onStart(e);
                break;
            case Notice::Complete:
                if (onComplete_) onComplete_(e);
                if (e.onComplete) e.onComplete(e);
                break;
            case Notice::End:
                if (onEnd_) onEnd_(e);
                if (e.onEnd) e.onEnd(e);
                break;
            case Notice::Event: {
                const auto& data = data_->Events()[static_cast<std::size_t>(q.event->event)];
                const SkeletonEvent ev{data.name, q.event->intValue, q.event->floatValue, q.event->stringValue,
                                       q.event->time};
                if (onEvent_) onEvent_(e, ev);
                if (e.onEvent) e.onEvent(e, ev);
                break;
            }
        }
    }
    queue_.clear();
    draining_ = false;
}

}  // namespace engine
