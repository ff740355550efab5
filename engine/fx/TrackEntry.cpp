/*
 * Turns an entry's growing track time into a position within its animation, whose length it reads
 * through the stored pointer.
 */
#include "engine/fx/TrackEntry.h"

#include "engine/fx/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

namespace engine {

TrackEntry::TrackEntry(int track, std::string name, const SkeletonAnimation& animation, bool loop,
                       std::shared_ptr<const SkeletonData> owner)
    : track_(track), name_(std::move(name)), animation_(&animation), owner_(std::move(owner)), loop_(loop) {}

float TrackEntry::AnimationDuration() const { return animation_->Duration(); }

float TrackEntry::AnimationTime() const {
    const double d = animation_->Duration();
    const double t = std::max(0.0, trackTime_);
    if (d <= 0.0) return 0.0f;
    if (!loop_) return static_cast<float>(std::min(t, d));
    // With d = 2, t = 5 wraps to 1, and t = 2 wraps to 0; without looping both hold at 2.
    return static_cast<float>(std::fmod(t, d));
}

}  // namespace engine
