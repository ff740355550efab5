#pragma once
// UiDump: what a player would see and could tap, as JSON, for tests and scripted runs
// (the program's --dump-ui PATH writes it after the last frame).
//
//   {"screen": [w, h],
//    "canvases": [{"name": "Canvas", "sortingOrder": 0,
//                  "widgets": [{"type": "Button", "name": "Play", "path": "Canvas/Home/Play",
//                               "rect": [x, y, w, h], "text": "PLAY", "interactable": true}, ...]}]}
//
// Canvases are listed in draw order, widgets in draw order within them. A widget is an
// object with a visible graphic (not fully transparent, not clipped away, on screen) or
// a control; its type is the control's (Button, Toggle, Slider, ScrollRect) or else the
// graphic's (Image, Text). rect is in screen pixels with y down, like touches, so a
// script can tap its centre. text is the object's own text or, for a control, its label's.
// interactable is true when a tap there would reach an interactable control.
#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class World;

class UiDump {
public:
    static nlohmann::json Collect(const World& world);
    // Writes Collect(World::Current()); false (with one error line) when the file cannot be written.
    static bool Write(const std::string& path);
    static bool Write(const World& world, const std::string& path);
};

}  // namespace engine
