#pragma once
// Timed touches and keys for headless and replayed runs, keyed by frame number so a run
// replays the same way every time. Feed it after Input::BeginFrame:
//     input.BeginFrame(); script.Apply(frame, input);
//
// Script format, one event per line; '#' starts a comment; blank lines are skipped:
//     frame 30 down 270 800          touch 0 goes down at pixel (270, 800)
//     frame 40 move 300 700          touch 0 moves
//     frame 41 up 300 700            touch 0 lifts
//     frame 50 down 100 100 touch 2  any touch id with a trailing "touch N"
//     frame 90 key Escape            a key press: down on frame 90, up on frame 91
//     frame 95 keydown Space         a key goes down (held until keyup)
//     frame 99 keyup Space
// Key names are SDL's ("Escape", "Space", "Return", "A", "Left", "AC Back"); "Back" is the
// platform back key. A bad line is reported (file, line, problem) and skipped.
#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Input;

class ScriptedInput {
public:
    enum class Action : unsigned char { Down, Move, Up, KeyDown, KeyUp };
    struct Event {
        int frame = 0;
        Action action = Action::Down;
        int touch = 0;
        Vec2F position;
        int scancode = 0;
    };

    // The largest script file read (far more than any recorded play needs).
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

    // Both return false when a line was bad; the good lines are kept either way. LoadFile reads
    // regular files only (not folders, devices or pipes) of at most kMaxFileBytes, and says
    // which rule the path breaks.
    bool LoadFile(const std::string& path);
    bool LoadText(std::string_view text, std::string_view sourceName = "script");

    void AddTouch(int frame, Action action, Vec2F position, int touch = 0);
    void AddKey(int frame, Action action, int scancode);
    // Down on frame, up on frame + 1.
    void AddKeyPress(int frame, int scancode);

    // Feeds the events of this frame in the order they were added; returns how many.
    int Apply(int frame, Input& input) const;
    // The frame of the last event (-1 when empty).
    int LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }
    const std::vector<Event>& Events() const { return events_; }
    void Clear() { events_.clear(); }

    // SDL scancode for a key name (and "Back"); 0 when unknown.
    static int ScancodeFromName(std::string_view name);

private:
    void Insert(const Event& e);
    std::vector<Event> events_;  // sorted by frame, stable
};

}  // namespace engine
