#pragma once
// Object pools per template path ("Prefabs/Bullets/Bullet1"). Copies are taken from their
// template's pool (Spawn) and given back (Recycle) instead of being built and destroyed.
//
//     PoolManager* pools = PoolManager::Instance();
//     pools->RegisterPool("Prefabs/Bullets/Bullet1", 20);          // 20 idle copies ready
//     SceneObject* b = pools->Spawn("Prefabs/Bullets/Bullet1", nullptr, {0, 1, 0}, {1, 1, 1}, 0, true);
//     pools->Recycle(*b);
//
// Idle copies are inactive children of the manager's object, which survives scene loads; the
// scene loader empties every pool on each scene change (DestroyAll). Spawning reuses the
// oldest idle copy (recycled copies go to the back) and builds one only when the pool is
// empty. A copy is tracked when its template has a pool or its spawn asked for one (or the
// copy carries an IPoolable component); recycling an untracked copy destroys it, recycling a
// copy that is already idle is ignored with an error line. A copy destroyed by other code
// (at once or at the end of the frame) is never handed out again. Positions and rotations
// given to Spawn are world values; the scale is local. Main thread only.
#include "engine/core/Math.h"
#include "game/framework/helpers/SingletonFreeAlive.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class IPoolable;

class PoolManager : public SingletonFreeAlive<PoolManager> {
public:
    // Adds the template's pool if it has none and fills it up to initialPoolSize idle copies
    // (a pool already that large stays as it is). Nothing for an empty path.
    void RegisterPool(std::string_view templatePath, int initialPoolSize);

    // An active copy of the template, placed, under parent (nullptr: a root); nullptr when the
    // path is empty or names no template.
    engine::SceneObject* Spawn(std::string_view templatePath, engine::Transform* parent, engine::Vec3 position,
                               engine::Vec3 scale, float rotation, bool createPoolIfNeed);
    // The same, returning the copy's component T (nullptr, and the copy goes back, when it has none).
    template <class T>
    T* Spawn(std::string_view templatePath, engine::Transform* parent, engine::Vec3 position, engine::Vec3 scale,
             float rotation, bool createPoolIfNeed = true) {
        if (templatePath.empty()) {
            Varnoc::Logs::LogError("[PoolManager] Cannot spawn a null object. Return value=null");
            return nullptr;
        }
        engine::SceneObject* copy = Spawn(templatePath, parent, position, scale, rotation, createPoolIfNeed);
        return copy ? ComponentOf<T>(*copy, templatePath, TypeName<T>()) : nullptr;
    }

    // Gives a copy back to its pool; see the class comment for untracked and idle copies.
    void Recycle(engine::SceneObject& copy);
    void Recycle(engine::Component& component);
    // Every tracked copy of the template / of every template, oldest spawn first.
    void RecycleAll(std::string_view templatePath);
    void RecycleAll();

    // The template has a pool or tracked copies.
    bool IsRegistered(std::string_view templatePath) const;
    // The object is a tracked copy or carries an IPoolable component (false, logged, for nullptr).
    bool IsRegistered(const engine::SceneObject* object) const;
    bool HasPooled(std::string_view templatePath) const;
    bool HasSpawned(const engine::SceneObject& copy) const;
    std::size_t IdleCount(std::string_view templatePath) const;
    std::size_t SpawnedCount() const { return spawned_.size(); }
    // The tracked copies of the template handed out and not given back, without a look at
    // each. A copy destroyed by other code counts until the manager next goes over its
    // copies (RecycleAll, DestroyAll).
    std::size_t InPlayCount(std::string_view templatePath) const;

    // Recycles the template's copies and destroys its idle ones (if it is registered).
    void UnRegisterPool(std::string_view templatePath);
    // Destroys the template's idle copies; the (empty) pool stays.
    void DestroyPooled(std::string_view templatePath);
    // Recycles every tracked copy, then destroys every idle copy. Never fails: whatever goes
    // wrong on the way is logged and the rest still runs.
    void DestroyAll();

protected:
    // Idle copies come and go in any order, so the manager's object need not keep its
    // children's order: parking or taking a copy costs the same at any pool size.
    void OnAwake() override;

private:
    struct Pool {
        std::deque<engine::Ref<engine::SceneObject>> idle;
        std::size_t inPlay = 0;  // its tracked copies out of the pool
    };
    // A tracked copy's pool and the path that names it (the key in pooledObjects_: pools are
    // never removed, so both stay put), and when it was spawned.
    struct Spawned {
        engine::ObjectId id;
        const std::string* templatePath = nullptr;
        Pool* pool = nullptr;
        std::uint64_t order = 0;
        // The copy's IPoolable as its spawn found it, while the copy's components stay as they
        // were (SceneObject::componentsVersion): its recycle need not look again.
        IPoolable* poolable = nullptr;
        std::uint32_t componentsVersion = 0;
    };

    template <class T>
    T* ComponentOf(engine::SceneObject& copy, std::string_view templatePath, std::string_view typeName) {
        if (T* component = copy.GetComponent<T>()) return component;
        ReportMissingComponent(copy, templatePath, typeName);
        return nullptr;
    }
    void ReportMissingComponent(engine::SceneObject& copy, std::string_view templatePath, std::string_view typeName);
    bool IsIdle(const engine::SceneObject& copy) const;
    std::vector<engine::Ref<engine::SceneObject>> TrackedCopies(const std::string* templatePath);
    // The tracked copy's entry in spawned_, or nullptr.
    Spawned* FindSpawned(engine::ObjectId id);
    const Spawned* FindSpawned(engine::ObjectId id) const;
    // Drops spawned_[at], the last entry taking its place.
    void DropSpawned(std::size_t at);

    std::map<std::string, Pool, std::less<>> pooledObjects_;
    // The tracked copies, in no order, and by object slot (ObjectId::index) where each one's
    // entry sits: a copy given back and handed out again costs no allocation, and finding it
    // reads two places. A copy destroyed by other code keeps its entry until the manager next
    // goes over its copies; a newer object in its slot is the one the slot names.
    std::vector<Spawned> spawned_;
    static constexpr std::uint32_t kNoEntry = 0xFFFFFFFFu;
    std::vector<std::uint32_t> spawnedAt_;
    std::uint64_t nextOrder_ = 1;
};

}  // namespace game
