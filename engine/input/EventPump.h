#pragma once
// Drains SDL's event queue once per frame: mouse and finger events become touches (the
// mouse is touch 0, fingers 1 and up), keys feed the key state, and the window's life
// events go to callbacks the app maps to its quit, focus and pause handling.
#include "engine/render/RenderTypes.h"

#include <functional>

union SDL_Event;

namespace engine {

class Input;

class EventPump {
public:
    struct Callbacks {
        std::function<void()> quit;
        std::function<void(bool focused)> focus;   // keyboard focus gained / lost
        std::function<void(bool paused)> pause;    // minimised (true) / restored (false)
        std::function<void(SizeI pixels)> resize;  // new drawable size
    };

    explicit EventPump(Callbacks callbacks = {}) : callbacks_(std::move(callbacks)) {}
    void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

    // Window points to output pixels for mouse positions (a high-DPI window's PixelScale).
    void SetPointerScale(Vec2F scale) { pointerScale_ = scale; }
    // Output size in pixels, for fingers (SDL reports them normalised 0..1).
    void SetOutputSize(SizeI pixels) { outputSize_ = pixels; }

    // Polls every pending event into the input; returns how many were handled.
    int Pump(Input& input);
    // Applies one event (also used by tests with hand-made events).
    void Handle(const SDL_Event& event, Input& input);

    bool QuitRequested() const { return quitRequested_; }

private:
    Callbacks callbacks_;
    Vec2F pointerScale_{1.0f, 1.0f};
    SizeI outputSize_{540, 960};
    bool quitRequested_ = false;
};

}  // namespace engine
