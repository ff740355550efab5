#include "engine/time/FixedStep.h"

#include <algorithm>

namespace engine {

FixedStep::FixedStep(float step, int maxSteps) : step_(step > 0.0f ? step : kDefaultStep), maxSteps_(std::max(1, maxSteps)) {}

int FixedStep::Advance(float seconds) {
    if (seconds > 0.0f) pending_ += seconds;
    // Frames of exactly one step must give one step each, whatever the rounding of the sum.
    const double step = step_;
    const double slack = step * 1e-4;
    int steps = 0;
    while (pending_ + slack >= step && steps < maxSteps_) {
        pending_ = std::max(0.0, pending_ - step);
        ++steps;
    }
    if (pending_ + slack >= step) pending_ = 0.0;  // past the limit: dropped
    return steps;
}

}  // namespace engine
