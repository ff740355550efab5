// The order of component hooks through creation, activation, frames and destruction.
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Runs small scenes through a World and compares the component hooks, in the order they fired,
// with one expected string. Recorders append "id:Hook" to a shared Journal, and Scene::Frame adds
// a "|" before the world's steps, so text before the first bar comes from setup and text after a
// bar from that frame or from calls made before the next one. Table cases describe a scenario as a
// function on a Scene; the two tests at the end need a special component or a world that dies
// before the comparison.
struct Journal {
    std::vector<std::string> lines;
    std::string Joined() const {
        std::string out;
        for (const auto& l : lines) {
            if (!out.empty()) out += ' ';
            out += l;
        }
        return out;
    }
};

// Writes "id:Hook" for every hook and runs an optional action after it.
class Recorder : public Component {
public:
    using Action = std::function<void(Recorder&)>;
    // Switching off happens in the constructor, before the component can be enabled: a recorder
    // made with false logs Awake but no OnEnable until SetEnabled(true).
    Recorder(std::string id, Journal& journal, bool startEnabled = true) : id_(std::move(id)), journal_(journal) {
        SetEnabled(startEnabled);
    }
    // Keyed by the bare hook name, such as "Update", without the id. Under an active parent, Awake
    // and OnEnable fire inside AddComponent, so an action stored through the returned reference is
    // too late for them.
    std::map<std::string, Action> actions;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The line is written before the action runs, so hooks the action triggers appear after the
    // hook that caused them.
    void Note(const std::string& hook) {
        journal_.lines.push_back(id_ + ":" + hook);
        auto it = actions.find(hook);
        if (it != actions.end()) {
            // Moved to a local before the call, so the map is not touched afterwards and the
            // running function survives changes to actions, or even the end of this recorder.
            Action action = std::move(it->second);
            actions.erase(it);  // each action runs once
            action(*this);
        }
    }
    std::string id_;
    Journal& journal_;
};

// Updates without a word: a crowd that comes and goes around the recorders.
struct Quiet : Component {
    void Update() override {}
};

struct Scene {
    Journal journal;  // outlives the world, whose shutdown still writes to it
    World world;

    // The id names both the object and its recorder. Under an active parent, Awake is already in
    // the journal when this returns, and OnEnable too if enabled.
    Recorder& Make(const std::string& id, SceneObject* parent = nullptr, bool enabled = true) {
        return world.CreateObject(id, parent).AddComponent<Recorder>(id, journal, enabled);
    }
    // Does by hand the world's part of a frame. The destroy queue is handled after the late
    // update, which is why queued objects still complete the frame.
    void Frame() {
        journal.lines.push_back("|");
        world.time().BeginFrame(1.0f / 60.0f);
        world.RunUpdate();
        world.RunLateUpdate();
        world.ProcessDestroyQueue();
        world.ReleaseDestroyed();
    }
};

struct LifecycleCase {
    const char* name;
    std::function<void(Scene&)> run;
    const char* expected;
};

const LifecycleCase kCases[] = {
    {"awake and enable at once, start before the first update",
     [](Scene& s) {
         s.Make("a");
         s.Frame();
         s.Frame();
     },
     "a:Awake a:OnEnable | a:Start a:Update a:LateUpdate | a:Update a:LateUpdate"},
    {"an inactive parent holds awake until activation",
     [](Scene& s) {
         SceneObject& p = s.world.CreateObject("p");
         p.SetActive(false);
         s.Make("c", &p);
         s.Frame();
         // Awake and OnEnable fire inside this call, so they land before the next bar, while Start
         // waits for the frame.
         p.SetActive(true);
         s.Frame();
     },
     "| c:Awake c:OnEnable | c:Start c:Update c:LateUpdate"},
    {"deactivation cascades parents first and reactivation does not awake or start again",
     [](Scene& s) {
         Recorder& p = s.Make("p");
         s.Make("c", &p.gameObject());
         s.Frame();
         p.gameObject().SetActive(false);
         s.Frame();
         p.gameObject().SetActive(true);
         s.Frame();
     },
     "p:Awake p:OnEnable c:Awake c:OnEnable | p:Start c:Start p:Update c:Update p:LateUpdate c:LateUpdate "
     "p:OnDisable c:OnDisable | p:OnEnable c:OnEnable | p:Update c:Update p:LateUpdate c:LateUpdate"},
    {"a disabled component awakes but is enabled only when asked",
     [](Scene& s) {
         Recorder& a = s.Make("a", nullptr, false);
         s.Frame();
         // Start was held back along with OnEnable: the frame before this logs nothing, and Start
         // follows in the next one.
         a.SetEnabled(true);
         s.Frame();
         a.SetEnabled(false);
         s.Frame();
     },
     "a:Awake | a:OnEnable | a:Start a:Update a:LateUpdate a:OnDisable |"},
    {"deferred destroy waits for the frame end, then children first",
     [](Scene& s) {
         Recorder& p = s.Make("p");
         s.Make("c", &p.gameObject());
         // Queued before any frame has run, yet both objects still start and update once before
         // teardown.
         s.world.Destroy(p.gameObject());
         s.Frame();
         s.Frame();
     },
     "p:Awake p:OnEnable c:Awake c:OnEnable | p:Start c:Start p:Update c:Update p:LateUpdate c:LateUpdate "
     "c:OnDisable c:OnDestroy p:OnDisable p:OnDestroy |"},
    {"objects created during an update start updating next frame",
     [](Scene& s) {
         Recorder& a = s.Make("a");
         // b awakes in the middle of a's update but gets neither Update nor LateUpdate in that
         // frame; its Start opens the next one.
         a.actions["Update"] = [&s](Recorder&) { s.Make("b"); };
         s.Frame();
         s.Frame();
     },
     "a:Awake a:OnEnable | a:Start a:Update b:Awake b:OnEnable a:LateUpdate | b:Start a:Update b:Update "
     "a:LateUpdate b:LateUpdate"},
    {"a component enabled during an update starts next frame",
     [](Scene& s) {
         Recorder& a = s.Make("a");
         Recorder& b = s.Make("b", nullptr, false);
         a.actions["Update"] = [&b](Recorder&) { b.SetEnabled(true); };
         s.Frame();
         s.Frame();
     },
     "a:Awake a:OnEnable b:Awake | a:Start a:Update b:OnEnable a:LateUpdate | b:Start a:Update b:Update "
     "a:LateUpdate b:LateUpdate"},
    {"destroying a later sibling inside an update skips its update",
     [](Scene& s) {
         Recorder& a = s.Make("a");
         Recorder& b = s.Make("b");
         s.Frame();
         // b comes after a in the update order, so its Update is still pending when it is torn
         // down and must be skipped.
         a.actions["Update"] = [&s, ref = Ref<SceneObject>(b.gameObject())](Recorder&) {
             s.world.DestroyImmediate(*ref);
         };
         s.Frame();
     },
     "a:Awake a:OnEnable b:Awake b:OnEnable | a:Start b:Start a:Update b:Update a:LateUpdate b:LateUpdate | "
     "a:Update b:OnDisable b:OnDestroy a:LateUpdate"},
    {"an object destroyed in a hook that destroys others finishes the whole chain",
     [](Scene& s) {
         Recorder& a = s.Make("a");
         Recorder& b = s.Make("b");
         a.actions["OnDestroy"] = [&s, ref = Ref<SceneObject>(b.gameObject())](Recorder&) {
             // This queues b while the queue is being worked through, and b must still go in the
             // same frame, before any further bar.
             if (ref) s.world.Destroy(*ref);
         };
         s.world.Destroy(a.gameObject());
         s.Frame();
     },
     "a:Awake a:OnEnable b:Awake b:OnEnable | a:Start b:Start a:Update b:Update a:LateUpdate b:LateUpdate "
     "a:OnDisable a:OnDestroy b:OnDisable b:OnDestroy"},
    {"an object that never was active is destroyed without hooks",
     [](Scene& s) {
         SceneObject& p = s.world.CreateObject("p");
         p.SetActive(false);
         s.Make("c", &p);
         s.world.Destroy(p);
         s.Frame();
     },
     "|"},
    {"DestroyImmediate tears down at once",
     [](Scene& s) {
         Recorder& a = s.Make("a");
         s.world.DestroyImmediate(a.gameObject());
         s.Frame();
     },
     "a:Awake a:OnEnable a:OnDisable a:OnDestroy |"},
    {"components that join after a crowd left start once, and one made in a Start starts next frame",
     [](Scene& s) {
         s.Make("a");
         s.Frame();
         std::vector<SceneObject*> crowd;
         for (int i = 0; i < 100; ++i) {
             crowd.push_back(&s.world.CreateObject("crowd"));
             crowd.back()->AddComponent<Quiet>();
         }
         s.Frame();
         // A hundred components leave at once before c joins, so the lists of components to start
         // and update must neither lose c nor run it twice.
         for (SceneObject* o : crowd) s.world.DestroyImmediate(*o);
         Recorder& c = s.Make("c");
         // d is made while Start hooks are running: it awakes at once, but its own Start waits a
         // frame, even though a and c update in this one.
         c.actions["Start"] = [&s](Recorder&) { s.Make("d"); };
         s.Frame();
         s.Frame();
     },
     "a:Awake a:OnEnable | a:Start a:Update a:LateUpdate | a:Update a:LateUpdate c:Awake c:OnEnable "
     "| c:Start d:Awake d:OnEnable a:Update c:Update a:LateUpdate c:LateUpdate "
     "| d:Start a:Update c:Update d:Update a:LateUpdate c:LateUpdate d:LateUpdate"},
    {"a component added during an update is awoken at once and updates next frame",
     [](Scene& s) {
         Recorder& b = s.Make("b");
         // Adds to the very object whose component is updating, so its component list grows during
         // the update.
         b.actions["Update"] = [&s](Recorder& self) { self.gameObject().AddComponent<Recorder>("c", s.journal); };
         s.Frame();
         s.Frame();
     },
     "b:Awake b:OnEnable | b:Start b:Update c:Awake c:OnEnable b:LateUpdate | c:Start b:Update c:Update "
     "b:LateUpdate c:LateUpdate"},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, HooksRunInOrder) {
    Scene s;
    GetParam().run(s);
    // Compared while the scene is alive, so teardown hooks of objects a case leaves behind are not
    // part of the expected text.
    EXPECT_EQ(s.journal.Joined(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LifecycleCase>& info) {
                             // Test names may not contain spaces, so the index stands in for the
                             // case's sentence. Inserting a case renumbers those after it.
                             return "case" + std::to_string(info.index);
                         });

TEST(LifecycleSelf, DestroyingItselfInAwakeSkipsEnable) {
    Scene s;
    SceneObject& o = s.world.CreateObject("a");
    // The action must be in place before Awake, so build the component by hand.
    struct SelfDestroyer : Recorder {
        using Recorder::Recorder;
        // Logs first, then destroys. As the component was never enabled, OnDestroy comes without
        // an OnDisable.
        void Awake() override {
            Recorder::Awake();
            world().DestroyImmediate(gameObject());
        }
    };
    o.AddComponent<SelfDestroyer>("a", s.journal);
    s.Frame();
    EXPECT_EQ(s.journal.Joined(), "a:Awake a:OnDestroy |");
    EXPECT_EQ(s.world.liveObjectCount(), 0u);
}

TEST(LifecycleSelf, WorldShutdownTearsDownEverything) {
    Journal journal;
    {
        // The inner scope ends the world before the comparison. No frame runs, so no Start
        // appears, and the child goes before its parent.
        World world;
        SceneObject& p = world.CreateObject("p");
        p.AddComponent<Recorder>("p", journal);
        world.CreateObject("c", &p).AddComponent<Recorder>("c", journal);
    }
    EXPECT_EQ(journal.Joined(), "p:Awake p:OnEnable c:Awake c:OnEnable c:OnDisable c:OnDestroy p:OnDisable p:OnDestroy");
}

}  // namespace
