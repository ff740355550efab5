#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/SoundBank.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

PcmBuffer Tone(double seconds, bool looping) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * PcmBuffer::kSampleRate) * 2, 1000);
    return PcmBuffer(std::move(samples), looping);
}

// A null backend over a small bank: two tracks, two effects of known length and a broken one.
class NullAudio : public ::testing::Test {
protected:
    NullAudio() : audio(MakeBank()) {}

    static std::shared_ptr<SoundBank> MakeBank() {
        auto bank = std::make_shared<SoundBank>();
        bank->Add("music_a", Tone(2.0, true), SoundBank::Kind::Music);
        bank->Add("music_b", Tone(2.0, true), SoundBank::Kind::Music);
        bank->Add("zap", Tone(0.5, false), SoundBank::Kind::Effect);
        bank->Add("boom", Tone(1.0, false), SoundBank::Kind::Effect);
        bank->Add("broken", PcmBuffer(), SoundBank::Kind::Effect);
        return bank;
    }

    void Run(double seconds, double step = 1.0 / 60.0) {
        for (double t = 0; t + 1e-9 < seconds; t += step) audio.Update(static_cast<float>(step));
    }

    LogCapture capture;
    NullAudioBackend audio;
};

}  // namespace

TEST_F(NullAudio, MusicFadesInToItsVolumeOverTheFadeTime) {
    audio.SetMusicVolume(0.8f);
    audio.PlayMusic("music_a", 1.0f);
    EXPECT_EQ(audio.CurrentMusic(), "music_a");
    EXPECT_FLOAT_EQ(audio.MusicVolumeNow(), 0.0f);
    Run(0.5);
    EXPECT_NEAR(audio.MusicVolumeNow(), 0.4f, 0.02f);
    EXPECT_TRUE(audio.MusicFading());
    Run(0.5);
    EXPECT_FLOAT_EQ(audio.MusicVolumeNow(), 0.8f);
    EXPECT_FALSE(audio.MusicFading());
    EXPECT_FLOAT_EQ(audio.MusicChannelLevel("music_a"), 0.8f);

    // Asking for the same track keeps it going, from where it was.
    audio.PlayMusic("music_a", 1.0f);
    EXPECT_EQ(audio.MusicStarts("music_a"), 1);
    EXPECT_FLOAT_EQ(audio.MusicVolumeNow(), 0.8f);
    // A zero fade is a cut.
    audio.PlayMusic("music_b", 0.0f);
    EXPECT_FLOAT_EQ(audio.MusicVolumeNow(), 0.8f);
    EXPECT_FLOAT_EQ(audio.MusicChannelLevel("music_a"), 0.0f);
}

TEST_F(NullAudio, CrossFadeBringsTheNewTrackUpWhileTheOldGoesDown) {
    audio.PlayMusic("music_a", 0.0f);
    audio.PlayMusic("music_b", 2.0f);
    EXPECT_EQ(audio.CurrentMusic(), "music_b");
    Run(1.0);
    EXPECT_NEAR(audio.MusicChannelLevel("music_a"), 0.5f, 0.02f);
    EXPECT_NEAR(audio.MusicChannelLevel("music_b"), 0.5f, 0.02f);
    Run(1.0);
    EXPECT_FLOAT_EQ(audio.MusicChannelLevel("music_b"), 1.0f);
    EXPECT_FALSE(audio.Fader().Outgoing().Active());  // the old track has stopped

    // Going back to a track still fading out picks it up where it is, without a restart.
    audio.PlayMusic("music_a", 2.0f);
    Run(1.0);
    audio.PlayMusic("music_b", 1.0f);
    EXPECT_EQ(audio.MusicStarts("music_b"), 1);
    Run(1.0);
    EXPECT_FLOAT_EQ(audio.MusicChannelLevel("music_b"), 1.0f);
    EXPECT_FLOAT_EQ(audio.MusicChannelLevel("music_a"), 0.0f);
}

TEST_F(NullAudio, ANewFadeCancelsTheOneBefore) {
    audio.PlayMusic("music_a", 0.0f);
    audio.StopMusic(2.0f);
    Run(1.0);
    EXPECT_NEAR(audio.MusicVolumeNow(), 0.5f, 0.02f);
    // Fading back in from half way takes the new fade's whole time, and the stop never lands.
    audio.PlayMusic("music_a", 1.0f);
    Run(0.5);
    EXPECT_NEAR(audio.MusicVolumeNow(), 0.75f, 0.02f);
    Run(0.5);
    EXPECT_FLOAT_EQ(audio.MusicVolumeNow(), 1.0f);
    Run(2.0);
    EXPECT_FLOAT_EQ(audio.MusicVolumeNow(), 1.0f);
    EXPECT_EQ(audio.CurrentMusic(), "music_a");

    // A stop runs to silence and then clears the track.
    audio.StopMusic(0.5f);
    Run(0.5);
    EXPECT_EQ(audio.CurrentMusic(), "");
    EXPECT_FLOAT_EQ(audio.MusicVolumeNow(), 0.0f);
    EXPECT_FLOAT_EQ(audio.MusicChannelLevel("music_a"), 0.0f);
}

TEST_F(NullAudio, MusicSwitchedOffKeepsItsPlaceSilently) {
    audio.SetMusicVolume(0.5f);
    audio.PlayMusic("music_a", 0.0f);
    audio.SetMusicEnabled(false);
    EXPECT_FLOAT_EQ(audio.MusicVolumeNow(), 0.0f);
    EXPECT_FLOAT_EQ(audio.MusicChannelLevel("music_a"), 0.0f);
    EXPECT_EQ(audio.CurrentMusic(), "music_a");
    audio.SetMusicEnabled(true);
    EXPECT_FLOAT_EQ(audio.MusicChannelLevel("music_a"), 0.5f);
    EXPECT_EQ(audio.MusicStarts("music_a"), 1);
    // Volumes are clamped to the settings' range.
    audio.SetMusicVolume(3.0f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1.0f);
}

TEST_F(NullAudio, EffectLimitCapsOverlappingPlaysOfOneEffect) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(audio.PlayEffect("zap"), i < AudioSystem::kDefaultEffectLimit) << i;
    EXPECT_EQ(audio.LiveEffectCount("zap"), 4);
    EXPECT_TRUE(audio.PlayEffect("boom"));  // other effects keep their own count
    audio.SetEffectLimit("boom", 1);
    EXPECT_FALSE(audio.PlayEffect("boom"));
    EXPECT_EQ(audio.LiveEffectCount(), 5);

    // Plays end after their own length and free their place.
    Run(0.6);
    EXPECT_EQ(audio.LiveEffectCount("zap"), 0);
    EXPECT_EQ(audio.LiveEffectCount("boom"), 1);
    EXPECT_TRUE(audio.PlayEffect("zap"));
    Run(0.5);
    EXPECT_EQ(audio.LiveEffectCount(), 0);
    EXPECT_EQ(audio.EffectStarts("zap"), 5);

    audio.SetDefaultEffectLimit(2);
    EXPECT_TRUE(audio.PlayEffect("zap"));
    EXPECT_TRUE(audio.PlayEffect("zap"));
    EXPECT_FALSE(audio.PlayEffect("zap"));
}

TEST_F(NullAudio, EffectsOffUnknownOrSilentPlayNothing) {
    audio.SetEffectsVolume(0.3f);
    EXPECT_TRUE(audio.PlayEffect("boom"));
    EXPECT_FLOAT_EQ(audio.LiveEffectsVolume(), 0.3f);
    audio.SetEffectsEnabled(false);
    EXPECT_EQ(audio.LiveEffectCount(), 0);  // switching off cuts what plays
    EXPECT_FALSE(audio.PlayEffect("boom"));
    audio.SetEffectsEnabled(true);

    EXPECT_FALSE(audio.PlayEffect("broken"));
    EXPECT_FALSE(audio.PlayEffect("nope"));
    EXPECT_FALSE(audio.PlayEffect("nope"));
    audio.PlayMusic("nope_music", 1.0f);
    int warnings = 0;
    for (const auto& line : capture.Lines()) warnings += line.find("\"nope") != std::string::npos;
    EXPECT_EQ(warnings, 2);  // once per name
    EXPECT_EQ(audio.LiveEffectCount(), 0);

    // Paused, nothing starts and nothing moves; resumed, both go on.
    audio.PlayMusic("music_a", 1.0f);
    EXPECT_TRUE(audio.PlayEffect("zap"));
    audio.SetPaused(true);
    EXPECT_FALSE(audio.PlayEffect("zap"));
    Run(2.0);
    EXPECT_FLOAT_EQ(audio.MusicVolumeNow(), 0.0f);
    EXPECT_EQ(audio.LiveEffectCount("zap"), 1);
    audio.SetPaused(false);
    Run(1.0);
    EXPECT_FLOAT_EQ(audio.MusicVolumeNow(), 1.0f);
    EXPECT_EQ(audio.LiveEffectCount("zap"), 0);
}

// Only the tunes sounding are held: the one playing, and the one fading out while it fades.
TEST(AudioMemory, OnlyTheTunesSoundingAreHeld) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(ZENTRIX_BUILD_DIR) / "scratch" / "audio" / "held";
    fs::remove_all(dir);
    for (const char* name : {"music_a", "music_b"}) {
        fs::create_directories(dir / "Audio" / "Music");
        std::ofstream(dir / "Audio" / "Music" / (std::string(name) + ".json"))
            << R"({"type": "music", "bars": 1, "instruments": {"n": {"layers": [{}]}},
                  "tracks": [{"instrument": "n", "notes": ["A4", "C5"]}]})";
    }
    auto bank = std::make_shared<SoundBank>();
    bank->UseCache(dir / "sounds");
    ASSERT_EQ(bank->LoadFolder(dir / "Audio"), 0);
    const SoundBank& held = *bank;
    auto resident = [&](const char* name) { return !held.Find(name)->pcm.Empty(); };
    NullAudioBackend audio(bank);
    audio.Update(1.0f / 60.0f);
    EXPECT_FALSE(resident("music_a"));
    EXPECT_FALSE(resident("music_b"));

    audio.PlayMusic("music_a", 0.0f);
    audio.Update(1.0f / 60.0f);
    EXPECT_TRUE(resident("music_a"));
    EXPECT_FALSE(resident("music_b"));
    EXPECT_FLOAT_EQ(audio.MusicChannelLevel("music_a"), 1.0f);

    audio.PlayMusic("music_b", 1.0f);
    for (int i = 0; i < 30; ++i) audio.Update(1.0f / 60.0f);
    EXPECT_TRUE(resident("music_a"));  // fading out: still sounding
    EXPECT_TRUE(resident("music_b"));
    EXPECT_NEAR(audio.MusicChannelLevel("music_b"), 0.5f, 0.02f);
    for (int i = 0; i < 40; ++i) audio.Update(1.0f / 60.0f);
    EXPECT_FALSE(resident("music_a"));
    EXPECT_TRUE(resident("music_b"));
    EXPECT_EQ(audio.MusicStarts("music_a"), 1);
    EXPECT_EQ(audio.MusicStarts("music_b"), 1);

    // Back to the first: read back and started again, as a tune asked for again always is.
    audio.PlayMusic("music_a", 0.0f);
    EXPECT_TRUE(resident("music_a"));
    EXPECT_FLOAT_EQ(audio.MusicChannelLevel("music_a"), 1.0f);
    EXPECT_EQ(audio.MusicStarts("music_a"), 2);
    fs::remove_all(dir);
}
