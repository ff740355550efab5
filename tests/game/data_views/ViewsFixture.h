#pragma once
// A headless app with the data hub loaded from the real assets (an in-memory store), tweens,
// the UI toolkit and the view components registered, templates read from the assets folder,
// and a 1080 x 1920 canvas the views are built under. Frames step at 1/60 s.
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "game/data/views/DataViewComponents.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pools/PoolManager.h"

#include "support/GameWorld.h"
#include "support/TestTemplates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace zx_views {

inline std::filesystem::path RealAssets() { return std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets"; }

class ViewsFixture : public ::testing::Test {
protected:
    engine::Application app;
    engine::World& world = app.world();
    engine::AssetDatabase assets{RealAssets()};
    engine::MemoryPreferenceStore prefs;
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(engine::TicksFromCivil({2026, 3, 10, 10, 0, 0}));
    // Templates the tests add on top of the assets folder.
    std::map<std::string, nlohmann::json, std::less<>> extraTemplates;
    engine::SceneObject* canvas = nullptr;

    void SetUp() override {
        world.time().SetClock(clock);
        engine::TweenSystem::Install(app);
        zxtest::RegisterGameComponents(world.components());
        zxtest::ServeTemplates(world, extraTemplates, &assets);
        zxtest::RegisterEmptyScenes(world);
        game::GameHelper::SeedRandom(20260310);
        game::ManagerData::Instance()->LoadData(assets, prefs);

        canvas = &world.CreateObject<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
    }

    void TearDown() override {
        if (game::PoolManager::Initialized()) world.DestroyImmediate(game::PoolManager::Instance()->gameObject());
        if (game::ManagerData* hub = game::ManagerData::Instance()) world.DestroyImmediate(hub->gameObject());
        game::EventDispatcher::Dispose();
    }

    // A copy of a template under the canvas, and its component T (the test fails without one).
    template <class T>
    T& Make(std::string_view path, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = world.templates().Instantiate(path, parent ? parent : canvas);
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

    game::ItemSaveData& Owned(game::EnumDefine::IDItem id) {
        game::ItemSaveData* record = game::ManagerData::Instance()->dataSave->GetItemData(id);
        EXPECT_NE(record, nullptr) << static_cast<int>(id);
        return *record;
    }
    const game::ItemBaseData& Item(game::EnumDefine::IDItem id) {
        const game::ItemBaseData* record = game::ManagerData::Instance()->dataBase.GetItemData(id);
        EXPECT_NE(record, nullptr) << static_cast<int>(id);
        return *record;
    }

    void Frames(int count) { app.RunFrames(count); }
};

}  // namespace zx_views
