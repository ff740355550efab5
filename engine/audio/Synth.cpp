/*
 * Turns effect and music recipes into interleaved 16-bit stereo. Both kinds of recipe are broken
 * down into a Voice per sounding layer, holding its pitch, times, gain, pan and noise seed, and
 * RenderLayer adds that voice to one StereoMix. Voices are summed as floats with no limit on
 * level, and Quantise sets the level once the sum is complete. Anything that changes the mix, such
 * as Saturate or Trim, must therefore run before it. An effect has a fixed length, while music
 * either wraps round or grows to hold its tails.
 */
#include "engine/audio/Synth.h"

#include "engine/audio/EffectRecipe.h"
#include "engine/audio/MusicRecipe.h"
#include "engine/audio/NoiseGenerator.h"
#include "engine/audio/NotePitch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr double kRate = PcmBuffer::kSampleRate;
constexpr double kSecondsPerFrame = 1.0 / kRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Interleaved stereo float mix. A looping mix wraps writes past its end round to the start;
// a growing one extends instead.
class StereoMix {
public:
    StereoMix(std::size_t frames, bool wrap, bool grow) : data_(frames * 2, 0.0f), wrap_(wrap), grow_(grow) {}

    // Past the end, a wrapping mix folds the frame back (frame 250 of 100 lands on 50), a growing
    // one makes room, and a fixed one drops the write. An effect layer can run a frame over, since
    // its start is rounded and its length rounded up.
    void Add(std::size_t frame, float left, float right) {
        std::size_t frames = data_.size() / 2;
        if (frame >= frames) {
            if (wrap_ && frames > 0) {
                frame %= frames;
            } else if (grow_) {
                // Makes a quarter more room than asked, so that a tail written frame by frame does
                // not resize each time: frame 1000 gives 1251 frames. Trim removes the surplus.
                data_.resize((frame + 1 + frame / 4) * 2, 0.0f);
            } else {
                return;
            }
        }
        data_[frame * 2] += left;
        data_[frame * 2 + 1] += right;
    }

    // Trims a grown mix back to the frames that were written.
    void Trim(std::size_t frames) {
        if (grow_ && data_.size() > frames * 2) data_.resize(frames * 2);
    }

    // Soft saturation: the mix scaled to a peak of 1 goes through tanh(drive * x).
    void Saturate(double drive) {
        // A silent mix is left alone, since its peak of 0 would be divided by below.
        float peak = 0.0f;
        for (float v : data_) peak = std::max(peak, std::fabs(v));
        if (peak <= 0.0f || drive <= 0.0) return;
        // With drive 2 the peak becomes tanh(2) = 0.964 and a sample at half the peak becomes
        // tanh(1) = 0.762. Quantise scales the peak again, so drive changes the shape of the sound
        // and not its final peak.
        for (float& v : data_) v = static_cast<float>(std::tanh(drive * v / peak));
    }

    PcmBuffer Quantise(double volume, bool looping) const {
        float peak = 0.0f;
        for (float v : data_) peak = std::max(peak, std::fabs(v));
        // At volume 1 the loudest sample becomes 0.95 * 32767, about 31129, however many voices
        // were summed. Silence gets scale 0 rather than a division by 0.
        const double scale = peak > 0.0f ? std::clamp(volume, 0.0, 1.0) * Synth::kCeiling * 32767.0 / peak : 0.0;
        std::vector<std::int16_t> samples(data_.size());
        for (std::size_t i = 0; i < data_.size(); ++i) {
            const long v = std::lrint(data_[i] * scale);
            samples[i] = static_cast<std::int16_t>(std::clamp(v, -32767L, 32767L));
        }
        return PcmBuffer(std::move(samples), looping);
    }

private:
    std::vector<float> data_;
    bool wrap_;
    bool grow_;
};

// Smooths a jump from -1 to 1 at phase 0 over one sample either side, to lessen aliasing. t is the
// phase and dt the phase step: the result is -1 at t = 0, which brings the square's 1 down to 0,
// the middle of the jump. Callers subtract it where the wave falls. dt must stay below 0.5 or the
// two ranges overlap.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// sin(2 pi x) for x in [0, 1): a corrected parabola, cheap per sample and the same on every
// machine. Its error (about 0.001 of full scale) is far below what the retro voices need.
double SinTurns(double x) {
    const double t = 0.5 - x;  // sin(2 pi x) = sin(2 pi (0.5 - x)), with 0.5 - x in (-0.5, 0.5]
    const double y = 8.0 * t * (1.0 - 2.0 * std::fabs(t));
    // Bends the parabola towards the sine: at x = 0.125, y is 0.75 and the result 0.708, where the
    // sine is 0.707.
    return 0.225 * (y * std::fabs(y) - y) + y;
}

// The share of the gap to the input that a filter closes per sample, about 0.13 for 1000 Hz. It is
// above 0 for a cutoff above 0, so RenderLayer can use 0 for "off".
double OnePole(double cutoff) { return 1.0 - std::exp(-kTwoPi * cutoff / kRate); }

// The envelope as straight segments in frames, walked without a division per sample; it
// follows Envelope::Level exactly (each segment is the same line, evaluated at frame times).
class EnvelopeWalk {
public:
    // A gate shorter than attack and decay cuts them off: attack 0.1, decay 0.2, sustain 0.5 and
    // gate 0.15 end the decay at 0.875, and the release falls from there to 0 at `end`. Empty
    // segments are not added, which also avoids dividing by a zero attack or decay.
    EnvelopeWalk(const Envelope& e, double gate, double end) {
        const double attackEnd = std::min(e.attack, gate);
        const double decayEnd = std::min(e.attack + e.decay, gate);
        if (attackEnd > 0.0) Add(0.0, 0.0, 1.0 / e.attack, attackEnd);
        if (decayEnd > attackEnd) Add(e.attack, 1.0, (e.sustain - 1.0) / e.decay, decayEnd);
        if (gate > decayEnd) Add(decayEnd, e.sustain, 0.0, gate);
        const double held = e.Level(gate, gate + 1.0, gate + 2.0);  // the level when let go
        if (end > gate) Add(gate, held, -held / (end - gate), end);
    }

    // Frames must be asked for in rising order, because current_ only moves forward. Past the last
    // segment the level is 0.
    double At(std::size_t frame) {
        const double t = static_cast<double>(frame) * kSecondsPerFrame;
        while (current_ < segments_.size() && t >= segments_[current_].until) ++current_;
        if (current_ >= segments_.size()) return 0.0;
        const Segment& s = segments_[current_];
        return s.level + s.slope * (t - s.from);
    }

private:
    struct Segment {
        double from, level, slope, until;
    };
    void Add(double from, double level, double slope, double until) {
        segments_.push_back({from, level, slope, until});
    }

    std::vector<Segment> segments_;
    std::size_t current_ = 0;
};

// Times count from the voice's own start. The pan may lie outside -1 to 1, as music adds the
// track's to the layer's; RenderLayer clamps it.
struct Voice {
    double frequency;  // Hz at the start, detune applied
    double frequencyEnd;  // Hz or 0
    double gate;       // seconds held
    double end;        // seconds until silent
    double gain;
    double pan;
    std::uint64_t seed;
};

// Renders one layer as one voice into the mix from `startFrame`; returns the frame after its last.
std::size_t RenderLayer(const SynthLayer& layer, const Voice& v, StereoMix& mix, std::size_t startFrame) {
    const auto frames = static_cast<std::size_t>(std::ceil(v.end * kRate));
    // 19845 Hz. Capping the pitch here keeps the phase step at 0.45 or less, which PolyBlep and
    // the single subtraction at the phase wrap rely on.
    const double nyquistSafe = 0.45 * kRate;
    double freq = v.frequency;
    double slide = 1.0;
    // The pitch changes by a constant ratio per frame, so 880 to 440 Hz passes 622 Hz halfway. An
    // end pitch takes precedence over slidePerSecond.
    if (v.frequencyEnd > 0.0 && frames > 0)
        slide = std::pow(v.frequencyEnd / v.frequency, 1.0 / static_cast<double>(frames));
    else if (layer.slidePerSecond != 0.0)
        slide = std::exp2(layer.slidePerSecond / 12.0 / kRate);
    const double vibratoStep = layer.vibratoRate / kRate;
    const double lowA = layer.lowPass > 0.0 ? OnePole(std::min(layer.lowPass, nyquistSafe)) : 0.0;
    const double highA = layer.highPass > 0.0 ? OnePole(std::min(layer.highPass, nyquistSafe)) : 0.0;
    const double pan = std::clamp(v.pan, -1.0, 1.0);
    // Panning only lowers the far side: 0 leaves both at full gain, 0.5 gives left 0.5 and right
    // 1.
    const auto leftGain = static_cast<float>(v.gain * std::min(1.0, 1.0 - pan));
    const auto rightGain = static_cast<float>(v.gain * std::min(1.0, 1.0 + pan));

    EnvelopeWalk envelope(layer.envelope, v.gate, v.end);
    NoiseGenerator noise(v.seed);
    double noiseValue = noise.NextSigned();
    double phase = 0.0, vibratoPhase = 0.0, low = 0.0, high = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double env = envelope.At(i);
        // Vibrato bends this copy and not freq, or the wobble would build up in the slide.
        double f = freq;
        if (layer.vibratoDepth > 0.0 && vibratoStep > 0.0) {
            f *= std::exp2(layer.vibratoDepth * SinTurns(vibratoPhase) / 12.0);
            vibratoPhase += vibratoStep;
            if (vibratoPhase >= 1.0) vibratoPhase -= 1.0;  // the step is far below one turn
        }
        f = std::clamp(f, 1.0, nyquistSafe);
        const double inc = f / kRate;
        double x = 0.0;
        switch (layer.wave) {
            case Waveform::Sine: x = SinTurns(phase); break;
            case Waveform::Square: {
                x = phase < layer.duty ? 1.0 : -1.0;
                x += PolyBlep(phase, inc);
                // The phase counted from the falling edge: with duty 0.25, phase 0.2 gives 0.95,
                // just before the edge.
                double falling = phase + 1.0 - layer.duty;
                if (falling >= 1.0) falling -= 1.0;
                x -= PolyBlep(falling, inc);
                break;
            }
            case Waveform::Triangle: x = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase; break;
            case Waveform::Saw: x = 2.0 * phase - 1.0 - PolyBlep(phase, inc); break;
            case Waveform::Noise: x = noiseValue; break;
        }
        phase += inc;  // below half a turn per sample: the pitch is capped under Nyquist
        if (phase >= 1.0) {
            phase -= 1.0;
            // Noise holds a value for one cycle, so the pitch sets how often it changes: about
            // every 10 frames at 4410 Hz.
            if (layer.wave == Waveform::Noise) noiseValue = noise.NextSigned();
        }
        freq = std::clamp(freq * slide, 1.0, 20000.0);
        if (lowA > 0.0) {
            low += lowA * (x - low);
            x = low;
        }
        // `high` follows the slow part of the signal; taking it away leaves the fast part.
        if (highA > 0.0) {
            high += highA * (x - high);
            x -= high;
        }
        const auto out = static_cast<float>(x * env);
        // Skipping zeros keeps silence from growing the mix, so the returned end may lie beyond
        // the mix's size.
        if (out != 0.0f) mix.Add(startFrame + i, out * leftGain, out * rightGain);
    }
    return startFrame + frames;
}

double Detuned(double hz, double semitones) { return hz * std::exp2(semitones / 12.0); }

}  // namespace

PcmBuffer Synth::Render(const EffectRecipe& recipe) {
    const auto frames = static_cast<std::size_t>(std::lround(recipe.duration * kRate));
    StereoMix mix(frames, /*wrap=*/false, /*grow=*/false);
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        const SynthLayer& layer = recipe.layers[i];
        const double available = recipe.duration - layer.start;
        if (available <= 0.0) continue;
        // An effect's release fits inside the layer's length, while music adds it after the gate.
        // Length 0.3 with release 0.1 is held for 0.2.
        const double length = layer.length > 0.0 ? std::min(layer.length, available) : available;
        // A release longer than the layer would leave nothing held: it takes half the layer then.
        const double release = std::min(layer.envelope.release, length * 0.5);
        Voice v{Detuned(layer.frequency, layer.detune),
                layer.frequencyEnd > 0.0 ? Detuned(layer.frequencyEnd, layer.detune) : 0.0,
                length - release,
                length,
                layer.volume,
                layer.pan,
                (static_cast<std::uint64_t>(recipe.seed) << 16) + i};
        RenderLayer(layer, v, mix, static_cast<std::size_t>(std::lround(layer.start * kRate)));
    }
    if (recipe.drive > 0.0) mix.Saturate(recipe.drive);
    return mix.Quantise(recipe.volume, false);
}

// A default token can never request a stop, so this always renders to the end.
PcmBuffer Synth::Render(const MusicRecipe& recipe) { return Render(recipe, std::stop_token{}); }

PcmBuffer Synth::Render(const MusicRecipe& recipe, std::stop_token stop) {
    const double spb = recipe.SecondsPerBeat();
    const auto frames = static_cast<std::size_t>(std::lround(recipe.Seconds() * kRate));
    StereoMix mix(frames, /*wrap=*/recipe.loop, /*grow=*/!recipe.loop);
    // Starts at the music's full length, so that a rest at the end is not trimmed away.
    std::size_t lastFrame = frames;
    std::uint64_t voiceCount = 0;
    for (const auto& track : recipe.tracks) {
        // A track of no length would never advance `pass` below, and the loop would not end.
        if (track.lengthBeats <= 0.0 || track.instrument < 0 ||
            track.instrument >= static_cast<int>(recipe.instruments.size()))
            continue;
        const auto& instrument = recipe.instruments[static_cast<std::size_t>(track.instrument)];
        // A track repeats until the music is full: 6 beats in 16 start at 0, 6 and 12, the last
        // pass cut short.
        for (double pass = 0.0; pass < recipe.lengthBeats; pass += track.lengthBeats) {
            for (const auto& note : track.notes) {
                if (stop.stop_requested()) return {};
                const double beat = pass + note.startBeat;
                // Leaving the loop here needs notes sorted by startBeat. The margin catches a beat
                // that rounding in the summed passes left just under the end.
                if (beat >= recipe.lengthBeats - 1e-9) break;
                const double noteGate = note.beats * spb;
                for (int pitch : note.pitches) {
                    for (const auto& layer : instrument.layers) {
                        const double gate = layer.length > 0.0 ? std::min(layer.length, noteGate) : noteGate;
                        const double base = layer.followsNote ? NotePitch::Frequency(pitch) : layer.frequency;
                        // voiceCount runs on across tracks and passes, so repeated drum hits get
                        // different noise, yet the same recipe renders the same.
                        Voice v{Detuned(base, layer.detune),
                                layer.frequencyEnd > 0.0 ? Detuned(layer.frequencyEnd, layer.detune) : 0.0,
                                gate,
                                gate + layer.envelope.release,
                                layer.volume * track.volume * note.velocity,
                                track.pan + layer.pan,
                                (static_cast<std::uint64_t>(recipe.seed) << 32) + voiceCount++};
                        const double start = beat * spb + layer.start;
                        const std::size_t end =
                            RenderLayer(layer, v, mix, static_cast<std::size_t>(std::lround(start * kRate)));
                        lastFrame = std::max(lastFrame, end);
                    }
                }
            }
        }
    }
    if (!recipe.loop) mix.Trim(lastFrame);
    return mix.Quantise(recipe.volume, recipe.loop);
}

}  // namespace engine
