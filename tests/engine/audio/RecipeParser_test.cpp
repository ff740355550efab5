/*
 * Feeds literal JSON to the recipe parser and checks the result it hands back: for a broken
 * recipe, the path of the offending field and a problem text; for a good one, an effect or a music
 * recipe. Broken recipes run through one table, while one effect and one tune are read back field
 * by field, the tune down to the beat each note starts on. The last test goes below the parser, to
 * the note names and scales that recipes rely on. Nothing is rendered or read from disk here.
 */
#include "engine/audio/NotePitch.h"
#include "engine/audio/RecipeParser.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(RecipeParser, BrokenRecipesNameTheFieldAndTheProblem) {
    // The field must match exactly, indices and dots included, while the problem is only a
    // fragment searched for in the text, so messages may be reworded around it. A recipe error
    // inside a pattern is named by the pattern, as in patterns.p[1], not by the track that plays
    // it.
    struct Case { const char* json; const char* field; const char* problem; };
    const Case cases[] = {
        {R"({"duration": 0.2, "layers": [{"wave": "sinus"}]})", "layers[0].wave", "unknown waveform \"sinus\""},
        {R"({"duration": "long", "layers": [{}]})", "duration", "expected a number"},
        {R"({"duration": 0, "layers": [{}]})", "duration", "outside"},
        {R"({"layers": []})", "layers", "non-empty"},
        {R"({"duration": 0.2})", "layers", "missing"},
        {R"({"layers": [{}, {"envelope": {"atack": 0.1}}]})", "layers[1].envelope.atack", "unknown field"},
        {R"({"layers": [{"envelope": {"sustain": 2}}]})", "layers[0].envelope.sustain", "outside 0 .. 1"},
        {R"({"layers": [{"frequency": "H4"}]})", "layers[0].frequency", "not a note name"},
        {R"({"layers": [{"frequency": 50000}]})", "layers[0].frequency", "outside"},
        {R"({"layers": [{"frequencyEnd": 100, "slidePerSecond": 3}]})", "layers[0].frequencyEnd", "not both"},
        {R"({"layers": [{"vibrato": {"depth": 1, "speed": 3}}]})", "layers[0].vibrato.speed", "unknown field"},
        {R"({"duration": 0.2, "layers": [{"start": 0.3}]})", "layers[0].start", "after the sound ends"},
        {R"({"seed": 1.5, "layers": [{}]})", "seed", "whole number"},
        {R"({"type": "song"})", "type", "neither"},
        {R"([1, 2])", "(top level)", "expected an object"},
        {R"({"type": "music", "key": "A dorian", "instruments": {}, "tracks": []})", "key", "not a key"},
        {R"({"type": "music", "instruments": {"a": {"layers": [{}]}},
             "tracks": [{"instrument": "b", "notes": ["A4"]}]})", "tracks[0].instrument", "no instrument named \"b\""},
        {R"({"type": "music", "instruments": {"a": {"layers": [{}]}}, "patterns": {"p": ["A4"]},
             "tracks": [{"instrument": "a", "sequence": ["p", "q"]}]})", "tracks[0].sequence[1]", "no pattern named \"q\""},
        {R"({"type": "music", "instruments": {"a": {"layers": [{}]}}, "patterns": {"p": ["A4", "X9:1"]},
             "tracks": [{"instrument": "a", "sequence": ["p"]}]})", "patterns.p[1]", "\"X9\" is not a note name"},
        {R"({"type": "music", "instruments": {"a": {"layers": [{}]}},
             "tracks": [{"instrument": "a", "notes": ["A4:0"]}]})", "tracks[0].notes[0]", "beats after ':'"},
        {R"({"type": "music", "instruments": {"a": {"layers": [{}]}},
             "tracks": [{"instrument": "a", "notes": [200]}]})", "tracks[0].notes[0]", "outside 0 .. 127"},
        {R"({"type": "music", "instruments": {"a": {"layers": [{"frequencyEnd": 80}]}},
             "tracks": [{"instrument": "a", "notes": ["A4"]}]})", "instruments.a.layers[0].frequencyEnd", "follows the note"},
        {R"({"type": "music", "instruments": {"a": {"layers": [{}]}},
             "tracks": [{"instrument": "a", "notes": ["A4"], "sequence": []}]})", "tracks[0]", "either"},
    };
    for (const auto& c : cases) {
        const auto r = RecipeParser::Parse(c.json);
        EXPECT_FALSE(r.Ok()) << c.json;
        EXPECT_EQ(r.field, c.field) << c.json;
        EXPECT_NE(r.problem.find(c.problem), std::string::npos) << c.json << " -> " << r.problem;
        // A failed parse must hand back neither kind of recipe, so a caller cannot go on with a
        // half-read one.
        EXPECT_FALSE(r.effect || r.music) << c.json;
    }
    const auto notJson = RecipeParser::Parse(R"({"layers": [ )");
    EXPECT_NE(notJson.problem.find("not valid JSON"), std::string::npos);
    EXPECT_NE(notJson.problem.find("line 1"), std::string::npos);
}

TEST(RecipeParser, ReadsEffectFieldsAndKeepsDefaultsForMissingOnes) {
    const auto r = RecipeParser::Parse(R"({"duration": 0.3, "volume": 0.5, "seed": 9, "comment": "test",
        "layers": [{"wave": "square", "duty": 0.25, "frequency": "A5", "frequencyEnd": 220,
                    "vibrato": {"depth": 0.5, "rate": 6}, "lowPass": 3000, "pan": 0.5,
                    "envelope": {"attack": 0.01, "release": 0.1}},
                   {"wave": "noise"}]})");
    ASSERT_TRUE(r.Ok()) << r.problem;
    ASSERT_TRUE(r.effect);
    const EffectRecipe& e = *r.effect;
    EXPECT_EQ(e.seed, 9u);
    ASSERT_EQ(e.layers.size(), 2u);
    EXPECT_EQ(e.layers[0].wave, Waveform::Square);
    // A5 lies twelve semitones above A4, so 440 Hz doubles to 880. The comparison has a tolerance
    // because the value is worked out from a note name; the plain 220 below is compared exactly.
    EXPECT_NEAR(e.layers[0].frequency, 880.0, 1e-9);
    EXPECT_EQ(e.layers[0].frequencyEnd, 220.0);
    EXPECT_EQ(e.layers[0].envelope.attack, 0.01);
    // The envelope in the recipe sets attack and release only. Its sustain is compared with a
    // default-built Envelope, so a changed default does not break the test.
    EXPECT_EQ(e.layers[0].envelope.sustain, Envelope{}.sustain);
    EXPECT_FALSE(e.layers[0].followsNote);
    EXPECT_EQ(e.layers[1].wave, Waveform::Noise);
    // The noise layer gives no frequency and gets 440.
    EXPECT_EQ(e.layers[1].frequency, 440.0);
}

TEST(RecipeParser, MusicNotesChordsRestsAndRepeatsLineUpInBeats) {
    const auto r = RecipeParser::Parse(R"({"type": "music", "tempo": 100, "key": "C major", "beatsPerBar": 3,
        "bars": 4, "instruments": {"drum": {"layers": [{"frequency": 60}]}, "keys": {"layers": [{}]}},
        "patterns": {"a": {"step": 0.5, "notes": ["C4", "r", 64, "E4+G4:1@0.5"]}, "b": ["rest:2", "A3"]},
        "tracks": [{"instrument": "keys", "sequence": ["a", "b"], "transpose": 2},
                   {"instrument": "drum", "notes": ["C2"]}]})");
    ASSERT_TRUE(r.Ok()) << r.field << ": " << r.problem;
    const MusicRecipe& m = *r.music;
    // 4 bars of 3 beats make 12 beats. At tempo 100 a beat lasts 0.6 s, which gives the 7.2 s
    // below.
    EXPECT_EQ(m.lengthBeats, 12.0);
    EXPECT_NEAR(m.Seconds(), 7.2, 1e-9);
    EXPECT_EQ(m.keyRoot, 0);
    EXPECT_FALSE(m.minor);
    ASSERT_EQ(m.tracks.size(), 2u);
    const auto& notes = m.tracks[0].notes;
    ASSERT_EQ(notes.size(), 4u);  // rests take time but make no note
    struct Expect { std::vector<int> pitches; double start, beats, velocity; };
    // Traced with transpose 2: C4 is 60 + 2 = 62 at beat 0, the rest fills 0.5 to 1, 64 becomes 66
    // at beat 1, and E4+G4 becomes 66 and 69 at 1.5 for one beat at velocity 0.5. Pattern "a" thus
    // ends at 2.5; "rest:2" moves on to 4.5, where A3 becomes 59 and lasts one beat, as "b" sets
    // no step.
    const Expect expected[] = {{{62}, 0.0, 0.5, 1.0}, {{66}, 1.0, 0.5, 1.0}, {{66, 69}, 1.5, 1.0, 0.5}, {{59}, 4.5, 1.0, 1.0}};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].pitches, expected[i].pitches) << i;
        EXPECT_EQ(notes[i].startBeat, expected[i].start) << i;
        EXPECT_EQ(notes[i].beats, expected[i].beats) << i;
        EXPECT_EQ(notes[i].velocity, expected[i].velocity) << i;
    }
    // A track's length is that of its own notes, 2.5 + 3 beats here, and is not stretched to the
    // tune's 12.
    EXPECT_EQ(m.tracks[0].lengthBeats, 5.5);
    EXPECT_EQ(m.tracks[1].lengthBeats, 1.0);
    // A layer without a frequency takes its pitch from the note played; the drum's fixed 60 Hz
    // keeps it the same whatever the note.
    EXPECT_TRUE(m.instruments[m.tracks[0].instrument].layers[0].followsNote);
    EXPECT_FALSE(m.instruments[m.tracks[1].instrument].layers[0].followsNote);
}

TEST(RecipeParser, NoteNamesAndKeys) {
    struct Case { const char* name; int midi; };
    // The number is 12 * (octave + 1) plus the semitones above C: c#5 is 12 * 6 + 1 = 73, and Eb3
    // is 12 * 4 + 3 = 51. C-1 and G9 are the two ends of the range, 0 and 127.
    const Case cases[] = {{"A4", 69}, {"C4", 60}, {"c#5", 73}, {"Eb3", 51}, {"B-1", 11}, {"C-1", 0}, {"G9", 127}};
    for (const auto& c : cases) EXPECT_EQ(NotePitch::Parse(c.name), c.midi) << c.name;
    // Cb-1 and G#9 are well formed but would come to -1 and 128, one step outside the range at
    // either end.
    for (const char* bad : {"", "H4", "A", "A#", "A10", "Cb-1", "G#9", "A4x", "4"})
        EXPECT_FALSE(NotePitch::Parse(bad)) << bad;
    EXPECT_NEAR(NotePitch::Frequency(69), 440.0, 1e-9);
    EXPECT_NEAR(NotePitch::Frequency(57), 220.0, 1e-9);

    // aMinor stays at the recipe's defaults. It shares its seven pitch classes with C major, while
    // E minor has F sharp in place of F, so the scales compare equal or different by their notes
    // and not by their root.
    MusicRecipe aMinor, cMajor, eMinor;
    cMajor.keyRoot = 0;
    cMajor.minor = false;
    eMinor.keyRoot = 4;
    EXPECT_EQ(aMinor.ScalePitchClasses(), cMajor.ScalePitchClasses());
    EXPECT_NE(aMinor.ScalePitchClasses(), eMinor.ScalePitchClasses());
}
