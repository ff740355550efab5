#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/SoundBank.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

std::shared_ptr<SoundBank> LongSounds() {
    auto bank = std::make_shared<SoundBank>();
    // Long enough that nothing ends while the test looks at it.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(PcmBuffer::kSampleRate) * 2 * 30, 500);
    bank->Add("drone", PcmBuffer(samples, false), SoundBank::Kind::Effect);
    bank->Add("music_a", PcmBuffer(samples, true), SoundBank::Kind::Music);
    bank->Add("music_b", PcmBuffer(samples, true), SoundBank::Kind::Music);
    return bank;
}

MixerAudioBackend::Options Driver(std::string driver, bool allowDummy) {
    MixerAudioBackend::Options options;
    options.driver = std::move(driver);
    options.allowDummy = allowDummy;
    return options;
}

}  // namespace

TEST(MixerAudioBackend, PlaysThroughTheDummyDriverWithTheSameRules) {
    LogCapture capture;
    auto audio = MixerAudioBackend::Open(LongSounds(), Driver("dummy", false));
    ASSERT_EQ(audio->BackendName(), "mixer (dummy)");

    for (int i = 0; i < 6; ++i) EXPECT_EQ(audio->PlayEffect("drone"), i < 4) << i;
    EXPECT_EQ(audio->LiveEffectCount("drone"), 4);
    audio->Update(0.1f);
    EXPECT_EQ(audio->LiveEffectCount(), 4);
    audio->SetEffectsEnabled(false);
    EXPECT_EQ(audio->LiveEffectCount(), 0);

    audio->PlayMusic("music_a", 0.0f);
    audio->PlayMusic("music_b", 1.0f);
    audio->Update(0.5f);
    EXPECT_EQ(audio->CurrentMusic(), "music_b");
    EXPECT_NEAR(audio->MusicVolumeNow(), 0.5f, 1e-4f);
    audio->Update(0.5f);
    EXPECT_FLOAT_EQ(audio->MusicVolumeNow(), 1.0f);

    // The device is one per process: a second system goes silent instead of failing.
    auto second = MixerAudioBackend::Open(LongSounds(), Driver("dummy", false));
    EXPECT_EQ(second->BackendName(), "null");
    EXPECT_TRUE(capture.Contains("already open"));
}

TEST(MixerAudioBackend, FallsBackToDummyAndThenToSilence) {
    LogCapture capture;
    {
        auto audio = MixerAudioBackend::Open(LongSounds(), Driver("no_such_driver", true));
        EXPECT_EQ(audio->BackendName(), "mixer (dummy)");
        EXPECT_TRUE(capture.Contains("cannot open audio on the \"no_such_driver\" driver"));
    }
    auto silent = MixerAudioBackend::Open(LongSounds(), Driver("no_such_driver", false));
    EXPECT_EQ(silent->BackendName(), "null");
    EXPECT_TRUE(capture.Contains("goes on silently"));
    EXPECT_TRUE(silent->PlayEffect("drone"));  // the game still runs on the null backend
}

// A window shows its first picture before the device opens: until then nothing plays, and the
// music asked for meanwhile starts on the device once it is open.
TEST(MixerAudioBackend, APendingDeviceOpensLaterWithWhatWasAskedMeanwhile) {
    LogCapture capture;
    {
        auto audio = MixerAudioBackend::Pending(LongSounds(), Driver("dummy", false));
        EXPECT_EQ(audio->BackendName(), "mixer (opening)");
        EXPECT_FALSE(audio->DeviceOpen());
        EXPECT_FALSE(audio->PlayEffect("drone"));
        audio->PlayMusic("music_a", 0.0f);
        audio->Update(0.1f);
        EXPECT_EQ(audio->LiveEffectCount(), 0);  // (the mixer itself is not to be asked while closed)

        audio->OpenDevice();
        EXPECT_TRUE(audio->DeviceOpen());
        EXPECT_EQ(audio->BackendName(), "mixer (dummy)");
        EXPECT_EQ(Mix_Playing(-1), 1);  // the music, on its channel
        EXPECT_EQ(audio->CurrentMusic(), "music_a");
        EXPECT_TRUE(audio->PlayEffect("drone"));
        EXPECT_EQ(audio->LiveEffectCount("drone"), 1);
        audio->OpenDevice();  // once only
        EXPECT_EQ(audio->BackendName(), "mixer (dummy)");

        // The device is one per process: a second pending system goes silent when it opens.
        auto second = MixerAudioBackend::Pending(LongSounds(), Driver("dummy", false));
        second->OpenDevice();
        EXPECT_EQ(second->BackendName(), "null");
        EXPECT_FALSE(second->PlayEffect("drone"));
        EXPECT_TRUE(capture.Contains("already open"));
    }
    // Dropped before it opened: nothing to close.
    MixerAudioBackend::Pending(LongSounds(), Driver("dummy", false)).reset();
    auto silent = MixerAudioBackend::Pending(LongSounds(), Driver("no_such_driver", false));
    silent->OpenDevice();
    EXPECT_EQ(silent->BackendName(), "null");
    EXPECT_TRUE(capture.Contains("goes on silently"));
}

// Opened on a worker, the device is the same: updates before it is open play nothing and log
// nothing of it; the update after it opened takes it up with the music asked for meanwhile, and
// its lines are logged then, on the game's thread. A system dropped while its worker opens the
// device closes it, so the next one opens.
TEST(MixerAudioBackend, ADeviceOpenedOnAWorkerIsTakenUpByAnUpdate) {
    struct Case {
        const char* what;
        const char* driver;
        bool opens;
        const char* logged;
    };
    const Case cases[] = {
        {"dummy", "dummy", true, "mixer open on the \"dummy\" audio driver"},
        {"no driver", "no_such_driver", false, "goes on silently"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture capture;
        auto audio = MixerAudioBackend::Pending(LongSounds(), Driver(c.driver, false));
        audio->PlayMusic("music_a", 0.0f);
        std::size_t before = 0;
        audio->OpenDeviceInBackground();
        for (int frame = 0; frame < 2000 && audio->BackendName() == "mixer (opening)"; ++frame) {
            before = capture.Lines().size();
            audio->Update(0.001f);
            if (audio->BackendName() == "mixer (opening)") SDL_Delay(1);
        }
        EXPECT_EQ(before, 0u);  // nothing logged while the worker was on it
        EXPECT_EQ(audio->DeviceOpen(), c.opens);
        EXPECT_TRUE(capture.Contains(c.logged));
        if (c.opens) {
            EXPECT_EQ(audio->CurrentMusic(), "music_a");
            EXPECT_EQ(Mix_Playing(-1), 1);
        }
        audio->OpenDeviceInBackground();  // tried once only
        audio->OpenDevice();
        EXPECT_EQ(audio->DeviceOpen(), c.opens);
    }
    {
        auto dropped = MixerAudioBackend::Pending(LongSounds(), Driver("dummy", false));
        dropped->OpenDeviceInBackground();
    }
    auto next = MixerAudioBackend::Pending(LongSounds(), Driver("dummy", false));
    next->OpenDeviceInBackground();
    next->OpenDevice();  // waits for the worker
    EXPECT_TRUE(next->DeviceOpen());
}

// The mixer plays the bank's own samples, so a sound is in memory once: each effect is shared by
// the bank and its chunk from the open, a tune only while it sounds. Samples the bank lets go
// while the mixer plays them stay until the mixer is done with them (the device's thread reads
// them meanwhile: a sanitised build would catch a read of freed memory).
TEST(MixerAudioBackend, PlaysTheBanksSamplesInPlaceAndKeepsThemWhilePlaying) {
    LogCapture capture;
    std::shared_ptr<SoundBank> bank = LongSounds();
    const SoundBank& held = *bank;
    // Who holds a sound's samples, besides this look at them.
    auto sharers = [&](const char* name) { return held.Find(name)->pcm.SharedSamples().use_count() - 1; };
    std::weak_ptr<const std::vector<std::int16_t>> oldDrone;
    {
        auto audio = MixerAudioBackend::Open(bank, Driver("dummy", false));
        ASSERT_EQ(audio->BackendName(), "mixer (dummy)");
        EXPECT_EQ(sharers("drone"), 2);
        EXPECT_EQ(sharers("music_a"), 1);
        audio->PlayMusic("music_a", 0.0f);
        audio->Update(0.1f);
        EXPECT_EQ(sharers("music_a"), 2);

        ASSERT_TRUE(audio->PlayEffect("drone"));
        oldDrone = held.Find("drone")->pcm.SharedSamples();
        bank->Add("drone", PcmBuffer(std::vector<std::int16_t>(4410, -200), false), SoundBank::Kind::Effect);
        bank->Add("music_a", PcmBuffer(std::vector<std::int16_t>(4410, 300), true), SoundBank::Kind::Music);
        SDL_Delay(80);  // the device mixes a few buffers of what it was given
        audio->Update(0.1f);
        EXPECT_FALSE(oldDrone.expired());  // still the mixer's
        EXPECT_EQ(audio->LiveEffectCount("drone"), 1);
    }
    EXPECT_TRUE(oldDrone.expired());  // the mixer closed: gone with it
}
