#pragma once
// Attack-decay-sustain-release amplitude envelope, in seconds (sustain is a level 0..1).

namespace engine {

class Envelope {
public:
    double attack = 0.002;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.05;

    // Level at time t for a sound held for `gate` seconds that must be silent by `end`
    // (normally gate + release; shorter when a sound's length cuts the release).
    // Rises over attack, falls to sustain over decay, holds, and after the gate falls
    // linearly from wherever it was to 0 at `end`. Always 0 at and after `end`.
    double Level(double t, double gate, double end) const {
        if (t < 0.0 || t >= end) return 0.0;
        if (t < gate) return HeldLevel(t);
        const double span = end - gate;
        return span > 0.0 ? HeldLevel(gate) * (1.0 - (t - gate) / span) : 0.0;
    }

private:
    double HeldLevel(double t) const {
        if (t < attack) return t / attack;
        const double d = t - attack;
        if (d < decay) return 1.0 + (sustain - 1.0) * (d / decay);
        return sustain;
    }
};

}  // namespace engine
