// A drawn badge on a button: its red dot follows its node's digits when its listeners hear
// their channels, goes off when the button is tapped, and nothing keeps calling a badge or a
// listener that is gone.
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/core/StructDefine.h"
#include "game/data/items/UItemListener.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/badges/UIntListener.h"
#include "game/framework/badges/UNode.h"
#include "game/framework/badges/UNoti.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "support/GameWorld.h"
#include "game/framework_util/DigitsNode.h"

using namespace game;

namespace {

using zxtest::DigitsNode;

// Follows a badge from a change in its node's digits, through a message on the EventDispatcher and
// a listener, to the red dot, and off again on a tap. A table of cases repeats that path for a
// listener on numbered channels and one on a typed item message. The fixture holds the app and the
// node, and a frame has to run after a badge is built, since its listeners and button are wired
// only then. The last test uses the listeners without a badge, to check what stays on the bus when
// they or the bus go first.
struct ListenerCase {
    const char* name;
    std::function<UNotiListener&(engine::SceneObject&)> add;
    std::function<void()> send;      // what the badge listens to
    std::function<void()> unheard;   // what it does not
    std::function<std::size_t()> onBus;
};

std::vector<ListenerCase> Cases() {
    // Looks the dispatcher up at each use, so no case keeps a pointer to one that has been
    // disposed.
    auto bus = [] { return EventDispatcher::Instance(); };
    return {
        {"channels 2 and 11",
         [](engine::SceneObject& o) -> UNotiListener& {
             auto& l = o.AddComponent<UIntListener>();
             // Both channels are set before anything registers. Only 11 is ever sent, but onBus
             // adds up the two counts, so a subscription left behind on 2 shows as well.
             l.eventChanels = {2, 11};
             return l;
         },
         [bus] { bus()->Dispatch(11); }, [bus] { bus()->Dispatch(6); },
         [bus] { return bus()->ListenerCount(2) + bus()->ListenerCount(11); }},
        {"item changes", [](engine::SceneObject& o) -> UNotiListener& { return o.AddComponent<UItemListener>(); },
         [bus] { bus()->Dispatch(StructDefine::ItemChange{EnumDefine::IDItem{}, 50}); }, [bus] { bus()->Dispatch(2); },
         [bus] { return bus()->ListenerCount<StructDefine::ItemChange>(); }},
    };
}

class BadgeViewTest : public ::testing::Test {
protected:
    engine::Application app;
    engine::World& world = app.world();
    // The test and the badge share this node: a write to digits changes nothing on screen until a
    // listener hears a message and the badge compares again.
    std::shared_ptr<DigitsNode> node = [] {
        auto shop = std::make_shared<DigitsNode>("Shop");
        shop->digits = "0";
        return shop;
    }();

    // Runs before the fixture's members are destroyed, so components still alive in the app
    // outlast the bus. The end of the last test checks that order for a listener.
    void TearDown() override { EventDispatcher::Dispose(); }

    // A shop button carrying its badge, its dot and the listener of the case.
    UNoti& MakeBadge(const ListenerCase& c, engine::SceneObject*& dot) {
        engine::SceneObject& shop = world.CreateObject<engine::RectTransform>("ShopButton");
        shop.AddComponent<engine::Image>();
        auto& button = shop.AddComponent<engine::Button>();
        UNoti& badge = shop.AddComponent<UNoti>();
        // Button, listener, dot and node are all in place before the frame below; a badge filled
        // in after its Start would miss the wiring.
        badge.button = button;
        badge.listeners.push_back(c.add(shop));
        // Hands out the dot's own object, so a test can check what is drawn apart from what
        // Active() reports.
        dot = &badge.notiGraphic.CreateDot(shop).gameObject();
        badge.ChangeNode(node);
        app.RunFrame();  // Start: listeners and the button wired
        return badge;
    }
};

TEST_F(BadgeViewTest, TheDotFollowsTheDigitsItsListenersHearAndGoesOffOnTap) {
    for (const ListenerCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The node outlives each round of the loop: the first case leaves digits "21" and version
        // "2", which would spoil the start of the second.
        node->digits = "0";
        node->Reset();
        engine::SceneObject* dot = nullptr;
        UNoti& badge = MakeBadge(c, dot);
        EXPECT_FALSE(badge.Active());  // built "0" against the reset version "0": nothing new
        EXPECT_FALSE(dot->activeSelf());
        node->digits = "1";

        struct Step {
            const char* what;
            std::function<void()> act;
            bool shown;
        };
        // The steps build on each other and can't be reordered. "1" against version "0" lights the
        // dot, and the tap makes the version "1", so hearing "1" again or the lower "0" leaves it
        // off. "2" is greater and lights it; after a tap at "2", "21" has a second position that
        // the version lacks, which counts as new.
        const std::vector<Step> steps = {
            {"new digit, not heard", [&] { c.unheard(); }, false},
            {"new digit, heard", [&] { c.send(); }, true},
            {"tap acknowledges", [&] { ASSERT_TRUE(badge.button->Press()); }, false},
            {"same digits heard again", [&] { c.send(); }, false},
            {"lower digit heard", [&] { node->digits = "0"; c.send(); }, false},
            {"greater digit heard", [&] { node->digits = "2"; c.send(); }, true},
            {"new position heard", [&] { ASSERT_TRUE(badge.button->Press()); node->digits = "21"; c.send(); }, true},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            // A failed ASSERT inside a step leaves only that step's lambda, so the two checks
            // below still run for it.
            step.act();
            EXPECT_EQ(badge.Active(), step.shown);
            EXPECT_EQ(dot->activeSelf(), step.shown);
        }
        // The last tap came at "2". Showing "21" does not acknowledge it, so the version stays
        // behind.
        EXPECT_EQ(node->Version(), "2");

        world.DestroyImmediate(badge.gameObject());
        // The subscriptions must be gone as soon as the object is destroyed, with no frame in
        // between.
        EXPECT_EQ(c.onBus(), 0u);
        c.send();  // no badge left to call
    }
}

// A badge placed by a template: its node by name, a framework button, a listener and a drawn dot.
TEST_F(BadgeViewTest, ATemplateBadgeFindsItsNodeListensAndIsAcknowledgedThroughItsButtonBase) {
    auto& registry = world.components();
    zxtest::RegisterGameComponents(registry);
    registry.Add<UNoti>("UNoti", [this] {
        auto badge = std::make_unique<UNoti>();
        // Set on each badge as it is created, so the template's "Shop" can be resolved to the
        // fixture's node. Any other name gives null, a badge without a node.
        badge->findNode = [this](std::string_view name) { return name == "Shop" ? node : nullptr; };
        return badge;
    });
    node->digits = "0";
    node->Reset();
    engine::SceneObject* shop = world.templates().InstantiateJson(
        {{"name", "ShopButton"},
         {"components",
          {{{"type", "RectTransform"}},
           {{"type", "Image"}},
           {{"type", "ButtonBase"}},
           {{"type", "UIntListener"}, {"eventChanels", {2}}},
           {{"type", "UNoti"}, {"node", "Shop"}, {"button", ""}, {"listeners", {""}}}}}},
        nullptr, "test");
    ASSERT_NE(shop, nullptr);
    app.RunFrame();
    UNoti* badge = shop->GetComponent<UNoti>();
    ASSERT_NE(badge, nullptr);
    ASSERT_EQ(badge->Node(), node);
    // Nothing here calls CreateDot, unlike MakeBadge: the badge must have its dot by the end of
    // the first frame.
    ASSERT_NE(badge->notiGraphic.graphic.Get(), nullptr) << "a dot is drawn on the button";

    node->digits = "1";
    EventDispatcher::Instance()->Dispatch(2);
    EXPECT_TRUE(badge->Active());
    EXPECT_TRUE(badge->notiGraphic.graphic->activeSelf());
    // Goes through the click event of ButtonBase, where the test above presses an engine Button.
    // Either way the node's version must catch up with its digits.
    shop->GetComponent<ButtonBase>()->onClick().Invoke();
    EXPECT_FALSE(badge->Active());
    EXPECT_EQ(node->Version(), "1");

    world.DestroyImmediate(*shop);
    EXPECT_EQ(EventDispatcher::Instance()->ListenerCount(2), 0u);
}

TEST_F(BadgeViewTest, AListenerThatGoesFirstTakesItsBadgesOffTheBus) {
    for (const ListenerCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& holder = world.CreateObject("Listener");
        UNotiListener& listener = c.add(holder);
        int calls = 0;
        // The address of calls is the key of the registration. With the same key used twice, one
        // message must give 10: a total of 11 would mean both callbacks ran, and 1 that the first
        // one stayed.
        listener.Register(&calls, [&] { ++calls; });
        listener.Register(&calls, [&] { calls += 10; });  // replaces the first
        c.send();
        EXPECT_EQ(calls, 10);
        world.DestroyImmediate(holder);
        // Nobody called Unregister here; the listener has to leave the bus by itself when it is
        // destroyed.
        EXPECT_EQ(c.onBus(), 0u);
        c.send();
        EXPECT_EQ(calls, 10);
    }
    // Unregistering after the bus was torn down neither fails nor brings the bus back.
    engine::SceneObject& holder = world.CreateObject("Late");
    auto& late = holder.AddComponent<UIntListener>();
    late.eventChanels = {3};
    late.Register(this, [] {});
    EventDispatcher::Dispose();
    late.Unregister(this);
    EXPECT_FALSE(EventDispatcher::Initialized());
    // The listener drops its own record of the registration even though there is no bus left to
    // take it from.
    EXPECT_EQ(late.RegisteredCount(), 0u);
}

}  // namespace
