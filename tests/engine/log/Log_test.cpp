/*
 * Checks that a LogCapture holds a formatted error line but not a debug line.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesLinesAtOrAboveTheMinimumLevel) {
    engine::LogCapture capture;
    engine::Log::Error("[Test] broken {}", 3);
    engine::Log::Debug("[Test] hidden");
    EXPECT_TRUE(capture.Contains("[Test] broken 3"));
    EXPECT_FALSE(capture.Contains("hidden"));
}
