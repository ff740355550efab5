/*
 * Works out a sound's loudness at a given time, from the held curve or the fall after the gate.
 */
#include "engine/audio/Envelope.h"

namespace engine {

double Envelope::HeldLevel(double t) const {
    // From t = 0 on, a zero attack or decay skips its branch, so neither divides by zero.
    if (t < attack) return t / attack;
    const double d = t - attack;
    if (d < decay) return 1.0 + (sustain - 1.0) * (d / decay);
    return sustain;
}

double Envelope::Level(double t, double gate, double end) const {
    if (t < 0.0 || t >= end) return 0.0;
    if (t < gate) return HeldLevel(t);
    const double from = HeldLevel(gate);
    const double span = end - gate;
    if (span <= 0.0) return 0.0;
    return from * (1.0 - (t - gate) / span);
}

}  // namespace engine
