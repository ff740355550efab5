#pragma once
// Ref<T>: a generation-checked handle to a SceneObject or a Component.
// Keep a Ref (never a raw pointer) to anything you do not own. Once the target
// is destroyed (at the end of the frame for World::Destroy, at once for
// DestroyImmediate) the Ref reads as empty: Get() returns nullptr and it tests false.
//
//     Ref<Enemy> target = enemy;                 // from T* or T&
//     if (auto* e = target.Get()) e->Hit(10);    // or: if (target) target->Hit(10);
#include "engine/core/Object.h"

#include <cstddef>
#include <type_traits>

namespace engine {

// Looks a handle up in the current World; nullptr when it is stale or no World is live.
Object* ResolveObject(const ObjectId& id);

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                              // NOLINT(google-explicit-constructor)
    Ref(T* target) : id_(target ? IdOf(target) : ObjectId{}) {}  // NOLINT(google-explicit-constructor)
    Ref(T& target) : id_(IdOf(&target)) {}              // NOLINT(google-explicit-constructor)
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : id_(other.id()) {}       // NOLINT(google-explicit-constructor)

    // The target, or nullptr once it is destroyed.
    T* Get() const {
        Object* o = ResolveObject(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { id_ = {}; }
    ObjectId id() const { return id_; }

    // Two refs are equal when they name the same object (or both were empty when set).
    template <typename U>
    bool operator==(const Ref<U>& o) const { return id_ == o.id(); }

private:
    static ObjectId IdOf(const T* t) { return static_cast<const Object*>(t)->id(); }
    ObjectId id_;
};

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<engine::ObjectId>{}(r.id()); }
};
