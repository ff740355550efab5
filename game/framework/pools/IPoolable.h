#pragma once
// Implemented by a component of a pooled copy that wants to hear when the copy is handed out
// (OnSpawnCallback: the copy is active and placed) and given back (OnRecycleCallback: still
// active, about to be deactivated). Only the first such component on the copy's own object is
// called. A template that carries one is pooled even when its spawn does not ask for a pool.
namespace game {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawnCallback() = 0;
    virtual void OnRecycleCallback() = 0;

protected:
    IPoolable() = default;
};

}  // namespace game
