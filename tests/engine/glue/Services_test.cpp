// Services on the World: lookup by type, ownership, and the order they go in.
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

// Records its death, and whether the services it depends on are still there.
struct Audio {
    virtual ~Audio() = default;
    virtual const char* Name() const { return "audio"; }
};
struct NullAudio final : Audio {
    Journal* journal;
    explicit NullAudio(Journal* j) : journal(j) {}
    ~NullAudio() override { journal->lines.push_back("audio dies"); }
    const char* Name() const override { return "null audio"; }
};
struct Input {
    Journal* journal;
    World* world;
    Input(Journal* j, World* w) : journal(j), world(w) {}
    ~Input() {
        journal->lines.push_back(std::string("input dies, audio ") +
                                 (world->services().Get<Audio>() != nullptr ? "still there" : "gone"));
    }
};
struct Renderer {};

// Uses a service in its teardown hook.
struct Speaker : Component {
    Journal* journal = nullptr;
    void OnDestroy() override {
        Audio* audio = world().services().Get<Audio>();
        journal->lines.push_back(std::string("speaker destroyed, ") + (audio ? audio->Name() : "no audio"));
    }
};

TEST(Services, LookupIsByTheTypeAddedUnderAndMissingOnesAreNull) {
    Journal journal;  // outlives the World and the audio it keeps
    World world;
    ServiceRegistry& services = world.services();
    EXPECT_EQ(services.Get<Audio>(), nullptr);

    Audio* audio = services.Add<Audio>(std::make_unique<NullAudio>(&journal));
    EXPECT_EQ(services.Get<Audio>(), audio);
    EXPECT_EQ(services.Get<NullAudio>(), nullptr);  // keyed by Audio, not by the dynamic type
    EXPECT_STREQ(World::Current().services().Get<Audio>()->Name(), "null audio");

    Renderer renderer;  // not owned
    EXPECT_EQ(&services.Set(renderer), &renderer);
    EXPECT_TRUE(services.Has<Renderer>());
    EXPECT_EQ(services.size(), 2u);

    // Replacing destroys the owned one it replaces; removing a borrowed one only forgets it.
    services.Add<Audio>(std::make_unique<NullAudio>(&journal));
    EXPECT_EQ(journal.lines, std::vector<std::string>{"audio dies"});
    EXPECT_NE(services.Get<Audio>(), audio);
    EXPECT_TRUE(services.Remove<Renderer>());
    EXPECT_FALSE(services.Remove<Renderer>());
    EXPECT_EQ(services.Get<Renderer>(), nullptr);

    LogCapture capture;
    EXPECT_EQ(services.Add<Renderer>(nullptr), nullptr);
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_FALSE(services.Has<Renderer>());
}

TEST(Services, TheyOutliveTheObjectsAndGoNewestFirstWhenTheWorldDies) {
    Journal journal;
    {
        auto world = std::make_unique<World>();
        world->services().Add<Audio>(std::make_unique<NullAudio>(&journal));
        world->services().Add(std::make_unique<Input>(&journal, world.get()));
        world->CreateObject("Radio").AddComponent<Speaker>().journal = &journal;
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"speaker destroyed, null audio",
                                                       "input dies, audio still there", "audio dies"}));
}

}  // namespace
