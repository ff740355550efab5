/*
 * Replays scripted touches and key presses into an Input frame by frame, and checks how script
 * text and script files are read. Replay turns what the Input shows on each frame into one line of
 * text, so a whole run compares against a short list. Events come from text, from API calls or
 * from files under the build folder. The file tests hold a LogCapture while loading, because the
 * reason for a refused file or line is looked up in the log.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// One line per frame with something to see: "frame: touch phases / keys".
std::vector<std::string> Replay(const ScriptedInput& script, int frames) {
    Input input;
    std::vector<std::string> seen;
    for (int frame = 0; frame < frames; ++frame) {
        // BeginFrame has to run before Apply, so that a frame shows its own changes: a touch that
        // began on frame 3 reads as still on frame 4.
        input.BeginFrame();
        script.Apply(frame, input);
        std::string line;
        for (const Touch& t : input.Touches()) {
            // Indexed by the number of the phase, so the names must stay in the order of the phase
            // enumerators.
            static const char* kPhase[] = {"began", "moved", "still", "ended"};
            line += fmt::format("t{} {} {},{} ", t.id, kPhase[static_cast<int>(t.phase)], t.position.x, t.position.y);
        }
        if (input.BackPressed()) line += "back ";
        if (input.GetKeyDown(SDL_SCANCODE_SPACE)) line += "space-down ";
        if (input.GetKeyUp(SDL_SCANCODE_SPACE)) line += "space-up ";
        // Quiet frames leave no entry, which is why the expected lists have gaps. Each piece ends
        // in a space, and so do the expected strings.
        if (!line.empty()) seen.push_back(std::to_string(frame) + ": " + line);
    }
    return seen;
}

}  // namespace

TEST(ScriptedInput, ReplaysTouchesAndKeysOnTheirFrames) {
    ScriptedInput script;
    ASSERT_TRUE(script.LoadText(R"(
# a drag, a tap on another finger, then back
frame 3 down 270 800
frame 5 move 300 700   # moving
frame 6 up 300 700
frame 6 down 10 20 touch 2
frame 6 up 10 20 touch 2
frame 9 key Escape
frame 10 keydown Space
frame 12 keyup Space
frame 13 key AC Back
)"));
    // Touch 2 goes down and up within frame 6, yet its end shows on frame 7, so both phases can be
    // seen. Touches without a number get id 0, and both Escape and AC Back arrive as back.
    const std::vector<std::string> expected = {
        "3: t0 began 270,800 ",
        "4: t0 still 270,800 ",
        "5: t0 moved 300,700 ",
        "6: t0 ended 300,700 t2 began 10,20 ",
        "7: t2 ended 10,20 ",
        "9: back ",
        "10: space-down ",
        "12: space-up ",
        "13: back ",
    };
    EXPECT_EQ(Replay(script, 16), expected);
    EXPECT_EQ(Replay(script, 16), expected);  // the same every run
    EXPECT_EQ(script.LastFrame(), 14);     // the Back press lifts on frame 14
}

TEST(ScriptedInput, ApiEventsMergeWithFileEventsInFrameOrder) {
    ScriptedInput script;
    // The up is added before the down, and the move on frame 4 comes last, from text. The touch
    // ends at 1,1, the place the up names, not at 2,2 where the move left it.
    script.AddTouch(8, ScriptedInput::Action::Up, {1, 1});
    script.AddTouch(2, ScriptedInput::Action::Down, {1, 1});
    script.AddKeyPress(5, SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(script.LoadText("frame 4 move 2 2"));
    EXPECT_EQ(Replay(script, 10), (std::vector<std::string>{
                                   "2: t0 began 1,1 ", "3: t0 still 1,1 ", "4: t0 moved 2,2 ",
                                   "5: t0 still 2,2 back ", "6: t0 still 2,2 ", "7: t0 still 2,2 ",
                                   "8: t0 ended 1,1 "}));
}

// Only a regular file of a sane size is read as a script: a device would be read forever, a
// folder would read as an empty script.
TEST(ScriptedInput, OnlyARegularFileOfASaneSizeIsRead) {
    const std::filesystem::path folder = std::filesystem::path(ZENTRIX_BUILD_DIR) / "scripted_input_paths";
    std::filesystem::create_directories(folder);
    const std::filesystem::path huge = folder / "huge.txt";
    std::ofstream(huge) << "frame 1 down 5 5\n";
    // One byte past the limit. The first line is still a good event, so only the size can be the
    // reason for the refusal.
    std::filesystem::resize_file(huge, ScriptedInput::kMaxFileBytes + 1);  // sparse: no disk used
    struct Case {
        std::string path;
        const char* fragment;
    };
    const Case cases[] = {
        {"/dev/zero", "is not a file (it is a device, pipe or socket)"},
        {folder.string(), "is not a file (it is a folder)"},
        {huge.string(), "is larger than 16 MiB"},
        {(folder / "missing.txt").string(), "there is no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture capture;
        ScriptedInput script;
        EXPECT_FALSE(script.LoadFile(c.path));
        EXPECT_TRUE(capture.Contains(c.path));
        EXPECT_TRUE(capture.Contains(c.fragment));
        EXPECT_TRUE(script.Events().empty());
    }
    std::filesystem::remove_all(folder);
}

TEST(ScriptedInput, BadLinesAreReportedWithFileAndLineAndSkipped) {
    const std::string path = std::string(ZENTRIX_BUILD_DIR) + "/scripted_input_test.txt";
    std::ofstream(path) << "frame 1 down 5 5\n"
                           "frame x down 5 5\n"
                           "frame 2 jump 5 5\n"
                           "frame 3 down 5\n"
                           "frame 4 key NoSuchKey\n"
                           "touch 5 down 1 1\n"
                           "frame 6 up 5 5 touch -1\n"
                           "frame 7 up 5 5\n";
    LogCapture capture;
    ScriptedInput script;
    EXPECT_FALSE(script.LoadFile(path));
    ASSERT_EQ(capture.Lines().size(), 6u);
    for (int line : {2, 3, 4, 5, 6, 7}) EXPECT_TRUE(capture.Contains(fmt::format("{} line {}:", path, line))) << line;
    EXPECT_TRUE(capture.Contains("unknown key 'NoSuchKey'"));
    EXPECT_TRUE(capture.Contains("unknown action 'jump'"));
    EXPECT_EQ(script.Events().size(), 2u);  // the good lines stay
    capture.Clear();
    EXPECT_FALSE(script.LoadFile(path + ".missing"));
    EXPECT_TRUE(capture.Contains("cannot open input script"));
}
