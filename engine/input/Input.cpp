/*
 * Keeps the list of touches and the key sets that describe the current frame. BeginFrame ages what
 * the last frame left, and the Pointer and Key calls then change it. A lift that reaches a touch
 * still in Began is parked in pendingUps_ and replayed by the next BeginFrame, so readers get to
 * see the press.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL_scancode.h>

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {};
    }
    pressed_.clear();
    released_.clear();
    // Lifts that came in the same frame as the press land now.
    std::vector<Pending> ups;
    // The loop above made the surviving touches Stationary, so the replayed PointerUp ends them
    // instead of parking the lift again.
    ups.swap(pendingUps_);
    for (const Pending& up : ups) PointerUp(up.id, up.position);
}

Touch* Input::Find(int id) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

const Touch* Input::FindTouch(int id) const {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::PointerDown(int id, Vec2F position) {
    if (Touch* t = Find(id); t && t->phase != TouchPhase::Ended) {
        // A second down without an up: treat it as a move.
        PointerMove(id, position);
        return;
    }
    // A touch that ended earlier in this frame may still be listed under this id; dropping it
    // keeps ids unique for Find.
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
    touches_.push_back({id, TouchPhase::Began, position, {}});
}

void Input::PointerMove(int id, Vec2F position) {
    Touch* t = Find(id);
    if (!t || t->phase == TouchPhase::Ended) return;
    for (Pending& up : pendingUps_)
        if (up.id == id) return;
    // Moves add up within a frame: steps of 3 and 2 pixels give a delta of 5.
    t->delta = t->delta + (position - t->position);
    t->position = position;
    if (t->phase != TouchPhase::Began && !(t->delta == Vec2F{})) t->phase = TouchPhase::Moved;
}

void Input::PointerUp(int id, Vec2F position) {
    Touch* t = Find(id);
    if (!t || t->phase == TouchPhase::Ended) return;
    if (t->phase == TouchPhase::Began) {
        for (const Pending& up : pendingUps_)
            if (up.id == id) return;
        pendingUps_.push_back({id, position});
        return;
    }
    t->delta = t->delta + (position - t->position);
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void Input::KeyDown(int scancode) {
    if (held_.insert(scancode).second) pressed_.insert(scancode);
}

void Input::KeyUp(int scancode) {
    if (held_.erase(scancode) > 0) released_.insert(scancode);
}

void Input::ReleaseAll() {
    // Emptying held_ afterwards means a late KeyUp for the same key reports no second release.
    for (int key : held_) released_.insert(key);
    held_.clear();
    pendingUps_.clear();
    for (Touch& t : touches_) t.phase = TouchPhase::Ended;
}

bool Input::BackPressed() const {
    return GetKeyDown(SDL_SCANCODE_ESCAPE) || GetKeyDown(SDL_SCANCODE_AC_BACK);
}

}  // namespace engine
