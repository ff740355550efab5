#pragma once
// A trigger collider of the battle that turns the engine's trigger reports into listener calls:
// whoever cares about what touches this object (contact damage, a shield, a beam) adds itself as
// an enter or exit listener, and hears every contact in the order the listeners were added. Hit
// receivers (the ship's collider, enemy colliders) derive from it; `collEnable` tells whether the
// object may be hit (the ship's damage gate reads it; contacts are routed regardless).
//
//     coll.AddTriggerEnterListener(this, &ShipDamagePerSecends::OnEnterColliderDamage);
//     coll.RemoveTriggerEnterListener(this, &ShipDamagePerSecends::OnEnterColliderDamage);
//     coll.SetSize({0.1f, 4.0f});                // only a box collider changes size
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/components/Collider2D.h"

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class Collider2DBase : public engine::Component {
public:
    using Callback = std::function<void(engine::SceneObject&)>;

    // Template fields: collEnable, coll (the object's own engine collider when left out).
    ZX_COMPONENT_FIELDS(engine::Component, collEnable, coll_)

    virtual bool EnebleCollider() const { return collEnable; }
    virtual void SetEnebleCollider(bool on) { collEnable = on; }
    // Another object started / stopped touching this one.
    virtual void OnTriggerEnterCollider2D(engine::SceneObject& other);
    virtual void OnTriggerExitCollider2D(engine::SceneObject& other);
    // Finds the object's own engine collider when the template names none.
    virtual void OnValidate();

    // The world box around the collider's shape (empty at the object's position without one).
    engine::Rect bounds() const;
    // A box collider takes the new size; any other shape keeps its own.
    void SetSize(engine::Vec2 newSize);
    engine::Collider2D* coll() const;

    // A listener is its owner and one of the owner's methods; removing the same pair drops the
    // registration made with it, whatever callback object carried it.
    template <class T>
    void AddTriggerEnterListener(T* owner, void (T::*method)(engine::SceneObject&)) {
        Add(eventTriggerEnter_, Key(owner, method), [owner, method](engine::SceneObject& o) { (owner->*method)(o); });
    }
    template <class T>
    void RemoveTriggerEnterListener(T* owner, void (T::*method)(engine::SceneObject&)) {
        Drop(eventTriggerEnter_, Key(owner, method));
    }
    template <class T>
    void AddTriggerExitListener(T* owner, void (T::*method)(engine::SceneObject&)) {
        Add(eventTriggerExit_, Key(owner, method), [owner, method](engine::SceneObject& o) { (owner->*method)(o); });
    }
    template <class T>
    void RemoveTriggerExitListener(T* owner, void (T::*method)(engine::SceneObject&)) {
        Drop(eventTriggerExit_, Key(owner, method));
    }
    int EnterListenerCount() const { return static_cast<int>(eventTriggerEnter_.size()); }
    int ExitListenerCount() const { return static_cast<int>(eventTriggerExit_.size()); }

    bool collEnable = true;

    void Awake() override;
    void OnTriggerEnter2D(engine::SceneObject& other) final { OnTriggerEnterCollider2D(other); }
    void OnTriggerExit2D(engine::SceneObject& other) final { OnTriggerExitCollider2D(other); }

protected:
    // Runs the enter listeners (a listener may add or remove listeners while it runs).
    void RaiseEnter(engine::SceneObject& other) { Raise(eventTriggerEnter_, other); }

private:
    struct ListenerKey {
        const void* owner = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const ListenerKey&) const = default;
    };
    struct Listener {
        ListenerKey key;
        Callback call;
    };
    template <class T, class M>
    static ListenerKey Key(T* owner, M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "a method pointer this large is not expected");
        ListenerKey key;
        key.owner = owner;
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }
    static void Add(std::vector<Listener>& list, const ListenerKey& key, Callback call);
    static void Drop(std::vector<Listener>& list, const ListenerKey& key);
    static void Raise(const std::vector<Listener>& list, engine::SceneObject& other);

    engine::Ref<engine::Collider2D> coll_;
    std::vector<Listener> eventTriggerEnter_;
    std::vector<Listener> eventTriggerExit_;
};

}  // namespace game
