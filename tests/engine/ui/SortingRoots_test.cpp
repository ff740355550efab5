// The sorting roots come from the World's canvas roster; they must be exactly what a walk of
// every object (roots in order, depth first) finds, in the same order, whatever the scene went
// through: canvases woken late, disabled, destroyed (queued or at once), objects deactivated,
// moved to other parents and reordered among their siblings.
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTraversal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace engine;

// The reference: every object visited, the sorting roots kept with their walk order.
void Walk(SceneObject& o, std::vector<std::tuple<int, int, int, Canvas*>>& out, int& index) {
    // An inactive object ends the walk for its whole subtree, so canvases below it are left out
    // even when they are active themselves.
    if (!o.activeInHierarchy()) return;
    auto* rt = dynamic_cast<RectTransform*>(&o.transform());
    // The canvas is asked of the rectangle, not looked up among the components. An object with a
    // plain Transform therefore adds nothing even if it has a Canvas, and an object with two
    // canvases adds just the one its rectangle uses.
    Canvas* c = rt != nullptr ? rt->uiCanvas() : nullptr;
    if (c != nullptr && c->isActiveAndEnabled() && c->isSortingRoot())
        out.emplace_back(c->sortingLayer(), c->sortingOrder(), index++, c);
    // Children come after their parent and in sibling order, so the index handed out above grows
    // depth first.
    for (std::size_t i = 0; i < o.transform().childCount(); ++i) Walk(o.transform().GetChild(i).gameObject(), out, index);
}

std::vector<Canvas*> ByWalk(const World& world) {
    std::vector<std::tuple<int, int, int, Canvas*>> found;
    int index = 0;
    for (std::size_t i = 0; i < world.rootCount(); ++i) Walk(world.rootAt(i), found, index);
    // Tuples compare by layer, then order, then walk index. No two entries share an index, so the
    // pointer in the last place never decides and the result does not depend on memory addresses.
    std::sort(found.begin(), found.end());
    std::vector<Canvas*> out;
    for (const auto& f : found) out.push_back(std::get<3>(f));
    return out;
}

std::vector<std::string> Names(const std::vector<Canvas*>& canvases) {
    std::vector<std::string> out;
    for (const Canvas* c : canvases) out.push_back(c->gameObject().name());
    return out;
}

TEST(SortingRoots, NoCanvasNoRoots) {
    World world;
    world.CreateObject("Plain");
    EXPECT_TRUE(UiTraversal::SortingRoots(world).empty());
}

// All three canvases keep the default layer and order, so hierarchy position alone decides. They
// are added in the order Nested, Early, Late, which differs from both expected results. Nested
// overrides sorting so that it counts as a root of its own below Early.
TEST(SortingRoots, TiesGoByHierarchyOrderNotByWakeOrder) {
    World world;
    SceneObject& late = world.CreateObject<RectTransform>("Late");
    SceneObject& early = world.CreateObject<RectTransform>("Early");
    SceneObject& nested = world.CreateObject<RectTransform>("Nested", &early);
    nested.AddComponent<Canvas>().SetOverrideSorting(true);
    early.AddComponent<Canvas>();
    late.AddComponent<Canvas>();
    EXPECT_EQ(Names(UiTraversal::SortingRoots(world)), (std::vector<std::string>{"Late", "Early", "Nested"}));
    early.transform().SetAsFirstSibling();
    EXPECT_EQ(Names(UiTraversal::SortingRoots(world)), (std::vector<std::string>{"Early", "Nested", "Late"}));
}

// Random scenes and random changes, checked against the walk after every change.
TEST(SortingRoots, MatchesAWalkOfEveryObjectThroughRandomChanges) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        World world;
        // The generator is seeded per scene, so a failing seed and step can be run again with the
        // same choices.
        std::mt19937 random(seed);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        std::vector<Ref<SceneObject>> objects;
        // Destroyed objects stay in the list and their Ref gives null, so this tries up to eight
        // random entries for a live one. A null result means eight misses or an empty list, not
        // that every object is gone.
        auto any = [&]() -> SceneObject* {
            for (int tries = 0; tries < 8 && !objects.empty(); ++tries)
                if (SceneObject* o = objects[pick(static_cast<int>(objects.size()))].Get()) return o;
            return nullptr;
        };
        // Two layers and three orders give only six combinations, so ties are frequent and the
        // hierarchy order gets tested often.
        auto addCanvas = [&](SceneObject& o) {
            Canvas& c = o.AddComponent<Canvas>();
            c.SetSortingOrder(pick(3));
            c.SetSortingLayer(pick(2));
            c.SetOverrideSorting(pick(2) == 0);
        };
        for (int i = 0; i < 50; ++i) {
            // A quarter of the objects are made as roots on purpose. The first is a root in any
            // case, as there is nothing to pick yet.
            SceneObject* parent = pick(4) == 0 ? nullptr : any();
            const std::string name = "O" + std::to_string(i);
            SceneObject& o = pick(4) == 0 ? world.CreateObject(name, parent) : world.CreateObject<RectTransform>(name, parent);
            if (pick(3) == 0) addCanvas(o);
            if (pick(12) == 0) o.SetActive(false);
            objects.emplace_back(o);
        }
        for (int step = 0; step < 120; ++step) {
            SceneObject* o = any();
            if (o == nullptr) break;
            switch (pick(10)) {
                case 0: o->SetActive(!o->activeSelf()); break;
                case 1:
                    if (Canvas* c = o->GetComponent<Canvas>()) c->SetEnabled(!c->enabled());
                    break;
                case 2:
                    if (Canvas* c = o->GetComponent<Canvas>()) c->SetOverrideSorting(!c->overrideSorting());
                    break;
                case 3: addCanvas(*o); break;  // a second canvas on an object takes over its rectangle
                case 4: {
                    SceneObject* to = pick(3) == 0 ? nullptr : any();
                    // Moving an object below one of its own descendants would close a loop in the
                    // hierarchy, so such a pick is skipped. A null target makes the object a root.
                    if (to == nullptr || !to->transform().IsChildOf(o->transform()))
                        o->transform().SetParent(to != nullptr ? &to->transform() : nullptr);
                    break;
                }
                case 5: o->transform().SetSiblingIndex(pick(4)); break;
                case 6: o->transform().SetAsLastSibling(); break;
                case 7:
                    // If the object has a canvas, half the time only that canvas is destroyed, at
                    // once. Otherwise the whole object is queued, and later steps may still pick
                    // and change it until case 9 runs the queue.
                    if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && pick(2) == 0) {
                        world.DestroyImmediate(*c);
                    } else {
                        world.Destroy(*o);  // still in the scene until the queue is processed
                    }
                    break;
                case 8: world.DestroyImmediate(*o); break;
                case 9:
                    world.ProcessDestroyQueue();
                    world.ReleaseDestroyed();
                    break;
            }
            // Names are compared first because they make a readable failure message. The pointer
            // check after it is stricter: two canvases on one object have the same name, and only
            // the pointers tell them apart.
            ASSERT_EQ(Names(UiTraversal::SortingRoots(world)), Names(ByWalk(world))) << "after step " << step;
            ASSERT_EQ(UiTraversal::SortingRoots(world), ByWalk(world)) << "after step " << step;
        }
    }
}

}  // namespace
