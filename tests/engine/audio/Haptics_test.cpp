#include "engine/audio/Haptics.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <SDL.h>

using namespace engine;

namespace {
// Lets debug lines through for the length of a test.
struct DebugLogging {
    LogLevel before = Log::MinLevel();
    DebugLogging() { Log::SetMinLevel(LogLevel::Debug); }
    ~DebugLogging() { Log::SetMinLevel(before); }
};
}  // namespace

// The test machines have no device that vibrates: vibration must do nothing, quietly.
TEST(Haptics, WithoutADeviceDoesNothingAndSaysSoOnce) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        const int devices = SDL_NumHaptics();
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        if (devices > 0) GTEST_SKIP() << "this machine has a haptic device";
    }
    DebugLogging debug;
    {
        LogCapture capture;
        Haptics haptics;
        if (haptics.HasDevice()) GTEST_SKIP() << "this machine has a device that rumbles";
        EXPECT_FALSE(haptics.Vibrate(50));
        EXPECT_FALSE(haptics.Vibrate(120, 1.0f));
        haptics.Rescan();
        EXPECT_FALSE(haptics.Vibrate(50));
        int told = 0;
        for (const auto& line : capture.Lines()) told += line.find("[Haptics]") != std::string::npos;
        EXPECT_EQ(told, 1);

        haptics.SetEnabled(false);
        EXPECT_FALSE(haptics.Vibrate(50));
    }
}
