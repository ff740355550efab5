#pragma once
// Note names and pitches: "A4" is MIDI 69 at 440 Hz, "C4" is middle C (60).
#include <optional>
#include <string_view>

namespace engine {

class NotePitch {
public:
    // "C4", "c#5", "Eb3", "B-1": letter, optional '#' or 'b', octave -1..9. nullopt if malformed
    // or outside MIDI 0..127.
    static std::optional<int> Parse(std::string_view name);
    // Pitch class of a bare note letter with optional accidental ("F#" -> 6).
    static std::optional<int> ParsePitchClass(std::string_view name);
    static double Frequency(double midi);
};

}  // namespace engine
