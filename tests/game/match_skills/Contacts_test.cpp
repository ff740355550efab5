// Colliders that route their contacts to listeners, and the homing of the drone-3 bullet and the
// player's rocket, on real physics with stand-in enemies.
#include "SkillFixture.h"

#include "engine/physics/components/BoxCollider2D.h"
#include "engine/physics/components/CircleCollider2D.h"
#include "game/data/levels/Collider2DBase.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/weapons/BulletRocket.h"
#include "game/match/weapons/ShipBulletNormal.h"

#include <string>
#include <vector>

using namespace game;

namespace {

// Writes down, per listener, every contact it hears.
class ContactLog : public engine::Component {
public:
    // The three handlers differ only in the prefix they write, so one list shows which of them
    // ran, for whom and in what order.
    void First(engine::SceneObject& other) { heard.push_back("first:" + other.name()); }
    void Second(engine::SceneObject& other) { heard.push_back("second:" + other.name()); }
    void Left(engine::SceneObject& other) { heard.push_back("left:" + other.name()); }
    std::vector<std::string> heard;
};

class ContactsTest : public zxskills::SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        // Registered by name because the JSON trees below ask for a "ContactLog" component; it has
        // to be known before the gate is built.
        world.components().Register<ContactLog>("ContactLog");
        Camera(8.889f);
    }
    // Builds a root object from a JSON tree. The position is written over the tree, so the
    // literals in the tests leave it out.
    engine::SceneObject* Make(const std::string& json, float x, float y) {
        nlohmann::json tree = nlohmann::json::parse(json);
        tree["position"] = {x, y, 0.0f};
        return world.templates().InstantiateJson(tree, nullptr);
    }
    // A hit receiver of an enemy: tagged "Enemy" on the body, a collider child that counts hits.
    zxskills::HitCounter* TaggedEnemy(float x, float y, bool tagged = true) {
        // The tag goes on the body while the collider and its counter sit on a child, so whatever
        // looks for "Enemy" has to go from the touched collider up to its parent.
        nlohmann::json tree = nlohmann::json::parse(R"({"name": "Body", "components": [{"type": "StandInBody"}],
            "children": [{"name": "Collider", "layer": 9, "components": [{"type": "CircleCollider2D", "radius": 0.3},
                {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "HitCounter"}]}]})");
        // Apart from this tag the two kinds of enemy are identical, so a different outcome in a
        // test comes from the tag alone.
        if (tagged) tree["tag"] = "Enemy";
        tree["position"] = {x, y, 0.0f};
        engine::SceneObject* made = world.templates().InstantiateJson(tree, nullptr);
        // StandInBody derives from EnemyBase and is found here through that base type.
        made->GetComponent<EnemyBase>()->InitializeScaleHp(100.0f);
        // Callers get the counter on the child. To clear away the whole enemy they must destroy
        // its parent, not the counter's own object.
        return made->transform().GetChild(0).gameObject().GetComponent<zxskills::HitCounter>();
    }
};

TEST_F(ContactsTest, ListenersHearContactsInTheOrderAddedUntilTheSamePairIsRemoved) {
    engine::SceneObject* gate = Make(R"({"name": "Gate", "layer": 8, "components": [{"type": "CircleCollider2D", "radius": 0.5},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "Collider2DBase"}, {"type": "ContactLog"}]})", 0, 0);
    auto* coll = gate->GetComponent<Collider2DBase>();
    auto* log = gate->GetComponent<ContactLog>();
    // Second is added before First on purpose: the expected log then proves that the order of
    // adding decides, not the order in which the handlers are declared.
    coll->AddTriggerEnterListener(log, &ContactLog::Second);
    coll->AddTriggerEnterListener(log, &ContactLog::First);
    coll->AddTriggerExitListener(log, &ContactLog::Left);
    // The radii add up to 0.5 + 0.3 = 0.8 and the centres are 0.2 apart, so the two circles
    // overlap from the start.
    engine::SceneObject* a = Make(R"({"name": "A", "layer": 9, "components": [{"type": "CircleCollider2D", "radius": 0.3},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}]})", 0.2f, 0);
    app.RunFrames(2);
    EXPECT_EQ(log->heard, (std::vector<std::string>{"second:A", "first:A"}));

    // A freshly named pair drops the registration made with it; the other stays.
    coll->RemoveTriggerEnterListener(log, &ContactLog::Second);
    EXPECT_EQ(coll->EnterListenerCount(), 1);
    log->heard.clear();
    // Five units apart is far beyond the 0.8 at which the circles touch, so the contact ends and
    // Left is heard. Moving back to 0.2 makes a new contact, which now reaches First alone.
    a->transform().SetPosition({5.0f, 0.0f, 0.0f});
    app.RunFrames(2);
    a->transform().SetPosition({0.2f, 0.0f, 0.0f});
    app.RunFrames(2);
    EXPECT_EQ(log->heard, (std::vector<std::string>{"left:A", "first:A"}));
    // Removing what was never added changes nothing.
    coll->RemoveTriggerExitListener(log, &ContactLog::First);
    // First is known as an enter listener but was not added for exits. The two lists are separate,
    // so Left stays registered.
    EXPECT_EQ(coll->ExitListenerCount(), 1);
}

TEST_F(ContactsTest, OnlyABoxColliderTakesANewSizeAndTheBoundsFollowTheShape) {
    struct Case {
        std::string shape;
        engine::Vec2 at;
        engine::Rect before, after;
    };
    // A rect holds its lower left corner and its size. The 2 x 1 box centred on (3, 4) starts at
    // (3 - 1, 4 - 0.5) = (2, 3.5); resized to 0.1 x 2 it starts at (3 - 0.05, 4 - 1) = (2.95, 3).
    // The circle expects the same rect twice, because SetSize must leave it alone.
    const std::vector<Case> cases{
        {R"({"type": "BoxCollider2D", "size": [2, 1]})", {3, 4}, engine::Rect(2, 3.5f, 2, 1), engine::Rect(2.95f, 3, 0.1f, 2)},
        {R"({"type": "CircleCollider2D", "radius": 0.5})", {1, 1}, engine::Rect(0.5f, 0.5f, 1, 1), engine::Rect(0.5f, 0.5f, 1, 1)},
    };
    for (const Case& c : cases) {
        nlohmann::json tree = nlohmann::json::parse(R"({"name": "Shape", "components": [{"type": "Collider2DBase"}]})");
        // The shape goes in front of Collider2DBase in the component list, and the assertion on
        // coll() checks that the wrapper found it.
        tree["components"].insert(tree["components"].begin(), nlohmann::json::parse(c.shape));
        tree["position"] = {c.at.x, c.at.y, 0.0f};
        auto* coll = world.templates().InstantiateJson(tree, nullptr)->GetComponent<Collider2DBase>();
        ASSERT_NE(coll->coll(), nullptr) << c.shape;
        // Both passes use the same collider, so the order matters: the untouched bounds are read
        // first, and the resize happens at the start of the second pass.
        for (auto [rect, label] : {std::pair{c.before, "before"}, std::pair{c.after, "after"}}) {
            if (std::string(label) == "after") coll->SetSize({0.1f, 2.0f});
            const engine::Rect got = coll->bounds();
            EXPECT_NEAR(got.x, rect.x, 1e-4f) << c.shape << " " << label;
            EXPECT_NEAR(got.y, rect.y, 1e-4f) << c.shape << " " << label;
            EXPECT_NEAR(got.width, rect.width, 1e-4f) << c.shape << " " << label;
            EXPECT_NEAR(got.height, rect.height, 1e-4f) << c.shape << " " << label;
        }
    }
}

TEST_F(ContactsTest, TheDroneThreeBulletBendsOnlyTowardATaggedEnemyWithinTwoUnits) {
    struct Case {
        float enemyX, enemyY;
        bool tagged;
        bool bends;
    };
    // At x = 1.5 the enemy is within 2 units once the bullet is about 1.32 below its height, since
    // 1.5² + 1.32² is about 2². At x = 3 the sideways gap alone exceeds 2, so the bullet never
    // gets near enough. The third case repeats the first place without the tag.
    for (const Case c : {Case{1.5f, 1.0f, true, true}, Case{3.0f, 1.0f, true, false}, Case{1.5f, 1.0f, false, false}}) {
        zxskills::HitCounter* enemy = TaggedEnemy(c.enemyX, c.enemyY, c.tagged);
        auto* bullet = PoolExtensions::Spawn<Drone3Bullet>("Prefabs/ShipBullets/Drone_3_Bullet", nullptr, engine::Vec3{0.0f, -2.0f, 0.0f});
        ASSERT_NE(bullet, nullptr);
        bullet->SetSpeedMovement(3.0f);
        bullet->damage = 1.0f;
        bullet->Initialized();
        app.RunFrames(40);  // under a second: from 3 units below, the enemy comes within 2
        // Bent: it reached the enemy, or is on its way to the right.
        const bool flying = bullet->gameObject().activeInHierarchy();
        // A bullet that has hit may already be inactive, so its position is read only while it
        // flies; otherwise the hit count has to answer.
        const bool bent = enemy->hits > 0 || (flying && bullet->transform().position().x > 0.05f);
        EXPECT_EQ(bent, c.bends) << c.enemyX << " tagged " << c.tagged;
        if (!c.bends && flying) {
            EXPECT_NEAR(bullet->transform().position().x, 0.0f, 1e-3f);
        }
        // A bullet that is already out of play is not removed a second time.
        if (bullet->gameObject().activeInHierarchy()) bullet->Remove();
        // The enemy must be gone before the next round: the tagged one from the first case would
        // stand exactly where the third case expects an untagged one and would bend that bullet.
        world.DestroyImmediate(enemy->transform().parent()->gameObject());
    }
}

TEST_F(ContactsTest, TheRocketHitsWhatBelongsToAnEnemyAndNothingElse) {
    // The untagged body stands at y = 1, straight between the rocket at y = -1 and the tagged
    // enemy at y = 3. The rocket can reach its target only by passing through it.
    zxskills::HitCounter* loose = TaggedEnemy(0.0f, 1.0f, false);
    zxskills::HitCounter* enemy = TaggedEnemy(0.0f, 3.0f, true);
    auto* rocket = PoolExtensions::Spawn<BulletRocket>("Prefabs/Skills/BulletRocket", nullptr, engine::Vec3{0.0f, -1.0f, 0.0f});
    ASSERT_NE(rocket, nullptr);
    // 90 degrees is straight up, along the line on which both bodies stand.
    rocket->SetDirect(90.0f);
    rocket->SetDamage(4.0f);
    rocket->Init();
    app.RunFrames(60);
    EXPECT_EQ(loose->hits, 0);          // passed through: no "Enemy" on it
    EXPECT_EQ(enemy->hits, 1);          // one hit, then back to the pool
    EXPECT_FLOAT_EQ(enemy->total, 4.0f);
    EXPECT_FALSE(rocket->gameObject().activeInHierarchy());
}

TEST(ContactRules, ADroneThreeBulletTurnsByTenTimesTheFrameTime) {
    struct Case {
        engine::Vec2 from, to;
        float dt;
        engine::Vec2 expected;
    };
    // The share of the turn is 10 * dt, capped at 1. With dt = 0.05 it is 0.5, halfway from (0, 1)
    // to (1, 0), and the result (0.5, 0.5) is not normalised. With dt = 0.2 it would be 2, so the
    // cap gives the target itself; with dt = 0 the direction stays as it was.
    for (const Case c : {Case{{0, 1}, {1, 0}, 0.05f, {0.5f, 0.5f}}, Case{{0, 1}, {1, 0}, 0.2f, {1, 0}},
                         Case{{0, 1}, {0, 1}, 0.016f, {0, 1}}, Case{{0, 1}, {-1, 0}, 0.0f, {0, 1}}}) {
        const engine::Vec2 got = Drone3Bullet::Steer(c.from, c.to, c.dt);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.dt;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.dt;
    }
}

}  // namespace
