/*
 * Empties SDL's queue and turns each event it knows into a call on Input or on an app callback.
 * Pump is the loop and Handle the translation of a single event, which leaves other event types
 * without effect. Positions become output pixels on the way, through pointerScale_ for the mouse
 * and outputSize_ for fingers, so both must match the window before events are pumped. A size
 * change updates outputSize_ itself, and finger events later in the same queue already use the new
 * size.
 */
#include "engine/input/EventPump.h"

#include "engine/input/Input.h"

#include <SDL2/SDL.h>

namespace engine {

int EventPump::Pump(Input& input) {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return 0;
    SDL_Event event;
    int count = 0;
    // Events that Handle ignores are counted too.
    while (SDL_PollEvent(&event)) {
        Handle(event, input);
        ++count;
    }
    return count;
}

void EventPump::Handle(const SDL_Event& event, Input& input) {
    auto mouse = [&](int x, int y) {
        return Vec2F{static_cast<float>(x) * pointerScale_.x, static_cast<float>(y) * pointerScale_.y};
    };
    // Fingers need the size rather than the scale: at 540 by 960, a finger at (0.5, 0.25) lands on
    // pixel (270, 240).
    auto finger = [&](float x, float y) {
        return Vec2F{x * static_cast<float>(outputSize_.w), y * static_cast<float>(outputSize_.h)};
    };
    // SDL tells fingers apart by 64-bit ids; the game sees small numbers from 1.
    auto fingerId = [](SDL_FingerID id) { return 1 + static_cast<int>(static_cast<unsigned long long>(id) % 1000u); };
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            if (callbacks_.quit) callbacks_.quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a finger as a mouse with this special id. Without the check one
            // finger would press twice, as touch 0 and under its own id.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                input.PointerDown(0, mouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                input.PointerUp(0, mouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) input.PointerMove(0, mouse(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
            input.PointerDown(fingerId(event.tfinger.fingerId), finger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            input.PointerMove(fingerId(event.tfinger.fingerId), finger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            input.PointerUp(fingerId(event.tfinger.fingerId), finger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) input.KeyDown(event.key.keysym.scancode);
            break;
        case SDL_KEYUP:
            input.KeyUp(event.key.keysym.scancode);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (callbacks_.focus) callbacks_.focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Releases that happen while another window has the focus may not arrive here,
                    // which would leave keys and touches held. Input is cleared before the
                    // callback, so the app already sees everything lifted.
                    input.ReleaseAll();
                    if (callbacks_.focus) callbacks_.focus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (callbacks_.pause) callbacks_.pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (callbacks_.pause) callbacks_.pause(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // The event carries window points; the drawable size follows the pointer scale.
                    const SizeI pixels{static_cast<int>(static_cast<float>(event.window.data1) * pointerScale_.x),
                                       static_cast<int>(static_cast<float>(event.window.data2) * pointerScale_.y)};
                    // Stored before the callback runs, so finger positions and the app agree on
                    // the size. A window of 540 by 960 points at scale 2 gives 1080 by 1920.
                    outputSize_ = pixels;
                    if (callbacks_.resize) callbacks_.resize(pixels);
                    break;
                }
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
