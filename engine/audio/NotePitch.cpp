/*
 * Turns note names into numbers. ReadPitchClass takes the letter and accidental off the front and
 * says how much it used; ParsePitchClass demands that nothing is left, while Parse reads the rest
 * as the octave. Frequency turns a MIDI number into Hz, doubling every 12 steps.
 */
#include "engine/audio/NotePitch.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Reads the letter and accidental; returns the pitch class and how many characters it used.
std::optional<std::pair<int, std::size_t>> ReadPitchClass(std::string_view s) {
    if (s.empty()) return std::nullopt;
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char c = s[0];
    if (c >= 'a' && c <= 'g') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'G') return std::nullopt;
    int pc = kLetters[c - 'A'];
    std::size_t used = 1;
    if (s.size() > 1 && (s[1] == '#' || s[1] == 'b')) {
        pc += s[1] == '#' ? 1 : -1;
        used = 2;
    }
    return std::make_pair(pc, used);
}

}  // namespace

std::optional<int> NotePitch::ParsePitchClass(std::string_view name) {
    auto read = ReadPitchClass(name);
    if (!read || read->second != name.size()) return std::nullopt;
    // Cb reads as -1 and B# as 12, so wrap them to 11 and 0.
    return (read->first + 12) % 12;
}

std::optional<int> NotePitch::Parse(std::string_view name) {
    auto read = ReadPitchClass(name);
    if (!read) return std::nullopt;
    std::string_view rest = name.substr(read->second);
    int octave = 0;
    auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
    if (ec != std::errc() || ptr != rest.data() + rest.size() || rest.empty()) return std::nullopt;
    // The pitch class stays unwrapped here so that Cb4 lands on 59, just below C4, and B#4 on 72.
    const int midi = (octave + 1) * 12 + read->first;
    if (octave < -1 || octave > 9 || midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

double NotePitch::Frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace engine
