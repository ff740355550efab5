#pragma once
// The base of everything a Ref<T> can point at (scene objects and components).
// Each live Object has a slot in the World's handle table; the slot's
// generation changes when the object is destroyed, so old handles read empty.
#include <cstdint>
#include <functional>

namespace engine {

// Identifies one live object: a slot in the World's table, the slot's
// generation, and the serial number of the World (0 = no object).
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::uint32_t world = 0;
    bool operator==(const ObjectId&) const = default;
    bool IsNull() const { return world == 0; }
};

class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The handle of this object (null before it is registered and after it is destroyed).
    ObjectId id() const { return id_; }

protected:
    Object() = default;

private:
    friend class World;
    ObjectId id_;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    std::size_t operator()(const engine::ObjectId& id) const noexcept {
        const std::uint64_t v = (static_cast<std::uint64_t>(id.generation) << 32) ^ id.index ^
                                (static_cast<std::uint64_t>(id.world) << 20);
        return std::hash<std::uint64_t>{}(v);
    }
};
