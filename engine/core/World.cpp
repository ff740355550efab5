#include "engine/core/World.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FreeSlots.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/UpdateBatch.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/Timers.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// The live World: the engine's one process-wide service.
World* gCurrentWorld = nullptr;
// World serial numbers, so handles from an earlier World never resolve in a later one.
std::uint32_t gNextWorldSerial = 1;

// A copy of a list of raw pointers to iterate while hooks change the original.
// The memory stays valid during a frame because torn-down objects are only
// released at the end of the frame. Short lists (an object's few components, a
// bullet's children) are copied on the stack: activating or parking one object
// allocates nothing.
template <class T>
class Snapshot {
public:
    explicit Snapshot(const std::vector<std::unique_ptr<T>>& list) : size_(list.size()) {
        T** to = local_;
        if (size_ > kLocal) {
            heap_.resize(size_);
            to = heap_.data();
        }
        for (std::size_t i = 0; i < size_; ++i) to[i] = list[i].get();
    }
    T* const* begin() const { return size_ > kLocal ? heap_.data() : local_; }
    T* const* end() const { return begin() + size_; }

private:
    static constexpr std::size_t kLocal = 8;
    T* local_[kLocal];
    std::vector<T*> heap_;
    std::size_t size_;
};

}  // namespace

Object* ResolveObject(const ObjectId& id) {
    const World* w = gCurrentWorld;
    if (w == nullptr || id.world != w->serial()) return nullptr;
    return w->Resolve(id);
}

World::World()
    : serial_(gNextWorldSerial++),
      time_(std::make_unique<Time>()),
      tasks_(std::make_unique<TaskScheduler>(*time_, serial_)),
      timers_(std::make_unique<Timers>()),
      scenes_(std::make_unique<SceneManager>(*this)),
      registry_(std::make_unique<ComponentRegistry>()),
      templates_(std::make_unique<TemplateLibrary>(*this, *registry_)),
      services_(std::make_unique<ServiceRegistry>()) {
    if (gCurrentWorld != nullptr) {
        Log::Error("[World] a World was created while another is live; the new one becomes current");
    }
    gCurrentWorld = this;
    slots_.emplace_back();  // slot 0 is never used
}

World::~World() {
    shuttingDown_ = true;
    // Tear everything down with its hooks; hooks that keep creating roots are cut off.
    for (int guard = 0; guard < 100000; ++guard) {
        CompactRoots();
        if (roots_.empty()) break;
        TearDown(*roots_.front());
    }
    destroyQueue_.clear();
    tasks_->StopAll();
    timers_->CancelAll();
    // The objects' hooks may still have used the services; now they go, newest first.
    services_->Clear();
    released_.clear();
    roots_.clear();
    rootHoles_ = 0;
    if (gCurrentWorld == this) gCurrentWorld = nullptr;
}

World& World::Current() {
    if (gCurrentWorld == nullptr) {
        Log::Error("[World] World::Current() was called with no live World");
        std::abort();
    }
    return *gCurrentWorld;
}

World* World::TryCurrent() { return gCurrentWorld; }

// ---- handle table ----

void World::Register(Object& object) {
    const std::uint32_t index = TakeFreeSlot(slots_, freeSlots_);
    Slot& slot = slots_[index];
    slot.object = &object;
    object.id_ = ObjectId{index, slot.generation, serial_};
}

void World::Unregister(Object& object) {
    const ObjectId id = object.id_;
    if (id.world != serial_ || id.index >= slots_.size()) return;
    Slot& slot = slots_[id.index];
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(id.index);
    object.id_ = {};
}

Object* World::Resolve(const ObjectId& id) const {
    if (id.world != serial_ || id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

// ---- creation ----

SceneObject& World::CreateObjectWith(std::unique_ptr<Transform> transform, std::string name, SceneObject* parent) {
    if (parent != nullptr && parent->destroyed_) {
        Log::Error("[World] '{}' cannot be created under '{}', which is being destroyed; it becomes a root",
                   name, parent->name());
        parent = nullptr;
    }
    auto owned = std::make_unique<SceneObject>(*this, std::move(name), SceneObject::Key{});
    SceneObject& object = *owned;
    Register(object);
    ++liveObjects_;
    Transform& t = *transform;
    t.object_ = &object;
    object.transform_ = &t;
    Register(t);
    object.components_.push_back(std::move(transform));
    object.NoteHooks(object.components_.size() - 1);
    if (parent != nullptr) {
        Attach(std::move(owned), &parent->transform(), parent->transform().children_.size());
    } else {
        object.sceneHandle_ = activeSceneHandle();
        Attach(std::move(owned), nullptr, roots_.size());
    }
    RefreshActive(object);
    return object;
}

// ---- hierarchy ----

std::vector<std::unique_ptr<SceneObject>>& World::SiblingsOf(const SceneObject& object) {
    Transform* parent = object.transform_->parent_;
    if (parent != nullptr) return parent->children_;
    CompactRoots();
    return roots_;
}

void World::CloseRootHoles() const {
    std::size_t out = 0;
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i] == nullptr) continue;
        if (out != i) {
            roots_[out] = std::move(roots_[i]);
            roots_[out]->transform_->siblingHint_ = out;
        }
        ++out;
    }
    roots_.resize(out);
    rootHoles_ = 0;
}

SceneObject& World::RootOf(const SceneObject& object) const {
    const Transform* t = object.transform_;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t->object_;
}

std::size_t World::IndexAmongSiblings(const SceneObject& object) {
    if (object.transform_->parent_ != nullptr) return FindAmong(SiblingsOf(object), object);
    // Among the roots, without closing their holes (the UI asks where its canvases sit each
    // frame): the roots before it that left do not count.
    const std::size_t at = FindAmong(roots_, object);
    if (at == roots_.size()) return roots_.size() - rootHoles_;
    std::size_t holes = 0;
    for (std::size_t i = 0; rootHoles_ != 0 && i < at; ++i) holes += roots_[i] == nullptr ? 1 : 0;
    return at - holes;
}

std::size_t World::FindAmong(const std::vector<std::unique_ptr<SceneObject>>& siblings, const SceneObject& object) {
    const std::size_t n = siblings.size();
    const std::size_t hint = object.transform_->siblingHint_;
    if (hint < n && siblings[hint].get() == &object) return hint;
    // Taking a sibling out shifts the later ones one place down, so an object is most often
    // found a little before its hint: look there first, then after it.
    const std::size_t from = std::min(hint, n);
    std::size_t found = n;
    // Eight places at a time (the test of a block has no branch inside it), then one by one.
    std::size_t i = from;
    for (; i >= 8 && found == n; i -= 8) {
        bool here = false;
        for (std::size_t k = 1; k <= 8; ++k) here |= siblings[i - k].get() == &object;
        if (!here) continue;
        for (std::size_t k = 1; k <= 8; ++k) {
            if (siblings[i - k].get() == &object) {
                found = i - k;
                break;
            }
        }
    }
    for (; found == n && i-- > 0;) {
        if (siblings[i].get() == &object) found = i;
    }
    for (std::size_t j = from; found == n && j < n; ++j) {
        if (siblings[j].get() == &object) found = j;
    }
    if (found < n) object.transform_->siblingHint_ = found;
    return found;
}

std::unique_ptr<SceneObject> World::DetachRoot(SceneObject& object) {
    // The hint is true unless roots were put in other places since (SetSiblingIndex).
    const std::size_t index = FindAmong(roots_, object);
    if (index == roots_.size()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(roots_[index]);
    if (index + 1 == roots_.size()) {
        roots_.pop_back();
        while (!roots_.empty() && roots_.back() == nullptr) {
            roots_.pop_back();
            --rootHoles_;
        }
    } else {
        ++rootHoles_;
        // Closing the holes costs a pass over the roots: once for as many roots as left.
        if (rootHoles_ > 32 && rootHoles_ * 2 > roots_.size()) CompactRoots();
    }
    return owned;
}

std::unique_ptr<SceneObject> World::Detach(SceneObject& object) {
    Transform* parent = object.transform_->parent_;
    if (parent == nullptr) return DetachRoot(object);
    auto& siblings = parent->children_;
    const std::size_t index = IndexAmongSiblings(object);
    if (index == siblings.size()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(siblings[index]);
    if (!parent->keepsChildOrder_ && index + 1 < siblings.size()) {
        siblings[index] = std::move(siblings.back());
        siblings[index]->transform_->siblingHint_ = index;
        siblings.pop_back();
        parent->childTransforms_[index] = parent->childTransforms_.back();
        parent->childTransforms_.pop_back();
        parent->ChildListChanged();
    } else {
        // The later siblings move down one place, pointer by pointer (the place each one takes
        // was just emptied, so no move has anything to free: quicker than a vector's erase).
        std::unique_ptr<SceneObject>* at = siblings.data();
        for (std::size_t i = index; i + 1 < siblings.size(); ++i) {
            SceneObject* next = at[i + 1].release();
            (void)at[i].release();  // empty already
            at[i].reset(next);
        }
        siblings.pop_back();
        parent->childTransforms_.erase(parent->childTransforms_.begin() + static_cast<std::ptrdiff_t>(index));
        parent->ChildListChanged();
    }
    object.transform_->parent_ = nullptr;
    parent->OnChildrenChanged();
    return owned;
}

void World::Attach(std::unique_ptr<SceneObject> object, Transform* parent, std::size_t index) {
    SceneObject& o = *object;
    o.transform_->parent_ = parent;
    // A root goes at the end past any holes; anywhere else among the roots as they read.
    if (parent == nullptr && index < roots_.size()) CompactRoots();
    auto& siblings = parent != nullptr ? parent->children_ : roots_;
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    if (parent != nullptr) {
        parent->childTransforms_.insert(parent->childTransforms_.begin() + static_cast<std::ptrdiff_t>(index),
                                        o.transform_);
        parent->ChildListChanged();
    }
    o.transform_->siblingHint_ = index;
    o.transform_->MarkDirty();
    if (parent != nullptr) parent->OnChildrenChanged();
}

Scene World::SceneOfHandle(int handle) const {
    return scenes_->SceneOfHandle(handle);
}

void World::DontDestroyOnLoad(SceneObject& object) {
    if (object.destroyed_) return;
    SceneObject& root = RootOf(object);
    if (&root != &object) {
        Log::Debug("[World] DontDestroyOnLoad('{}') applies to its root '{}'", object.name(), root.name());
    }
    root.sceneHandle_ = Scene::kPersistentHandle;
}

// ---- lifecycle ----

void World::ActivateComponent(Component& c) {
    SceneObject& o = *c.object_;
    if (c.destroyed_ || o.destroyed_ || !o.activeInHierarchy_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (c.destroyed_ || o.destroyed_ || !o.activeInHierarchy_) return;
    }
    if (c.enabled_ && !c.live_) {
        c.live_ = true;
        AddToUpdates(c);
        c.OnEnable();
    }
}

void World::DeactivateComponent(Component& c) {
    if (c.taskCount_ > 0) StopTasksOf(c);  // also tasks started in Awake, before OnEnable
    if (!c.live_) return;
    c.live_ = false;
    RemoveFromUpdates(c);
    c.OnDisable();
}

void World::RefreshActive(SceneObject& o) {
    const Transform* parent = o.transform_->parent_;
    const bool parentActive = parent == nullptr || parent->object_->activeInHierarchy_;
    const bool now = o.activeSelf_ && parentActive && !o.destroyed_;
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    o.hearsMessages_ = now && !o.destroying_;
    for (Component* c : Snapshot(o.components_)) {
        if (c->object_ != &o || c->destroyed_) continue;
        if (now) {
            if (!o.activeInHierarchy_) break;
            ActivateComponent(*c);
        } else {
            if (o.activeInHierarchy_) break;
            DeactivateComponent(*c);
        }
    }
    for (SceneObject* child : Snapshot(o.transform_->children_)) {
        if (!child->destroyed_ && child->transform_->parent_ == o.transform_) RefreshActive(*child);
    }
}

void World::TearDown(SceneObject& o) {
    if (o.destroyed_) return;
    o.destroyed_ = true;
    o.hearsMessages_ = false;
    // Children first, in sibling order.
    while (!o.transform_->children_.empty()) TearDown(*o.transform_->children_.front());
    for (Component* c : Snapshot(o.components_)) DeactivateComponent(*c);
    o.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.destroyed_) continue;
        c.destroyed_ = true;
        ++o.componentsVersion_;
        if (c.awoken_) c.OnDestroy();
    }
    // Children made under o by its own hooks (SetParent refuses, but be thorough).
    while (!o.transform_->children_.empty()) TearDown(*o.transform_->children_.front());
    for (const auto& c : o.components_) Unregister(*c);
    Unregister(o);
    --liveObjects_;
    if (auto owned = Detach(o)) released_.push_back(std::move(owned));
}

void World::TearDownComponent(Component& c) {
    if (c.destroyed_) return;
    SceneObject& o = *c.object_;
    if (&c == o.transform_) {
        Log::Error("[World] the Transform of '{}' cannot be destroyed; destroy the object instead", o.name());
        return;
    }
    DeactivateComponent(c);
    c.destroyed_ = true;
    ++o.componentsVersion_;
    if (c.awoken_) c.OnDestroy();
    Unregister(c);
    auto it = std::find_if(o.components_.begin(), o.components_.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != o.components_.end()) {
        released_.push_back(std::move(*it));
        o.components_.erase(it);
        o.RebuildHooks();
    }
}

void World::Destroy(SceneObject& object) {
    if (object.destroyed_ || object.destroying_) return;
    object.destroying_ = true;
    object.hearsMessages_ = false;
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component.destroyed_ || component.destroying_) return;
    component.destroying_ = true;
    destroyQueue_.emplace_back(component);
}

void World::DestroyImmediate(SceneObject& object) { TearDown(object); }
void World::DestroyImmediate(Component& component) { TearDownComponent(component); }

void World::ProcessDestroyQueue() {
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* target = Resolve(destroyQueue_[i].id());
        if (target == nullptr) continue;
        if (auto* object = dynamic_cast<SceneObject*>(target)) {
            TearDown(*object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            TearDownComponent(*component);
        }
    }
    destroyQueue_.clear();
}

void World::StopTasksOf(Component& c) {
    tasks_->StopTasksOf(c);
}

void World::ReleaseDestroyed() { released_.clear(); }

// ---- updates ----

void World::AddToUpdates(Component& c) {
    if (&c == c.object_->transform_) return;  // transforms do not update
    if ((c.frameHooks_ & Component::kAllFrameHooks) == 0) return;  // nothing to call each frame
    c.updateIndex_ = static_cast<int>(updates_.size());
    updates_.push_back(&c);
}

void World::RemoveFromUpdates(Component& c) {
    if (c.updateIndex_ <= -2) {
        // Run by a kernel (UpdateBatch.h): its place there and the kernel's number are kept
        // below -1, and its place reads as a hole from now on.
        const auto code = static_cast<std::uint32_t>(-2 - c.updateIndex_);
        c.updateIndex_ = -1;
        UpdateBatches* batches = services_->Get<UpdateBatches>();
        const std::uint32_t id = code % UpdateBatches::kMostKernels, place = code / UpdateBatches::kMostKernels;
        if (batches == nullptr || id >= batches->kernels_.size()) return;
        UpdateBatch& kernel = *batches->kernels_[id];
        if (place < kernel.members_.size() && kernel.members_[place] == &c) {
            kernel.members_[place] = nullptr;
            ++kernel.holes_;
        }
        return;
    }
    if (c.updateIndex_ < 0) return;
    updates_[static_cast<std::size_t>(c.updateIndex_)] = nullptr;
    c.updateIndex_ = -1;
    ++updateHoles_;
    if (iterating_ == 0 && updateHoles_ > 64 && updateHoles_ * 2 > updates_.size()) CompactUpdates();
}

void World::CompactUpdates() {
    if (iterating_ != 0 || updateHoles_ == 0) return;
    std::size_t out = 0;
    std::size_t firstUnstarted = 0;
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        if (i == firstUnstarted_) firstUnstarted = out;
        Component* c = updates_[i];
        if (c == nullptr) continue;
        c->updateIndex_ = static_cast<int>(out);
        updates_[out++] = c;
    }
    firstUnstarted_ = firstUnstarted_ < updates_.size() ? firstUnstarted : out;
    updates_.resize(out);
    updateHoles_ = 0;
}

namespace {
// The holes a kernel keeps whatever its size (see RunUpdate).
constexpr std::size_t kKernelHolesKept = 32;
}  // namespace

void World::RunUpdate() {
    CompactUpdates();
    // The kernels (UpdateBatch.h) take the components handed over (or back) since the last
    // stage, close their holes, and count the members they run this frame: what joins from
    // here on waits for the next frame.
    UpdateBatches* batches = services_->Get<UpdateBatches>();
    if (batches != nullptr) {
        constexpr std::uint32_t kMost = UpdateBatches::kMostKernels;
        std::vector<UpdateBatches::Move> moves;
        moves.swap(batches->moves_);
        for (const UpdateBatches::Move& move : moves) {
            Component* c = move.component.Get();
            if (c == nullptr || !c->live_ || c->destroyed_) continue;
            const bool inKernel = c->updateIndex_ <= -2;
            if (move.kernel >= kMost || move.kernel >= batches->kernels_.size()) {
                if (!inKernel || move.kernel < kMost) continue;
                RemoveFromUpdates(*c);
                AddToUpdates(*c);
                continue;
            }
            if ((c->frameHooks_ & (Component::kStartHook | Component::kLateUpdateHook)) != 0) continue;
            if (inKernel && static_cast<std::uint32_t>(-2 - c->updateIndex_) % kMost == move.kernel) continue;
            RemoveFromUpdates(*c);  // from the list, or from another kernel
            UpdateBatch& kernel = *batches->kernels_[move.kernel];
            c->updateIndex_ = -2 - static_cast<int>(kernel.members_.size() * kMost + move.kernel);
            kernel.members_.push_back(c);
        }
        moves.clear();
        if (batches->moves_.empty()) moves.swap(batches->moves_);  // keeps the buffer
        for (const std::unique_ptr<UpdateBatch>& k : batches->kernels_) {
            UpdateBatch& kernel = *k;
            // Closing the holes writes the new place into every member after the first hole: a
            // line of each of 2,000 bullets when a few went back to their pool. So a kernel
            // runs over its holes (read as nullptr) until they are a quarter of its places.
            if (kernel.holes_ > kKernelHolesKept && kernel.holes_ * 4 > kernel.members_.size()) {
                std::size_t out = 0;
                for (Component* c : kernel.members_) {
                    if (c == nullptr) continue;
                    c->updateIndex_ = -2 - static_cast<int>(out * kMost + kernel.id_);
                    kernel.members_[out++] = c;
                }
                kernel.members_.resize(out);
                kernel.holes_ = 0;
            }
            kernel.runCount_ = kernel.members_.size();
        }
    }
    ++iterating_;
    const std::size_t n = updates_.size();
    // The components lie all over the heap: each loop loads one a few places ahead.
    constexpr std::size_t kAhead = 8;
    // Components join the end of the list, so those not started yet are the ones that joined
    // since the last pass; any that its Starts add wait for the next frame's.
    for (std::size_t i = std::min(firstUnstarted_, n); i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(updates_[i + kAhead]);
        Component* c = updates_[i];
        if (c != nullptr && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    firstUnstarted_ = std::max(firstUnstarted_, n);
    if (batches != nullptr) {
        for (std::size_t k = 0; k < batches->kernels_.size(); ++k) {
            UpdateBatch& kernel = *batches->kernels_[k];
            const std::size_t count = std::min(kernel.runCount_, kernel.members_.size());
            kernel.runCount_ = 0;
            if (count == 0 || kernel.running_) continue;
            kernel.running_ = true;
            kernel.Run(kernel.members_.data(), count);
            kernel.running_ = false;
        }
    }
    // Most updates read or move their object's transform: it is loaded in three steps a
    // few components ahead (the component, its object, the transform). Those with no Update of
    // their own (particle systems, late updaters alone) are passed by on their first line.
    const auto updates = [](const Component* c) { return c != nullptr && (c->frameHooks_ & Component::kUpdateHook) != 0; };
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) __builtin_prefetch(updates_[i + 2 * kAhead]);
        if (i + kAhead < n) {
            if (const Component* ahead = updates_[i + kAhead]; updates(ahead)) {
                // Its first line, and the one naming its transform (the next step reads it).
                __builtin_prefetch(ahead->object_);
                __builtin_prefetch(&ahead->object_->transform_);
            }
        }
        if (i + kAhead / 2 < n) {
            if (const Component* ahead = updates_[i + kAhead / 2]; updates(ahead)) ahead->object_->transform_->PrefetchMove();
        }
        Component* c = updates_[i];
        if (c != nullptr && c->started_ && (c->frameHooks_ & Component::kUpdateHook) != 0) c->Update();
    }
    --iterating_;
}

void World::RunLateUpdate() {
    ++iterating_;
    const std::size_t n = updates_.size();
    // The late updaters (particle systems, most of them) reach a chain of objects each: the
    // component, what it points to, what that points to. Each link is asked for a few places
    // ahead of the one it leads to (Component::PrefetchLateUpdate).
    constexpr std::size_t kAhead = 8;
    const auto hint = [this, n](std::size_t at, int step) {
        if (at >= n) return;
        const Component* c = updates_[at];
        if (c != nullptr && c->started_ && (c->frameHooks_ & Component::kLateUpdateHook) != 0) c->PrefetchLateUpdate(step);
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) __builtin_prefetch(updates_[i + 2 * kAhead]);
        hint(i + kAhead, 2);
        hint(i + kAhead / 2, 1);
        hint(i + kAhead / 4, 0);
        Component* c = updates_[i];
        if (c != nullptr && c->started_ && (c->frameHooks_ & Component::kLateUpdateHook) != 0) c->LateUpdate();
    }
    --iterating_;
    CompactUpdates();
}

// ---- kernels ----

UpdateBatches& UpdateBatches::Of(World& world) {
    if (UpdateBatches* batches = world.services().Get<UpdateBatches>()) return *batches;
    return *world.services().Add(std::make_unique<UpdateBatches>());
}

bool UpdateBatches::Queue(Component& component, UpdateBatch& kernel) {
    if (!component.isActiveAndEnabled() || kernel.id_ >= kMostKernels || kernel.id_ >= kernels_.size() ||
        kernels_[kernel.id_].get() != &kernel)
        return false;
    moves_.push_back({Ref<Component>(component), kernel.id_});
    return true;
}

void UpdateBatches::Leave(Component& component) { moves_.push_back({Ref<Component>(component), kMostKernels}); }

// ---- lookups ----

namespace {

bool VisitTree(SceneObject& o, const std::function<bool(SceneObject&)>& fn, bool includeInactive) {
    if (o.destroying()) return true;
    if (!includeInactive && !o.activeInHierarchy()) return true;
    if (!fn(o)) return false;
    Transform& t = o.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        if (!VisitTree(t.GetChild(i).gameObject(), fn, includeInactive)) return false;
    }
    return true;
}

}  // namespace

void World::ForEachObject(const std::function<bool(SceneObject&)>& fn, bool includeInactive) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i] != nullptr && !VisitTree(*roots_[i], fn, includeInactive)) return;
    }
}

SceneObject* World::Find(std::string_view name) const {
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& o) {
        if (o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& o) {
        if (o.CompareTag(tag)) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    ForEachObject([&](SceneObject& o) {
        if (o.CompareTag(tag)) out.push_back(&o);
        return true;
    });
    return out;
}

}  // namespace engine
