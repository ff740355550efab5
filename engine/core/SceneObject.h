#pragma once
// SceneObject: a named node in the scene hierarchy holding components. Every
// object has a Transform (component 0) that carries the parent/child links.
// Objects are created and destroyed only through the World:
//
//     SceneObject& ship = world.CreateObject("Ship");
//     auto& gun = ship.AddComponent<Gun>(3);      // Awake + OnEnable run now if active
//     ship.SetActive(false);                      // OnDisable cascades to the children
//     world.Destroy(ship);                        // torn down at the end of the frame
//
// The returned references are for immediate use; keep a Ref<SceneObject> or a
// Ref<Component> to hold on to an object across frames.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Transform;
class World;

// Aligned so that what a trigger message reads of it (flags, hook masks, hearers) shares
// one cache line with the handle.
class alignas(64) SceneObject final : public Object {
public:
    // Only the World makes objects (see World::CreateObject).
    class Key {
        friend class World;
        Key() = default;
    };
    SceneObject(World& world, std::string name, Key);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Tags default to "Untagged".
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // 0..31 (used by physics and cameras); out-of-range values log an error and are clamped.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // The object's own flag, and whether it and all its ancestors are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs Awake/OnEnable on this object's and its children's components
    // (parents first); deactivation runs OnDisable (parents first).
    void SetActive(bool active);

    // True when the root of this object was marked DontDestroyOnLoad.
    bool persistent() const;
    // The scene of this object's root.
    Scene scene() const;
    // Queued for destruction (World::Destroy) or already torn down.
    bool destroying() const { return destroying_ || destroyed_; }

    Transform& transform() const { return *transform_; }
    World& world() const { return world_; }

    // Adds a component built from args. Runs Awake (and OnEnable if enabled) at once
    // when the object is active in the hierarchy.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    // The first component of type T (or derived), or nullptr.
    template <typename T> T* GetComponent() const;
    // Like GetComponent, then depth first through the children (active ones only
    // unless includeInactive).
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Attaches a component made elsewhere (the template loader fills fields first,
    // so Awake sees them); same activation rules as AddComponent.
    Component& AttachComponent(std::unique_ptr<Component> component);

    std::size_t componentCount() const { return components_.size(); }
    Component& componentAt(std::size_t i) const { return *components_[i]; }
    // Changes whenever a component joins or leaves the object or is torn down: what a lookup
    // among its components (GetComponent) found holds while this stays the same.
    std::uint32_t componentsVersion() const { return componentsVersion_; }

    // Trigger messages (the physics facility sends these after its step), to the components
    // that override the hook (Component::FrameHooksOf); of an object with more than kHookBits
    // components, to all those past the first kHookBits as well.
    static constexpr std::size_t kHookBits = 32;
    void SendTriggerEnter2D(SceneObject& other);
    void SendTriggerStay2D(SceneObject& other);
    void SendTriggerExit2D(SceneObject& other) {
        // Straight to the one component that hears it, when there is one (the usual trigger).
        if (!hearsMessages_) return;
        if (Component* c = soleHearers_[2]) {
            if (c->awoken_ && !c->destroyed_) c->OnTriggerExit2D(other);
            return;
        }
        SendTriggerExit2DToAll(other);
    }
    // Whether a trigger stay could reach a component (some component overrides the hook, or
    // may): a stay to an object that hears none need not be looked into.
    bool HearsTriggerStay() const { return triggerHearers_[1] != 0 || components_.size() > kHookBits; }
    // Starts loading the component that hears exits, once this object is at hand: a batch of
    // exits calls this a few objects ahead of the one it sends to. Its first 64 bytes: the
    // component's own fields begin past the base part, mostly on the line after its start.
    void PrefetchExitHearer() const {
        if (const Component* c = soleHearers_[2]) {
            __builtin_prefetch(c);
            __builtin_prefetch(reinterpret_cast<const char*>(c) + 63);
        }
    }
    // The one component that hears exits (see SendTriggerExit2D), or nullptr: for the physics
    // facility, which reads such components in ahead of the exits it expects to send.
    const Component* soleExitHearer() const { return soleHearers_[2]; }

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;

    std::size_t childCount() const;
    SceneObject& childAt(std::size_t i) const;
    // Keeps triggerHearers_ in step with components_: NoteHooks after one joined (at index i),
    // RebuildHooks after one left (which moves the rest along).
    void NoteHooks(std::size_t i);
    void RebuildHooks();
    void NoteSoleHearers();
    void SendTriggerExit2DToAll(SceneObject& other);

    // First, beside the handle: what a trigger message reads.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;
    // Active in the hierarchy and neither destroying nor destroyed: the one test a trigger
    // message makes of its object. The World keeps it in step wherever those three change.
    bool hearsMessages_ = false;
    // By trigger hook (enter, stay, exit): bit i is set when components_[i] overrides it, or
    // may (see Component::FrameHooksOf). Components past the first kHookBits are always sent to.
    std::uint32_t triggerHearers_[3] = {0, 0, 0};
    // By trigger hook: the one component whose bit is set, when there is exactly one and no
    // more than kHookBits components; else nullptr.
    Component* soleHearers_[3] = {nullptr, nullptr, nullptr};
    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int sceneHandle_ = 0;  // meaningful on roots
    Transform* transform_ = nullptr;  // components_[0]
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t componentsVersion_ = 0;
};

// ---- templates ----

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->frameHooks_ = Component::FrameHooksOf<T>();
    T& result = *component;
    AttachComponent(std::move(component));
    return result;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (std::size_t i = 0; i < childCount(); ++i) {
        if (T* t = childAt(i).GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (std::size_t i = 0; i < childCount(); ++i) {
        for (T* t : childAt(i).GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}

template <typename T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return object_->GetComponents<T>();
}

}  // namespace engine
