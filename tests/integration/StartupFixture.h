#pragma once
// The program's start-up, headless: the real assets and scene templates, every game component
// registered as the program does, an in-memory preference store, a manual wall clock, and
// fixed 1/60 s frames. Extra templates for a test go in `templates` (looked up first).
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/input/Input.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/timers/Excutor.h"
#include "engine/ui/Text.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/widgets/TextNotify.h"
#include "game/services/ads/Mediation.h"
#include "game/services/ads/ServicesProfile.h"
#include "game/services/ads/VarnocAdsConfig.h"
#include "support/GameWorld.h"
#include "support/HeadlessUi.h"
#include "support/TestTemplates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zxtest {

class StartupFixture : public ::testing::Test {
protected:
    engine::Application app;  // fixed 1/60 s frames
    engine::World& world = app.world();
    engine::Input input;
    engine::UiSystem ui{world, engine::UiResources{}};
    engine::MemoryPreferenceStore prefs;
    engine::AssetDatabase assets{std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets"};
    std::optional<game::GameServices::Scope> services;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::map<std::string, nlohmann::json, std::less<>> templates;

    void SetUp() override {
        services.emplace(&prefs, &assets);
        world.time().SetClock(clock);
        zxtest::InstallHeadlessUi(app, input, ui);
        ServeTemplates(world, templates, &assets);
        const char* names[] = {"Loader", "Home", "Ingame"};
        for (int index = 0; index < 3; ++index) {
            const std::string path = std::string("Scenes/") + names[index];
            world.scenes().Register(index, names[index], [path](engine::World& w, const engine::Scene&) {
                w.templates().InstantiateScene(path);
            });
        }
    }

    void TearDown() override {
        zxtest::ResetGameSingletons();
        services.reset();
        world.services().Remove<engine::AdNetwork>();
    }

    std::unique_ptr<engine::SimulatedAdNetwork> ads;
    // The ad stand-in as the program's --ads MODE sets it up, closing as soon as allowed unless
    // `autoClose` is off (the test then closes the video itself).
    void UseAds(std::string_view mode, bool autoClose = true, double loadDelaySeconds = 0.2) {
        engine::SimulatedAdSettings settings;
        settings.autoClose = autoClose;
        settings.countdownSeconds = 0.5;
        settings.loadDelaySeconds = loadDelaySeconds;
        ASSERT_TRUE(engine::SimulatedAdNetwork::ApplyModeArgument(settings, mode));
        ads = std::make_unique<engine::SimulatedAdNetwork>(settings);
        world.services().Set<engine::AdNetwork>(*ads);
    }
    // Frames that also run the ad stand-in, as the program's frame loop does.
    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (ads) ads->Update(1.0 / 60.0);
            Frames(1);
        }
    }

    // A save at tutorial step `tutorial` (100: the first battle played) on the fixture's fixed
    // morning, 14 March 2026, 10:00.
    void SaveTutorialStep(int tutorial) {
        prefs.SetString("ZRQ3", R"({"tutorialDatastage": {"curTutorial": )" + std::to_string(tutorial) + "}}");
        clock->Set(engine::TicksFromCivil({2026, 3, 14, 10, 0, 0}));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            input.BeginFrame();
            app.RunFrame();
        }
    }
    // Frames of 1/60 s until `seconds` have passed since the last call's start.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    int ActiveScene() const { return world.scenes().activeScene().buildIndex; }
    // The text of the short notice last shown ("" without one).
    std::string Notice() {
        auto* notice = world.FindObjectOfType<game::TextNotify>(true);
        return notice != nullptr && notice->txtNotify() != nullptr ? notice->txtNotify()->text() : std::string();
    }
    // Every text on screen, canvas by canvas, as --dump-ui lists them.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        const nlohmann::json dump = engine::UiDump::Collect(world);
        for (const auto& canvas : dump["canvases"])
            for (const auto& widget : canvas["widgets"])
                if (widget.contains("text")) out.push_back(widget["text"].get<std::string>());
        return out;
    }
    bool Shows(std::string_view text) const {
        const std::vector<std::string> all = Texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

}  // namespace zxtest
