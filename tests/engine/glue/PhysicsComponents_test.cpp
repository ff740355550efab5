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
#include "engine/time/FixedStep.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

constexpr int kBulletLayer = 8;
constexpr int kEnemyLayer = 9;

// Writes "<frame> <what> <other>" for every trigger message its object hears.
struct ContactLog : Component {
    std::vector<std::string>* lines = nullptr;
    std::function<void(ContactLog&, SceneObject&)> onEnter;
    std::function<void(ContactLog&, SceneObject&)> onExit;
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
    void OnTriggerExit2D(SceneObject& other) override {
        Write("exit", other);
        if (onExit) onExit(*this, other);
    }
};

// Hears enters only, and counts what it hears; EveryFieldOfATrigger uses it as padding.
struct EnterCount : Component {
    int enters = 0;
    void OnTriggerEnter2D(SceneObject&) override { ++enters; }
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
    // count triggers "T0".. in a row 0.01 apart, each of radius 0.5: all touch one another.
    std::vector<SceneObject*> OverlappingTriggers(int count) {
        std::vector<SceneObject*> triggers;
        for (int i = 0; i < count; ++i) {
            SceneObject& o = world.CreateObject("T" + std::to_string(i));
            o.transform().SetPosition({0.01f * static_cast<float>(i), 0.0f});
            o.AddComponent<CircleCollider2D>().SetRadius(0.5f);
            o.AddComponent<ContactLog>(&log);
            triggers.push_back(&o);
        }
        return triggers;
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

// A stall in a window: one 0.25 s frame. Physics still steps at 1/60 s (five steps, the
// rest of the frame dropped), so a fast bullet meets a thin enemy exactly as it does over
// 1/60 s frames; one 0.25 s step would carry it 7.5 units, clean through.
TEST(PhysicsFixedStep, AQuarterSecondFrameSeesTheContactsOfFifteenSixtiethSteps) {
    auto run = [](bool stall) {
        std::vector<std::string> log;
        Application app(ApplicationConfig{.fixedStep = false});
        World& world = app.world();
        Physics2DSystem::Install(app);
        SceneObject& bullet = world.CreateObject("Bullet");
        bullet.transform().SetPosition(Vec2{0.0f, 0.5f});
        bullet.AddComponent<CircleCollider2D>().SetRadius(0.1f);
        bullet.AddComponent<Rigidbody2D>().SetVelocity({0.0f, 30.0f});  // 0.5 a step
        bullet.AddComponent<ContactLog>(&log);
        SceneObject& enemy = world.CreateObject("Enemy");
        enemy.transform().SetPosition(Vec2{0.0f, 2.5f});
        enemy.AddComponent<BoxCollider2D>().SetSize({1.0f, 0.2f});
        enemy.AddComponent<ContactLog>(&log);
        float afterFirstFrame = 0.0f;
        if (stall) {
            app.RunFrame(0.25f);
            afterFirstFrame = bullet.transform().position().y;
            for (int i = 0; i < 10; ++i) app.RunFrame(1.0f / 60.0f);
        } else {
            for (int i = 0; i < 15; ++i) app.RunFrame(1.0f / 60.0f);
        }
        for (std::string& line : log) line.erase(0, line.find(' ') + 1);  // frames differ, steps do not
        return std::make_pair(log, afterFirstFrame);
    };
    const auto [steady, unused] = run(false);
    const auto [stalled, afterStall] = run(true);
    ASSERT_FALSE(steady.empty());
    EXPECT_EQ(stalled, steady);
    EXPECT_NE(std::find(steady.begin(), steady.end(), "Enemy enter Bullet"), steady.end());
    EXPECT_NEAR(afterStall, 0.5f + 5 * 0.5f, 1e-3f) << "five steps, the rest of the stall dropped";
}

TEST(PhysicsFixedStep, StepsFollowTheScaledTime) {
    struct Case {
        const char* name;
        float scale;
        int frames;
        int steps;
    };
    const Case cases[] = {
        {"time scale 1: a step a frame", 1.0f, 600, 600},
        {"time scale 0: none", 0.0f, 60, 0},
        {"time scale 0.5: every other frame", 0.5f, 60, 30},
        {"time scale 2: two a frame", 2.0f, 60, 120},
        {"time scale 10: capped at five a frame", 10.0f, 60, 300},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FixedStep clock;
        int steps = 0;
        for (int i = 0; i < k.frames; ++i) steps += clock.Advance(k.scale / 60.0f);
        EXPECT_EQ(steps, k.steps);
    }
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

// Six triggers all touching one another; recycling one (its object deactivated, as its pool
// does) ends its own five contacts at once and no other.
TEST_F(PhysicsFixture, RecyclingOneOfManyOverlappingTriggersEndsOnlyItsOwnContacts) {
    const std::vector<SceneObject*> triggers = OverlappingTriggers(6);
    app.RunFrame();
    ASSERT_EQ(Lines("enter").size(), 30u);
    ASSERT_EQ(physics.physics().TouchingPairCount(), 15u);
    auto exitsFrom = [](const std::string& gone, std::vector<int> hearers) {
        std::vector<std::string> lines;
        for (int h : hearers) lines.push_back("1 T" + std::to_string(h) + " exit " + gone);
        return lines;
    };

    // One in the middle of the creation order (lower and higher in its pairs), then the first.
    log.clear();
    triggers[2]->SetActive(false);
    EXPECT_EQ(log, exitsFrom("T2", {0, 1, 3, 4, 5}));
    log.clear();
    triggers[0]->SetActive(false);
    EXPECT_EQ(log, exitsFrom("T0", {1, 3, 4, 5}));
    EXPECT_EQ(physics.physics().TouchingPairCount(), 6u);
    for (SceneObject* other : triggers) {
        EXPECT_FALSE(physics.IsTouching(*triggers[2], *other));
        EXPECT_FALSE(physics.IsTouching(*triggers[0], *other));
    }
    EXPECT_TRUE(physics.IsTouching(*triggers[1], *triggers[5]));

    log.clear();
    app.RunFrame();
    EXPECT_EQ(Lines("stay").size(), 12u);  // the four left in play, with one another only
    EXPECT_TRUE(Lines("T2").empty());
    EXPECT_TRUE(Lines("T0").empty());
    EXPECT_TRUE(Lines("exit").empty());

    // Back from the pool: both touch everything again, each contact entered once.
    triggers[2]->SetActive(true);
    triggers[0]->SetActive(true);
    log.clear();
    app.RunFrame();
    EXPECT_EQ(Lines("enter").size(), 18u);
    EXPECT_EQ(Lines("T2 enter").size(), 5u);
    EXPECT_EQ(Lines("enter T0").size(), 5u);
    EXPECT_EQ(physics.physics().TouchingPairCount(), 15u);
}

// A trigger whose collider goes while its object stays active hears its own exits too: all the
// exits of the moment go out in (hearer, other) creation order, whichever place it had, so the
// others created before it hear first, then the trigger itself, then the others after it.
TEST_F(PhysicsFixture, ExitsOfAnEndedTriggerGoOutInHearerThenOtherOrder) {
    constexpr int kCount = 6;
    for (int gone = 0; gone < kCount; ++gone) {
        SCOPED_TRACE("T" + std::to_string(gone));
        const std::vector<SceneObject*> triggers = OverlappingTriggers(kCount);
        app.RunFrame();
        log.clear();
        triggers[gone]->GetComponent<CircleCollider2D>()->SetEnabled(false);
        const std::string frame = std::to_string(world.time().frameCount());
        const std::string g = "T" + std::to_string(gone);
        std::vector<std::string> expected;
        for (int j = 0; j < gone; ++j) expected.push_back(frame + " T" + std::to_string(j) + " exit " + g);
        for (int j = 0; j < kCount; ++j)
            if (j != gone) expected.push_back(frame + " " + g + " exit T" + std::to_string(j));
        for (int j = gone + 1; j < kCount; ++j) expected.push_back(frame + " T" + std::to_string(j) + " exit " + g);
        EXPECT_EQ(log, expected);
        for (SceneObject* t : triggers) world.DestroyImmediate(*t);
        app.RunFrame();
    }
}

// What happens to a hearer between steps is what the next exit to it sees: a trigger of a row
// that all touch one another leaves, after one of the others (T1) was changed.
TEST_F(PhysicsFixture, ChangesToAHearerBetweenStepsDecideWhetherItHearsTheNextExit) {
    struct Case {
        const char* name;
        std::function<void(World&, SceneObject& hearer)> change;
        int heard;  // how many lines T1 writes for the leaver's exit
    };
    const std::vector<Case> cases = {
        {"unchanged", [](World&, SceneObject&) {}, 1},
        {"deactivated", [](World&, SceneObject& h) { h.SetActive(false); }, 0},
        {"to its pool and back", [](World&, SceneObject& h) { h.SetActive(false), h.SetActive(true); }, 0},
        {"destroyed", [](World& w, SceneObject& h) { w.Destroy(h); }, 0},
        {"destroyed at once", [](World& w, SceneObject& h) { w.DestroyImmediate(h); }, 0},
        {"hearer disabled", [](World&, SceneObject& h) { h.GetComponent<ContactLog>()->SetEnabled(false); }, 1},
        {"hearer removed", [](World& w, SceneObject& h) { w.DestroyImmediate(*h.GetComponent<ContactLog>()); }, 0},
        {"hearer queued for removal", [](World& w, SceneObject& h) { w.Destroy(*h.GetComponent<ContactLog>()); }, 1},
        {"second hearer", [this](World&, SceneObject& h) { h.AddComponent<ContactLog>(&log); }, 2},
        {"hearer replaced",
         [this](World& w, SceneObject& h) {
             w.DestroyImmediate(*h.GetComponent<ContactLog>());
             h.AddComponent<ContactLog>(&log);
         },
         1},
        {"more components than hook bits",
         [](World&, SceneObject& h) {
             for (std::size_t k = 0; k <= SceneObject::kHookBits; ++k) h.AddComponent<EnterCount>();
         },
         1},
        {"hears nothing but enters",
         [](World& w, SceneObject& h) {
             w.DestroyImmediate(*h.GetComponent<ContactLog>());
             h.AddComponent<EnterCount>();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<SceneObject*> triggers = OverlappingTriggers(5);
        std::vector<Ref<SceneObject>> row(triggers.begin(), triggers.end());
        app.RunFrame();
        c.change(world, *triggers[1]);
        log.clear();
        triggers[3]->SetActive(false);
        std::vector<std::string> expected = {"T0 exit T3"};
        for (int k = 0; k < c.heard; ++k) expected.push_back("T1 exit T3");
        expected.insert(expected.end(), {"T2 exit T3", "T4 exit T3"});
        for (std::string& line : log) line.erase(0, line.find(' ') + 1);
        EXPECT_EQ(log, expected);
        for (const Ref<SceneObject>& t : row) {
            if (t) world.DestroyImmediate(*t);
        }
        app.RunFrame();
        EXPECT_EQ(physics.bodyCount(), 0u);
    }
}

// The end of each step reads in the exit hearers of the objects in contact, as they were when
// they heard their enters: between two steps those objects may go (their places taken by new
// ones), lose their hearer, or be moved along as the records close up, and the exits after the
// next step still go to exactly the hearers there are.
TEST_F(PhysicsFixture, ExitHearersOfTheLastStepMayComeAndGoBeforeTheNextExits) {
    const std::vector<SceneObject*> row = OverlappingTriggers(4);
    std::vector<SceneObject*> extras;
    for (int i = 0; i < 100; ++i) {
        SceneObject& o = world.CreateObject("E" + std::to_string(i));
        o.AddComponent<CircleCollider2D>().SetRadius(0.5f);
        o.AddComponent<ContactLog>(&log);
        extras.push_back(&o);
    }
    app.RunFrame();  // every one hears its enters
    world.DestroyImmediate(*row[1]);
    SceneObject& newcomer = world.CreateObject("N");  // takes the place T1 left
    newcomer.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    newcomer.AddComponent<ContactLog>(&log);
    world.DestroyImmediate(*row[2]->GetComponent<ContactLog>());
    for (SceneObject* e : extras) world.DestroyImmediate(*e);  // holes below the newcomer: closed up
    app.RunFrame();
    log.clear();
    row[3]->SetActive(false);
    for (std::string& line : log) line.erase(0, line.find(' ') + 1);
    EXPECT_EQ(log, (std::vector<std::string>{"T0 exit T3", "N exit T3"}));
    app.RunFrame();
    log.clear();
    newcomer.SetActive(false);
    for (std::string& line : log) line.erase(0, line.find(' ') + 1);
    EXPECT_EQ(log, (std::vector<std::string>{"T0 exit N"}));
}

// A hearer may be as small as a component gets (this one ends before its second cache line):
// reading hearers in at a step's end reads nothing past their end (ASan sees it if it does).
TEST_F(PhysicsFixture, TheSmallestExitHearerIsReadInWithinItself) {
    struct ExitCount : Component {
        int exits = 0;
        void OnTriggerExit2D(SceneObject&) override { ++exits; }
    };
    static_assert(sizeof(ExitCount) < 64);
    std::vector<ExitCount*> counts;
    for (int i = 0; i < 3; ++i) {
        SceneObject& o = world.CreateObject("S" + std::to_string(i));
        o.AddComponent<CircleCollider2D>().SetRadius(0.5f);
        counts.push_back(&o.AddComponent<ExitCount>());
    }
    app.RunFrame();
    app.RunFrame();
    counts[0]->gameObject().SetActive(false);
    EXPECT_EQ(counts[1]->exits, 1);
    EXPECT_EQ(counts[2]->exits, 1);
}

// How one trigger of a row that all touch one another leaves, and what a script does inside
// the exits it causes, run every way the engine can find the exits: hearers that carry their
// hooks (added as their type) or count as hearing everything (attached as made elsewhere);
// the contacts all ending at once (the object returned to its pool, its only collider off) or
// tested one by one (one of its two colliders off, the other touching nothing); a few of them
// or many. Each way must send the same exits in the same order.
struct Leaving {
    enum class Way { Recycle, ColliderOff, OneOfTwoCollidersOff };
    enum class Script { None, Destroy, DestroyAtOnce, Deactivate, ColliderOff, DestroyLeaver };
    int count = 6;
    Way way = Way::Recycle;
    Script script = Script::None;
    bool typedHearers = true;

    // What the triggers hear from the leaving on ("then" marks the next frame), frame numbers
    // dropped.
    std::vector<std::string> Run() const {
        std::vector<std::string> log;
        bool acted = false;  // outlives the app: its objects still hear exits while it dies
        Application app;
        World& world = app.world();
        Physics2DSystem::Install(app);
        std::vector<Ref<SceneObject>> row;
        const int gone = count / 2;
        for (int i = 0; i < count; ++i) {
            SceneObject& o = world.CreateObject("T" + std::to_string(i));
            o.transform().SetPosition({0.01f * static_cast<float>(i), 0.0f});
            o.AddComponent<CircleCollider2D>().SetRadius(0.5f);
            if (i == gone && way == Way::OneOfTwoCollidersOff) {
                auto& apart = o.AddComponent<CircleCollider2D>();
                apart.SetRadius(0.1f);
                apart.SetOffset({50.0f, 0.0f});
            }
            // Components that hear no exit ahead of the log on every other trigger, and more
            // than an object's hook bits on one.
            if (i % 2 == 1) o.AddComponent<EnterCount>();
            if (i == 1) {
                for (std::size_t k = 0; k < SceneObject::kHookBits; ++k) o.AddComponent<EnterCount>();
            }
            if (typedHearers) {
                o.AddComponent<ContactLog>(&log);
            } else {
                o.AttachComponent(std::make_unique<ContactLog>(&log));
            }
            row.emplace_back(o);
        }
        app.RunFrame();
        // The first trigger to hear an exit acts on the last one, or on the leaver itself.
        SceneObject& target = *(script == Script::DestroyLeaver ? row[static_cast<std::size_t>(gone)] : row.back());
        for (const Ref<SceneObject>& t : row) {
            t->GetComponent<ContactLog>()->onExit = [&, this](ContactLog& self, SceneObject&) {
                if (acted || &self.gameObject() == &target) return;
                acted = true;
                switch (script) {
                    case Script::None: break;
                    case Script::Destroy: world.Destroy(target); break;
                    case Script::DestroyAtOnce:
                    case Script::DestroyLeaver: world.DestroyImmediate(target); break;
                    case Script::Deactivate: target.SetActive(false); break;
                    case Script::ColliderOff: target.GetComponent<CircleCollider2D>()->SetEnabled(false); break;
                }
            };
        }
        log.clear();
        SceneObject& leaver = *row[static_cast<std::size_t>(gone)];
        switch (way) {
            case Way::Recycle: leaver.SetActive(false); break;
            case Way::ColliderOff:
            case Way::OneOfTwoCollidersOff: leaver.GetComponent<CircleCollider2D>()->SetEnabled(false); break;
        }
        log.push_back("then");
        app.RunFrame();  // whatever the script's changes end next
        acted = true;
        for (std::string& line : log) line.erase(0, line.find(' ') + 1);
        return log;
    }
};

TEST(PhysicsExits, EveryWayOfFindingTheExitsSendsTheSameOnesInTheSameOrder) {
    using Way = Leaving::Way;
    using Script = Leaving::Script;
    for (int count : {6, 40}) {
        const int gone = count / 2;
        const std::string g = "T" + std::to_string(gone);
        for (Script script : {Script::None, Script::Destroy, Script::DestroyAtOnce, Script::Deactivate,
                              Script::ColliderOff, Script::DestroyLeaver}) {
            const auto typedRecycle = Leaving{.count = count, .way = Way::Recycle, .script = script}.Run();
            const auto typedOff = Leaving{.count = count, .way = Way::ColliderOff, .script = script}.Run();
            for (Way way : {Way::Recycle, Way::ColliderOff, Way::OneOfTwoCollidersOff}) {
                for (bool typed : {true, false}) {
                    SCOPED_TRACE(std::to_string(count) + " triggers, way " + std::to_string(static_cast<int>(way)) +
                                 ", script " + std::to_string(static_cast<int>(script)) + (typed ? ", typed" : ", attached"));
                    const Leaving leaving{count, way, script, typed};
                    EXPECT_EQ(leaving.Run(), way == Way::Recycle ? typedRecycle : typedOff);
                }
            }
            if (script != Script::None) continue;
            // Unscripted, the order is (hearer, other) creation order: the others before the
            // leaver, then the leaver's own while its object stays active, then the others after.
            std::vector<std::string> recycled, off;
            for (int j = 0; j < gone; ++j) recycled.push_back("T" + std::to_string(j) + " exit " + g);
            off = recycled;
            for (int j = 0; j < count; ++j)
                if (j != gone) off.push_back(g + " exit T" + std::to_string(j));
            for (int j = gone + 1; j < count; ++j) {
                recycled.push_back("T" + std::to_string(j) + " exit " + g);
                off.push_back("T" + std::to_string(j) + " exit " + g);
            }
            auto atOnce = [](const std::vector<std::string>& lines) {
                return std::vector<std::string>(lines.begin(), std::find(lines.begin(), lines.end(), "then"));
            };
            EXPECT_EQ(atOnce(typedRecycle), recycled);
            EXPECT_EQ(atOnce(typedOff), off);
        }
    }
}

// Hundreds of returns to the pool and back, each within one frame: the record slots are
// reused by new owners, so old bookkeeping for the same slots must never count for the new
// ones; the others hear the exits of each return at once, one per contact, and everyone
// hears each contact enter once when the trigger is back.
TEST_F(PhysicsFixture, TriggersRecycledAndBackInTheSameFrameKeepEveryContactBalanced) {
    constexpr int kCount = 6;
    const std::vector<SceneObject*> triggers = OverlappingTriggers(kCount);
    app.RunFrame();
    // open[h][o]: enters minus exits that h heard from o.
    int open[kCount][kCount] = {};
    auto count = [&] {
        for (const std::string& line : log) {
            const std::size_t a = line.find(" T") + 2, b = line.rfind(" T") + 2;
            const int hearer = line[a] - '0', other = line[b] - '0';
            if (line.find(" enter ") != std::string::npos) ++open[hearer][other];
            if (line.find(" exit ") != std::string::npos) --open[hearer][other];
        }
        log.clear();
    };
    count();
    for (int round = 0; round < 300; ++round) {
        SceneObject& t = *triggers[static_cast<std::size_t>(round * 5 % kCount)];
        t.SetActive(false);
        const int gone = round * 5 % kCount;
        ASSERT_EQ(log.size(), static_cast<std::size_t>(kCount - 1)) << round;  // its exits, at once
        count();
        for (int other = 0; other < kCount; ++other) {
            ASSERT_EQ(open[other][gone], 0) << round;
            open[gone][other] = 0;  // the departing trigger hears no exits of its own
        }
        t.SetActive(true);
        app.RunFrame();
        count();
        for (int h = 0; h < kCount; ++h)
            for (int o = 0; o < kCount; ++o) ASSERT_EQ(open[h][o], h == o ? 0 : 1) << round << " " << h << " " << o;
    }
    EXPECT_EQ(physics.physics().TouchingPairCount(), 15u);
}

// Many triggers leave for good while the rest stay: what they leave behind of their contacts
// piles up until a step clears it at once. Those that stayed still hear one exit per contact
// when one of them leaves, and when all come back everyone hears each contact enter once.
TEST_F(PhysicsFixture, ContactsLeftBehindByManyDepartedTriggersAreClearedAndTheRestStayBalanced) {
    constexpr int kCount = 60, kStay = 10;
    const std::vector<SceneObject*> triggers = OverlappingTriggers(kCount);
    auto name = [](int i) { return "T" + std::to_string(i); };
    std::map<std::pair<std::string, std::string>, int> open;  // (hearer, other): enters minus exits
    auto count = [&] {
        for (const std::string& line : log) {
            std::istringstream in(line);
            std::string frame, hearer, what, other;
            in >> frame >> hearer >> what >> other;
            if (what == "enter") ++open[{hearer, other}];
            if (what == "exit") --open[{hearer, other}];
        }
        log.clear();
    };
    auto leave = [&](int gone, int stillThere) {
        triggers[static_cast<std::size_t>(gone)]->SetActive(false);
        ASSERT_EQ(Lines(" exit " + name(gone)).size(), static_cast<std::size_t>(stillThere)) << gone;
        ASSERT_EQ(log.size(), static_cast<std::size_t>(stillThere)) << gone;  // its exits alone, at once
        count();
        for (int other = 0; other < kCount; ++other) {
            ASSERT_EQ((open[{name(other), name(gone)}]), 0) << gone << " " << other;
            open[{name(gone), name(other)}] = 0;  // the departing trigger hears no exits of its own
        }
    };
    app.RunFrame();
    count();
    for (int gone = kCount - 1; gone >= kStay; --gone) leave(gone, gone);
    app.RunFrame();
    count();
    app.RunFrame();
    EXPECT_EQ(Lines(" stay ").size(), static_cast<std::size_t>(kStay * (kStay - 1)));  // all that stays
    EXPECT_EQ(log.size(), static_cast<std::size_t>(kStay * (kStay - 1)));
    count();
    EXPECT_EQ(physics.physics().TouchingPairCount(), static_cast<std::size_t>(kStay * (kStay - 1) / 2));
    leave(0, kStay - 1);
    for (SceneObject* t : triggers) t->SetActive(true);
    app.RunFrame();
    count();
    for (int h = 0; h < kCount; ++h)
        for (int o = 0; o < kCount; ++o) ASSERT_EQ((open[{name(h), name(o)}]), h == o ? 0 : 1) << h << " " << o;
    EXPECT_EQ(physics.physics().TouchingPairCount(), static_cast<std::size_t>(kCount * (kCount - 1) / 2));
}

// A pool's copies come and go over many frames, several in one frame and in mixed order, so
// every trigger's contacts are dropped and taken up again and again. Whenever one goes, by
// going back to its pool or by its only collider going off (then it hears its own exits in
// between), the exits still go out at once in the order the records were made.
TEST_F(PhysicsFixture, ExitOrderHoldsThroughManyComingsAndGoings) {
    constexpr int kCount = 40;
    const std::vector<SceneObject*> triggers = OverlappingTriggers(kCount);
    std::vector<int> made(kCount);  // record order: each trigger's last return
    std::iota(made.begin(), made.end(), 0);
    auto cameBack = [&](int i) {
        made.erase(std::find(made.begin(), made.end(), i));
        made.push_back(i);
    };
    auto name = [](int i) { return "T" + std::to_string(i); };
    app.RunFrame();
    for (int round = 0; round < 80; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<int> back;
        for (int k = 0; k <= round % 5; ++k) {
            const int i = (round * 7 + k * 13) % kCount;
            if (std::find(back.begin(), back.end(), i) == back.end()) back.push_back(i);
        }
        for (const int i : back) triggers[static_cast<std::size_t>(i)]->SetActive(false);
        for (auto it = back.rbegin(); it != back.rend(); ++it) {
            triggers[static_cast<std::size_t>(*it)]->SetActive(true);
            cameBack(*it);
        }
        app.RunFrame();
        log.clear();
        const int gone = round * 11 % kCount;
        SceneObject& leaver = *triggers[static_cast<std::size_t>(gone)];
        const bool colliderOff = round % 3 == 2;
        if (colliderOff) {
            leaver.GetComponent<CircleCollider2D>()->SetEnabled(false);
        } else {
            leaver.SetActive(false);
        }
        const std::string frame = std::to_string(world.time().frameCount()) + " ";
        std::vector<std::string> expected;
        const auto at = std::find(made.begin(), made.end(), gone);
        for (auto h = made.begin(); h != at; ++h) expected.push_back(frame + name(*h) + " exit " + name(gone));
        if (colliderOff) {
            for (const int o : made)
                if (o != gone) expected.push_back(frame + name(gone) + " exit " + name(o));
        }
        for (auto h = at + 1; h != made.end(); ++h) expected.push_back(frame + name(*h) + " exit " + name(gone));
        ASSERT_EQ(log, expected);
        if (colliderOff) {
            leaver.GetComponent<CircleCollider2D>()->SetEnabled(true);
        } else {
            leaver.SetActive(true);
        }
        cameBack(gone);
        app.RunFrame();
    }
    EXPECT_EQ(physics.physics().TouchingPairCount(), static_cast<std::size_t>(kCount * (kCount - 1) / 2));
}

// Triggers switched off and on again between steps, one moved each time and one not: each
// time the newest record goes, and what it had queued with it. A move another trigger made
// before still reaches its body at the step, and when one of the row leaves later, the others
// hear their exits at once, one each, in the order their records were made (the two switched
// ones last).
TEST_F(PhysicsFixture, TriggersSwitchedOffAndOnBetweenStepsKeepOtherMovesAndTheExitOrder) {
    constexpr int kCount = 40, kMoved = 5, kStill = kCount - 1, kAway = 1, kLeaver = 20;
    const std::vector<SceneObject*> t = OverlappingTriggers(kCount);
    app.RunFrame();
    t[kAway]->transform().SetPosition({100.0f, 0.0f});
    for (int round = 0; round < 50; ++round) {
        SceneObject& o = *t[round % 2 == 0 ? kMoved : kStill];
        if (&o == t[kMoved]) o.transform().SetPosition({0.02f * static_cast<float>(round % 3), 0.0f});
        o.SetActive(false);
        o.SetActive(true);
    }
    log.clear();
    app.RunFrame();
    EXPECT_EQ(Lines("T1 exit").size(), static_cast<std::size_t>(kCount - 3));  // all but the two switched
    EXPECT_FALSE(physics.IsTouching(*t[kAway], *t[0]));
    EXPECT_EQ(Lines("T5 enter").size(), static_cast<std::size_t>(kCount - 2));
    EXPECT_EQ(Lines("T39 enter").size(), static_cast<std::size_t>(kCount - 2));
    log.clear();
    t[kLeaver]->SetActive(false);
    const std::string prefix = std::to_string(world.time().frameCount()) + " T";
    std::vector<std::string> expected;
    for (int j = 0; j < kCount; ++j) {
        if (j != kAway && j != kLeaver && j != kMoved && j != kStill) expected.push_back(prefix + std::to_string(j) + " exit T20");
    }
    expected.push_back(prefix + "5 exit T20");
    expected.push_back(prefix + "39 exit T20");
    EXPECT_EQ(log, expected);
}

// Bodies follow every change of their transform, whatever read the transform in between:
// a body written back by its velocity and then moved by hand before anything looked at it,
// a child carried by a parent moved twice in a row, a disabled rigidbody moved and enabled.
TEST_F(PhysicsFixture, BodiesFollowTransformsChangedAfterTheStepOrThroughAParent) {
    physics.SetLayerCollision(kBulletLayer, kBulletLayer, false);
    SceneObject& enemy = Enemy({0.0f, 5.0f});
    SceneObject& flying = Bullet({-3.0f, 0.0f}, {0.0f, 1.0f});
    flying.SetName("Flying");
    app.RunFrame();
    flying.transform().SetPosition({0.0f, 5.0f});  // right after its write-back
    app.RunFrame();
    EXPECT_TRUE(physics.IsTouching(flying, enemy));

    SceneObject& holder = world.CreateObject("Holder");
    SceneObject& carried = Bullet({3.0f, 0.0f}, {}, &holder);
    carried.SetName("Carried");
    app.RunFrame();
    holder.transform().SetPosition({-1.0f, 2.0f});
    holder.transform().SetPosition({-3.0f, 5.0f});  // the child is stale already
    app.RunFrame();
    EXPECT_TRUE(physics.IsTouching(carried, enemy));
    EXPECT_EQ(Lines("Carried enter Enemy").size(), 1u);

    SceneObject& parked = Bullet({6.0f, 0.0f}, {});
    parked.SetName("Parked");
    app.RunFrame();
    parked.GetComponent<Rigidbody2D>()->SetEnabled(false);
    parked.transform().SetPosition({0.2f, 5.0f});
    app.RunFrame();
    EXPECT_FALSE(physics.IsTouching(parked, enemy));
    parked.GetComponent<Rigidbody2D>()->SetEnabled(true);
    app.RunFrame();
    EXPECT_TRUE(physics.IsTouching(parked, enemy));
}

// A frame that moves many bodies by hand syncs each with its own transform and layer, however
// many moved and whichever of them went away before the step: a row of bullets jumps onto a row
// of enemies, two are torn down first, one changes to a layer that misses the enemies.
TEST_F(PhysicsFixture, ManyBodiesMovedInOneFrameEachFollowTheirOwnTransformAndLayer) {
    constexpr int kCount = 13;
    constexpr int kMissingLayer = kBulletLayer + 2;
    physics.SetLayerCollision(kMissingLayer, kEnemyLayer, false);
    std::vector<SceneObject*> bullets, enemies;
    for (int i = 0; i < kCount; ++i) {
        const float x = 3.0f * static_cast<float>(i);
        enemies.push_back(&Enemy({x, 10.0f}, "E" + std::to_string(i)));
        bullets.push_back(&Bullet({x, 0.0f}, {}));
        bullets.back()->SetName("B" + std::to_string(i));
    }
    app.RunFrame();
    ASSERT_TRUE(log.empty());

    for (int i = 0; i < kCount; ++i) bullets[i]->transform().SetPosition({3.0f * static_cast<float>(i), 10.0f});
    bullets[5]->SetLayer(kMissingLayer);
    world.DestroyImmediate(*bullets[3]);
    world.DestroyImmediate(*bullets[kCount - 2]);
    bullets[3] = bullets[kCount - 2] = nullptr;
    app.RunFrame();
    for (int i = 0; i < kCount; ++i) {
        if (bullets[i] == nullptr) continue;
        SCOPED_TRACE(bullets[i]->name());
        for (int j = std::max(0, i - 1); j <= std::min(kCount - 1, i + 1); ++j)
            EXPECT_EQ(physics.IsTouching(*bullets[i], *enemies[j]), i == j && i != 5) << enemies[j]->name();
    }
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
