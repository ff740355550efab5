#pragma once
// A key pressed and released through the engine's own input path: one frame down, one frame up.
//
//     zxtest::PressKey(app, input, SDL_SCANCODE_ESCAPE);   // the back key
#include "engine/core/Application.h"
#include "engine/input/Input.h"

#include <SDL2/SDL_scancode.h>

namespace zxtest {

inline void PressKey(engine::Application& app, engine::Input& input, SDL_Scancode key) {
    input.BeginFrame();
    input.KeyDown(key);
    app.RunFrame();
    input.BeginFrame();
    input.KeyUp(key);
    app.RunFrame();
}

}  // namespace zxtest
