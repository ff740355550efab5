// Trigger physics on scene objects: bodies from Rigidbody2D and colliders,
// contact messages, ways a contact ends, queries and template fields.
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/components/BoxCollider2D.h"
#include "engine/physics/components/CircleCollider2D.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/physics/components/PolygonCollider2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kBulletLayer = 8;
constexpr int kEnemyLayer = 9;

// Writes "<frame> <what> <other>" for every trigger message its object hears.
struct ContactLog : Component {
    std::vector<std::string>* lines = nullptr;
    std::function<void(ContactLog&, SceneObject&)> onEnter;
    explicit ContactLog(std::vector<std::string>* out) : lines(out) {}
    void Write(const char* what, SceneObject& other) {
        lines->push_back(std::to_string(time().frameCount()) + " " + gameObject().name() + " " + what + " " +
                         other.name());
    }
    void OnTriggerEnter2D(SceneObject& other) override {
        Write("enter", other);
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerStay2D(SceneObject& other) override { Write("stay", other); }
    void OnTriggerExit2D(SceneObject& other) override { Write("exit", other); }
};

struct PhysicsFixture : ::testing::Test {
    std::vector<std::string> log;  // outlives the app: objects still hear exits while the World dies
    Application app;
    World& world = app.world();
    Physics2DSystem& physics = Physics2DSystem::Install(app);

    SceneObject& Bullet(Vec2 at, Vec2 velocity, SceneObject* parent = nullptr) {
        SceneObject& o = world.CreateObject("Bullet", parent);
        o.SetLayer(kBulletLayer);
        o.transform().SetPosition(at);
        o.AddComponent<CircleCollider2D>().SetRadius(0.1f);
        o.AddComponent<Rigidbody2D>().SetVelocity(velocity);
        o.AddComponent<ContactLog>(&log);
        return o;
    }
    // No Rigidbody2D: an implicit kinematic body.
    SceneObject& Enemy(Vec2 at, std::string name = "Enemy") {
        SceneObject& o = world.CreateObject(std::move(name));
        o.SetLayer(kEnemyLayer);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider2D>().SetSize({1.0f, 1.0f});
        o.AddComponent<ContactLog>(&log);
        return o;
    }
    std::vector<std::string> Lines(const std::string& fragment) const {
        std::vector<std::string> out;
        for (const auto& l : log) {
            if (l.find(fragment) != std::string::npos) out.push_back(l);
        }
        return out;
    }
};

// The bullet starts at y = 0.05 and flies up 0.1 per frame; its radius is 0.1 and
// the enemy's box spans y 1.5 .. 2.5, so they overlap from frame 14 (y = 1.45)
// through frame 25 (y = 2.55) and are apart from frame 26 (y = 2.65). Contacts
// are found from the positions the step starts from, so each message may come
// one frame after the overlap changed, never earlier and never later.
TEST_F(PhysicsFixture, BulletFlyingThroughAnEnemyEntersOnceStaysEachFrameAndExits) {
    SceneObject& bullet = Bullet({0.0f, 0.05f}, {0.0f, 6.0f});
    Enemy({0.0f, 2.0f});
    app.RunFrames(30);
    EXPECT_NEAR(bullet.transform().position().y, 0.05f + 3.0f, 1e-3f);  // moved by its velocity alone

    auto frameOf = [](const std::string& line) { return std::stoi(line); };
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    const auto enters = sorted(Lines("enter"));
    ASSERT_EQ(enters.size(), 2u);
    const int enterFrame = frameOf(enters[0]);
    EXPECT_TRUE(enterFrame == 14 || enterFrame == 15) << enterFrame;
    const std::string at = std::to_string(enterFrame);
    EXPECT_EQ(enters, (std::vector<std::string>{at + " Bullet enter Enemy", at + " Enemy enter Bullet"}));

    // The exit comes as many frames after the enter as the overlap lasted.
    const std::string exitAt = std::to_string(enterFrame + 12);
    EXPECT_EQ(sorted(Lines("exit")), (std::vector<std::string>{exitAt + " Bullet exit Enemy", exitAt + " Enemy exit Bullet"}));
    std::vector<std::string> stays;
    for (int frame = enterFrame; frame < enterFrame + 12; ++frame) {
        stays.push_back(std::to_string(frame) + " Bullet stay Enemy");
        stays.push_back(std::to_string(frame) + " Enemy stay Bullet");
    }
    EXPECT_EQ(sorted(Lines("stay")), sorted(stays));
}

TEST_F(PhysicsFixture, EveryWayOfLeavingEndsTheContactWithOneExitAtOnce) {
    struct Case {
        const char* name;
        std::function<void(World&, SceneObject& bullet)> leave;
        bool bulletGone;
    };
    const std::vector<Case> cases = {
        {"deactivate", [](World&, SceneObject& b) { b.SetActive(false); }, false},
        {"deactivate parent", [](World&, SceneObject& b) { b.transform().parent()->gameObject().SetActive(false); }, false},
        {"destroy", [](World& w, SceneObject& b) { w.Destroy(b); }, true},
        {"destroy at once", [](World& w, SceneObject& b) { w.DestroyImmediate(b); }, true},
        {"disable collider", [](World&, SceneObject& b) { b.GetComponent<CircleCollider2D>()->SetEnabled(false); }, false},
        {"destroy collider", [](World& w, SceneObject& b) { w.DestroyImmediate(*b.GetComponent<CircleCollider2D>()); }, false},
        {"disable rigidbody", [](World&, SceneObject& b) { b.GetComponent<Rigidbody2D>()->SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        SceneObject& gun = world.CreateObject("Gun");
        Ref<SceneObject> bullet = Bullet({0.0f, 0.0f}, {}, &gun);
        Ref<SceneObject> enemy = Enemy({0.0f, 0.3f});
        app.RunFrame();
        ASSERT_EQ(Lines("Enemy enter Bullet").size(), 1u);

        log.clear();
        c.leave(world, *bullet);
        app.RunFrames(3);
        EXPECT_EQ(Lines("Enemy exit Bullet").size(), 1u);
        EXPECT_TRUE(Lines("Enemy stay").empty());
        EXPECT_TRUE(Lines("enter").empty());
        EXPECT_EQ(!bullet, c.bulletGone);
        EXPECT_FALSE(physics.IsTouching(*enemy, gun));
        world.DestroyImmediate(gun);
        world.DestroyImmediate(*enemy);
        app.RunFrame();
        EXPECT_EQ(physics.bodyCount(), 0u);
        EXPECT_EQ(physics.physics().BodyCount(), 0u);
    }
}

TEST_F(PhysicsFixture, LeavingSendsTheExitBeforeTheNextFrameAndComingBackEntersAgain) {
    SceneObject& bullet = Bullet({0.0f, 0.0f}, {});
    SceneObject& enemy = Enemy({0.0f, 0.3f});
    app.RunFrame();
    log.clear();

    enemy.SetActive(false);  // between frames: the bullet hears it right away
    EXPECT_EQ(log, (std::vector<std::string>{"1 Bullet exit Enemy"}));
    log.clear();
    enemy.SetActive(true);
    app.RunFrame();
    EXPECT_EQ(Lines("enter"), (std::vector<std::string>{"2 Bullet enter Enemy", "2 Enemy enter Bullet"}));
    EXPECT_TRUE(physics.IsTouching(bullet, enemy));
}

TEST_F(PhysicsFixture, DestroyingTheBulletInsideItsEnterHitsOneEnemyAndBalancesEveryExit) {
    physics.SetLayerCollision(kEnemyLayer, kEnemyLayer, false);  // the two enemies overlap each other
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        log.clear();
        Ref<SceneObject> first = Enemy({0.0f, 0.3f}, "First");
        Ref<SceneObject> second = Enemy({0.0f, -0.3f}, "Second");
        Ref<SceneObject> bullet = Bullet({0.0f, 0.0f}, {});  // touches both enemies in its first step
        bullet->GetComponent<ContactLog>()->onEnter = [immediate](ContactLog& self, SceneObject&) {
            if (immediate) {
                self.world().DestroyImmediate(self.gameObject());
            } else {
                self.world().Destroy(self.gameObject());
            }
        };
        app.RunFrames(2);

        EXPECT_FALSE(bullet);
        EXPECT_EQ(Lines("Bullet enter").size(), 1u);
        const std::size_t enters = Lines("First enter").size() + Lines("Second enter").size();
        EXPECT_LE(enters, 1u);  // the bullet hits at most one enemy of the two
        EXPECT_EQ(Lines("First exit").size(), Lines("First enter").size());
        EXPECT_EQ(Lines("Second exit").size(), Lines("Second enter").size());
        EXPECT_TRUE(Lines("stay").empty());
        world.DestroyImmediate(*first);
        world.DestroyImmediate(*second);
    }
}

TEST_F(PhysicsFixture, LayersFollowTheObjectAndTheCollisionMatrix) {
    physics.SetLayerCollision(kBulletLayer, kEnemyLayer, false);
    Bullet({0.0f, 0.0f}, {});
    SceneObject& enemy = Enemy({0.0f, 0.3f});
    app.RunFrames(2);
    EXPECT_TRUE(log.empty());

    enemy.SetLayer(kEnemyLayer + 1);  // picked up at the next step
    app.RunFrame();
    EXPECT_EQ(Lines("enter").size(), 2u);
    physics.SetLayerCollision(kBulletLayer, kEnemyLayer + 1, false);
    app.RunFrame();
    EXPECT_EQ(Lines("Enemy exit Bullet").size(), 1u);
}

TEST_F(PhysicsFixture, ImplicitBodiesFollowTheirTransformAndAreNeverWrittenBack) {
    SceneObject& bullet = Bullet({0.0f, 0.0f}, {});
    SceneObject& enemy = Enemy({5.0f, 0.0f});
    app.RunFrame();
    EXPECT_TRUE(log.empty());
    enemy.transform().SetPosition({0.2f, 0.0f, 3.0f});
    app.RunFrame();
    EXPECT_EQ(Lines("Bullet enter Enemy").size(), 1u);
    EXPECT_EQ(enemy.transform().position(), Vec3(0.2f, 0.0f, 3.0f));
    EXPECT_EQ(bullet.transform().position(), Vec3(0.0f, 0.0f, 0.0f));

    // A rigidbody arriving later turns the implicit body into its own.
    enemy.AddComponent<Rigidbody2D>().SetVelocity({1.0f, 0.0f});
    app.RunFrames(6);
    EXPECT_NEAR(enemy.transform().position().x, 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(enemy.transform().position().z, 3.0f);  // depth is the transform's own

    // Without its rigidbody the collider stays, on an implicit body that no longer flies.
    world.DestroyImmediate(*enemy.GetComponent<Rigidbody2D>());
    app.RunFrames(3);
    EXPECT_NEAR(enemy.transform().position().x, 0.3f, 1e-4f);
    EXPECT_EQ(physics.bodyCount(), 2u);
    EXPECT_TRUE(physics.IsTouching(bullet, enemy));
}

TEST_F(PhysicsFixture, QueriesReturnTheComponentsAndObjectsHit) {
    SceneObject& bullet = Bullet({0.0f, 0.0f}, {});
    SceneObject& near = Enemy({0.0f, 2.0f}, "Near");
    SceneObject& far = Enemy({0.0f, 4.0f}, "Far");
    auto* nearBox = near.GetComponent<BoxCollider2D>();

    EXPECT_EQ(physics.OverlapCircle({0.0f, 2.6f}, 0.2f), nearBox);
    EXPECT_EQ(physics.OverlapCircle({0.0f, 2.6f}, 0.2f, 1u << kBulletLayer), nullptr);
    EXPECT_EQ(physics.OverlapCircleAll({0.0f, 3.0f}, 1.2f),
              (std::vector<Collider2D*>{nearBox, far.GetComponent<BoxCollider2D>()}));
    EXPECT_EQ(physics.OverlapCircle({0.0f, 0.05f}, 0.01f), bullet.GetComponent<CircleCollider2D>());

    Physics2DHit hit = physics.RayCast({0.0f, 0.5f}, {0.0f, 1.0f}, 10.0f, 1u << kEnemyLayer);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, nearBox);
    EXPECT_EQ(hit.object, &near);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);

    const auto all = physics.BoxCastAll({0.0f, -2.0f}, {0.5f, 0.5f}, 0.0f, {0.0f, 1.0f}, 10.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object, &bullet);
    EXPECT_EQ(all[0].rigidbody, bullet.GetComponent<Rigidbody2D>());
    EXPECT_EQ(all[1].object, &near);
    EXPECT_EQ(all[2].object, &far);
    EXPECT_EQ(physics.BoxCast({0.0f, -2.0f}, {0.5f, 0.5f}, 0.0f, {0.0f, 1.0f}, 10.0f, 1u << kEnemyLayer).object, &near);
    EXPECT_FALSE(physics.RayCast({3.0f, 0.0f}, {0.0f, 1.0f}, 10.0f));

    near.SetActive(false);  // inactive objects are invisible to queries
    EXPECT_EQ(physics.RayCastAll({0.0f, 0.5f}, {0.0f, 1.0f}, 10.0f).size(), 1u);
}

TEST_F(PhysicsFixture, TemplatesDeclareThePhysicsComponentsAndBadFieldsKeepDefaults) {
    const auto tree = nlohmann::json::parse(R"({
        "name": "Boss", "layer": 9, "position": [1, 2],
        "components": [
            {"type": "BoxCollider2D", "size": [2, 3], "offset": [0, 0.5]},
            {"type": "CircleCollider2D", "radius": -1},
            {"type": "PolygonCollider2D", "points": [[0, 1], [-1, -1], [1, -1]], "isTrigger": false},
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "velocity": [0, -1]}
        ]})");
    LogCapture capture;
    SceneObject* boss = world.templates().InstantiateJson(tree, nullptr, "Prefabs/Boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_TRUE(capture.Contains("Prefabs/Boss: Boss CircleCollider2D field 'radius' must be greater than 0"));
    EXPECT_TRUE(capture.Contains("'isTrigger'"));

    auto* box = boss->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), Vec2(2.0f, 3.0f));
    EXPECT_EQ(box->offset(), Vec2(0.0f, 0.5f));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FLOAT_EQ(boss->GetComponent<CircleCollider2D>()->radius(), 0.5f);
    EXPECT_EQ(boss->GetComponent<PolygonCollider2D>()->points().size(), 3u);
    auto* body = boss->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), BodyType::Kinematic);
    EXPECT_EQ(body->velocity(), Vec2(0.0f, -1.0f));
    EXPECT_EQ(box->attachedRigidbody(), body);

    // One body at the object's place, on its layer, holding the three shapes.
    EXPECT_EQ(physics.bodyCount(), 1u);
    const BodyHandle handle = physics.BodyOf(*boss);
    EXPECT_EQ(physics.physics().ColliderCount(handle), 3u);
    EXPECT_EQ(physics.physics().LayerOf(handle), 9);
    EXPECT_EQ(physics.physics().PositionOf(handle), (PhysicsVec2{1.0f, 2.0f}));
    EXPECT_EQ(physics.OverlapCircle({1.0f, 3.9f}, 0.05f), box);  // size and offset reached the shape
}

TEST(PhysicsServices, TheSystemIsAWorldServiceAndInstallsOnce) {
    Application app;
    Physics2DSystem& system = Physics2DSystem::Install(app);
    EXPECT_EQ(&Physics2DSystem::Install(app), &system);
    EXPECT_EQ(World::Current().services().Get<Physics2DSystem>(), &system);
    EXPECT_TRUE(app.world().components().Contains("PolygonCollider2D"));

    // Colliders on a World without the system stay inert.
    app.world().services().Remove<Physics2DSystem>();
    SceneObject& o = app.world().CreateObject("Lonely");
    o.AddComponent<CircleCollider2D>();
    app.RunFrame();
    EXPECT_EQ(Physics2DSystem::Of(app.world()), nullptr);
}

}  // namespace
