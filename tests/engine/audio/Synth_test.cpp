#include "engine/audio/EffectRecipe.h"
#include "engine/audio/MusicRecipe.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/RecipeParser.h"
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

EffectRecipe Effect(const std::string& json) {
    auto r = RecipeParser::Parse(json);
    EXPECT_TRUE(r.Ok()) << r.field << ": " << r.problem;
    return r.effect.value_or(EffectRecipe{});
}

MusicRecipe Music(const std::string& json) {
    auto r = RecipeParser::Parse(json);
    EXPECT_TRUE(r.Ok()) << r.field << ": " << r.problem;
    return r.music.value_or(MusicRecipe{});
}

// Largest absolute left-channel sample between two times.
int MaxAbs(const PcmBuffer& pcm, double from, double to) {
    int peak = 0;
    for (auto f = static_cast<std::size_t>(from * pcm.SampleRate()); f < static_cast<std::size_t>(to * pcm.SampleRate()); ++f)
        peak = std::max(peak, std::abs(static_cast<int>(pcm.Samples()[f * 2])));
    return peak;
}

// Counts rising zero crossings of the left channel between two times.
int RisingCrossings(const PcmBuffer& pcm, double from, double to) {
    const auto& s = pcm.Samples();
    const auto a = static_cast<std::size_t>(from * pcm.SampleRate());
    const auto b = static_cast<std::size_t>(to * pcm.SampleRate());
    int n = 0;
    for (std::size_t f = a + 1; f < b; ++f)
        if (s[(f - 1) * 2] < 0 && s[f * 2] >= 0) ++n;
    return n;
}

const char* kEveryWaveform = R"({"duration": 0.4, "seed": 5, "layers": [
    {"wave": "noise", "frequency": 9000, "frequencyEnd": 300, "lowPass": 3000},
    {"wave": "square", "duty": 0.3, "frequency": "A4", "slidePerSecond": 12, "vibrato": {"depth": 1, "rate": 6}},
    {"wave": "saw", "frequency": 220, "highPass": 200, "pan": -0.5},
    {"wave": "triangle", "frequency": "E5", "start": 0.1},
    {"wave": "sine", "frequency": 110}]})";

}  // namespace

TEST(Synth, SameRecipeGivesSameBytesAndTheSeedChangesTheNoise) {
    const EffectRecipe recipe = Effect(kEveryWaveform);
    const PcmBuffer first = Synth::Render(recipe);
    const PcmBuffer second = Synth::Render(recipe);
    ASSERT_FALSE(first.Empty());
    EXPECT_EQ(first.Samples(), second.Samples());
    EXPECT_EQ(first.Hash(), second.Hash());

    EffectRecipe reseeded = recipe;
    reseeded.seed = 6;
    EXPECT_NE(Synth::Render(reseeded).Hash(), first.Hash());

    const MusicRecipe music = Music(R"({"type": "music", "tempo": 150, "bars": 1, "seed": 3,
        "instruments": {"hat": {"layers": [{"wave": "noise", "frequency": 20000, "length": 0.05}]},
                        "lead": {"layers": [{"wave": "square"}]}},
        "tracks": [{"instrument": "hat", "notes": {"step": 0.5, "notes": ["C2", "C2@0.5"]}},
                   {"instrument": "lead", "notes": ["A4+C5:2", "E5:2"]}]})");
    EXPECT_EQ(Synth::Render(music).Hash(), Synth::Render(music).Hash());
}

TEST(Synth, PeakFollowsTheRecipeVolumeAndNeverReachesFullScale) {
    struct Case { const char* json; double volume; };
    const Case cases[] = {
        {kEveryWaveform, 0.7},
        // Eight full-volume squares in phase would sum far past full scale without normalising.
        {R"({"duration": 0.2, "volume": 1.0, "layers": [
            {"wave": "square", "volume": 4}, {"wave": "square", "volume": 4}, {"wave": "square", "volume": 4},
            {"wave": "square", "volume": 4}, {"wave": "square", "volume": 4}, {"wave": "square", "volume": 4},
            {"wave": "square", "volume": 4}, {"wave": "square", "volume": 4}]})", 1.0},
        {R"({"duration": 0.1, "volume": 0.25, "layers": [{"wave": "sine", "volume": 0.01}]})", 0.25},
    };
    for (const auto& c : cases) {
        const PcmBuffer pcm = Synth::Render(Effect(c.json));
        EXPECT_LT(pcm.Peak(), 32767) << c.json;
        EXPECT_NEAR(pcm.Peak(), c.volume * Synth::kCeiling * 32767, 2.0) << c.json;
    }
    const PcmBuffer silent = Synth::Render(Effect(R"({"volume": 0, "layers": [{"wave": "square"}]})"));
    EXPECT_EQ(silent.Peak(), 0);
}

TEST(Synth, EffectLengthMatchesItsDurationAndTheEnvelopeClosesAtTheEnd) {
    struct Case { double duration; double release; double layerLength; };
    const Case cases[] = {{0.1, 0.02, 0.0}, {0.37, 0.2, 0.0}, {0.05, 0.5, 0.0}, {1.0, 0.1, 0.4}};
    for (const auto& c : cases) {
        EffectRecipe recipe;
        recipe.duration = c.duration;
        SynthLayer layer;
        layer.wave = Waveform::Square;
        layer.frequency = 441.0;
        layer.length = c.layerLength;
        layer.envelope = {0.001, 0.01, 0.8, c.release};
        recipe.layers = {layer};
        const PcmBuffer pcm = Synth::Render(recipe);
        SCOPED_TRACE(c.duration);
        EXPECT_EQ(pcm.Frames(), static_cast<std::size_t>(std::lround(c.duration * 44100)));
        EXPECT_EQ(pcm.Channels(), 2);
        EXPECT_FALSE(pcm.Looping());

        // Sound right up to the release, silence from the end of the layer on.
        const double end = c.layerLength > 0 ? c.layerLength : c.duration;
        const auto endFrame = static_cast<std::size_t>(end * 44100);
        int loudBefore = 0, after = 0;
        for (std::size_t f = 0; f < pcm.Frames(); ++f) {
            const int v = std::abs(pcm.Samples()[f * 2]);
            if (f + 2 >= endFrame) after = std::max(after, v);
            else if (f * 2 < endFrame) loudBefore = std::max(loudBefore, v);
        }
        EXPECT_GT(loudBefore, 20000);
        EXPECT_LT(after, 400);
    }
}

TEST(Synth, EnvelopeShape) {
    const Envelope env{0.1, 0.2, 0.5, 0.4};
    struct Case { double t; double level; };
    // Held for 1 s, silent at 1.4 s.
    const Case cases[] = {{0.0, 0.0}, {0.05, 0.5}, {0.1, 1.0}, {0.2, 0.75}, {0.3, 0.5},
                          {0.9, 0.5}, {1.2, 0.25}, {1.4, 0.0}, {2.0, 0.0}, {-0.1, 0.0}};
    for (const auto& c : cases) EXPECT_NEAR(env.Level(c.t, 1.0, 1.4), c.level, 1e-9) << c.t;
    // Let go during the attack, the release starts from where the level was.
    EXPECT_NEAR(env.Level(0.075, 0.05, 0.1), 0.25, 1e-9);
}

TEST(Synth, PitchSlidesAndNotesLandOnTheirFrequencies) {
    // A sine at A4 (440 Hz) crosses zero upwards 44 times in 0.1 s.
    PcmBuffer steady = Synth::Render(Effect(R"({"duration": 0.5, "layers": [{"frequency": "A4"}]})"));
    EXPECT_NEAR(RisingCrossings(steady, 0.2, 0.3), 44, 1);
    // An exponential glide from 880 to 220 Hz over one second passes 440 Hz half way.
    PcmBuffer glide = Synth::Render(
        Effect(R"({"duration": 1.0, "layers": [{"frequency": 880, "frequencyEnd": 220, "envelope": {"release": 0.01}}]})"));
    EXPECT_NEAR(RisingCrossings(glide, 0.45, 0.55), 44, 2);
    EXPECT_NEAR(RisingCrossings(glide, 0.0, 0.05), 43, 3);  // ~860 Hz near the start
    // Twelve semitones per second doubles the pitch each second.
    PcmBuffer rise = Synth::Render(
        Effect(R"({"duration": 1.2, "layers": [{"frequency": 200, "slidePerSecond": 12, "envelope": {"release": 0.01}}]})"));
    EXPECT_NEAR(RisingCrossings(rise, 0.95, 1.05), 40, 2);
    // A music note follows its name; a detuned layer is an octave up.
    PcmBuffer note = Synth::Render(Music(R"({"type": "music", "tempo": 60, "bars": 1, "loop": false,
        "instruments": {"i": {"layers": [{"detune": 12}]}},
        "tracks": [{"instrument": "i", "notes": ["A3:4"]}]})"));
    EXPECT_NEAR(RisingCrossings(note, 1.0, 1.1), 44, 1);
}

TEST(Synth, MusicLoopIsExactlyItsBarsAndTailsWrapToTheStart) {
    const char* json = R"({"type": "music", "tempo": 120, "bars": 2, "loop": LOOP,
        "instruments": {"i": {"layers": [{"wave": "triangle", "envelope": {"release": 0.5}}]}},
        "tracks": [{"instrument": "i", "notes": ["r:3", "A4:1"]}]})";
    auto withLoop = [&](const char* loop) {
        std::string s = json;
        s.replace(s.find("LOOP"), 4, loop);
        return Synth::Render(Music(s));
    };
    // Two bars of four beats at 120 BPM: 4 s. The one-bar track plays twice.
    const PcmBuffer looping = withLoop("true");
    EXPECT_TRUE(looping.Looping());
    EXPECT_EQ(looping.Frames(), 4u * 44100u);
    EXPECT_GT(MaxAbs(looping, 1.5, 1.7), 10000);  // the first pass
    EXPECT_GT(MaxAbs(looping, 3.5, 3.7), 10000);  // the second
    // The last note's release continues at the start of the loop.
    EXPECT_GT(MaxAbs(looping, 0.0, 0.1), 3000);
    EXPECT_EQ(MaxAbs(looping, 0.55, 1.45), 0);

    // Played once, the music keeps its tail instead and begins in silence.
    const PcmBuffer once = withLoop("false");
    EXPECT_FALSE(once.Looping());
    EXPECT_EQ(once.Frames(), static_cast<std::size_t>(std::ceil(4.5 * 44100)));
    EXPECT_EQ(MaxAbs(once, 0.0, 1.45), 0);
}

TEST(Synth, WavHeaderDescribesTheSamples) {
    const PcmBuffer pcm = Synth::Render(Effect(R"({"duration": 0.01, "layers": [{}]})"));
    const auto wav = pcm.ToWav();
    ASSERT_EQ(wav.size(), 44 + pcm.Samples().size() * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(wav[22], 2);  // channels
    EXPECT_EQ(wav[24] | (wav[25] << 8) | (wav[26] << 16), 44100);
    EXPECT_EQ(wav[34], 16);  // bits per sample
}

// The hash stands for the samples in the kept files' check: a change anywhere, the last bytes
// past the whole words included, or a buffer longer by a silent sample, gives another hash.
TEST(PcmBuffer, HashChangesWithAnySampleAndWithTheLength) {
    std::vector<std::int16_t> base(1001);
    for (std::size_t i = 0; i < base.size(); ++i) base[i] = static_cast<std::int16_t>(i * 37 % 2000 - 1000);
    const std::uint64_t hash = PcmBuffer(base, false).Hash();
    EXPECT_EQ(PcmBuffer(base, false).Hash(), hash);
    struct Case {
        const char* what;
        std::function<void(std::vector<std::int16_t>&)> change;
    };
    const Case cases[] = {
        {"first sample", [](auto& s) { s[0] ^= 1; }},
        {"a sample inside", [](auto& s) { s[500] ^= 0x100; }},
        {"the last sample (past the whole words)", [](auto& s) { s.back() ^= 1; }},
        {"two samples swapped", [](auto& s) { std::swap(s[8], s[24]); }},
        {"a silent sample more", [](auto& s) { s.push_back(0); }},
        {"a sample less", [](auto& s) { s.pop_back(); }},
    };
    for (const Case& c : cases) {
        std::vector<std::int16_t> changed = base;
        c.change(changed);
        EXPECT_NE(PcmBuffer(changed, false).Hash(), hash) << c.what;
    }
}
