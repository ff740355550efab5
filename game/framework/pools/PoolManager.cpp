/*
 * Lends out copies of templates and takes them back for reuse, with one pool per template path.
 * Spawn takes an idle copy or instantiates one, and records it in spawned_; Recycle removes that
 * record, parks the copy under the manager and deactivates it. spawnedAt_ maps an object's id
 * index to its position in spawned_, so lookup and removal need no search, and both must change
 * together. Records point into pooledObjects_, so its entries have to stay put while copies are
 * out.
 */
#include "game/framework/pools/PoolManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/framework/pools/IPoolable.h"

#include <algorithm>
#include <exception>

namespace game {
namespace {

// An object marked for destruction can still resolve through its ref, so both conditions are
// needed before it is handed out or destroyed.
bool Usable(const engine::Ref<engine::SceneObject>& ref) {
    const engine::SceneObject* object = ref.Get();
    return object != nullptr && !object->destroying();
}

}  // namespace

// Idle copies hang under this transform but are found through the idle queues, so their order as
// children does not matter.
void PoolManager::OnAwake() { transform().SetKeepsChildOrder(false); }

void PoolManager::RegisterPool(std::string_view templatePath, int initialPoolSize) {
    if (templatePath.empty()) return;
    auto it = pooledObjects_.find(templatePath);
    if (it == pooledObjects_.end()) it = pooledObjects_.emplace(std::string(templatePath), Pool{}).first;
    // Tops up the idle queue only: copies in play do not count, and a size of 0 just creates the
    // pool entry.
    while (static_cast<int>(it->second.idle.size()) < initialPoolSize) {
        engine::SceneObject* copy = world().templates().Instantiate(templatePath, &gameObject());
        if (copy == nullptr) return;  // the template library has logged the missing template
        copy->SetActive(false);
        it->second.idle.emplace_back(*copy);
    }
}

engine::SceneObject* PoolManager::Spawn(std::string_view templatePath, engine::Transform* parent,
                                        engine::Vec3 position, engine::Vec3 scale, float rotation,
                                        bool createPoolIfNeed) {
    if (templatePath.empty()) {
        Varnoc::Logs::LogError("[PoolManager] Cannot spawn a null prefab!");
        return nullptr;
    }
    engine::SceneObject* copy = nullptr;
    bool track = false;
    auto it = pooledObjects_.find(templatePath);
    if (it != pooledObjects_.end()) {
        track = true;
        Pool& pool = it->second;
        // Takes the copy that has been idle longest, since Recycle adds at the back.
        while (!pool.idle.empty() && copy == nullptr) {
            engine::Ref<engine::SceneObject> front = pool.idle.front();
            pool.idle.pop_front();
            if (Usable(front)) copy = front.Get();  // copies destroyed by other code are dropped
        }
    } else {
        // createPoolIfNeed matters only for a path without a pool; an existing pool always tracks
        // its copies.
        track = createPoolIfNeed;
    }
    if (copy == nullptr) {
        copy = world().templates().Instantiate(templatePath, parent ? &parent->gameObject() : nullptr, position,
                                               rotation);
        if (copy == nullptr) return nullptr;
        if (!track && copy->GetComponent<IPoolable>() != nullptr) track = true;
        if (track) {
            // Size 0 creates the entry without making copies. It happens after Instantiate
            // succeeded, so a missing template leaves no empty pool behind, and the iterator must
            // be looked up again because it may have been end().
            RegisterPool(templatePath, 0);
            it = pooledObjects_.find(templatePath);
        }
    }
    engine::Transform& t = copy->transform();
    t.SetParent(parent);
    t.SetPosition(position);
    t.SetLocalScale(scale);
    t.SetRotation(rotation);
    // Activated only once parent, position, scale and rotation are set, so code that runs on
    // enabling sees the final placement.
    copy->SetActive(true);
    IPoolable* poolable = copy->GetComponent<IPoolable>();
    if (track) {
        Spawned* entry = FindSpawned(copy->id());
        if (entry == nullptr) {
            const std::uint32_t slot = copy->id().index;
            // Grows the table to cover the id's index: with size 3 and slot 7 it becomes 8 long,
            // slots 3 to 6 say kNoEntry and slot 7 gets the new position.
            if (spawnedAt_.size() <= slot) spawnedAt_.resize(slot + 1, kNoEntry);
            spawnedAt_[slot] = static_cast<std::uint32_t>(spawned_.size());
            // The order number preserves the spawn sequence, which positions in spawned_ lose when
            // entries are dropped.
            entry = &spawned_.emplace_back(Spawned{copy->id(), &it->first, &it->second, nextOrder_});
            ++nextOrder_;
            ++it->second.inPlay;
        }
        entry->poolable = poolable;
        // Remembered so that Recycle can reuse the poolable pointer without a component lookup as
        // long as the version is unchanged.
        entry->componentsVersion = copy->componentsVersion();
    }
    // Comes last, when the record is complete: a callback may spawn or recycle, which can move or
    // remove entries in spawned_, and entry is not used after this.
    if (poolable != nullptr) poolable->OnSpawnCallback();
    return copy;
}

void PoolManager::ReportMissingComponent(engine::SceneObject& copy, std::string_view templatePath,
                                         std::string_view typeName) {
    Varnoc::Logs::LogError("[PoolManager] '" + std::string(templatePath) + "' has no " + std::string(typeName) +
                               " component",
                           true);
    // The caller gets no component to give back later, so the copy is returned here; an untracked
    // one is destroyed instead.
    Recycle(copy);
}

void PoolManager::Recycle(engine::Component& component) { Recycle(component.gameObject()); }

PoolManager::Spawned* PoolManager::FindSpawned(engine::ObjectId id) {
    if (id.index >= spawnedAt_.size()) return nullptr;
    const std::uint32_t at = spawnedAt_[id.index];
    // An id index can be taken over by a newer object, so the whole id is compared before the
    // entry counts as a match.
    return at != kNoEntry && spawned_[at].id == id ? &spawned_[at] : nullptr;
}

const PoolManager::Spawned* PoolManager::FindSpawned(engine::ObjectId id) const {
    return const_cast<PoolManager*>(this)->FindSpawned(id);
}

// Removes in constant time by moving the last entry into the gap. With four entries, dropping 1
// copies entry 3 to position 1, points its slot from 3 to 1 and pops the end. Pointers and
// references into spawned_ must not be used afterwards.
void PoolManager::DropSpawned(std::size_t at) {
    // The slot names this entry unless a newer object took the slot (this copy was destroyed).
    std::uint32_t& named = spawnedAt_[spawned_[at].id.index];
    if (named == at) named = kNoEntry;
    const std::size_t last = spawned_.size() - 1;
    if (at != last) {
        spawned_[at] = spawned_[last];
        std::uint32_t& moved = spawnedAt_[spawned_[at].id.index];
        if (moved == last) moved = static_cast<std::uint32_t>(at);
    }
    spawned_.pop_back();
}

// Has three outcomes: a tracked copy returns to its pool, a copy already idle is reported and left
// alone, and any other object is destroyed.
void PoolManager::Recycle(engine::SceneObject& copy) {
    // A copy mostly comes back long after it went out: its transform, which the move under the
    // pool below reads whole, starts loading while the copy is looked up.
    copy.transform().PrefetchReparent();
    if (Spawned* found = FindSpawned(copy.id())) {
        // Copied by value because DropSpawned overwrites or pops the entry that found points to.
        const Spawned spawned = *found;
        Pool& pool = *spawned.pool;
        DropSpawned(static_cast<std::size_t>(found - spawned_.data()));
        --pool.inPlay;
        // The copy is already untracked and idle when its callback runs, so a second Recycle from
        // inside the callback ends in the logged case below.
        pool.idle.emplace_back(copy);
        copy.transform().SetParent(&transform());
        // What the spawn found, unless a component came or went since (or the copy is going).
        IPoolable* poolable = copy.componentsVersion() == spawned.componentsVersion && !copy.destroying()
                                  ? spawned.poolable
                                  : copy.GetComponent<IPoolable>();
        if (poolable != nullptr) poolable->OnRecycleCallback();
        copy.SetActive(false);
        return;
    }
    if (IsIdle(copy)) {
        Varnoc::Logs::LogError("[PoolManager] Ignored recycling '" + copy.name() + "': it is already in its pool.",
                               true);
        return;
    }
    Varnoc::Logs::Log("[PoolManager] Destroy '" + copy.name() + "' cause of it never register with pooled.");
    world().Destroy(copy);
}

// Scans the idle queues of all pools, which is slow with many copies; Recycle comes here only
// after the tracked lookup has failed.
bool PoolManager::IsIdle(const engine::SceneObject& copy) const {
    const engine::ObjectId id = copy.id();
    for (const auto& [path, pool] : pooledObjects_) {
        for (const auto& ref : pool.idle) {
            if (ref.id() == id) return true;
        }
    }
    return false;
}

// Collects the living tracked copies in spawn order, for one path or for all when the pointer is
// null, and sweeps out records of destroyed ones. Callers get a separate list because recycling
// changes spawned_.
std::vector<engine::Ref<engine::SceneObject>> PoolManager::TrackedCopies(const std::string* templatePath) {
    std::vector<std::pair<std::uint64_t, engine::ObjectId>> picked;
    for (std::size_t i = 0; i < spawned_.size();) {
        const Spawned& s = spawned_[i];
        if (engine::ResolveObject(s.id) == nullptr) {
            // Must precede DropSpawned, which overwrites the entry s refers to.
            --s.pool->inPlay;
            // The index stays put, since the last entry has just moved into this position and
            // still has to be checked.
            DropSpawned(i);  // destroyed by other code: nothing to give back
            continue;
        }
        if (templatePath == nullptr || *s.templatePath == *templatePath) picked.emplace_back(s.order, s.id);
        ++i;
    }
    // Restores the spawn order: dropping order 1 from 0, 1, 2, 3 leaves 0, 3, 2, which sorts to 0,
    // 2, 3.
    std::sort(picked.begin(), picked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Ref<engine::SceneObject>> copies;
    copies.reserve(picked.size());
    for (const auto& [order, id] : picked) {
        copies.emplace_back(static_cast<engine::SceneObject*>(engine::ResolveObject(id)));
    }
    return copies;
}

void PoolManager::RecycleAll(std::string_view templatePath) {
    const std::string path(templatePath);
    for (const auto& ref : TrackedCopies(&path)) {
        // Resolved again for each copy, as the callback of an earlier one may have destroyed it.
        if (engine::SceneObject* copy = ref.Get()) Recycle(*copy);
    }
}

void PoolManager::RecycleAll() {
    for (const auto& ref : TrackedCopies(nullptr)) {
        if (engine::SceneObject* copy = ref.Get()) Recycle(*copy);
    }
}

bool PoolManager::IsRegistered(std::string_view templatePath) const {
    if (pooledObjects_.contains(templatePath)) return true;
    return std::any_of(spawned_.begin(), spawned_.end(),
                       [&](const Spawned& entry) { return *entry.templatePath == templatePath; });
}

// Also true for an object that never came from a pool, if it carries an IPoolable.
bool PoolManager::IsRegistered(const engine::SceneObject* object) const {
    if (object == nullptr) {
        Varnoc::Logs::Log("[PoolManager] Cannot check 'IsPoolable' with null game object.");
        return false;
    }
    return FindSpawned(object->id()) != nullptr || object->GetComponent<IPoolable>() != nullptr;
}

bool PoolManager::HasPooled(std::string_view templatePath) const { return pooledObjects_.contains(templatePath); }

bool PoolManager::HasSpawned(const engine::SceneObject& copy) const { return FindSpawned(copy.id()) != nullptr; }

std::size_t PoolManager::IdleCount(std::string_view templatePath) const {
    auto it = pooledObjects_.find(templatePath);
    if (it == pooledObjects_.end()) return 0;
    // Skips refs to destroyed copies, which stay queued until Spawn or DestroyPooled removes them.
    return static_cast<std::size_t>(std::count_if(it->second.idle.begin(), it->second.idle.end(), Usable));
}

std::size_t PoolManager::InPlayCount(std::string_view templatePath) const {
    auto it = pooledObjects_.find(templatePath);
    // A copy destroyed by other code still counts until TrackedCopies next sweeps it out.
    return it == pooledObjects_.end() ? 0 : it->second.inPlay;
}

void PoolManager::UnRegisterPool(std::string_view templatePath) {
    if (!IsRegistered(templatePath)) return;
    // Recycling first moves the copies in play into the idle queue, so the next call destroys them
    // too.
    RecycleAll(templatePath);
    DestroyPooled(templatePath);
}

void PoolManager::DestroyPooled(std::string_view templatePath) {
    auto it = pooledObjects_.find(templatePath);
    if (it == pooledObjects_.end()) return;
    // Moved to a local queue because destroying a copy may run code that touches the pool. The map
    // entry itself stays, so records pointing to it remain valid and HasPooled still answers true.
    std::deque<engine::Ref<engine::SceneObject>> idle = std::move(it->second.idle);
    it->second.idle.clear();
    for (const auto& ref : idle) {
        if (Usable(ref)) world().Destroy(*ref.Get());
    }
}

void PoolManager::DestroyAll() {
    for (const auto& ref : TrackedCopies(nullptr)) {
        engine::SceneObject* copy = ref.Get();
        if (copy == nullptr) continue;
        // A throwing callback must not keep the remaining copies from being handled. Its own copy
        // is already in the idle queue by then, so the second loop still destroys it.
        try {
            Recycle(*copy);
        } catch (const std::exception& e) {
            Varnoc::Logs::LogError("[PoolManager] DestroyAll: recycling '" + copy->name() + "' failed: " + e.what(),
                                   true);
        } catch (...) {
            Varnoc::Logs::LogError("[PoolManager] DestroyAll: recycling '" + copy->name() + "' failed", true);
        }
    }
    for (auto& [path, pool] : pooledObjects_) {
        try {
            // Empties the pool but erases nothing from the map, so this loop's iterator stays
            // valid.
            DestroyPooled(path);
        } catch (const std::exception& e) {
            Varnoc::Logs::LogError("[PoolManager] DestroyAll: destroying the pool of '" + path + "' failed: " + e.what(),
                                   true);
        }
    }
}

}  // namespace game
