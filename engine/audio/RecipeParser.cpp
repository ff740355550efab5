/*
 * Turns recipe text in JSON into an effect or music recipe, or into one problem and, once the text
 * is valid JSON, the path of the field at fault. Parse reads the text and its type, then hands the
 * tree to Effect or Music, which work down through Layers, Layer, Notes and the small field
 * readers. Those readers return false on failure and leave a default alone when a key is absent,
 * so calls can be chained and stop at the first error. The Reader holds that error, and Parse
 * copies it into the result.
 */
#include "engine/audio/RecipeParser.h"

#include "engine/audio/NotePitch.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

constexpr double kMaxFrequency = 20000.0;

// Walks a recipe, keeping the first problem with the path of the field that caused it.
class Reader {
public:
    std::string field;
    std::string problem;

    bool Failed() const { return !problem.empty(); }

    // Records a problem only if there is none yet, so the innermost cause survives if a caller
    // fails again. The result is false in either case, which lets a reader end with return
    // Fail(...).
    bool Fail(std::string at, std::string what) {
        if (!Failed()) {
            field = std::move(at);
            problem = std::move(what);
        }
        return false;
    }

    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string Index(const std::string& path, std::size_t i) {
        return fmt::format("{}[{}]", path, i);
    }

    // An object whose keys are all known ("comment" is always allowed, for authors' notes).
    bool Object(const json& obj, const std::string& path, std::initializer_list<const char*> allowed) {
        if (!obj.is_object())
            return Fail(path.empty() ? "(top level)" : path,
                        fmt::format("expected an object, got {}", obj.type_name()));
        for (const auto& item : obj.items()) {
            const std::string& key = item.key();
            if (key == "comment") continue;
            const bool known = std::any_of(allowed.begin(), allowed.end(),
                                           [&key](const char* a) { return key == a; });
            // Unknown keys are errors, so a misspelt one is reported with the known names instead
            // of silently leaving the default in force.
            if (!known) {
                std::string list;
                for (const char* a : allowed) list += list.empty() ? a : fmt::format(", {}", a);
                return Fail(Join(path, key), fmt::format("unknown field (known fields: {})", list));
            }
        }
        return true;
    }

    // Both limits are allowed values. out is written only after the type and range checks, so an
    // absent key or a failure leaves the caller's default as it was.
    bool Number(const json& obj, const std::string& path, const char* key, double& out, double lo,
                double hi) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_number())
            return Fail(Join(path, key), fmt::format("expected a number, got {}", it->type_name()));
        const double v = it->get<double>();
        // Put as a negated test so that NaN, which fails both comparisons, is refused too.
        if (!(v >= lo && v <= hi))
            return Fail(Join(path, key), fmt::format("{} is outside {} .. {}", v, lo, hi));
        out = v;
        return true;
    }

    bool Integer(const json& obj, const std::string& path, const char* key, long long& out,
                 long long lo, long long hi) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_number_integer())
            return Fail(Join(path, key), fmt::format("expected a whole number, got {}", it->dump()));
        const long long v = it->get<long long>();
        if (v < lo || v > hi) return Fail(Join(path, key), fmt::format("{} is outside {} .. {}", v, lo, hi));
        out = v;
        return true;
    }

    bool Bool(const json& obj, const std::string& path, const char* key, bool& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_boolean())
            return Fail(Join(path, key), fmt::format("expected true or false, got {}", it->type_name()));
        out = it->get<bool>();
        return true;
    }

    bool String(const json& obj, const std::string& path, const char* key, std::string& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_string())
            return Fail(Join(path, key), fmt::format("expected a string, got {}", it->type_name()));
        out = it->get<std::string>();
        return true;
    }

    // A pitch in Hz, or a note name ("A4").
    bool Pitch(const json& obj, const std::string& path, const char* key, double& outHz, bool& present) {
        // Tells the caller through present whether the key was there, since Layer treats a missing
        // frequency as a choice and not just as a default.
        auto it = obj.find(key);
        present = it != obj.end();
        if (!present) return true;
        if (it->is_string()) {
            auto midi = NotePitch::Parse(it->get<std::string>());
            if (!midi)
                return Fail(Join(path, key),
                            fmt::format("\"{}\" is not a note name (like \"A4\" or \"C#5\")",
                                        it->get<std::string>()));
            // No range check is needed: MIDI 0 to 127 is about 8 to 12544 Hz, inside the limits
            // for plain numbers.
            outHz = NotePitch::Frequency(*midi);
            return true;
        }
        if (!it->is_number())
            return Fail(Join(path, key), fmt::format("expected Hz or a note name, got {}", it->type_name()));
        const double v = it->get<double>();
        if (!(v >= 1.0 && v <= kMaxFrequency))
            return Fail(Join(path, key), fmt::format("{} Hz is outside 1 .. {}", v, kMaxFrequency));
        outHz = v;
        return true;
    }

    // Zero switches the filter off, so the range starts there and the gap between 0 and 10 Hz is
    // refused separately: 0 and 10 pass, 5 fails.
    bool Cutoff(const json& obj, const std::string& path, const char* key, double& out) {
        if (!Number(obj, path, key, out, 0.0, kMaxFrequency)) return false;
        if (out != 0.0 && out < 10.0) return Fail(Join(path, key), fmt::format("{} Hz is below 10 (use 0 for off)", out));
        return true;
    }

    bool Envelope(const json& obj, const std::string& path, engine::Envelope& env) {
        if (!Object(obj, path, {"attack", "decay", "sustain", "release"})) return false;
        return Number(obj, path, "attack", env.attack, 0.0, 30.0) &&
               Number(obj, path, "decay", env.decay, 0.0, 30.0) &&
               Number(obj, path, "sustain", env.sustain, 0.0, 1.0) &&
               Number(obj, path, "release", env.release, 0.0, 30.0);
    }

    bool Layer(const json& obj, const std::string& path, SynthLayer& layer, bool inInstrument) {
        if (!Object(obj, path,
                    {"wave", "duty", "frequency", "frequencyEnd", "slidePerSecond", "detune", "vibrato",
                     "lowPass", "highPass", "volume", "pan", "start", "length", "envelope"}))
            return false;
        std::string wave = "sine";
        if (!String(obj, path, "wave", wave)) return false;
        static const std::map<std::string, Waveform> kWaves = {{"sine", Waveform::Sine},
                                                                {"square", Waveform::Square},
                                                                {"triangle", Waveform::Triangle},
                                                                {"saw", Waveform::Saw},
                                                                {"noise", Waveform::Noise}};
        auto w = kWaves.find(wave);
        if (w == kWaves.end())
            return Fail(Join(path, "wave"),
                        fmt::format("unknown waveform \"{}\" (sine, square, triangle, saw, noise)", wave));
        layer.wave = w->second;
        bool hasFrequency = false, hasEnd = false;
        if (!Number(obj, path, "duty", layer.duty, 0.01, 0.99) ||
            !Pitch(obj, path, "frequency", layer.frequency, hasFrequency) ||
            !Pitch(obj, path, "frequencyEnd", layer.frequencyEnd, hasEnd) ||
            !Number(obj, path, "slidePerSecond", layer.slidePerSecond, -480.0, 480.0) ||
            !Number(obj, path, "detune", layer.detune, -48.0, 48.0) ||
            !Cutoff(obj, path, "lowPass", layer.lowPass) || !Cutoff(obj, path, "highPass", layer.highPass) ||
            !Number(obj, path, "volume", layer.volume, 0.0, 4.0) ||
            !Number(obj, path, "pan", layer.pan, -1.0, 1.0) ||
            !Number(obj, path, "start", layer.start, 0.0, 600.0) ||
            !Number(obj, path, "length", layer.length, 0.0, 600.0))
            return false;
        // Known only now that frequency has been looked for. An instrument layer with its own
        // frequency does not follow the note, and an effect's layer never does.
        layer.followsNote = inInstrument && !hasFrequency;
        // Tests for the key itself, so slidePerSecond clashes with frequencyEnd even when it is 0.
        if (hasEnd && obj.contains("slidePerSecond"))
            return Fail(Join(path, "frequencyEnd"), "give either frequencyEnd or slidePerSecond, not both");
        if (hasEnd && layer.followsNote)
            return Fail(Join(path, "frequencyEnd"),
                        "a layer that follows the note slides with slidePerSecond (or give it a frequency)");
        if (auto it = obj.find("vibrato"); it != obj.end()) {
            const std::string vp = Join(path, "vibrato");
            if (!Object(*it, vp, {"depth", "rate"}) ||
                !Number(*it, vp, "depth", layer.vibratoDepth, 0.0, 12.0) ||
                !Number(*it, vp, "rate", layer.vibratoRate, 0.0, 50.0))
                return false;
        }
        if (auto it = obj.find("envelope"); it != obj.end())
            if (!Envelope(*it, Join(path, "envelope"), layer.envelope)) return false;
        return true;
    }

    // Required, unlike most fields: a missing or empty list is an error. Layers are appended to
    // out as they are read, so after a failure out may hold the first few, which are thrown away
    // with their recipe.
    bool Layers(const json& obj, const std::string& path, std::vector<SynthLayer>& out, bool inInstrument) {
        auto it = obj.find("layers");
        const std::string lp = Join(path, "layers");
        if (it == obj.end()) return Fail(lp, "missing: a sound needs at least one layer");
        if (!it->is_array() || it->empty()) return Fail(lp, "expected a non-empty array of layers");
        for (std::size_t i = 0; i < it->size(); ++i) {
            SynthLayer layer;
            if (!Layer((*it)[i], Index(lp, i), layer, inInstrument)) return false;
            out.push_back(layer);
        }
        return true;
    }

    bool Effect(const json& root, EffectRecipe& r) {
        if (!Object(root, "", {"type", "duration", "volume", "drive", "seed", "layers"})) return false;
        // Read into a wider type so the range 0 to 4294967295 is checked before the value is
        // narrowed to 32 bits.
        long long seed = r.seed;
        if (!Number(root, "", "duration", r.duration, 0.01, 30.0) ||
            !Number(root, "", "volume", r.volume, 0.0, 1.0) || !Number(root, "", "drive", r.drive, 0.0, 20.0) ||
            !Integer(root, "", "seed", seed, 0, 0xffffffffll) || !Layers(root, "", r.layers, false))
            return false;
        r.seed = static_cast<std::uint32_t>(seed);
        // Runs after all fields are in, as it compares layers with the duration. A start equal to
        // the end fails too: with a duration of 0.5, 0.5 is refused and 0.4 passes.
        for (std::size_t i = 0; i < r.layers.size(); ++i)
            if (r.layers[i].start >= r.duration)
                return Fail(Index("layers", i) + ".start",
                            fmt::format("{} s starts after the sound ends ({} s)", r.layers[i].start, r.duration));
        return true;
    }

    // "A4", "A4:2", "A4+C5+E5:2", "r:1", with an optional "@0.6" velocity; or a MIDI number.
    bool NoteToken(const json& token, const std::string& path, double step, MusicRecipe::Note& note) {
        // The step is the length for a token that gives none; a ':' below replaces it.
        note.beats = step;
        if (token.is_number_integer()) {
            const long long m = token.get<long long>();
            if (m < 0 || m > 127) return Fail(path, fmt::format("MIDI note {} is outside 0 .. 127", m));
            note.pitches.push_back(static_cast<int>(m));
            return true;
        }
        if (!token.is_string())
            return Fail(path, fmt::format("expected a note (\"A4:1\") or a MIDI number, got {}", token.type_name()));
        std::string_view s = token.get_ref<const std::string&>();
        // Keeps the full token for messages, since s gets shorter as its parts are cut off.
        const std::string text(s);
        if (auto at = s.find('@'); at != std::string_view::npos) {
            if (!ParseNumber(s.substr(at + 1), note.velocity) || note.velocity < 0.0 || note.velocity > 2.0)
                return Fail(path, fmt::format("\"{}\": velocity after '@' must be a number 0 .. 2", text));
            s = s.substr(0, at);
        }
        if (auto colon = s.find(':'); colon != std::string_view::npos) {
            if (!ParseNumber(s.substr(colon + 1), note.beats) || !(note.beats > 0.0 && note.beats <= 256.0))
                return Fail(path, fmt::format("\"{}\": beats after ':' must be a number above 0", text));
            s = s.substr(0, colon);
        }
        // A rest returns without pitches but with its length set; Notes uses that to move the beat
        // on without storing a note.
        if (s == "r" || s == "rest" || s == "-") return true;
        while (!s.empty()) {
            const auto plus = s.find('+');
            const std::string_view name = s.substr(0, plus);
            auto midi = NotePitch::Parse(name);
            if (!midi)
                return Fail(path, fmt::format("\"{}\": \"{}\" is not a note name (like \"A4\") or \"r\"", text,
                                              std::string(name)));
            note.pitches.push_back(*midi);
            // Must stop here at the last name: npos + 1 wraps to 0, so the substr below would give
            // the same text again without end.
            if (plus == std::string_view::npos) break;
            s = s.substr(plus + 1);
        }
        return true;
    }

    // Accepts only a string used up to its end, so "2x" fails. from_chars takes no leading space
    // or plus sign and ignores the locale, so the decimal point is a dot everywhere.
    static bool ParseNumber(std::string_view s, double& out) {
        if (s.empty()) return false;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && ptr == s.data() + s.size();
    }

    // A list of notes (default one beat each) or {"step": beats, "notes": [...]}; appended
    // at `beat`, which moves on.
    bool Notes(const json& value, const std::string& path, std::vector<MusicRecipe::Note>& out, double& beat) {
        double step = 1.0;
        // Points at value itself for the plain list, or at its notes member for the object form,
        // so one loop serves both and listPath keeps the error path right.
        const json* list = &value;
        std::string listPath = path;
        if (value.is_object()) {
            if (!Object(value, path, {"step", "notes"}) || !Number(value, path, "step", step, 1.0 / 64, 64.0))
                return false;
            auto it = value.find("notes");
            if (it == value.end()) return Fail(Join(path, "notes"), "missing");
            list = &*it;
            listPath = Join(path, "notes");
        }
        if (!list->is_array() || list->empty())
            return Fail(listPath, "expected a non-empty array of notes");
        for (std::size_t i = 0; i < list->size(); ++i) {
            MusicRecipe::Note note;
            if (!NoteToken((*list)[i], Index(listPath, i), step, note)) return false;
            // Placed before beat moves on, and rests move it too. With a step of 0.5, "A4", "r",
            // "C5:2" puts A4 at 0 and C5 at 1, and leaves beat at 3.
            note.startBeat = beat;
            beat += note.beats;
            if (!note.pitches.empty()) out.push_back(std::move(note));
        }
        return true;
    }

    // Reads in the order of dependence: instruments and patterns are indexed by name first,
    // because tracks refer to them, and the length comes last because it may hang on the longest
    // track.
    bool Music(const json& root, MusicRecipe& r) {
        if (!Object(root, "", {"type", "tempo", "key", "beatsPerBar", "bars", "volume", "seed", "loop",
                               "instruments", "patterns", "tracks"}))
            return false;
        long long seed = r.seed;
        double beatsPerBar = 4.0, bars = 0.0;
        std::string key = "A minor";
        if (!Number(root, "", "tempo", r.tempo, 30.0, 300.0) || !String(root, "", "key", key) ||
            !Number(root, "", "beatsPerBar", beatsPerBar, 1.0, 16.0) ||
            !Number(root, "", "bars", bars, 0.0, 1024.0) || !Number(root, "", "volume", r.volume, 0.0, 1.0) ||
            !Integer(root, "", "seed", seed, 0, 0xffffffffll) || !Bool(root, "", "loop", r.loop))
            return false;
        r.seed = static_cast<std::uint32_t>(seed);
        if (!Key(key, r)) return false;

        std::map<std::string, int> instrumentIndex;
        auto inst = root.find("instruments");
        if (inst == root.end() || !inst->is_object() || inst->empty())
            return Fail("instruments", "expected an object of named instruments");
        for (const auto& item : inst->items()) {
            const std::string ip = Join("instruments", item.key());
            MusicRecipe::Instrument instrument;
            instrument.name = item.key();
            if (!Object(item.value(), ip, {"layers"}) || !Layers(item.value(), ip, instrument.layers, true))
                return false;
            // Taken before the push, when the size is the position the new instrument is about to
            // get.
            instrumentIndex[item.key()] = static_cast<int>(r.instruments.size());
            r.instruments.push_back(std::move(instrument));
        }

        // Points into root, which outlives this map. The contents are read only through a track's
        // sequence, so mistakes inside a pattern show up when a track uses it.
        std::map<std::string, const json*> patterns;
        if (auto pat = root.find("patterns"); pat != root.end()) {
            if (!pat->is_object()) return Fail("patterns", "expected an object of named patterns");
            for (const auto& item : pat->items()) patterns[item.key()] = &item.value();
        }

        auto tracks = root.find("tracks");
        if (tracks == root.end() || !tracks->is_array() || tracks->empty())
            return Fail("tracks", "expected a non-empty array of tracks");
        double longest = 0.0;
        for (std::size_t t = 0; t < tracks->size(); ++t) {
            const json& tj = (*tracks)[t];
            const std::string tp = Index("tracks", t);
            if (!Object(tj, tp, {"instrument", "sequence", "notes", "volume", "pan", "transpose"})) return false;
            MusicRecipe::Track track;
            std::string instrumentName;
            double transpose = 0.0;
            if (!String(tj, tp, "instrument", instrumentName) ||
                !Number(tj, tp, "volume", track.volume, 0.0, 4.0) || !Number(tj, tp, "pan", track.pan, -1.0, 1.0) ||
                !Number(tj, tp, "transpose", transpose, -48.0, 48.0))
                return false;
            auto found = instrumentIndex.find(instrumentName);
            if (found == instrumentIndex.end())
                return Fail(Join(tp, "instrument"),
                            instrumentName.empty() ? std::string("missing")
                                                   : fmt::format("no instrument named \"{}\"", instrumentName));
            track.instrument = found->second;
            // Counts from 0 for each track and runs through all its patterns, so it ends as the
            // length of one pass.
            double beat = 0.0;
            const bool hasSequence = tj.contains("sequence"), hasNotes = tj.contains("notes");
            if (hasSequence == hasNotes) return Fail(tp, "give the track either a sequence of patterns or notes");
            if (hasNotes) {
                if (!Notes(tj["notes"], Join(tp, "notes"), track.notes, beat)) return false;
            } else {
                const json& seq = tj["sequence"];
                const std::string sp = Join(tp, "sequence");
                if (!seq.is_array() || seq.empty()) return Fail(sp, "expected a non-empty array of pattern names");
                for (std::size_t i = 0; i < seq.size(); ++i) {
                    if (!seq[i].is_string()) return Fail(Index(sp, i), "expected a pattern name");
                    auto p = patterns.find(seq[i].get<std::string>());
                    if (p == patterns.end())
                        return Fail(Index(sp, i), fmt::format("no pattern named \"{}\"", seq[i].get<std::string>()));
                    // Reads the pattern afresh at each use and appends it at the running beat: a
                    // 4-beat pattern named twice starts at 0 and 4. Errors name the pattern's own
                    // path, not the place in the sequence.
                    if (!Notes(*p->second, Join("patterns", p->first), track.notes, beat)) return false;
                }
            }
            // Shifts after the notes are collected, so a pattern shared by tracks can have a
            // different transpose in each.
            for (auto& note : track.notes)
                for (int& p : note.pitches) {
                    p += static_cast<int>(transpose);
                    // The range has to be checked again after the shift: 120 is a valid note, but
                    // not with 12 added.
                    if (p < 0 || p > 127) return Fail(Join(tp, "transpose"), "moves a note outside MIDI 0 .. 127");
                }
            // Uses the beat and not the last note's end, so a closing rest counts towards the
            // pass.
            track.lengthBeats = beat;
            longest = std::max(longest, beat);
            r.tracks.push_back(std::move(track));
        }
        // 8 bars of 4 beats make 32 beats, which is 16 s at a tempo of 120. Without bars, or with
        // 0, the longest track decides.
        r.lengthBeats = bars > 0.0 ? bars * beatsPerBar : longest;
        // Needs lengthBeats and tempo set already. Limits on the single fields aren't enough: 1024
        // bars of 16 beats are 16384 beats, over 9 hours at a tempo of 30.
        if (r.Seconds() > 600.0) return Fail("bars", fmt::format("the music would last {:.0f} s (at most 600)", r.Seconds()));
        return true;
    }

    // Splits at the first space: "F# minor" gives root 6 and minor, while a lone "C" means major.
    // The mode must be in lower case, but the root letter may be in either.
    bool Key(const std::string& key, MusicRecipe& r) {
        const auto space = key.find(' ');
        const std::string root = key.substr(0, space);
        const std::string mode = space == std::string::npos ? "major" : key.substr(space + 1);
        auto pc = NotePitch::ParsePitchClass(root);
        if (!pc || (mode != "major" && mode != "minor"))
            return Fail("key", fmt::format("\"{}\" is not a key (like \"A minor\" or \"C major\")", key));
        r.keyRoot = *pc;
        r.minor = mode == "minor";
        return true;
    }
};

}  // namespace

// Success shows as an empty problem with effect or music filled in; on failure neither is set. A
// syntax error returns early without setting a field, since there is no tree to point into.
RecipeParser::Result RecipeParser::Parse(std::string_view jsonText) {
    Result result;
    json root;
    try {  // the parser reports where the text breaks only through its exception
        root = json::parse(jsonText.begin(), jsonText.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        result.problem = fmt::format("not valid JSON ({})", e.what());
        return result;
    }
    Reader reader;
    // A recipe with no type is read as an effect.
    std::string type = "effect";
    if (!root.is_object()) {
        reader.Fail("(top level)", fmt::format("expected an object, got {}", root.type_name()));
    } else if (reader.String(root, "", "type", type)) {
        if (type == "effect") {
            // Built in a local and moved out only on success, so callers never receive a half-read
            // recipe.
            EffectRecipe effect;
            if (reader.Effect(root, effect)) result.effect = std::move(effect);
        } else if (type == "music") {
            MusicRecipe music;
            if (reader.Music(root, music)) result.music = std::move(music);
        } else {
            reader.Fail("type", fmt::format("\"{}\" is neither \"effect\" nor \"music\"", type));
        }
    }
    result.field = reader.field;
    result.problem = reader.problem;
    return result;
}

}  // namespace engine
