// Trigger physics under a bullet-hell load: 2,000 small dynamic bullets against
// 100 enemy boxes that move every step, with contacts dispatched and 50 queries
// (homing overlaps, laser box casts, ray casts) per step.
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kBullets = 2000;
constexpr int kEnemies = 100;
constexpr int kQueries = 50;
constexpr float kWidth = 10.8f;
constexpr float kHeight = 19.2f;
constexpr int kBulletLayer = 1;
constexpr int kEnemyLayer = 2;
constexpr float kDt = 1.0f / 60.0f;

class CountingListener final : public ContactListener {
public:
    void OnContactEnter(PhysicsOwner self, PhysicsOwner) override {
        ++enters;
        if (recycle && self < kBullets) hitBullets.push_back(self);
    }
    void OnContactStay(PhysicsOwner, PhysicsOwner) override { ++stays; }
    void OnContactExit(PhysicsOwner, PhysicsOwner) override { ++exits; }
    bool recycle = false;
    std::vector<PhysicsOwner> hitBullets;
    long long enters = 0, stays = 0, exits = 0;
};

struct Scene {
    explicit Scene(bool recycle, float cellSize = 0.0f) {
        listener.recycle = recycle;
        if (cellSize > 0.0f) world.SetBroadPhaseCellSize(cellSize);
        world.SetContactListener(&listener);
        world.SetLayerCollision(kBulletLayer, kBulletLayer, false);
        world.SetLayerCollision(kEnemyLayer, kEnemyLayer, false);
        std::mt19937 rng(1234);
        std::uniform_real_distribution<float> x(0.0f, kWidth), y(0.0f, kHeight);
        for (int i = 0; i < kBullets; ++i) {
            const BodyHandle h = world.CreateBody(
                static_cast<PhysicsOwner>(i),
                BodyDesc{.type = BodyType::Dynamic, .position = {x(rng), y(rng)}, .velocity = {0.0f, 12.0f},
                         .layer = kBulletLayer});
            world.AddCollider(h, ColliderDesc::Circle(0.08f));
            bullets.push_back(h);
        }
        for (int i = 0; i < kEnemies; ++i) {
            const BodyHandle h = world.CreateBody(
                static_cast<PhysicsOwner>(kBullets + i),
                BodyDesc{.position = {x(rng), kHeight * 0.4f + 0.6f * y(rng)}, .layer = kEnemyLayer});
            world.AddCollider(h, ColliderDesc::Box({0.8f, 0.8f}));
            enemies.push_back(h);
            home.push_back(*world.PositionOf(h));
        }
    }

    void Frame(bool queries) {
        ++frame;
        const float t = frame * kDt;
        for (int i = 0; i < kEnemies; ++i) {
            const PhysicsVec2 p = home[i];
            world.SetTransform(enemies[i], {p.x + 0.8f * std::sin(t + i), p.y + 0.3f * std::cos(0.7f * t + i)},
                               20.0f * std::sin(t + 0.1f * i));
        }
        // Bullets that leave the top come back at the bottom (the pool).
        for (int k = 0; k < 40; ++k) {
            const BodyHandle h = bullets[(frame * 40 + k) % kBullets];
            const PhysicsVec2 p = *world.PositionOf(h);
            if (p.y > kHeight) world.SetTransform(h, {p.x, p.y - kHeight}, 0.0f);
        }
        for (PhysicsOwner b : respawn) {
            world.SetTransform(bullets[b], {std::fmod(b * 0.37f, kWidth), 0.0f}, 0.0f);
            world.SetEnabled(bullets[b], true);
        }
        respawn.clear();
        world.Step(kDt);
        for (PhysicsOwner b : listener.hitBullets) {
            world.SetEnabled(bullets[b], false);  // the bullet hit: back to the pool
            respawn.push_back(b);
        }
        listener.hitBullets.clear();
        if (queries) Queries(t);
    }

    // What the weapons ask each frame: homing overlaps, laser box casts, ray casts.
    void Queries(float t) {
        for (int q = 0; q < kQueries; ++q) {
            const float qx = std::fmod(q * 0.77f + t, kWidth);
            const std::uint32_t enemyMask = 1u << kEnemyLayer;
            if (q % 10 < 4) {
                auto hits = world.OverlapCircleAll({qx, kHeight * 0.5f}, 3.0f, enemyMask);
                benchmark::DoNotOptimize(hits.data());
            } else if (q % 10 < 7) {
                auto hits = world.BoxCast({qx, 1.0f}, {0.4f, 0.4f}, 0.0f, {0.0f, 1.0f}, kHeight, enemyMask);
                benchmark::DoNotOptimize(hits.data());
            } else {
                auto hit = world.RayCast({qx, 1.0f}, {0.1f, 1.0f}, kHeight, enemyMask);
                benchmark::DoNotOptimize(hit);
            }
        }
    }

    CountingListener listener;
    PhysicsWorld world;
    std::vector<BodyHandle> bullets, enemies;
    std::vector<PhysicsVec2> home;
    std::vector<PhysicsOwner> respawn;
    int frame = 0;
};

void Run(benchmark::State& state, bool recycle, bool queries, float cellSize = 0.0f) {
    Scene scene(recycle, cellSize);
    for (int i = 0; i < 30; ++i) scene.Frame(queries);  // warm up the contact set
    const long long enters0 = scene.listener.enters, stays0 = scene.listener.stays;
    for (auto _ : state) scene.Frame(queries);
    const double frames = static_cast<double>(state.iterations());
    state.counters["enters/step"] = static_cast<double>(scene.listener.enters - enters0) / frames;
    state.counters["stays/step"] = static_cast<double>(scene.listener.stays - stays0) / frames;
    state.counters["pairs"] = static_cast<double>(scene.world.TouchingPairCount());
}

// Bullets hitting an enemy go back to the pool and respawn (the game's case).
void BM_BulletsVsEnemies_Pooled(benchmark::State& state) { Run(state, true, true); }
// Bullets pass through, so hundreds of pairs stay in contact (the worst case).
void BM_BulletsVsEnemies_PassThrough(benchmark::State& state) { Run(state, false, true); }
void BM_BulletsVsEnemies_PooledNoQueries(benchmark::State& state) { Run(state, true, false); }
// The pooled case at other broad-phase cell sizes (the argument in hundredths
// of a world unit); the default is 1.
void BM_BulletsVsEnemies_PooledCellSize(benchmark::State& state) {
    Run(state, true, true, static_cast<float>(state.range(0)) / 100.0f);
}
// The 50 queries alone, on the settled battlefield.
void BM_FiftyQueries(benchmark::State& state) {
    Scene scene(true);
    for (int i = 0; i < 30; ++i) scene.Frame(false);
    float t = 0.0f;
    for (auto _ : state) scene.Queries(t += kDt);
}

// The same bodies straight on a Box2D world, with no wrapper, listener or
// queries: what Box2D's own broad phase and step cost for this load, for
// comparison with our pipeline above.
void BM_RawBox2DFloor(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> x(0.0f, kWidth), y(0.0f, kHeight);
    auto add = [&](b2Vec2 at, b2Vec2 v, const b2Shape& shape, uint16 category) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = at;
        def.linearVelocity = v;
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.isSensor = true;
        fd.filter.categoryBits = category;
        fd.filter.maskBits = static_cast<uint16>(category == 1 ? 2 : 1);
        body->CreateFixture(&fd);
        return body;
    };
    b2CircleShape circle;
    circle.m_radius = 0.08f;
    b2PolygonShape box;
    box.SetAsBox(0.4f, 0.4f);
    for (int i = 0; i < kBullets; ++i) add(b2Vec2(x(rng), y(rng)), b2Vec2(0.0f, 12.0f), circle, 1);
    std::vector<b2Body*> enemies;
    std::vector<b2Vec2> home;
    for (int i = 0; i < kEnemies; ++i) {
        home.emplace_back(x(rng), kHeight * 0.4f + 0.6f * y(rng));
        enemies.push_back(add(home.back(), b2Vec2(0.0f, 0.0f), box, 2));
    }
    int frame = 0;
    for (auto _ : state) {
        const float t = ++frame * kDt;
        for (int i = 0; i < kEnemies; ++i) {
            enemies[i]->SetTransform(b2Vec2(home[i].x + 0.8f * std::sin(t + i), home[i].y), 0.0f);
        }
        world.Step(kDt, 1, 1);
    }
}

}  // namespace

BENCHMARK(BM_RawBox2DFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletsVsEnemies_Pooled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletsVsEnemies_PassThrough)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletsVsEnemies_PooledNoQueries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletsVsEnemies_PooledCellSize)->Arg(50)->Arg(150)->Arg(250)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiftyQueries)->Unit(benchmark::kMicrosecond);
