#pragma once
// World: owns every SceneObject, the handle table behind Ref<T>, the frame time,
// the task scheduler, the interval timers, the scenes, the templates and the
// services (tweens, physics, audio, ... looked up by type, see ServiceRegistry).
//
// One World is live per process at a time; World::Current() reaches it (the one
// process-wide service of the engine). Tests create and destroy Worlds freely;
// Refs from an earlier World read as empty in a later one.
//
//     World world;                                    // or Application app; app.world()
//     SceneObject& ship = world.CreateObject("Ship");
//     SceneObject& gun  = world.CreateObject("Gun", &ship);
//     world.Destroy(ship);                            // end of frame: gun first, then ship
//
// The frame loop (Application) calls the stage functions in the "frame loop"
// section; game code does not.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Time;
class TaskScheduler;
class Timers;
class SceneManager;
class ComponentRegistry;
class TemplateLibrary;
class ServiceRegistry;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The live World (aborts with a log line if there is none) / nullptr if none.
    static World& Current();
    static World* TryCurrent();

    // ---- objects ----
    // Creates an active object under parent (nullptr: a root of the active scene).
    // TransformT lets the UI create objects with a RectTransform.
    template <typename TransformT = Transform>
    SceneObject& CreateObject(std::string name = "Object", SceneObject* parent = nullptr);

    // Deferred: the object (children first) or component is torn down at the end of
    // the frame: OnDisable, then OnDestroy, then its handles read empty.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // The same at once. Safe inside hooks; the memory itself is released at the end
    // of the frame, so code still running on the destroyed object does not crash.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);
    // Moves the object's root into the persistent scene: it survives scene loads.
    void DontDestroyOnLoad(SceneObject& object);

    // Root objects in sibling order (all scenes, including the persistent one).
    std::size_t rootCount() const {
        CompactRoots();
        return roots_.size();
    }
    SceneObject& rootAt(std::size_t i) const {
        CompactRoots();
        return *roots_[i];
    }
    // Visits every object depth first, roots in order, parents before children;
    // stops early when fn returns false.
    void ForEachObject(const std::function<bool(SceneObject&)>& fn, bool includeInactive = false) const;

    // Lookups over the loaded scenes, skipping inactive objects (unless asked) and
    // objects being destroyed. Results are for immediate use (keep Refs, not pointers).
    template <typename T> T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;

    // ---- facilities ----
    Time& time() { return *time_; }
    const Time& time() const { return *time_; }
    TaskScheduler& tasks() { return *tasks_; }
    Timers& timers() { return *timers_; }
    SceneManager& scenes() { return *scenes_; }
    ComponentRegistry& components() { return *registry_; }
    TemplateLibrary& templates() { return *templates_; }
    // Facilities installed on this World, by type; cleared (newest first) when the
    // World dies, after its objects are torn down.
    ServiceRegistry& services() { return *services_; }
    const ServiceRegistry& services() const { return *services_; }

    // Serial number of this World (never 0, never reused in a process).
    std::uint32_t serial() const { return serial_; }
    // Live objects and components.
    std::size_t liveObjectCount() const { return liveObjects_; }

    // ---- frame loop ----
    // Start for components not yet started, then Update for every live component
    // that was live when the stage began.
    void RunUpdate();
    void RunLateUpdate();
    // Tears down everything queued by Destroy (including what the hooks queue).
    void ProcessDestroyQueue();
    // Releases the memory of torn-down objects. Only at the top of the frame loop.
    void ReleaseDestroyed();

    // Handle table lookup behind Ref<T>.
    Object* Resolve(const ObjectId& id) const;

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    SceneObject& CreateObjectWith(std::unique_ptr<Transform> transform, std::string name, SceneObject* parent);
    void Register(Object& object);
    void Unregister(Object& object);

    // Lifecycle.
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void RefreshActive(SceneObject& object);
    void TearDown(SceneObject& object);
    void TearDownComponent(Component& c);
    void AddToUpdates(Component& c);
    void RemoveFromUpdates(Component& c);
    void CompactUpdates();
    void StopTasksOf(Component& c);

    // Hierarchy ownership moves.
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject& object);
    // Closes the holes roots leave in roots_ (the order of the rest stays).
    void CompactRoots() const {
        if (rootHoles_ != 0) CloseRootHoles();
    }
    void CloseRootHoles() const;
    void Attach(std::unique_ptr<SceneObject> object, Transform* parent, std::size_t index);
    std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(const SceneObject& object);
    // The object's index among its siblings, or their count when it is not there.
    std::size_t IndexAmongSiblings(const SceneObject& object);
    // The same in a list that may hold holes (roots_ before CompactRoots).
    static std::size_t FindAmong(const std::vector<std::unique_ptr<SceneObject>>& siblings, const SceneObject& object);
    SceneObject& RootOf(const SceneObject& object) const;
    int activeSceneHandle() const { return activeScene_; }
    Scene SceneOfHandle(int handle) const;

    std::uint32_t serial_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    // The roots in sibling order. A root that leaves leaves a hole (nullptr) where it was, so
    // the later roots keep their places (and their objects' hints stay true): rootAt, rootCount
    // and moves among the roots close the holes first (a sibling index counts around them),
    // and so does a root leaving once they are half the list.
    mutable std::vector<std::unique_ptr<SceneObject>> roots_;
    mutable std::size_t rootHoles_ = 0;
    std::vector<Component*> updates_;  // live components in enable order; holes are nullptr
    std::size_t updateHoles_ = 0;
    // Every component before this place in updates_ has started: the Start pass begins here.
    std::size_t firstUnstarted_ = 0;
    int iterating_ = 0;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<Object>> released_;  // torn down, memory freed at frame end
    std::size_t liveObjects_ = 0;
    bool shuttingDown_ = false;
    int activeScene_ = 2;  // the start-up scene until a scene is loaded

    std::unique_ptr<Time> time_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::unique_ptr<Timers> timers_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<ComponentRegistry> registry_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<ServiceRegistry> services_;
};

// ---- templates ----

template <typename TransformT>
SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    static_assert(std::is_base_of_v<Transform, TransformT>, "CreateObject<T>: T must derive from engine::Transform");
    auto transform = std::make_unique<TransformT>();
    transform->frameHooks_ = Component::FrameHooksOf<TransformT>();
    return CreateObjectWith(std::move(transform), std::move(name), parent);
}

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject(
        [&](SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject(
        [&](SceneObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

}  // namespace engine
