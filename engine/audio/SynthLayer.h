#pragma once
// One oscillator voice of a sound: waveform, pitch and its movement, envelope, filters, level.
#include "engine/audio/Envelope.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct SynthLayer {
    Waveform wave = Waveform::Sine;
    double duty = 0.5;             // square: fraction of the cycle spent high
    // Base pitch in Hz. In an instrument a layer with no frequency follows the note played;
    // one with a frequency (a drum) keeps its own pitch.
    double frequency = 440.0;
    bool followsNote = false;
    double detune = 0.0;           // semitones added to the pitch
    double frequencyEnd = 0.0;     // > 0: glide exponentially to this pitch over the layer
    double slidePerSecond = 0.0;   // semitones per second (when no frequencyEnd)
    double vibratoDepth = 0.0;     // semitones
    double vibratoRate = 0.0;      // Hz
    double lowPass = 0.0;          // one-pole cut-off in Hz, 0 = off
    double highPass = 0.0;         // one-pole cut-off in Hz, 0 = off
    double volume = 1.0;           // relative to the other layers
    double pan = 0.0;              // -1 left .. 1 right
    double start = 0.0;            // seconds after the sound (or note) begins
    double length = 0.0;           // seconds; 0 = until the sound ends (effect) or the note's gate (music)
    Envelope envelope;
};

}  // namespace engine
