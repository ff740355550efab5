#pragma once
// A headless app with the three scenes, an in-memory preference store, the game's real assets,
// a manual wall clock, and the services' process-wide state released afterwards.
#include "game/framework_core/FrameworkFixture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/framework/helpers/GameServices.h"
#include "game/services/ads/Mediation.h"
#include "game/services/ads/ServicesProfile.h"
#include "game/services/ads/VarnocAdsConfig.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace zxtest {

inline std::filesystem::path RealAssets() { return std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets"; }

class ServicesFixture : public FrameworkFixture {
protected:
    engine::MemoryPreferenceStore prefs;
    std::unique_ptr<engine::AssetDatabase> assets = std::make_unique<engine::AssetDatabase>(RealAssets());
    std::optional<game::GameServices::Scope> services;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();

    void SetUp() override {
        FrameworkFixture::SetUp();
        services.emplace(&prefs, assets.get());
        world.time().SetClock(clock);
    }

    void TearDown() override {
        game::Mediation::Dispose();
        FrameworkFixture::TearDown();
        game::VarnocAdsConfig::SetInstance(nullptr);
        game::ServicesProfile::Clear();
        services.reset();
    }

    // Another assets folder for the rest of the test.
    void UseAssets(const std::filesystem::path& root) {
        game::VarnocAdsConfig::SetInstance(nullptr);
        assets = std::make_unique<engine::AssetDatabase>(root);
        services.emplace(&prefs, assets.get());
    }

    void RunSeconds(double seconds) { app.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

}  // namespace zxtest
