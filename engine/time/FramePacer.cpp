/*
 * Keeps one due time that each call moves on by a period; the first call has none to build on, so
 * it counts from now.
 */
#include "engine/time/FramePacer.h"

namespace engine {

void FramePacer::SetRefreshRate(int hertz) {
    const int rate = hertz > 0 ? hertz : kDefaultRate;
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now) {
    due_ = started_ ? due_ + period_ : now + period_;
    started_ = true;
    if (due_ < now) due_ = now;  // late: no catching up
    return due_;
}

}  // namespace engine
