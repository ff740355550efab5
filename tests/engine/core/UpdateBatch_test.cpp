// Kernels that run the frames of many components at once: who runs, in what order, from which
// frame, and what happens as members come and go while a kernel runs.
#include "engine/core/UpdateBatch.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Its Update and its kernel's step write different words, so the journal shows which ran it.
struct Dart : Component {
    std::string id;
    std::vector<std::string>* log = nullptr;
    std::function<void(Dart&)> onStep;  // runs once, inside the kernel's step
    void Update() override { log->push_back(id + ":Update"); }
    void Step() {
        log->push_back(id + ":Step");
        if (auto action = std::move(onStep)) {
            onStep = nullptr;
            action(*this);
        }
    }
};

struct Darts final : UpdateBatch {
    void Run(Component* const* members, std::size_t count) override {
        for (std::size_t i = 0; i < count; ++i) {
            if (auto* d = static_cast<Dart*>(members[i])) d->Step();
        }
    }
};

// The kernel cannot stand in for a Start or a LateUpdate.
struct Starter : Component {
    void Start() override {}
    void Update() override {}
};
struct Later : Component {
    void LateUpdate() override {}
};

struct Scene {
    std::vector<std::string> log;  // outlives the world
    World world;

    UpdateBatches& batches() { return UpdateBatches::Of(world); }
    Darts& darts() { return batches().Kernel<Darts>(); }
    bool Join(Dart& d) { return batches().Join(d, darts()); }
    Dart& Make(const std::string& id, bool batched = true) {
        Dart& d = world.CreateObject(id).AddComponent<Dart>();
        d.id = id;
        d.log = &log;
        if (batched) {
            EXPECT_TRUE(Join(d));
        }
        return d;
    }
    std::string Frame() {
        log.clear();
        world.time().BeginFrame(1.0f / 60.0f);
        world.RunUpdate();
        world.RunLateUpdate();
        world.ProcessDestroyQueue();
        world.ReleaseDestroyed();
        std::string out;
        for (const std::string& line : log) out += (out.empty() ? "" : " ") + line;
        return out;
    }
};

TEST(UpdateBatch, MembersRunInJoinOrderThroughTheKernelAndNotTheirUpdate) {
    Scene s;
    s.Make("a");
    s.Make("plain", false);
    s.Make("b");
    EXPECT_EQ(&s.darts(), &s.batches().Kernel<Darts>());  // one kernel of a kind per World
    EXPECT_EQ(s.Frame(), "a:Step b:Step plain:Update");
    EXPECT_EQ(s.Frame(), "a:Step b:Step plain:Update");
    EXPECT_EQ(s.darts().size(), 2u);
}

TEST(UpdateBatch, OnlyComponentsLiveAtTheNextUpdateStageAndWithoutStartOrLateUpdateJoin) {
    Scene s;
    Starter& starter = s.world.CreateObject("s").AddComponent<Starter>();
    Later& later = s.world.CreateObject("l").AddComponent<Later>();
    EXPECT_FALSE(s.batches().Join(starter, s.darts()));
    EXPECT_FALSE(s.batches().Join(later, s.darts()));
    Dart& off = s.Make("off", false);
    off.SetEnabled(false);
    EXPECT_FALSE(s.Join(off));
    // Handed over, then disabled before the stage: it stays out of both.
    s.Make("gone").SetEnabled(false);
    s.Make("a");
    EXPECT_EQ(s.Frame(), "a:Step");
    EXPECT_EQ(s.darts().size(), 1u);
    // A member disabled and enabled again is back in the update list: joining is asked anew.
    Dart& a = *s.world.Find("a")->GetComponent<Dart>();
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(s.Frame(), "a:Update");
    EXPECT_EQ(s.darts().size(), 0u);
}

// Three members a, b, c; something happens during the kernel's run of the first frame.
struct ComingAndGoing {
    const char* name;
    std::function<void(Scene&, Dart& a, Dart& b, Dart& c)> arrange;
    const char* frame1;
    const char* frame2;
};

const ComingAndGoing kComingAndGoing[] = {
    {"one disabled by an earlier member's step is not run, and stays out",
     [](Scene&, Dart& a, Dart& b, Dart&) { a.onStep = [&b](Dart&) { b.SetEnabled(false); }; }, "a:Step c:Step",
     "a:Step c:Step"},
    {"one that leaves its object inactive in its step is gone from the next frame",
     [](Scene&, Dart&, Dart& b, Dart&) { b.onStep = [](Dart& d) { d.gameObject().SetActive(false); }; },
     "a:Step b:Step c:Step", "a:Step c:Step"},
    {"one made and moved in during the run steps from the next frame, last",
     [](Scene& s, Dart& a, Dart&, Dart&) { a.onStep = [&s](Dart&) { s.Make("d"); }; }, "a:Step b:Step c:Step",
     "a:Step b:Step c:Step d:Step"},
    {"one sent back to the update list during the run updates from the next frame",
     [](Scene& s, Dart& a, Dart&, Dart& c) { a.onStep = [&s, &c](Dart&) { s.batches().Leave(c); }; },
     "a:Step b:Step c:Step", "a:Step b:Step c:Update"},
    {"one destroyed during the run is not run again",
     [](Scene& s, Dart& a, Dart& b, Dart&) { a.onStep = [&s, &b](Dart&) { s.world.DestroyImmediate(b.gameObject()); }; },
     "a:Step c:Step", "a:Step c:Step"},
    {"one that joins and leaves again during the run never steps",
     [](Scene& s, Dart& a, Dart&, Dart&) {
         a.onStep = [&s](Dart&) {
             Dart& d = s.Make("d");
             d.SetEnabled(false);
         };
     },
     "a:Step b:Step c:Step", "a:Step b:Step c:Step"},
};

TEST(UpdateBatch, MembersComingAndGoingWhileTheKernelRuns) {
    for (const ComingAndGoing& k : kComingAndGoing) {
        SCOPED_TRACE(k.name);
        Scene s;
        Dart& a = s.Make("a");
        Dart& b = s.Make("b");
        Dart& c = s.Make("c");
        k.arrange(s, a, b, c);
        EXPECT_EQ(s.Frame(), k.frame1);
        EXPECT_EQ(s.Frame(), k.frame2);
    }
}

// Bullets go back to their pool a few a frame while others join: over many frames, with more
// places left than a kernel keeps open and then fewer again, the members still step in the
// order they joined, each once, and one that left and came back steps last.
TEST(UpdateBatch, MembersLeavingAndJoiningOverManyFramesKeepTheJoinOrder) {
    Scene s;
    std::vector<Dart*> joined;  // the members, in the order they joined
    for (int i = 0; i < 200; ++i) joined.push_back(&s.Make("d" + std::to_string(i)));
    int made = 200;
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        // For 25 frames 9 leave and 2 join, then 1 leaves and 6 join (and one comes back).
        const int leaving = frame < 25 ? 9 : 1, joining = frame < 25 ? 2 : 6;
        for (int k = 0; k < leaving && !joined.empty(); ++k) {
            const std::size_t at = static_cast<std::size_t>(frame * 7 + k * 13) % joined.size();
            joined[at]->SetEnabled(false);
            if (frame == 30 && k == 0) {
                joined[at]->SetEnabled(true);  // back in the update list, and asked to join anew
                EXPECT_TRUE(s.Join(*joined[at]));
                joined.push_back(joined[at]);
            }
            joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(at));
        }
        for (int k = 0; k < joining; ++k) joined.push_back(&s.Make("d" + std::to_string(made++)));
        std::string expected;
        for (const Dart* d : joined) expected += (expected.empty() ? "" : " ") + d->id + ":Step";
        ASSERT_EQ(s.Frame(), expected);
        EXPECT_EQ(s.darts().size(), joined.size());
    }
}

// As with the update list, a component that joins during the frame's Update stage (a gun's
// Update spawning a bullet, or a Start) first runs the next frame, and is not updated meanwhile.
TEST(UpdateBatch, JoiningDuringTheUpdateStageRunsFromTheNextFrame) {
    struct Gun : Component {
        Scene* scene = nullptr;
        bool fired = false;
        void Start() override { scene->Make("fromStart"); }
        void Update() override {
            if (!fired) scene->Make("fromUpdate");
            fired = true;
        }
    };
    Scene s;
    s.world.CreateObject("gun").AddComponent<Gun>().scene = &s;
    EXPECT_EQ(s.Frame(), "");
    EXPECT_EQ(s.Frame(), "fromStart:Step fromUpdate:Step");
}

}  // namespace
