#pragma once
// A headless app with three scenes (Loader 0, Home 1, Ingame 2), templates served from a map,
// and the framework's plain singletons released afterwards.
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/log/Log.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/timers/Excutor.h"
#include "support/TestTemplates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace zxtest {

class FrameworkFixture : public ::testing::Test {
protected:
    engine::Application app;
    engine::World& world = app.world();
    std::map<std::string, nlohmann::json, std::less<>> templates;

    void SetUp() override {
        ServeTemplates(world, templates);
        RegisterEmptyScenes(world);
    }

    void TearDown() override {
        // Nothing queued by one test may run in another.
        if (game::Excutor* excutor = game::Excutor::Instance()) {
            while (game::Excutor::QueuedCount() > 0) excutor->ExcuteTasks();
        }
        game::EventDispatcher::Dispose();
    }
};

}  // namespace zxtest
