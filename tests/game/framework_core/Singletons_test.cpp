// The singleton kinds: registration, duplicates, scene loads, templates, plain singletons.
#include "FrameworkFixture.h"

#include "game/framework/helpers/Singleton.h"
#include "game/framework/helpers/SingletonBind.h"
#include "game/framework/helpers/SingletonBindAlive.h"
#include "game/framework/helpers/SingletonFree.h"
#include "game/framework/helpers/SingletonFreeAlive.h"
#include "game/framework/helpers/SingletonResourcesPrefab.h"
#include "game/framework/helpers/SingletonResourcesPrefabAlive.h"
#include "game/framework/helpers/SingletonScriptable.h"
#include "engine/assets/AssetDatabase.h"
#include "game/framework/helpers/GameServices.h"

#include <filesystem>
#include <fstream>
#include <string>

using namespace game;
using engine::LogCapture;

namespace {

// Each kind counts the OnAwake calls of its instances in a counter the test owns.
template <template <class> class Kind, class Self>
struct Counted : Kind<Self> {
    // Null unless the test hands in a counter, so an instance that Instance() builds by itself
    // counts nothing.
    int* awakes = nullptr;
    explicit Counted(int* counter = nullptr) : awakes(counter) {}
    void OnAwake() override {
        if (awakes) ++*awakes;
    }
};

// The inherited constructors let AddComponent<T>(&counter) pass the counter along, while the
// default argument still allows building with none. Each type passes itself as Self, so each has
// its own registration.
struct BoundShip : Counted<SingletonBind, BoundShip> { using Counted::Counted; };
struct BoundCanvas : Counted<SingletonBindAlive, BoundCanvas> { using Counted::Counted; };
struct FreeHandler : Counted<SingletonFree, FreeHandler> { using Counted::Counted; };
struct FreeManager : Counted<SingletonFreeAlive, FreeManager> { using Counted::Counted; };
struct PrefabPanel : Counted<SingletonResourcesPrefab, PrefabPanel> { using Counted::Counted; };
struct PrefabLoader : Counted<SingletonResourcesPrefabAlive, PrefabLoader> { using Counted::Counted; };

class SingletonsTest : public zxtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The prefab kinds are built from a template that names its component by this string, so
        // the type has to be registered before the first Instance() call. The path repeats the
        // type name: "Prefabs/{T}/{T}".
        world.components().Register<PrefabPanel>("PrefabPanel");
        world.components().Register<PrefabLoader>("PrefabLoader");
        templates["Prefabs/PrefabPanel/PrefabPanel"] = {{"name", "Panel"}, {"components", {{{"type", "PrefabPanel"}}}}};
        templates["Prefabs/PrefabLoader/PrefabLoader"] = {{"name", "Cover"},
                                                          {"components", {{{"type", "PrefabLoader"}}}}};
    }

    // Acquires T in the loader scene the way its kind does (bound kinds are placed first).
    template <class T>
    T* Acquire(bool placeFirst) {
        // Bound kinds never create themselves: without a placed component, Instance() logs an
        // error and returns null.
        if (placeFirst) world.CreateObject("Placed").AddComponent<T>();
        return T::Instance();
    }

    // What Instance() gives after the first load: the same object, null with an error, or a new
    // object in the new scene.
    enum class AfterLoad { Same, Missing, NewOne };

    template <class T>
    void CheckAcrossSceneLoad(bool placeFirst, AfterLoad expected) {
        SCOPED_TRACE(std::string(TypeName<T>()));
        // A Ref turns false once its object is destroyed, so it can still be tested after the
        // load, where a raw pointer would dangle.
        engine::Ref<T> first = Acquire<T>(placeFirst);
        ASSERT_TRUE(first);
        EXPECT_EQ(T::Instance(), first.Get());
        ASSERT_TRUE(world.scenes().LoadScene(1));

        LogCapture log;
        switch (expected) {
            case AfterLoad::Same:
                EXPECT_TRUE(T::Initialized());
                EXPECT_EQ(T::Instance(), first.Get());
                EXPECT_TRUE(first->gameObject().persistent());
                break;
            case AfterLoad::Missing:
                EXPECT_FALSE(first);
                // Initialized() is asked before Instance() here and in the next case, because
                // Instance() can itself create an object and hide that the load had cleared the
                // registration.
                EXPECT_FALSE(T::Initialized());
                EXPECT_EQ(T::Instance(), nullptr);
                EXPECT_TRUE(log.Contains("[SingletonMono][" + std::string(TypeName<T>()) +
                                         "] must be added to scene before run! Instance=null"));
                break;
            case AfterLoad::NewOne: {
                EXPECT_FALSE(first);
                EXPECT_FALSE(T::Initialized());
                T* second = T::Instance();
                ASSERT_NE(second, nullptr);
                // The replacement belongs to the current scene and is not persistent, so the next
                // load destroys it too.
                EXPECT_EQ(second->gameObject().scene().name, "Home");
                break;
            }
        }
        // A second load keeps the survivors once, not twice.
        ASSERT_TRUE(world.scenes().LoadScene(2));
        // Counts objects directly, since calling Instance() would make a new one for the free and
        // prefab kinds. Only a persistent kind has one left: a bound one was never placed again,
        // and a NewOne replacement went with "Home".
        EXPECT_EQ(world.FindObjectsOfType<T>().size(), expected == AfterLoad::Same ? 1u : 0u);
    }
};

TEST_F(SingletonsTest, EveryKindAcrossASceneLoad) {
    // Each check ends in scene 2, so the later ones acquire their instance there before loading
    // scene 1. The types do not share a registration, so survivors of earlier checks do not
    // disturb them.
    CheckAcrossSceneLoad<BoundShip>(true, AfterLoad::Missing);
    CheckAcrossSceneLoad<BoundCanvas>(true, AfterLoad::Same);
    CheckAcrossSceneLoad<FreeHandler>(false, AfterLoad::NewOne);
    CheckAcrossSceneLoad<FreeManager>(false, AfterLoad::Same);
    CheckAcrossSceneLoad<PrefabPanel>(false, AfterLoad::NewOne);
    CheckAcrossSceneLoad<PrefabLoader>(false, AfterLoad::Same);
}

TEST_F(SingletonsTest, FreeKindCreatesOneObjectNamedAfterTheType) {
    int awakes = 0;
    FreeManager* manager = FreeManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Attached after OnAwake has already run, so this manager adds nothing to the count. The 1
    // expected at the end comes from the placed FreeHandler alone.
    manager->awakes = &awakes;
    EXPECT_EQ(FreeManager::Instance(), manager);
    EXPECT_EQ(manager->gameObject().name(), "FreeManager");
    EXPECT_EQ(world.FindObjectsOfType<FreeManager>().size(), 1u);
    // A found instance is taken over rather than a second one made.
    world.DestroyImmediate(manager->gameObject());
    // Immediate destruction unregisters within the call, with no frame needed.
    EXPECT_FALSE(FreeManager::Initialized());
    world.CreateObject("Placed").AddComponent<FreeHandler>(&awakes);
    EXPECT_EQ(FreeHandler::Instance()->gameObject().name(), "Placed");
    EXPECT_EQ(awakes, 1);
}

TEST_F(SingletonsTest, ADuplicateDestroysItselfWithoutOnAwakeAndLeavesTheLiveOneRegistered) {
    int firstAwakes = 0, duplicateAwakes = 0;
    engine::Ref<FreeManager> first = &world.CreateObject("First").AddComponent<FreeManager>(&firstAwakes);
    engine::Ref<engine::SceneObject> duplicateObject = &world.CreateObject("Duplicate");
    // The returned reference is not kept, because the duplicate's whole object is destroyed before
    // this call is over.
    duplicateObject->AddComponent<FreeManager>(&duplicateAwakes);

    EXPECT_EQ(firstAwakes, 1);
    EXPECT_EQ(duplicateAwakes, 0);
    EXPECT_FALSE(duplicateObject);  // destroyed at once, not at the end of the frame
    EXPECT_EQ(world.Find("Duplicate"), nullptr);
    ASSERT_TRUE(first);
    EXPECT_TRUE(FreeManager::Initialized());
    EXPECT_EQ(FreeManager::Instance(), first.Get());
    // A frame passes to show that no delayed cleanup of the duplicate unregisters the first
    // instance.
    app.RunFrame();
    EXPECT_EQ(FreeManager::Instance(), first.Get());
}

TEST_F(SingletonsTest, DestroyingTheInstanceUnregistersIt) {
    engine::Ref<FreeHandler> handler = FreeHandler::Instance();
    world.Destroy(handler->gameObject());
    EXPECT_TRUE(FreeHandler::Initialized());  // deferred to the end of the frame
    app.RunFrame();
    EXPECT_FALSE(FreeHandler::Initialized());
    // Unregistering does not block the type: the next call builds a new instance.
    EXPECT_NE(FreeHandler::Instance(), nullptr);
}

TEST_F(SingletonsTest, BadTemplatesYieldNothingAndLeaveNothingBehind) {
    struct Case {
        const char* name;
        nlohmann::json tree;  // null: no template at the path
        const char* error;
    };
    const Case cases[] = {
        {"missing template", nullptr, "[SingletonMono][PrefabPanel] Wrong resources path: Prefabs/PrefabPanel/PrefabPanel!"},
        {"template without the component", {{"name", "Panel"}},
         "[SingletonMono][PrefabPanel] Component not found in object: Prefabs/PrefabPanel/PrefabPanel!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the library before the map changes, so neither case can be answered from an
        // earlier lookup.
        world.templates().Clear();
        // SetUp put a valid template at this path, so the missing case has to remove it.
        if (c.tree.is_null()) templates.erase("Prefabs/PrefabPanel/PrefabPanel");
        else templates["Prefabs/PrefabPanel/PrefabPanel"] = c.tree;
        LogCapture log;
        EXPECT_EQ(PrefabPanel::Instance(), nullptr);
        EXPECT_TRUE(log.Contains(c.error));
        // The second case does instantiate "Panel" before finding the component absent. No frame
        // runs here, so the object must already be gone.
        EXPECT_EQ(world.Find("Panel"), nullptr);
    }
    EXPECT_EQ(PrefabPanel::ResourcePath(), "Prefabs/PrefabPanel/PrefabPanel");
}

TEST_F(SingletonsTest, LifecycleLinesOnlyWithTheCoreSwitch) {
    // The switch is global to the process, so its earlier value is kept and put back at the end.
    const bool was = Varnoc::Logs::Settings::CoreLogEnable.exchange(false);
    {
        LogCapture log;
        FreeHandler::Instance();
        EXPECT_TRUE(log.Lines().empty());
    }
    Varnoc::Logs::Settings::CoreLogEnable = true;
    {
        LogCapture log;
        // Uses a different type from the first half, because FreeHandler already exists and would
        // not be initialized again.
        FreeManager::Instance();
        EXPECT_TRUE(log.Contains("[SingletonMono][FreeManager] Initialized. KeepAlive=True"));
    }
    Varnoc::Logs::Settings::CoreLogEnable = was;
}

// ---- plain singletons ----

struct Registry : Singleton<Registry> {
    bool sawItselfInInitialize = false;
    int* disposals = nullptr;
    // The nested Instance() call finds this object only because registration comes before
    // Initialize().
    void Initialize() override { sawItselfInInitialize = Instance() == this; }
    void OnDispose() override {
        if (disposals) ++*disposals;
    }
};

// Runs without the fixture, as a plain singleton needs no world. Nothing cleans up afterwards, so
// the test disposes of the instance itself.
TEST(PlainSingleton, IsRegisteredBeforeInitializeAndDisposedOnce) {
    const bool was = Varnoc::Logs::Settings::CoreLogEnable.exchange(true);
    int disposals = 0;
    {
        LogCapture log;
        Registry* registry = Registry::Instance();
        EXPECT_TRUE(registry->sawItselfInInitialize);
        EXPECT_EQ(Registry::Instance(), registry);
        registry->disposals = &disposals;
        Registry::Dispose();
        // With no instance left, this call must neither run OnDispose nor log a second line.
        Registry::Dispose();
        EXPECT_FALSE(Registry::Initialized());
        EXPECT_EQ(disposals, 1);
        int destroyedLines = 0;
        // Each match adds 1, since a plain Contains could not tell one line from two.
        for (const auto& line : log.Lines()) destroyedLines += line.find("[Singleton][Registry] Destroyed.") != std::string::npos;
        EXPECT_EQ(destroyedLines, 1);
    }
    Varnoc::Logs::Settings::CoreLogEnable = was;
}

// The data-asset kinds: a fresh asset, or a copy of the asset at "Scriptable/{T}/{T}".
struct Tuning : SingletonScriptable<Tuning> {
    int initialized = 0;
    void Initialize() override { ++initialized; }
};
struct Palette : SingletonResourcesScriptable<Palette> {
    int stars = 0;
    int initialized = 0;
    void Initialize() override { ++initialized; }
};
// Only stars is read from the asset; initialized is left out and stays a run-time count.
ZX_RECORD_FIELDS(Palette, stars)

TEST(DataAssetSingletons, AreMadeOnceFromNothingOrFromTheirAssetAndDisposedOnce) {
    Tuning* tuning = Tuning::Instance();
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(Tuning::Instance(), tuning);
    EXPECT_EQ(tuning->initialized, 1);
    Tuning::Dispose();
    Tuning::Dispose();
    EXPECT_FALSE(Tuning::Initialized());

    const auto root = std::filesystem::path(ZENTRIX_BUILD_DIR) / "test_tmp" / "scriptable";
    // Removes a Palette.json left by an earlier run, which would break the "no asset yet" check.
    std::filesystem::remove_all(root);
    engine::AssetDatabase assets(root);
    // Declared after assets, so it is destroyed first and never outlives the database it points
    // to.
    game::GameServices::Scope services(nullptr, &assets);
    EXPECT_EQ(Palette::ResourcePath(), "Scriptable/Palette/Palette");
    EXPECT_EQ(Palette::Instance(), nullptr) << "no asset yet";
    std::filesystem::create_directories(root / "Scriptable" / "Palette");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(root / "Scriptable" / "Palette" / "Palette.json") << R"({"stars": 7})";
    assets.ClearCache();  // the database keeps what it found missing
    Palette* palette = Palette::Instance();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->stars, 7);
    EXPECT_EQ(palette->initialized, 1);
    palette->stars = 1;  // the copy changes, the asset does not
    Palette::Dispose();
    // The cache is not cleared again, so a shared asset would give 1 here; 7 shows that the change
    // stayed in the disposed copy.
    EXPECT_EQ(Palette::Instance()->stars, 7);
    Palette::Dispose();
}

}  // namespace

