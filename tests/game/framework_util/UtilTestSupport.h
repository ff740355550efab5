#pragma once
// Shared fixtures of the framework helper tests: a headless app whose manual wall
// clock moves with the frames, and a fresh folder under the build tree.
#include "engine/core/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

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

class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::filesystem::path base = std::filesystem::path(ZENTRIX_BUILD_DIR) / "test_tmp" / "framework_util";
        std::filesystem::create_directories(base);
        std::string pattern = (base / (std::string(info->test_suite_name()) + "." + info->name() + ".XXXXXX")).string();
        path_ = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : base / "unused";
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace util_test
