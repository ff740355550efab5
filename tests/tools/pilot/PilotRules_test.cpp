// The scripted player's own rules: how long it takes to notice a threat, and its flags.
#include "tools/pilot/Pilot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A threat as the probe leaves it after `frames` frames of `frameSeconds` each.
pilot::Threat SeenFor(int frames, float frameSeconds) {
    pilot::Threat t;
    for (int i = 0; i < frames; ++i) {
        ++t.age;
        t.seconds += frameSeconds;
    }
    return t;
}

TEST(PilotReaction, TakesTheSameTimeAtAnyFrameRate) {
    struct Case {
        int frames;
        float frameSeconds;
        bool noticed;
    };
    // 60 Hz headless frames; a slow window's 40 Hz and 10 Hz frames: 0.2 s in each.
    const Case cases[] = {{11, 1.0f / 60.0f, false}, {12, 1.0f / 60.0f, true}, {7, 0.025f, false},
                          {8, 0.025f, true},         {1, 0.1f, false},          {2, 0.1f, true}};
    for (const Case& c : cases)
        EXPECT_EQ(pilot::Noticed(SeenFor(c.frames, c.frameSeconds), 0.2f), c.noticed)
            << c.frames << " frames of " << c.frameSeconds << " s";
}

TEST(PilotFlags, HoldAfterTheEnd) {
    std::vector<std::string> args{"--battle", "5", "--pilot-hold", "4", "--pilot-stay", "--seed", "1"};
    pilot::PilotOptions options;
    EXPECT_EQ(pilot::TakePilotFlags(args, options), "");
    EXPECT_DOUBLE_EQ(options.holdAfterEnd, 4.0);
    EXPECT_TRUE(options.stayAfterEnd);
    EXPECT_EQ(args, (std::vector<std::string>{"--battle", "5", "--seed", "1"}));

    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--pilot-hold"},
                                                 std::vector<std::string>{"--pilot-hold", "soon"},
                                                 std::vector<std::string>{"--pilot-hold", "-1"},
                                                 std::vector<std::string>{"--pilot-hold", "nan"}}) {
        std::vector<std::string> line = bad;
        pilot::PilotOptions refused;
        EXPECT_NE(pilot::TakePilotFlags(line, refused), "") << bad.back();
    }
}

}  // namespace
