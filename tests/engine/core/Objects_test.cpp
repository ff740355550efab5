// Handles, lookups and the transform hierarchy.
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Health : Component {
    int hp = 10;
};
struct Shield : Health {};
struct Gun : Component {};

TEST(Ref, ReadsEmptyOnceTheTargetIsDestroyed) {
    World world;
    SceneObject& ship = world.CreateObject("Ship");
    Health& health = ship.AddComponent<Health>();
    Ref<SceneObject> shipRef = ship;
    Ref<Health> healthRef = health;
    Ref<Component> asBase = healthRef;

    world.Destroy(ship);
    // Deferred: still there until the end of the frame.
    ASSERT_TRUE(shipRef);
    EXPECT_EQ(healthRef->hp, 10);
    EXPECT_TRUE(ship.destroying());
    world.ProcessDestroyQueue();
    EXPECT_FALSE(shipRef);
    EXPECT_EQ(healthRef.Get(), nullptr);
    EXPECT_FALSE(asBase);
    world.ReleaseDestroyed();

    // The freed slot is reused; the old handles must not see the new object.
    SceneObject& next = world.CreateObject("Next");
    Ref<SceneObject> nextRef = next;
    EXPECT_EQ(nextRef.id().index, shipRef.id().index);
    EXPECT_FALSE(shipRef);
    EXPECT_EQ(nextRef.Get(), &next);
    EXPECT_FALSE(nextRef == shipRef);
}

TEST(Ref, ComponentDestroyKeepsTheObjectAndRefsFromAnEarlierWorldAreEmpty) {
    Ref<SceneObject> fromOldWorld;
    {
        World world;
        SceneObject& o = world.CreateObject("o");
        Ref<Health> h = o.AddComponent<Health>();
        fromOldWorld = o;
        world.DestroyImmediate(*h);
        EXPECT_FALSE(h);
        EXPECT_EQ(o.GetComponent<Health>(), nullptr);
        EXPECT_TRUE(fromOldWorld);
        LogCapture log;
        world.DestroyImmediate(o.transform());  // refused with an error
        EXPECT_TRUE(log.Contains("cannot be destroyed"));
    }
    World world;
    world.CreateObject("o");  // same slot index and generation as before
    EXPECT_FALSE(fromOldWorld);
    EXPECT_EQ(ResolveObject(Ref<SceneObject>{}.id()), nullptr);
}

TEST(Lookups, FindSkipsInactiveAndDestroyingObjects) {
    World world;
    SceneObject& a = world.CreateObject("A");
    a.SetTag("Enemy");
    a.AddComponent<Health>();
    SceneObject& b = world.CreateObject("B", &a);
    b.SetTag("Enemy");
    b.AddComponent<Shield>();
    SceneObject& hidden = world.CreateObject("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Gun>();

    EXPECT_EQ(world.FindObjectsOfType<Health>().size(), 2u);  // Shield is a Health
    EXPECT_EQ(world.FindObjectOfType<Shield>(), b.GetComponent<Shield>());
    EXPECT_EQ(world.FindObjectOfType<Gun>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Gun>(true), nullptr);
    EXPECT_EQ(world.Find("B"), &b);
    EXPECT_EQ(world.Find("Hidden"), nullptr);
    EXPECT_EQ(world.FindObjectsWithTag("Enemy").size(), 2u);
    EXPECT_EQ(a.GetComponentInChildren<Shield>(), b.GetComponent<Shield>());
    EXPECT_EQ(a.GetComponentsInChildren<Health>().size(), 2u);
    b.SetActive(false);
    EXPECT_EQ(a.GetComponentInChildren<Shield>(), nullptr);
    EXPECT_NE(a.GetComponentInChildren<Shield>(true), nullptr);

    world.Destroy(a);
    EXPECT_EQ(world.FindWithTag("Enemy"), nullptr);
}

// Trigger messages reach an object only while it is active in the hierarchy and neither queued
// for destruction nor torn down, through every way those change and change back.
TEST(TriggerMessages, ReachAnObjectOnlyWhileActiveAndNotGoing) {
    struct Hears : Component {
        std::string heard;
        void OnTriggerEnter2D(SceneObject&) override { heard += 'n'; }
        void OnTriggerStay2D(SceneObject&) override { heard += 's'; }
        void OnTriggerExit2D(SceneObject&) override { heard += 'x'; }
    };
    struct Case {
        const char* name;
        std::function<void(World&, SceneObject& parent, SceneObject& self)> change;
        bool hears;
    };
    const std::vector<Case> cases = {
        {"active", [](World&, SceneObject&, SceneObject&) {}, true},
        {"deactivated", [](World&, SceneObject&, SceneObject& o) { o.SetActive(false); }, false},
        {"parent deactivated", [](World&, SceneObject& p, SceneObject&) { p.SetActive(false); }, false},
        {"off and on again",
         [](World&, SceneObject& p, SceneObject& o) {
             o.SetActive(false);
             p.SetActive(false);
             o.SetActive(true);
             p.SetActive(true);
         },
         true},
        {"queued for destruction", [](World& w, SceneObject&, SceneObject& o) { w.Destroy(o); }, false},
        {"queued while off, then on",
         [](World& w, SceneObject& p, SceneObject& o) {
             p.SetActive(false);
             w.Destroy(o);
             p.SetActive(true);
         },
         false},
        {"torn down", [](World& w, SceneObject&, SceneObject& o) { w.DestroyImmediate(o); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        SceneObject& parent = world.CreateObject("Parent");
        SceneObject& self = world.CreateObject("Self", &parent);
        SceneObject& other = world.CreateObject("Other");
        Hears& ears = self.AddComponent<Hears>();
        c.change(world, parent, self);
        self.SendTriggerEnter2D(other);
        self.SendTriggerStay2D(other);
        self.SendTriggerExit2D(other);
        EXPECT_EQ(ears.heard, c.hears ? "nsx" : "");
    }
}

TEST(Lookups, LayerOutOfRangeIsClampedWithAnError) {
    World world;
    SceneObject& o = world.CreateObject("o");
    LogCapture log;
    o.SetLayer(40);
    EXPECT_EQ(o.layer(), 31);
    EXPECT_TRUE(log.Contains("'o': layer 40 is outside 0..31"));
}

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldSpaceFollowsTheHierarchy) {
    World world;
    SceneObject& p = world.CreateObject("p");
    SceneObject& c = world.CreateObject("c", &p);
    p.transform().SetLocalPosition({1, 2, 5});
    p.transform().SetLocalRotation(90);
    p.transform().SetLocalScale({2, 2, 1});
    c.transform().SetLocalPosition({1, 0, 1});

    ExpectNear(c.transform().position(), {1, 4, 6});
    EXPECT_FLOAT_EQ(c.transform().rotation(), 90);
    ExpectNear(c.transform().lossyScale(), {2, 2, 1});
    ExpectNear(c.transform().InverseTransformPoint(c.transform().TransformPoint({3, -1, 0})), {3, -1, 0});
    EXPECT_TRUE((c.transform().LocalToWorld() * c.transform().WorldToLocal()).ApproxEquals(Mat3::Identity()));

    // The cached child matrix must follow a later move of the parent.
    p.transform().SetPosition({0, 0, 0});
    ExpectNear(c.transform().position(), {0, 2, 1});
    c.transform().SetPosition({10, 10, 0});
    ExpectNear(c.transform().position(), {10, 10, 0});
    ExpectNear(c.transform().localPosition(), {5, -5, -0});
    EXPECT_NEAR(c.transform().up().x, -1.0f, 1e-5f);
}

TEST(Transform, SetParentKeepsWorldOrLocalValues) {
    struct Case {
        bool worldPositionStays;
        Vec3 expectedWorld;
        float expectedRotation;
    };
    const float h = 3.0f / std::sqrt(2.0f);  // local (3,0) turned by 45 degrees
    const Case cases[] = {{true, {3, 0, 0}, 30}, {false, {1 + h, 3 + h, 0}, 75}};
    for (const Case& k : cases) {
        World world;
        SceneObject& p = world.CreateObject("p");
        p.transform().SetPosition({1, 3, 0});
        p.transform().SetRotation(45);
        SceneObject& o = world.CreateObject("o");
        o.transform().SetPosition({3, 0, 0});
        o.transform().SetRotation(30);
        o.transform().SetParent(&p.transform(), k.worldPositionStays);
        ExpectNear(o.transform().position(), k.expectedWorld);
        EXPECT_NEAR(o.transform().rotation(), k.expectedRotation, 1e-4f);
        o.transform().SetParent(nullptr);
        EXPECT_NEAR(o.transform().rotation(), k.expectedRotation, 1e-4f);
        EXPECT_EQ(o.transform().parent(), nullptr);
    }
}

TEST(Transform, ATurnAboutTheVerticalAxisSqueezesWhatLiesAcrossTheView) {
    World world;
    SceneObject& p = world.CreateObject("p");
    p.transform().SetLocalTurn(60);  // seen at half its width
    ExpectNear(p.transform().TransformPoint({1, 0, 0}), {0.5f, 0, 0});
    ExpectNear(p.transform().TransformPoint({0, 1, 0}), {0, 1, 0});
    // The turn squeezes after the rotation about z: a quarter turn puts local y across the view.
    p.transform().SetLocalRotation(90);
    ExpectNear(p.transform().TransformPoint({0, 1, 0}), {-0.5f, 0, 0});
    ExpectNear(p.transform().TransformPoint({1, 0, 0}), {0, 1, 0});

    // World Euler angles add up the hierarchy; setting them and re-parenting keep the world turn.
    SceneObject& c = world.CreateObject("c", &p);
    c.transform().SetLocalTurn(15);
    ExpectNear(c.transform().eulerAngles(), {0, 75, 90});
    c.transform().SetEulerAngles({0, 100, 30});
    EXPECT_FLOAT_EQ(c.transform().localTurn(), 40);
    EXPECT_FLOAT_EQ(c.transform().localRotation(), -60);
    c.transform().SetParent(nullptr);
    ExpectNear(c.transform().eulerAngles(), {0, 100, 30});
}

TEST(Transform, SiblingOrderFindAndCycles) {
    World world;
    SceneObject& root = world.CreateObject("root");
    SceneObject& a = world.CreateObject("a", &root);
    SceneObject& b = world.CreateObject("b", &root);
    SceneObject& c = world.CreateObject("c", &root);
    world.CreateObject("gun", &b);
    EXPECT_EQ(a.transform().GetSiblingIndex(), 0);
    a.transform().SetAsLastSibling();
    EXPECT_EQ(root.transform().GetChild(0).gameObject().name(), "b");
    EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0).gameObject().name(), "c");
    EXPECT_EQ(root.transform().GetChild(1).gameObject().name(), "b");
    ASSERT_NE(root.transform().Find("b/gun"), nullptr);
    EXPECT_EQ(root.transform().Find("b/gun")->gameObject().name(), "gun");
    EXPECT_EQ(root.transform().Find("a/gun"), nullptr);

    LogCapture log;
    root.transform().SetParent(&root.transform().Find("b/gun")->transform());
    EXPECT_TRUE(log.Contains("cannot be parented"));
    EXPECT_EQ(root.transform().parent(), nullptr);

    // Re-parenting into an inactive branch deactivates.
    b.SetActive(false);
    a.transform().SetParent(&b.transform());
    EXPECT_FALSE(a.activeInHierarchy());
    EXPECT_TRUE(a.activeSelf());
}

// The world matrix from the local values up the hierarchy, computed afresh.
Mat3 FreshWorld(const Transform& t) {
    const float r = t.localRotation() * kDegToRad, k = std::cos(t.localTurn() * kDegToRad);
    const Vec3 s = t.localScale(), p = t.localPosition();
    const Mat3 local{std::cos(r) * s.x * k, std::sin(r) * s.x, -std::sin(r) * s.y * k, std::cos(r) * s.y, p.x, p.y};
    return t.parent() != nullptr ? FreshWorld(*t.parent()) * local : local;
}

TEST(Transform, CachedWorldMatricesFollowEveryEditOfTheHierarchy) {
    // Random edits of a small hierarchy, with reads in between so that some transforms are up
    // to date and some stale when the next edit comes: every object's world matrix and place
    // among its siblings must match what the local values say.
    for (const bool keepOrder : {true, false}) {
        World world;
        std::vector<SceneObject*> all;
        SceneObject& pool = world.CreateObject("pool");
        pool.transform().SetKeepsChildOrder(keepOrder);
        all.push_back(&pool);
        for (int i = 0; i < 11; ++i) {
            SceneObject* parent = i < 4 ? &pool : all[static_cast<std::size_t>(i) / 2];
            all.push_back(&world.CreateObject("o" + std::to_string(i), parent));
        }
        std::mt19937 random(keepOrder ? 7 : 8);
        std::uniform_int_distribution<int> pick(0, static_cast<int>(all.size()) - 1), op(0, 7);
        std::uniform_real_distribution<float> value(-2.0f, 2.0f);
        for (int step = 0; step < 400; ++step) {
            Transform& t = all[static_cast<std::size_t>(pick(random))]->transform();
            switch (op(random)) {
                case 0: t.SetLocalPosition({value(random), value(random), value(random)}); break;
                case 1: t.SetLocalRotation(value(random) * 90.0f); break;
                case 2: t.SetLocalScale({0.5f + std::fabs(value(random)), 0.5f + std::fabs(value(random)), 1}); break;
                case 3: t.SetPosition({value(random), value(random), 0}); break;
                case 4: t.SetLocalTurn(value(random) * 20.0f); break;
                case 5: {
                    Transform& to = all[static_cast<std::size_t>(pick(random))]->transform();
                    if (!to.IsChildOf(t)) t.SetParent(step % 3 == 0 ? nullptr : &to, step % 2 == 0);
                    break;
                }
                case 6: t.SetSiblingIndex(pick(random) % 4); break;
                default: (void)all[static_cast<std::size_t>(pick(random))]->transform().position(); break;
            }
            for (SceneObject* o : all) {
                const Transform& x = o->transform();
                ASSERT_TRUE(x.LocalToWorld().ApproxEquals(FreshWorld(x), 1e-3f))
                    << "step " << step << ", " << o->name() << (keepOrder ? "" : " (parking parent)");
                for (std::size_t i = 0; i < x.childCount(); ++i) ASSERT_EQ(x.GetChild(i).GetSiblingIndex(), static_cast<int>(i));
            }
            for (std::size_t i = 0; i < world.rootCount(); ++i)
                ASSERT_EQ(world.rootAt(i).transform().GetSiblingIndex(), static_cast<int>(i)) << "step " << step;
        }
    }
}

TEST(Transform, RootsKeepTheirOrderThroughManyDeparturesAndReturns) {
    // Roots leave for a parking object (as pooled copies do), come back as the last root, are
    // destroyed, made and moved among the others, for long stretches with nothing reading the
    // order. At each look the roots, their sibling indices and the order a walk visits them in
    // must be those of a plain list; a scene load then unloads the roots around the holes.
    World world;
    world.scenes().Register(0, "Battle", [](World&, const Scene&) {});
    SceneObject& pool = world.CreateObject("pool");
    pool.transform().SetKeepsChildOrder(false);
    world.DontDestroyOnLoad(pool);
    std::vector<SceneObject*> roots{&pool}, parked;
    int made = 0;
    auto make = [&] { roots.push_back(&world.CreateObject("r" + std::to_string(made++))); };
    for (int i = 0; i < 60; ++i) make();
    std::mt19937 random(11);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    auto check = [&](int step) {
        std::vector<SceneObject*> walked;
        world.ForEachObject(
            [&](SceneObject& o) {
                if (o.transform().parent() == nullptr) walked.push_back(&o);
                return true;
            },
            true);
        ASSERT_EQ(walked, roots) << "walk at step " << step;
        // Sibling indices first: unlike the list itself, asking for them leaves the holes open.
        for (std::size_t i = 0; i < roots.size(); ++i)
            ASSERT_EQ(roots[i]->transform().GetSiblingIndex(), static_cast<int>(i)) << "step " << step;
        ASSERT_EQ(world.rootCount(), roots.size()) << "step " << step;
        for (std::size_t i = 0; i < roots.size(); ++i)
            ASSERT_EQ(&world.rootAt(i), roots[i]) << "step " << step << ", root " << i;
    };
    for (int step = 1; step <= 3000; ++step) {
        const std::size_t op = pick(10);
        const bool reorders = step % 1000 > 800;  // the order is read (and changed) in this stretch only
        if (op < 5 && roots.size() > 1) {
            const std::size_t i = 1 + pick(roots.size() - 1);
            roots[i]->transform().SetParent(&pool.transform());
            parked.push_back(roots[i]);
            roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (op < 9 && !parked.empty()) {
            const std::size_t i = pick(parked.size());
            parked[i]->transform().SetParent(nullptr);
            roots.push_back(parked[i]);
            parked.erase(parked.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (!reorders && roots.size() > 1) {
            const std::size_t i = 1 + pick(roots.size() - 1);
            world.DestroyImmediate(*roots[i]);
            roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(i));
            make();
        } else if (reorders && roots.size() > 1) {  // the pool stays the first root
            const std::size_t from = 1 + pick(roots.size() - 1), to = 1 + pick(roots.size() - 1);
            roots[from]->transform().SetSiblingIndex(static_cast<int>(to));
            SceneObject* moved = roots[from];
            roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(from));
            roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(to), moved);
        }
        if (step % 250 == 0) check(step);
    }
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(roots.size()) - 1; i > 0; i -= 2) {
        roots[static_cast<std::size_t>(i)]->transform().SetParent(&pool.transform());
        parked.push_back(roots[static_cast<std::size_t>(i)]);
        roots.erase(roots.begin() + i);
    }
    // Those that came back from the pool took its scene (they were moved out of a persistent
    // root): they stay, in their order.
    std::erase_if(roots, [](const SceneObject* o) { return !o->persistent(); });
    ASSERT_GT(roots.size(), 1u);
    ASSERT_TRUE(world.scenes().LoadScene(0));
    check(-1);
    EXPECT_EQ(pool.transform().childCount(), parked.size());
}

TEST(Transform, MovesOfThePositionAloneGiveTheMatricesOfAFullRecomputeBitForBit) {
    // Two copies of one hierarchy, turned, scaled and squeezed: one is only moved (roots,
    // children and leaves, read in between so that the moves find them up to date), the other
    // is given the same final values and then made to compute every matrix from its local
    // values, top down. Their world matrices must be the very same numbers.
    struct Copy {
        World world;
        SceneObject* root = nullptr;
        std::vector<SceneObject*> all;  // parents before their children
        Copy() {
            root = &world.CreateObject("root");
            SceneObject& arm = world.CreateObject("arm", root);
            SceneObject& picture = world.CreateObject("picture", root);
            SceneObject& hand = world.CreateObject("hand", &arm);
            SceneObject& finger = world.CreateObject("finger", &hand);
            SceneObject& flag = world.CreateObject("flag", &arm);
            all = {root, &arm, &picture, &hand, &finger, &flag};
            const float rotations[] = {33.0f, -71.5f, 12.25f, 190.0f, 5.0f, -3.0f};
            for (std::size_t i = 0; i < all.size(); ++i) {
                Transform& t = all[i]->transform();
                t.SetLocalRotation(rotations[i]);
                t.SetLocalScale({1.0f + 0.37f * static_cast<float>(i), 0.6f + 0.11f * static_cast<float>(i), 1.0f});
                t.SetLocalTurn(7.0f * static_cast<float>(i));
            }
            flag.transform().SetAsFirstSibling();  // the arm's first child changes
        }
    };
    // One World at a time: the moved copy's results are kept, then the fresh copy is built.
    std::vector<Vec3> positions;
    std::vector<std::array<std::uint32_t, 7>> movedBits;
    const auto bits = [](const Transform& t) {
        const Mat3 m = t.LocalToWorld();
        const float z = t.position().z;
        return std::array<std::uint32_t, 7>{std::bit_cast<std::uint32_t>(m.a),  std::bit_cast<std::uint32_t>(m.b),
                                            std::bit_cast<std::uint32_t>(m.c),  std::bit_cast<std::uint32_t>(m.d),
                                            std::bit_cast<std::uint32_t>(m.tx), std::bit_cast<std::uint32_t>(m.ty),
                                            std::bit_cast<std::uint32_t>(z)};
    };
    {
        Copy moved;
        std::mt19937 random(3);
        std::uniform_real_distribution<float> value(-3.0f, 3.0f);
        std::uniform_int_distribution<int> pick(0, 5);
        for (int step = 0; step < 200; ++step) {
            Transform& t = moved.all[static_cast<std::size_t>(pick(random))]->transform();
            const Vec3 p{value(random), value(random), value(random)};
            if (step % 2 == 0) {
                t.SetLocalPosition(p);
            } else {
                t.SetPosition(p);
            }
            if (step % 5 != 0) {
                for (SceneObject* o : moved.all) (void)o->transform().position();
            }
        }
        for (SceneObject* o : moved.all) {
            positions.push_back(o->transform().localPosition());
            movedBits.push_back(bits(o->transform()));
        }
    }
    Copy fresh;
    for (std::size_t i = 0; i < fresh.all.size(); ++i) {
        Transform& t = fresh.all[i]->transform();
        t.SetLocalPosition(positions[i]);
        // A change of rotation makes it compute its matrix (and its children's) afresh.
        const float r = t.localRotation();
        t.SetLocalRotation(r + 1.0f);
        t.SetLocalRotation(r);
        (void)t.position();
    }
    for (std::size_t i = 0; i < fresh.all.size(); ++i) {
        SCOPED_TRACE(fresh.all[i]->name());
        EXPECT_EQ(bits(fresh.all[i]->transform()), movedBits[i]);
    }
}

TEST(Math, ColorFromHex) {
    struct Case {
        const char* text;
        bool ok;
        Color expected;
    };
    const Case cases[] = {
        {"#FF8000", true, {1, 128 / 255.0f, 0, 1}},
        {"00ff0080", true, {0, 1, 0, 128 / 255.0f}},
        {"#12345", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
    };
    for (const Case& k : cases) {
        const auto c = Color::FromHex(k.text);
        ASSERT_EQ(c.has_value(), k.ok) << k.text;
        if (k.ok) {
            EXPECT_EQ(*c, k.expected) << k.text;
        }
    }
    EXPECT_EQ(Color::FromHex("#A1B2C3D4")->ToHex(), "#A1B2C3D4");
}

TEST(Math, MatrixComposesInverseAndVectors) {
    const Mat3 m = Mat3::TRS({2, 3}, 90, {2, 1});
    const Mat3 manual = Mat3::Translate({2, 3}) * Mat3::Rotate(90) * Mat3::Scale({2, 1});
    EXPECT_TRUE(m.ApproxEquals(manual));
    const Vec2 p = m.TransformPoint({1, 1});
    EXPECT_NEAR(p.x, 1, 1e-5f);  // scaled to (2,1), rotated to (-1,2), moved to (1,5)
    EXPECT_NEAR(p.y, 5, 1e-5f);
    EXPECT_TRUE((m * m.Inverse()).ApproxEquals(Mat3::Identity()));
    EXPECT_EQ(Mat3::Scale({0, 1}).Inverse(), Mat3::Identity());
    EXPECT_FLOAT_EQ(Vec2(3, 4).Length(), 5);
    EXPECT_EQ(Vec2::Lerp({0, 0}, {10, 0}, 2), Vec2(10, 0));
    EXPECT_EQ(Vec3::Cross({1, 0, 0}, {0, 1, 0}), Vec3(0, 0, 1));
    EXPECT_EQ(Vec2{}.Normalized(), Vec2{});
    EXPECT_TRUE(Rect(0, 0, 2, 2).Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_FALSE(Rect(0, 0, 2, 2).Overlaps(Rect(2, 0, 2, 2)));
}

}  // namespace
