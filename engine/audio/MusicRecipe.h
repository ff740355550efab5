#pragma once
// A looping music recipe: tracks of notes in beats, each played by an instrument made of
// synth layers, mixed over a fixed number of beats at a tempo.
#include "engine/audio/SynthLayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct MusicRecipe {
    struct Instrument {
        std::string name;
        std::vector<SynthLayer> layers;
    };
    struct Note {
        std::vector<int> pitches;  // MIDI numbers; several = a chord
        double startBeat = 0.0;
        double beats = 1.0;
        double velocity = 1.0;
    };
    struct Track {
        int instrument = 0;        // index into instruments
        std::vector<Note> notes;   // one pass of the track's sequence
        double lengthBeats = 0.0;  // the pass repeats until the music ends
        double volume = 1.0;
        double pan = 0.0;
    };

    double tempo = 120.0;          // beats per minute
    int keyRoot = 9;               // pitch class of the key's root (0 = C, 9 = A)
    bool minor = true;
    double lengthBeats = 0.0;      // the loop length
    bool loop = true;
    double volume = 0.6;           // peak level, as for effects
    std::uint32_t seed = 1;
    std::vector<Instrument> instruments;
    std::vector<Track> tracks;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    double Seconds() const { return lengthBeats * SecondsPerBeat(); }
    // The key's scale as a 12-bit set of pitch classes (bit 0 = C); relative keys match.
    int ScalePitchClasses() const;
};

}  // namespace engine
