#pragma once
// Component: the base class of all behaviour attached to a SceneObject.
//
// Lifecycle (all hooks are optional overrides, called on the main thread):
//   Awake        once, when the component first finds its object active in the
//                hierarchy (at once in AddComponent if the object is active), even
//                if the component itself is disabled.
//   OnEnable     each time it becomes enabled AND its object active in the hierarchy.
//   Start        once, before its first Update (in the frame after it was enabled).
//   Update       every frame while enabled and active. LateUpdate after the tasks,
//                tweens and physics of the frame.
//   OnDisable    each time it stops being enabled-and-active (disable, object
//                deactivated, parent deactivated, destroy). Its tasks are stopped.
//   OnDestroy    once when destroyed, if it ever had Awake.
// Components created or enabled during a frame's Update first update next frame.
// Creating, enabling, disabling or destroying anything inside any hook is safe.
//
// The constructor runs before the component is attached: gameObject() is not
// available there; use Awake. Fields loaded from a template are set before Awake.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/task/TaskHandle.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <string_view>
#include <vector>

namespace engine {

class FieldReader;
class SceneObject;
class Transform;
class World;
class Time;
class Task;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // The object this component is attached to (valid from Awake on).
    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    // The world's frame time (delta, time scale, frame count, clock).
    const Time& time() const;

    bool enabled() const { return enabled_; }
    // Enabling an awake component on an active object calls OnEnable; disabling calls OnDisable.
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not yet torn down.
    bool isActiveAndEnabled() const { return live_; }
    // Awake has run (the object was active in the hierarchy at some point).
    bool awake() const { return awoken_; }

    // Component lookups on this component's object (see SceneObject).
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponents() const;

    // Starts a coroutine owned by this component; it runs at once up to its first
    // co_await. Stops when this component is disabled or destroyed, or when it
    // throws (logged; onFailed, if given, then hears the exception text).
    TaskHandle StartTask(Task task, std::function<void(std::string_view what)> onFailed = {});
    // Stops every task this component owns.
    void StopAllTasks();

    // Template fields (engine/core/ComponentFields.h): a component declares its own with
    // ZX_COMPONENT_FIELDS; these are the empty list and loader every component starts from.
    template <class V>
    void ZxVisitComponentFields(V& /*visit*/) {}
    void LoadFields(FieldReader& /*fields*/) {}
    // After the template's fields (and each override) were read, before Awake: clamp, derive.
    virtual void OnLoaded() {}

    // Hooks; override what you need.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // The World's late pass names each component with a LateUpdate a few places before it
    // calls it, so that it can start loading what its LateUpdate reads: with `step` 2 the
    // component's own first line is at hand, with 1 (two places on) what step 2 asked for, and
    // with 0 (the place before) what step 1 asked for. A hint only: it changes nothing.
    virtual void PrefetchLateUpdate(int /*step*/) const {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Sent by the physics facility after its step, to every awake component of the
    // object (enabled or not), as long as the object is active.
    virtual void OnTriggerEnter2D(SceneObject& /*other*/) {}
    virtual void OnTriggerStay2D(SceneObject& /*other*/) {}
    virtual void OnTriggerExit2D(SceneObject& /*other*/) {}
    // Broadcast by Application to every awake component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Which of Start, Update and LateUpdate a component class overrides, seen from its type
    // (a hook it cannot see, such as a protected override, counts as overridden). Components
    // made through AddComponent<T> or the registry carry it; those that override none of the
    // three stay out of the World's update list, so a bullet's sprite and collider cost no
    // call per frame. The same goes for the three trigger hooks: an object sends a trigger
    // message only to the components that override its hook, so a contact that ends costs a
    // bullet's sprite and collider nothing. A component made any other way counts as
    // overriding them all.
    enum : std::uint8_t {
        kStartHook = 1,
        kUpdateHook = 2,
        kLateUpdateHook = 4,
        kAllFrameHooks = 7,
        kTriggerEnterHook = 8,
        kTriggerStayHook = 16,
        kTriggerExitHook = 32,
        kAllTriggerHooks = 56,
        kAllHooks = kAllFrameHooks | kAllTriggerHooks,
    };
    template <class T>
    static constexpr std::uint8_t FrameHooksOf() {
        using Plain = void (Component::*)();
        using Trigger = void (Component::*)(SceneObject&);
        std::uint8_t hooks = 0;
        if (!requires { requires std::is_same_v<decltype(&T::Start), Plain>; }) hooks |= kStartHook;
        if (!requires { requires std::is_same_v<decltype(&T::Update), Plain>; }) hooks |= kUpdateHook;
        if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Plain>; }) hooks |= kLateUpdateHook;
        if (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger>; }) hooks |= kTriggerEnterHook;
        if (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger>; }) hooks |= kTriggerStayHook;
        if (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger>; }) hooks |= kTriggerExitHook;
        return hooks;
    }
private:
    friend class World;
    friend class SceneObject;
    friend class TaskScheduler;
    friend class Application;
    friend class ComponentRegistry;

    SceneObject* object_ = nullptr;  // back-pointer to the owning object
    int updateIndex_ = -1;           // slot in the World's update list while live
    int taskCount_ = 0;              // tasks currently owned
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;              // between OnEnable and OnDisable
    bool destroying_ = false;        // queued for destruction at the end of the frame
    bool destroyed_ = false;         // torn down (hooks done, handle invalid)
    std::uint8_t frameHooks_ = kAllHooks;  // see FrameHooksOf
};

}  // namespace engine

// The template members need SceneObject; including it here lets users include
// just Component.h.
#include "engine/core/SceneObject.h"
