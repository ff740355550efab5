// Touch phases, key edges, the back key and the SDL event mapping.
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// EXPECT records a missing touch but lets the test go on, so a null is answered with Ended instead
// of being dereferenced. The pointer from FindTouch is used at once and not kept across frames.
TouchPhase PhaseOf(const Input& input, int id) {
    const Touch* t = input.FindTouch(id);
    EXPECT_NE(t, nullptr) << "touch " << id;
    return t ? t->phase : TouchPhase::Ended;
}

}  // namespace

// BeginFrame opens each frame and the pointer calls after it belong to that frame. It settles
// Began and Moved into Stationary and drops touches that ended in the frame before.
TEST(Input, TouchGoesThroughBeganMovedStationaryEndedThenDisappears) {
    Input input;
    input.BeginFrame();
    input.PointerDown(0, {10, 20});
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Began);
    input.PointerMove(0, {15, 20});
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Began);  // moving in the first frame stays Began
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Stationary);
    input.PointerMove(0, {25, 30});
    input.PointerMove(0, {30, 40});
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Moved);
    // The delta covers the whole frame, not the last call: from (15, 20) through (25, 30) to (30,
    // 40) gives (15, 20).
    EXPECT_EQ(input.FindTouch(0)->delta, (Vec2F{15, 20}));
    EXPECT_EQ(input.FindTouch(0)->position, (Vec2F{30, 40}));
    input.BeginFrame();
    input.PointerMove(0, {30, 40});  // no real movement
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Stationary);
    // Lifting also updates the position, and the ended touch stays readable until the next
    // BeginFrame.
    input.PointerUp(0, {31, 40});
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(0)->position, (Vec2F{31, 40}));
    input.BeginFrame();
    EXPECT_EQ(input.FindTouch(0), nullptr);
    EXPECT_EQ(input.TouchCount(), 0);
}

// The lift is held over to the next frame, so code that looks once a frame sees both phases. The
// lift position, (6, 5), is kept for the Ended frame.
TEST(Input, ATapWithinOneFrameIsSeenAsBeganThenEnded) {
    Input input;
    input.BeginFrame();
    input.PointerDown(0, {5, 5});
    input.PointerUp(0, {6, 5});
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Began);
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(0)->position, (Vec2F{6, 5}));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, SeveralTouchesAreTrackedApart) {
    Input input;
    input.BeginFrame();
    input.PointerDown(0, {1, 1});
    input.PointerDown(3, {9, 9});
    input.BeginFrame();
    input.PointerMove(3, {10, 9});
    input.PointerUp(0, {1, 1});
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Ended);
    EXPECT_EQ(PhaseOf(input, 3), TouchPhase::Moved);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 1);
    // Touches are packed by index while ids stay put: once touch 0 is dropped, id 3 sits at index
    // 0.
    EXPECT_EQ(input.Touches()[0].id, 3);
}

TEST(Input, KeysReportDownHeldAndUpEdgesAndTheBackKey) {
    Input input;
    input.BeginFrame();
    input.KeyDown(SDL_SCANCODE_SPACE);
    input.KeyDown(SDL_SCANCODE_SPACE);  // a repeat changes nothing
    EXPECT_TRUE(input.GetKeyDown(SDL_SCANCODE_SPACE));
    EXPECT_TRUE(input.GetKey(SDL_SCANCODE_SPACE));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(SDL_SCANCODE_SPACE));
    EXPECT_TRUE(input.GetKey(SDL_SCANCODE_SPACE));
    // The up edge and the end of the hold show in the same frame, and the edge lasts until the
    // next BeginFrame.
    input.KeyUp(SDL_SCANCODE_SPACE);
    EXPECT_TRUE(input.GetKeyUp(SDL_SCANCODE_SPACE));
    EXPECT_FALSE(input.GetKey(SDL_SCANCODE_SPACE));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyUp(SDL_SCANCODE_SPACE));
    // Either key counts as back. The release at the end of each round lets the next one start with
    // nothing pressed.
    for (int back : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        input.BeginFrame();
        EXPECT_FALSE(input.BackPressed());
        input.KeyDown(back);
        EXPECT_TRUE(input.BackPressed());
        input.BeginFrame();
        EXPECT_FALSE(input.BackPressed());  // held is not pressed again
        input.KeyUp(back);
    }
}

TEST(EventPump, SdlEventsBecomeTouchesKeysAndAppCallbacks) {
    std::vector<std::string> calls;
    // The callbacks are given by position: quit, focus, pause, resize.
    EventPump pump({[&] { calls.push_back("quit"); },
                    [&](bool f) { calls.push_back(f ? "focus" : "blur"); },
                    [&](bool p) { calls.push_back(p ? "pause" : "resume"); },
                    [&](SizeI s) { calls.push_back("resize " + std::to_string(s.w) + "x" + std::to_string(s.h)); }});
    // Mouse positions are multiplied by this, so (100, 200) arrives as (200, 400).
    pump.SetPointerScale({2, 2});  // a high-DPI window
    Input input;
    input.BeginFrame();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    pump.Handle(e, input);
    ASSERT_NE(input.FindTouch(0), nullptr);
    EXPECT_EQ(input.FindTouch(0)->position, (Vec2F{200, 400}));
    e.button.button = SDL_BUTTON_RIGHT;  // only the left button is a finger
    // Were the right button taken for the finger, touch 0 would now be at x = 2.
    e.button.x = 1;
    pump.Handle(e, input);
    EXPECT_EQ(input.FindTouch(0)->position, (Vec2F{200, 400}));

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    pump.Handle(e, input);
    EXPECT_TRUE(input.BackPressed());

    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    // SDL gives finger positions as fractions of the window, so the output size must be set before
    // the event is handled: 0.5 of 540 is 270 and 0.25 of 960 is 240. The pointer scale plays no
    // part.
    pump.SetOutputSize({540, 960});
    pump.Handle(e, input);
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touches()[1].position, (Vec2F{270, 240}));
    // Id 0 is the mouse's, so a finger must get another one or the two would merge.
    EXPECT_NE(input.Touches()[1].id, 0);

    // Focus loss comes while the mouse button and the back key are still down. No BeginFrame has
    // run since the press, yet touch 0 ends at once, unlike a tap lifted by PointerUp.
    for (Uint8 w : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                    SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = w;
        // Every event carries the same size, but only the size change reports it, scaled like the
        // mouse: 300 by 500 becomes 600x1000.
        e.window.data1 = 300;
        e.window.data2 = 500;
        pump.Handle(e, input);
    }
    e = {};
    e.type = SDL_QUIT;
    pump.Handle(e, input);
    EXPECT_TRUE(pump.QuitRequested());
    EXPECT_EQ(calls, (std::vector<std::string>{"blur", "focus", "pause", "resume", "resize 600x1000", "quit"}));
    // Losing focus lifted everything that was held.
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Ended);
    // No key-up event was sent, so this edge can only come from the focus loss.
    EXPECT_TRUE(input.GetKeyUp(SDL_SCANCODE_AC_BACK));
}
