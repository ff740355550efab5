/*
 * Tracks one PointerEventData per touch id and drives it through Press, Move and Release. Process
 * reads the touch phases and picks the step; each step finds the objects concerned and calls their
 * handlers through Execute. The pressed and dragged objects are chosen once, at the press, and
 * later steps use those stored references rather than searching again. A cancelled release still
 * sends pointer up and end drag, but no click.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiSystem.h"

#include <set>
#include <vector>

namespace engine {

namespace {

template <typename H>
bool HasHandler(const SceneObject& o) {
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component& c = o.componentAt(i);
        if (c.isActiveAndEnabled() && dynamic_cast<H*>(&c) != nullptr) return true;
    }
    return false;
}

// The first object from o up its parents with an enabled handler of type H.
template <typename H>
SceneObject* FindHandlerObject(SceneObject* o) {
    for (Transform* t = o != nullptr ? &o->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (HasHandler<H>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Calls fn on every enabled handler of type H on the object (handlers may destroy things).
template <typename H, typename F>
void Execute(SceneObject* o, F&& fn) {
    if (o == nullptr) return;
    // Targets are gathered before the first call, so a handler that adds or removes components
    // cannot upset the loop over the object.
    std::vector<Ref<Component>> targets;
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
        Component& c = o->componentAt(i);
        if (c.isActiveAndEnabled() && dynamic_cast<H*>(&c) != nullptr) targets.emplace_back(c);
    }
    for (const Ref<Component>& r : targets) {
        Component* c = r.Get();
        // Checked again just before the call: an earlier handler may have destroyed or disabled
        // this one.
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        fn(*dynamic_cast<H*>(c));
    }
}

}  // namespace

void EventSystem::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!on) {
        // The map is emptied before any handler runs, so a handler that asks for a pointer finds
        // none and cannot disturb this loop.
        auto pointers = std::move(pointers_);
        pointers_.clear();
        for (auto& [id, data] : pointers) Release(data, data.position, true);
    }
}

const PointerEventData* EventSystem::Pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverUi(int id) const {
    const PointerEventData* p = Pointer(id);
    return p != nullptr && static_cast<bool>(p->hovered);
}

void EventSystem::Process(const Input& input) {
    if (!enabled_) return;
    const float height = static_cast<float>(ui_.screenSize().h);
    std::set<int> seen;
    for (const Touch& touch : input.Touches()) {
        // Touches have y down and the UI has y up: on a screen 1920 high, y 100 becomes 1820.
        const Vec2 p{touch.position.x, height - touch.position.y};
        seen.insert(touch.id);
        auto it = pointers_.find(touch.id);
        switch (touch.phase) {
            case TouchPhase::Began:
                // The same id began again without an end, so the old press is cancelled first and
                // its objects still get their pointer up.
                if (it != pointers_.end()) {
                    PointerEventData old = std::move(it->second);
                    pointers_.erase(it);
                    Release(old, old.position, true);
                }
                Press(touch.id, p);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (it != pointers_.end()) Move(it->second, p);
                break;
            case TouchPhase::Ended:
                if (it != pointers_.end()) {
                    // The last movement counts before the release, so it can still start a drag
                    // and rule out a click.
                    Move(it->second, p);
                    PointerEventData data = std::move(it->second);
                    pointers_.erase(touch.id);
                    Release(data, p, false);
                }
                break;
        }
    }
    // Touches that vanished without an end (focus lost) are cancelled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (seen.count(it->first) == 0) {
            PointerEventData data = std::move(it->second);
            it = pointers_.erase(it);
            Release(data, data.position, true);
        } else {
            ++it;
        }
    }
}

void EventSystem::Press(int id, Vec2 position) {
    PointerEventData& data = pointers_[id];
    data = PointerEventData{};
    data.pointerId = id;
    data.position = position;
    data.pressPosition = position;
    data.eligibleForClick = true;
    Graphic* hit = ui_.Raycast(position);
    SceneObject* over = hit != nullptr ? &hit->gameObject() : nullptr;
    data.hovered = over;
    // A touch that hit nothing stays tracked with no pressed or dragged object, so its moves and
    // release call no handlers.
    if (over == nullptr) return;
    SceneObject* pressed = FindHandlerObject<IPointerDownHandler>(over);
    // An object that takes clicks but not pointer down can still become the pressed one.
    if (pressed == nullptr) pressed = FindHandlerObject<IPointerClickHandler>(over);
    SceneObject* dragged = FindHandlerObject<IDragHandler>(over);
    data.pressed = pressed;
    data.dragged = dragged;
    // Handlers may add or remove pointers; work on a copy and write it back if still there.
    PointerEventData event = data;
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
    Execute<IDragHandler>(event.dragged.Get(), [&](IDragHandler& h) { h.OnInitializePotentialDrag(event); });
    // Whatever the handlers changed in the event is kept for later moves, useDragThreshold for
    // instance.
    if (auto it = pointers_.find(id); it != pointers_.end()) it->second = event;
}

void EventSystem::Move(PointerEventData& data, Vec2 position) {
    data.delta = position - data.position;
    data.position = position;
    SceneObject* dragged = data.dragged.Get();
    // Without a drag target the press stays eligible for a click however far the touch wanders.
    if (dragged == nullptr) return;
    const float threshold = data.useDragThreshold ? EffectiveDragThreshold() : 0.0f;
    // Distance is measured from the press point, so slow movement adds up: a threshold of 10 at
    // 320 dpi needs 20 pixels. The delta test keeps a still touch from starting a drag when the
    // threshold is 0.
    if (!data.dragging && data.delta.SqrLength() > 0.0f && Vec2::Distance(position, data.pressPosition) >= threshold) {
        data.dragging = true;
        SceneObject* pressed = data.pressed.Get();
        if (pressed != dragged) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            // Cleared so that Release does not send a second pointer up. When one object is both
            // pressed and dragged this block is skipped, and a click may still follow the drag.
            data.pressed.Reset();
        }
        Execute<IBeginDragHandler>(data.dragged.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The move that begins a drag also sends its first OnDrag, right after OnBeginDrag.
    if (data.dragging && data.delta.SqrLength() > 0.0f) {
        Execute<IDragHandler>(data.dragged.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(PointerEventData& data, Vec2 position, bool cancelled) {
    data.position = position;
    Graphic* hit = cancelled ? nullptr : ui_.Raycast(position);
    SceneObject* over = hit != nullptr ? &hit->gameObject() : nullptr;
    data.hovered = over;
    SceneObject* pressed = data.pressed.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    pressed = data.pressed.Get();  // an up handler may have destroyed it
    // The search goes up from the object under the release point, so letting go on a button's
    // label finds the button, while letting go on another button gives no click.
    if (!cancelled && pressed != nullptr && data.eligibleForClick &&
        FindHandlerObject<IPointerClickHandler>(over) == pressed) {
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        Execute<IEndDragHandler>(data.dragged.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
}

}  // namespace engine
