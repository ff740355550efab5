#pragma once
// Shared fixtures of the framework helper tests: a headless app whose manual wall
// clock moves with the frames, and a fresh folder under the build tree.
#include "engine/core/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace util_test {

// 60 fixed frames a second; the wall clock advances by each frame's real length.
class ClockedApp {
public:
    ClockedApp() : clock_(std::make_shared<engine::ManualClock>()) {
        app_.world().time().SetClock(clock_);
        app_.AddStageCallback(engine::FrameStage::Time, app_.NewHookOwner(), [this](const engine::Time& t) {
            clock_->AdvanceSeconds(t.unscaledDeltaTime());
        });
    }
    engine::Application& app() { return app_; }
    engine::World& world() { return app_.world(); }
    engine::ManualClock& clock() { return *clock_; }
    void RunSeconds(double seconds) { app_.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

private:
    engine::Application app_;
    std::shared_ptr<engine::ManualClock> clock_;
};

using TempFolder = platform_test::TempFolder;

}  // namespace util_test
