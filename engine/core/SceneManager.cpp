/*
 * Keeps the table of scenes and carries out loads, either at once or spread over frames. Both ways
 * share the same two steps: Prepare asks the scene's preparer for its progress, and Activate swaps
 * the old scene for the new one and calls the loaded callbacks. LoadSceneAsync queues an operation
 * that the caller keeps watching, and Update works on the front of that queue; LoadScene runs both
 * steps inside the call. Entries are copied before user code runs in these steps, since that code
 * may change the table.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {}

void SceneManager::Register(int buildIndex, std::string name, Builder build, Preparer prepare) {
    for (Entry& e : entries_) {
        if (e.buildIndex == buildIndex) {
            // Replacing in place keeps one entry per build index and leaves the search order of
            // IndexOf as it was.
            e = Entry{buildIndex, std::move(name), std::move(build), std::move(prepare)};
            return;
        }
    }
    entries_.push_back(Entry{buildIndex, std::move(name), std::move(build), std::move(prepare)});
}

// The pointer leads into entries_, so a Register call can invalidate it or change what it points
// at.
const SceneManager::Entry* SceneManager::Lookup(int buildIndex) const {
    for (const Entry& e : entries_) {
        if (e.buildIndex == buildIndex) return &e;
    }
    return nullptr;
}

bool SceneManager::IsRegistered(int buildIndex) const { return Lookup(buildIndex) != nullptr; }

// Names need not be unique: the entry that comes first in the table wins.
int SceneManager::IndexOf(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) return e.buildIndex;
    }
    return -1;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const Entry* entry = Lookup(buildIndex);
    auto op = std::make_shared<SceneLoadOperation>(buildIndex, entry ? entry->name : std::string());
    if (entry == nullptr) {
        Log::Error("[Scenes] no scene is registered at build index {}", buildIndex);
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    // The callbacks run before the operation is queued, so loading() is still false in them if
    // nothing else was pending.
    NotifyLoadStarted(buildIndex);
    queue_.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("[Scenes] no scene is registered with the name '{}'", name);
        auto op = std::make_shared<SceneLoadOperation>(-1, std::string(name));
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    return LoadSceneAsync(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    const Entry* entry = Lookup(buildIndex);
    if (entry == nullptr) {
        Log::Error("[Scenes] no scene is registered at build index {}", buildIndex);
        return false;
    }
    NotifyLoadStarted(buildIndex);
    const Entry copy = *entry;  // the builder may re-register scenes
    SceneLoadOperation op(buildIndex, copy.name);
    // Calls the preparer back to back instead of once per frame. The guard ends the wait after
    // 100000 calls, and activation then goes ahead even if the preparer has not reported 1.
    for (int guard = 0; !op.prepared_ && guard < 100000; ++guard) Prepare(op, copy);
    Activate(op, copy);
    return true;
}

void SceneManager::Prepare(SceneLoadOperation& op, const Entry& entry) {
    // A finished operation may be held back for many frames; this keeps its preparer from being
    // called again.
    if (op.prepared_) return;
    // A scene without a preparer counts as ready on the first call. Otherwise the fraction is
    // scaled, so 0.5 shows as progress 0.45 and the last tenth is left for activation.
    float fraction = 1.0f;
    if (entry.prepare) fraction = std::clamp(entry.prepare(), 0.0f, 1.0f);
    op.progress_ = 0.9f * fraction;
    op.prepared_ = fraction >= 1.0f;
}

void SceneManager::Update() {
    if (queue_.empty()) return;
    // A shared copy keeps the operation alive after it leaves the queue, even if the caller has
    // dropped its own.
    std::shared_ptr<SceneLoadOperation> op = queue_.front();
    const Entry* entry = Lookup(op->buildIndex_);
    if (entry == nullptr) {  // unregistered meanwhile
        op->failed_ = true;
        op->done_ = true;
        queue_.erase(queue_.begin());
        return;
    }
    const Entry copy = *entry;
    Prepare(*op, copy);
    // A held operation stays at the front, so later requests wait behind it until activation is
    // allowed.
    if (!op->prepared_ || !op->allowActivation_) return;
    // Leaves the queue before activation, so the builder and the callbacks no longer see this load
    // as pending and can queue new ones.
    queue_.erase(queue_.begin());
    Activate(*op, copy);
}

void SceneManager::Activate(SceneLoadOperation& op, const Entry& entry) {
    // Unload everything that is not persistent.
    std::vector<Ref<SceneObject>> unload;
    // The roots are gathered first, so teardown does not happen while roots_ is being walked. Refs
    // are kept because tearing down one root may destroy another, which then reads as empty and is
    // skipped.
    for (const auto& root : world_.roots_) {
        if (root != nullptr && root->sceneHandle_ != Scene::kPersistentHandle) unload.emplace_back(*root);
    }
    for (const Ref<SceneObject>& r : unload) {
        if (SceneObject* o = r.Get()) world_.TearDown(*o);
    }
    // The new scene becomes active before its builder runs, so that roots created there go into it
    // and not into the old scene.
    active_ = Scene{nextHandle_++, entry.buildIndex, entry.name};
    world_.activeScene_ = active_.handle;
    Log::Info("[Scenes] loading '{}' (build index {})", entry.name, entry.buildIndex);
    if (entry.build) entry.build(world_, active_);
    op.scene_ = active_;
    op.progress_ = 1.0f;
    // Set before the callbacks, so one that looks at the operation finds it done. In the copied
    // list below, a callback removed during the round still runs, and one added waits for the next
    // load.
    op.done_ = true;
    const auto callbacks = callbacks_;  // callbacks may add or remove callbacks
    for (const auto& [id, callback] : callbacks) {
        if (callback) callback(active_);
    }
}

int SceneManager::AddSceneLoadedCallback(LoadedCallback callback) {
    const int id = nextCallbackId_++;
    callbacks_.emplace_back(id, std::move(callback));
    return id;
}

void SceneManager::RemoveSceneLoadedCallback(int id) {
    std::erase_if(callbacks_, [id](const auto& p) { return p.first == id; });
}

int SceneManager::AddSceneLoadStartedCallback(LoadStartedCallback callback) {
    // Both callback lists draw from one counter, so an id belongs to a single list, and passing it
    // to the other list's remove method does nothing.
    const int id = nextCallbackId_++;
    startedCallbacks_.emplace_back(id, std::move(callback));
    return id;
}

void SceneManager::RemoveSceneLoadStartedCallback(int id) {
    std::erase_if(startedCallbacks_, [id](const auto& p) { return p.first == id; });
}

void SceneManager::NotifyLoadStarted(int buildIndex) {
    const auto callbacks = startedCallbacks_;  // callbacks may add or remove callbacks
    for (const auto& [id, callback] : callbacks) {
        if (callback) callback(buildIndex);
    }
}

Scene SceneManager::SceneOfHandle(int handle) const {
    if (handle == Scene::kPersistentHandle) return Scene{handle, -1, "DontDestroyOnLoad"};
    if (handle == active_.handle) return active_;
    // For other handles, such as a scene already unloaded, the handle is returned with no name.
    // IsValid tests just the handle, so it does not tell whether the scene is still loaded.
    return Scene{handle, -1, ""};
}

}  // namespace engine
