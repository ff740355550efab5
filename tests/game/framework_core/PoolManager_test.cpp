// Object pools: reuse order, tracking, callbacks, double recycling, scene changes, timed recycling.
#include "FrameworkFixture.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/framework/pools/AutoRecycle.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/pools/PoolRegister.h"
#include "game/framework/pools/Poolable.h"
#include "game/framework/Varnoc/Logs.h"

#include <stdexcept>
#include <string>
#include <vector>
#include "support/GameWorld.h"

using namespace game;
using engine::LogCapture;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Writes what it sees at each pool call into the test's journal.
struct Probe : Poolable {
    std::vector<std::string>* journal = nullptr;
    bool throwOnRecycle = false;
    void OnSpawnCallback() override {
        const Vec3 p = transform().position();
        journal->push_back("spawn active=" + std::to_string(gameObject().activeSelf()) + " at " +
                           std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
    }
    void OnRecycleCallback() override {
        journal->push_back("recycle active=" + std::to_string(gameObject().activeSelf()));
        if (throwOnRecycle) throw std::runtime_error("boom");
    }
};

constexpr const char* kRock = "Prefabs/Rock";        // no pool callbacks
constexpr const char* kBullet = "Prefabs/Bullet";    // carries a Probe (IPoolable)

class PoolTest : public zxtest::FrameworkFixture {
protected:
    std::vector<std::string> journal;
    PoolManager* pools = nullptr;

    void SetUp() override {
        FrameworkFixture::SetUp();
        zxtest::RegisterGameComponents(world.components());
        world.components().Add<Probe>("Probe", [this] {
            auto probe = std::make_unique<Probe>();
            probe->journal = &journal;
            return probe;
        });
        templates[kRock] = {{"name", "Rock"}};
        templates[kBullet] = {{"name", "Bullet"}, {"components", {{{"type", "Probe"}}}}};
        pools = PoolManager::Instance();
    }

    SceneObject* Spawn(const char* path, bool registerPoolIfNeed = true, Vec3 at = {}) {
        return PoolExtensions::Spawn(path, at, registerPoolIfNeed);
    }
};

TEST_F(PoolTest, SpawningReusesTheOldestIdleCopyFirst) {
    pools->RegisterPool(kRock, 3);
    ASSERT_EQ(pools->IdleCount(kRock), 3u);
    Ref<SceneObject> a = Spawn(kRock), b = Spawn(kRock), c = Spawn(kRock);
    EXPECT_EQ(pools->IdleCount(kRock), 0u);

    pools->Recycle(*b);
    pools->Recycle(*a);
    EXPECT_EQ(Spawn(kRock), b.Get());  // recycled copies queue up at the back, in order
    EXPECT_EQ(Spawn(kRock), a.Get());
    SceneObject* fresh = Spawn(kRock);  // the pool is empty: a new copy
    EXPECT_NE(fresh, a.Get());
    EXPECT_NE(fresh, b.Get());
    EXPECT_NE(fresh, c.Get());
    EXPECT_EQ(pools->SpawnedCount(), 4u);

    // Idle copies destroyed by other code are skipped.
    pools->RecycleAll(kRock);
    EXPECT_EQ(pools->IdleCount(kRock), 4u);
    world.DestroyImmediate(*a);
    EXPECT_EQ(Spawn(kRock), c.Get());
}

TEST_F(PoolTest, TheCopiesInPlayAreCountedPerTemplateAsTheyComeAndGo) {
    pools->RegisterPool(kRock, 2);
    EXPECT_EQ(pools->InPlayCount(kRock), 0u);
    EXPECT_EQ(pools->InPlayCount("Prefabs/Unknown"), 0u);
    const Ref<SceneObject> a = Spawn(kRock), b = Spawn(kRock), c = Spawn(kRock);  // the third is built
    ASSERT_TRUE(a && b && c);
    ASSERT_NE(Spawn(kBullet), nullptr);
    EXPECT_EQ(pools->InPlayCount(kRock), 3u);
    EXPECT_EQ(pools->InPlayCount(kBullet), 1u);
    pools->Recycle(*b);
    EXPECT_EQ(pools->InPlayCount(kRock), 2u);
    EXPECT_EQ(Spawn(kRock), b.Get());
    EXPECT_EQ(pools->InPlayCount(kRock), 3u);
    // A copy destroyed by other code counts until the manager next goes over its copies.
    world.DestroyImmediate(*c);
    pools->RecycleAll(kRock);
    EXPECT_EQ(pools->InPlayCount(kRock), 0u);
    EXPECT_EQ(pools->InPlayCount(kBullet), 1u);
    pools->DestroyAll();
    EXPECT_EQ(pools->InPlayCount(kBullet), 0u);
}

// A copy destroyed by other code leaves its place to the next object built, which may be the
// pool's own next copy: the two are told apart, and the gone one is dropped without the new one.
TEST_F(PoolTest, ANewCopyInTheSlotOfADestroyedOneIsTrackedApart) {
    const Ref<SceneObject> gone = Spawn(kRock), kept = Spawn(kRock);
    const std::uint32_t slot = gone->id().index;
    world.DestroyImmediate(*gone);
    const Ref<SceneObject> fresh = Spawn(kRock);  // the pool is empty: built, in the freed slot
    ASSERT_EQ(fresh->id().index, slot) << "the world no longer hands the freed slot to the next object";
    EXPECT_TRUE(pools->HasSpawned(*fresh));
    EXPECT_EQ(pools->InPlayCount(kRock), 3u);  // the gone one still counts
    pools->RecycleAll(kBullet);                // goes over every copy: the gone one is dropped
    EXPECT_EQ(pools->InPlayCount(kRock), 2u);
    EXPECT_EQ(pools->SpawnedCount(), 2u);
    EXPECT_TRUE(pools->HasSpawned(*fresh));
    pools->Recycle(*fresh);
    EXPECT_EQ(pools->IdleCount(kRock), 1u);
    EXPECT_FALSE(pools->HasSpawned(*fresh));
    EXPECT_TRUE(pools->HasSpawned(*kept));
    pools->Recycle(*kept);
    EXPECT_EQ(pools->InPlayCount(kRock), 0u);
    EXPECT_EQ(pools->IdleCount(kRock), 2u);
}

TEST_F(PoolTest, RegisteringFillsUpToTheSizeOnly) {
    struct Case {
        std::vector<int> sizes;
        std::size_t idle;
    };
    const Case cases[] = {{{5, 5}, 5}, {{5, 3}, 5}, {{2, 4}, 4}, {{0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizes.front());
        pools->DestroyPooled(kRock);
        app.RunFrame();
        for (int size : c.sizes) pools->RegisterPool(kRock, size);
        EXPECT_EQ(pools->IdleCount(kRock), c.idle);
        EXPECT_TRUE(pools->HasPooled(kRock));
        EXPECT_EQ(pools->transform().childCount(), c.idle);  // idle copies wait, inactive, under the manager
        for (std::size_t i = 0; i < pools->transform().childCount(); ++i) {
            EXPECT_FALSE(pools->transform().GetChild(i).gameObject().activeSelf());
        }
    }
}

TEST_F(PoolTest, WhichCopiesAreTrackedAndWhatRecyclingThemDoes) {
    // Other code may destroy a copy (at the end of the frame) before it is recycled or while it waits.
    enum class Destroyed { No, BeforeItsRecycle, WhileIdle };
    struct Case {
        const char* name;
        const char* path;
        bool registerPoolIfNeed;
        bool tracked;
        Destroyed destroyed = Destroyed::No;
    };
    const Case cases[] = {
        {"plain template, no pool asked", kRock, false, false},
        {"plain template, pool asked", kRock, true, true},
        {"template with pool callbacks", kBullet, false, true},
        {"destroyed, then recycled in the same frame", kRock, true, true, Destroyed::BeforeItsRecycle},
        {"destroyed while idle", kBullet, false, true, Destroyed::WhileIdle},
    };
    const bool wasOn = Varnoc::Logs::Settings::LogEnable.exchange(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pools->DestroyAll();
        pools->UnRegisterPool(c.path);
        ASSERT_TRUE(world.scenes().LoadScene(0));
        PoolManager& fresh = *PoolManager::Instance();
        auto spawn = [&] { return fresh.Spawn(c.path, nullptr, {}, Vec3::One(), 0.0f, c.registerPoolIfNeed); };
        Ref<SceneObject> copy = spawn();
        ASSERT_TRUE(copy);
        EXPECT_EQ(fresh.HasSpawned(*copy), c.tracked);
        LogCapture log;
        if (c.destroyed == Destroyed::BeforeItsRecycle) world.Destroy(*copy);
        fresh.Recycle(*copy);
        if (c.destroyed == Destroyed::WhileIdle) world.Destroy(*copy);
        if (c.destroyed != Destroyed::No) {
            // Never handed out again: not in this frame, and not once it is gone.
            Ref<SceneObject> other = spawn();
            ASSERT_TRUE(other);
            EXPECT_NE(other.Get(), copy.Get());
            app.RunFrame();
            EXPECT_FALSE(copy);
            ASSERT_TRUE(other);
            EXPECT_EQ(fresh.IdleCount(c.path), 0u);
            fresh.Recycle(*other);
            EXPECT_EQ(spawn(), other.Get());
            continue;
        }
        app.RunFrame();
        if (c.tracked) {
            ASSERT_TRUE(copy);
            EXPECT_FALSE(copy->activeSelf());
            EXPECT_EQ(spawn(), copy.Get());
        } else {
            EXPECT_FALSE(copy);
            EXPECT_TRUE(log.Contains("[PoolManager] Destroy 'Rock' cause of it never register with pooled."));
        }
    }
    Varnoc::Logs::Settings::LogEnable = wasOn;
}

TEST_F(PoolTest, CallbacksSeeTheCopyActiveAndPlaced) {
    SceneObject& ship = world.CreateObject("Ship");
    ship.transform().SetPosition({10, 0, 0});
    Ref<SceneObject> bullet = PoolExtensions::Spawn(kBullet, &ship.transform(), Vec3{12, 3, 0}, false);
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->transform().parent(), &ship.transform());
    EXPECT_EQ(bullet->transform().localPosition().x, 2.0f);
    PoolExtensions::Recycle(*bullet);
    EXPECT_EQ(bullet->transform().parent(), &pools->transform());
    EXPECT_FALSE(bullet->activeSelf());
    PoolExtensions::Spawn(kBullet, Vec3{-4, 5, 0}, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"spawn active=1 at 12,3", "recycle active=1", "spawn active=1 at -4,5"}));
    EXPECT_EQ(PoolExtensions::Spawn<Probe>(kBullet, nullptr, true)->gameObject().name(), "Bullet");
}

TEST_F(PoolTest, TheRecycleCallbackGoesToThePoolableTheCopyHasWhenItGoesBack) {
    // Components that come and go between a copy's spawn and its recycle: the callback goes to
    // the first IPoolable the copy carries at its recycle, whatever it carried at its spawn.
    struct Tagged : Poolable {
        std::vector<std::string>* journal = nullptr;
        std::string tag;
        void OnRecycleCallback() override { journal->push_back(tag); }
    };
    auto add = [&](SceneObject& copy, std::string tag) {
        Tagged& t = copy.AddComponent<Tagged>();
        t.journal = &journal;
        t.tag = std::move(tag);
    };
    struct Case {
        const char* name;
        const char* path;
        bool dropProbe;       // its Probe is destroyed after the spawn
        bool addTagged;       // a Tagged joins after the spawn
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"one joins", kRock, false, true, {"late"}},
        {"the one it had leaves", kBullet, true, false, {}},
        {"another takes its place", kBullet, true, true, {"late"}},
        {"a second joins behind it", kBullet, false, true, {"recycle active=1"}},
        {"nothing changes", kBullet, false, false, {"recycle active=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* copy = Spawn(c.path);
        ASSERT_NE(copy, nullptr);
        journal.clear();
        if (c.dropProbe) world.DestroyImmediate(*copy->GetComponent<Probe>());
        if (c.addTagged) add(*copy, "late");
        pools->Recycle(*copy);
        EXPECT_EQ(journal, c.heard);
        EXPECT_FALSE(copy->activeSelf());
        world.DestroyImmediate(*copy);
    }
}

TEST_F(PoolTest, RecyclingAnIdleCopyAgainIsIgnored) {
    Ref<SceneObject> rock = Spawn(kRock);
    pools->Recycle(*rock);
    LogCapture log;
    pools->Recycle(*rock);
    app.RunFrame();
    ASSERT_TRUE(rock);  // not destroyed
    EXPECT_TRUE(log.Contains("[PoolManager] Ignored recycling 'Rock': it is already in its pool."));
    EXPECT_EQ(pools->IdleCount(kRock), 1u);  // and not queued twice
    EXPECT_EQ(Spawn(kRock), rock.Get());
    EXPECT_NE(Spawn(kRock), rock.Get());
}

TEST_F(PoolTest, ASceneChangeEmptiesEveryPoolAndLogsWhatFails) {
    pools->RegisterPool(kRock, 2);
    Ref<SceneObject> rock = Spawn(kRock);
    Ref<SceneObject> failing = Spawn(kBullet);
    Ref<SceneObject> bullet = Spawn(kBullet);
    failing->GetComponent<Probe>()->throwOnRecycle = true;

    LogCapture log;
    pools->DestroyAll();
    EXPECT_TRUE(log.Contains("[PoolManager] DestroyAll: recycling 'Bullet' failed: boom"));
    ASSERT_TRUE(world.scenes().LoadScene(1));
    app.RunFrame();
    EXPECT_FALSE(rock);
    EXPECT_FALSE(failing);
    EXPECT_FALSE(bullet);
    ASSERT_EQ(PoolManager::Instance(), pools);  // the manager itself survives the load
    EXPECT_TRUE(pools->HasPooled(kRock));
    EXPECT_EQ(pools->IdleCount(kRock), 0u);
    EXPECT_EQ(pools->SpawnedCount(), 0u);
    SceneObject* again = Spawn(kRock);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(pools->HasSpawned(*again));
}

TEST_F(PoolTest, AutoRecycleRunsOnRealTimeAndStopsWhenDisabled) {
    templates["Prefabs/Spark"] = {{"name", "Spark"}, {"components", {{{"type", "AutoRecycle"}, {"timeRecycle", 0.5}}}}};
    world.time().SetTimeScale(0.0f);  // paused: the recycle still comes after half a second
    Ref<SceneObject> spark = Spawn("Prefabs/Spark");
    app.RunFrames(20);
    EXPECT_TRUE(spark->activeSelf());
    app.RunFrames(20);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(pools->IdleCount("Prefabs/Spark"), 1u);

    // Disabled before its time: nothing is recycled later, the next enabling starts afresh.
    Spawn("Prefabs/Spark");
    app.RunFrames(20);
    spark->SetActive(false);
    app.RunFrames(60);
    EXPECT_TRUE(pools->HasSpawned(*spark));
    spark->SetActive(true);
    app.RunFrames(20);
    EXPECT_TRUE(spark->activeSelf());
    app.RunFrames(20);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_FALSE(pools->HasSpawned(*spark));
}

TEST_F(PoolTest, PoolRegisterPreparesItsListedPools) {
    templates["Prefabs/Wave"] = {
        {"name", "Wave"},
        {"components", {{{"type", "PoolRegister"}, {"startupPoolMode", 1}, {"pools", {{{"prefab", kRock}, {"size", 4}}}}}}}};
    SceneObject* wave = world.templates().Instantiate("Prefabs/Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(pools->IdleCount(kRock), 4u);
    Ref<SceneObject> rock = Spawn(kRock);
    wave->GetComponent<PoolRegister>()->UnRegisterPools(true);
    app.RunFrame();
    EXPECT_FALSE(rock);
    EXPECT_EQ(pools->IdleCount(kRock), 0u);
    EXPECT_EQ(world.Find("Wave"), nullptr);
}

}  // namespace
