#pragma once
// Input state for one frame. Call BeginFrame once per frame before feeding the frame's
// events (from the EventPump or a ScriptedInput), then read the state anywhere.
//
// Touches: the mouse is touch 0. A touch is Began on the frame it goes down, Moved or
// Stationary while held, Ended on the frame it lifts, and gone the frame after. A touch
// that goes down and up within one frame still shows Began, then Ended on the next frame.
// Positions are screen pixels (y down).
#include "engine/render/RenderTypes.h"

#include <set>
#include <vector>

namespace engine {

enum class TouchPhase : unsigned char { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2F position;
    Vec2F delta;  // movement since the previous frame
};

class Input {
public:
    // Ages the state: ended touches go, fresh ones become stationary, key edges clear.
    void BeginFrame();

    void PointerDown(int id, Vec2F position);
    void PointerMove(int id, Vec2F position);
    void PointerUp(int id, Vec2F position);
    // Scancodes as in SDL_Scancode; repeats of a held key are ignored.
    void KeyDown(int scancode);
    void KeyUp(int scancode);
    // Lifts every touch and key (focus lost).
    void ReleaseAll();

    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Null when that touch is not active this frame.
    const Touch* FindTouch(int id) const;

    bool GetKeyDown(int scancode) const { return pressed_.count(scancode) > 0; }  // went down this frame
    bool GetKey(int scancode) const { return held_.count(scancode) > 0; }         // held now
    bool GetKeyUp(int scancode) const { return released_.count(scancode) > 0; }   // went up this frame
    // Escape or the platform back key went down this frame.
    bool BackPressed() const;

private:
    Touch* Find(int id);
    struct Pending {
        int id;
        Vec2F position;
    };
    std::vector<Touch> touches_;
    std::vector<Pending> pendingUps_;  // ups that arrived in a touch's Began frame
    std::set<int> held_, pressed_, released_;
};

}  // namespace engine
