// The event bus: listener identity, typed and integer channels, changes during a dispatch.
#include "FrameworkFixture.h"

#include "game/framework/events/EvenDisableListener.h"
#include "game/framework/events/EventDestroyListener.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/events/EventTasks.h"
#include "game/framework/events/GameEvent.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

using namespace game;

namespace {

struct ItemChange {
    int id = 0;
    int amount = 0;
};

// Listeners that write what they hear into a shared journal.
struct Listener {
    // Listeners of one test share a journal, so it shows the order of calls between them as well
    // as their number. The pointer must outlive the listener.
    std::vector<std::string>* journal;
    std::string name;
    void OnItem(const ItemChange& e) { journal->push_back(name + ":" + std::to_string(e.amount)); }
    void OnAny() { journal->push_back(name + ":ping"); }
    void OnValue(const std::any& v) {
        // A dispatch without a value arrives as an empty any and is written as "none". any_cast
        // throws for a held value that is not an int, so send only ints to this listener.
        journal->push_back(name + ":" + (v.has_value() ? std::to_string(std::any_cast<int>(v)) : "none"));
    }
    void OnItemConst(const ItemChange&) const { journal->push_back(name + ":const"); }
};

class EventDispatcherTest : public zxtest::FrameworkFixture {
protected:
    std::vector<std::string> journal;
    // Bound when the fixture is built. After EventDispatcher::Dispose() this reference is dead, so
    // a test that disposes the dispatcher must fetch the instance again.
    EventDispatcher& bus = *EventDispatcher::Instance();
};

TEST_F(EventDispatcherTest, AListenerIsItsOwnerAndMethod) {
    Listener a{&journal, "a"}, b{&journal, "b"};
    bus.AddListener<ItemChange>(&a, &Listener::OnItem);
    bus.AddListener<ItemChange>(&a, &Listener::OnItem);  // the same pair: still one listener
    bus.AddListener<ItemChange>(&b, &Listener::OnItem);  // another owner
    bus.AddListener<ItemChange>(&a, &Listener::OnAny);   // another method of the same owner
    bus.AddListener<ItemChange>(&a, &Listener::OnItemConst);
    // The listeners run in the order they were added, and the pair added twice is heard once.
    bus.Dispatch(ItemChange{1, 5});
    EXPECT_EQ(journal, (std::vector<std::string>{"a:5", "b:5", "a:ping", "a:const"}));

    journal.clear();
    // Removing by owner and method takes away that one entry. The other two listeners of the same
    // owner stay, and so does the same method of b.
    bus.RemoveListener<ItemChange>(&a, &Listener::OnItem);  // removal builds the pair afresh
    bus.RemoveListener<ItemChange>(&b, &Listener::OnAny);   // never added: nothing happens
    bus.Dispatch(ItemChange{1, 6});
    EXPECT_EQ(journal, (std::vector<std::string>{"b:6", "a:ping", "a:const"}));

    // The record-less send reaches only the parameterless listener.
    journal.clear();
    bus.Dispatch<ItemChange>();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:ping"}));
}

TEST_F(EventDispatcherTest, IntegerChannelsHandTheValueOverUnchanged) {
    Listener a{&journal, "a"};
    bus.AddListener(7, &a, &Listener::OnValue);
    bus.AddListener(7, &a, &Listener::OnAny);
    // A lambda has no owner and method to be found by, so the returned token is the way to remove
    // it.
    const ListenerToken token = bus.AddListener(7, [this] { journal.push_back("lambda"); });
    bus.AddListener(8, &a, &Listener::OnAny);
    // Three sends, of which the last has no listeners: the first writes 42 through OnValue, the
    // second has no value and writes "none". The parameterless listeners hear both.
    bus.Dispatch(7, std::any(42));
    bus.Dispatch(7);
    bus.Dispatch(99);  // never registered
    EXPECT_EQ(journal, (std::vector<std::string>{"a:42", "a:ping", "lambda", "a:none", "a:ping", "lambda"}));

    journal.clear();
    bus.RemoveListener(token);
    bus.RemoveListener(7, &a, &Listener::OnValue);
    bus.Dispatch(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:ping"}));
    // Channel 8 was not written to the journal by the sends on 7 and keeps its listener after the
    // removals there.
    EXPECT_EQ(bus.ListenerCount(8), 1u);
}

TEST_F(EventDispatcherTest, ChangesDuringADispatchAreSafe) {
    // Each row: what the first listener does while the record is being handed out.
    struct Case {
        const char* name;
        // Receives the bus, the listener not yet added ("x"), the one registered second ("b") and
        // the token of the listener that is running.
        std::function<void(EventDispatcher&, Listener&, Listener&, ListenerToken&)> during;
        std::vector<std::string> firstDispatch;
        std::vector<std::string> secondDispatch;
    };
    const std::vector<Case> cases = {
        {"removes a later listener: it is not called any more",
         [](EventDispatcher& bus, Listener&, Listener& later, ListenerToken&) {
             bus.RemoveListener<ItemChange>(&later, &Listener::OnItem);
         },
         {"first", "c:1"},
         {"first", "c:2"}},
        {"removes itself: the rest still hear this one",
         [](EventDispatcher& bus, Listener&, Listener&, ListenerToken& self) { bus.RemoveListener(self); },
         {"first", "b:1", "c:1"},
         {"b:2", "c:2"}},
        {"adds a listener: it first hears the next dispatch",
         [](EventDispatcher& bus, Listener& added, Listener&, ListenerToken&) {
             bus.AddListener<ItemChange>(&added, &Listener::OnItem);
         },
         {"first", "b:1", "c:1"},
         {"first", "b:2", "c:2", "x:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts with a new dispatcher, so listeners left by the row before cannot write
        // into this journal. From here on the fixture's bus must not be used.
        EventDispatcher::Dispose();
        EventDispatcher& fresh = *EventDispatcher::Instance();
        journal.clear();
        Listener added{&journal, "x"}, b{&journal, "b"}, last{&journal, "c"};
        // Declared before the listener that captures it by reference. The token is assigned once
        // AddListener returns, which is before the first dispatch, so the running listener can
        // remove itself by it.
        ListenerToken self;
        self = fresh.AddListener<ItemChange>([&](const ItemChange&) {
            journal.push_back("first");
            c.during(fresh, added, b, self);
        });
        fresh.AddListener<ItemChange>(&b, &Listener::OnItem);
        fresh.AddListener<ItemChange>(&last, &Listener::OnItem);
        // The amounts 1 and 2 mark which dispatch a line came from, so "b:2" can only be from the
        // second.
        fresh.Dispatch(ItemChange{0, 1});
        EXPECT_EQ(journal, c.firstDispatch);
        journal.clear();
        fresh.Dispatch(ItemChange{0, 2});
        EXPECT_EQ(journal, c.secondDispatch);
    }
}

TEST_F(EventDispatcherTest, ListenersOfDestroyedObjectsAreDropped) {
    struct Hud : engine::Component {
        // Points to a counter in the test, because the component itself is gone when the result is
        // read.
        int* heard = nullptr;
        void OnStop() { ++*heard; }
    };
    int heard = 0;
    Hud& hud = world.CreateObject("Hud").AddComponent<Hud>();
    hud.heard = &heard;
    bus.AddListener<GameEvent::OnStopGame>(&hud, &Hud::OnStop);
    bus.Dispatch(GameEvent::OnStopGame{});
    // Destroyed at once and never unregistered by hand, so the dispatch that follows meets a
    // listener whose owner no longer exists.
    world.DestroyImmediate(hud.gameObject());
    bus.Dispatch(GameEvent::OnStopGame{});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(bus.ListenerCount<GameEvent::OnStopGame>(), 0u);
}

TEST_F(EventDispatcherTest, ListenerComponentsFollowTheirObject) {
    engine::SceneObject& badge = world.CreateObject("Badge");
    // The two components differ in when they listen: the first only while its object is active,
    // the second for as long as the object exists.
    auto& onEnabled = badge.AddComponent<EvenDisableListener>();
    auto& onAlive = badge.AddComponent<EventDestroyListener>();
    onEnabled.SetListener(3, [this] { journal.push_back("old"); });
    onEnabled.SetListener(3, [this] { journal.push_back("enabled"); });  // replaces, and removes, the old one
    onAlive.SetListener<GameEvent::OnEndWave>([this] { journal.push_back("alive"); });

    bus.Dispatch(3);
    bus.Dispatch<GameEvent::OnEndWave>();
    // While the badge is inactive the second round adds just "alive". Activating it registers the
    // first listener again, with the same callback, so the last send adds "enabled".
    badge.SetActive(false);
    bus.Dispatch(3);
    bus.Dispatch<GameEvent::OnEndWave>();
    badge.SetActive(true);
    bus.Dispatch(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"enabled", "alive", "alive", "enabled"}));

    // The badge is active here, so both components are still registered and have to remove
    // themselves.
    world.DestroyImmediate(badge);
    EXPECT_EQ(bus.ListenerCount(3), 0u);
    EXPECT_EQ(bus.ListenerCount<GameEvent::OnEndWave>(), 0u);
}

TEST_F(EventDispatcherTest, RecordsAndStaticCallbacks) {
    std::vector<int> drones;
    bus.AddListener<GameEvent::OnChangeDrone>([&](const GameEvent::OnChangeDrone& e) { drones.push_back(e.droneId); });
    // The static helper sends the OnChangeDrone record over the bus, so ordinary listeners hear
    // it.
    GameEvent::ChangeDrone(53);
    EXPECT_EQ(drones, std::vector<int>{53});

    const GameEvent::OnStartWave wave(3, 10, 1.5f, 1, 2);  // current wave first, as the senders pass it
    EXPECT_EQ(wave.currentWave, 3);
    EXPECT_EQ(wave.totalWave, 10);

    Listener a{&journal, "a"};
    GameEvent::OnMoveModeChanged().Add(&a, &Listener::OnAny);
    // The same pair again is not added twice: the journal below has one "a:ping" for the first
    // Invoke.
    GameEvent::OnMoveModeChanged().Add(&a, &Listener::OnAny);
    const ListenerToken fuel = GameEvent::OnFuelChanged().Add([this](int now, int max) {
        journal.push_back(std::to_string(now) + "/" + std::to_string(max));
    });
    GameEvent::OnMoveModeChanged().Invoke();
    // Both arguments reach the callback in order, giving "3/5". The later Invoke with 4 and 5
    // comes after the removal and leaves no trace.
    GameEvent::OnFuelChanged().Invoke(3, 5);
    GameEvent::OnMoveModeChanged().Remove(&a, &Listener::OnAny);
    GameEvent::OnFuelChanged().Remove(fuel);
    GameEvent::OnMoveModeChanged().Invoke();
    GameEvent::OnFuelChanged().Invoke(4, 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:ping", "3/5"}));
}

TEST_F(EventDispatcherTest, UnregisteringDuringShutdownCreatesNoDispatcher) {
    engine::SceneObject& badge = world.CreateObject("Badge");
    badge.AddComponent<EvenDisableListener>().SetListener(5, [] {});
    // The dispatcher goes while the badge is still registered. Disabling the badge then makes it
    // unregister, and doing so through a call that creates the instance on demand would bring up a
    // new dispatcher during shutdown.
    EventDispatcher::Dispose();
    badge.SetActive(false);
    EXPECT_FALSE(EventDispatcher::Initialized());
}

}  // namespace

namespace {

struct TaskOwner : engine::Component {};

TEST_F(EventDispatcherTest, ATaskWaitsForAMatchingEventAndStopsListeningWhenItGoes) {
    TaskOwner& owner = world.CreateObject("owner").AddComponent<TaskOwner>();
    std::optional<int> heard;
    int endWaves = 0;
    // The result is passed as a parameter and not captured. The lambda object is gone at the end
    // of this statement while the coroutine lives on, so a capture would dangle, whereas
    // parameters are kept in the coroutine's frame.
    owner.StartTask([](std::optional<int>& out) -> engine::Task {
        const ItemChange e = co_await WaitForEvent<ItemChange>([](const ItemChange& c) { return c.id == 2; });
        out = e.amount;
    }(heard));
    owner.StartTask([](int& count) -> engine::Task {
        co_await WaitForEvent<GameEvent::OnEndWave>();  // sent without a record
        ++count;
    }(endWaves));
    // Waits without a condition, so any ItemChange would do. It is stopped before it can go on, to
    // show that stopping a task also ends its listening.
    engine::TaskHandle stopped = owner.StartTask([]() -> engine::Task { co_await WaitForEvent<ItemChange>(); }());
    // StartTask runs each task up to its first wait at once, so both ItemChange waits are
    // registered before a frame has run.
    EXPECT_EQ(bus.ListenerCount<ItemChange>(), 2u);

    // The first record fails the id check and the second is the match. The third matches too but
    // comes after the wait has its event, so 20 and not 30 is the result.
    bus.Dispatch(ItemChange{1, 10});
    bus.Dispatch(ItemChange{2, 20});
    bus.Dispatch(ItemChange{2, 30});
    bus.Dispatch<GameEvent::OnEndWave>();
    EXPECT_FALSE(heard) << "the task goes on in the task stage";
    stopped.Stop();
    // The listener left belongs to the first task. It has its event but goes away only when the
    // task resumes in the next frame.
    EXPECT_EQ(bus.ListenerCount<ItemChange>(), 1u);
    app.RunFrames(1);
    EXPECT_EQ(heard, 20);
    EXPECT_EQ(endWaves, 1);
    EXPECT_EQ(bus.ListenerCount<ItemChange>(), 0u);
    EXPECT_EQ(bus.ListenerCount<GameEvent::OnEndWave>(), 0u);
}

}  // namespace
