#pragma once
// SceneManager: the scene registry by build index and scene loading (world.scenes()).
//
//     scenes.Register(0, "Loader", [](World& w, const Scene&) { w.CreateObject("Boot").AddComponent<Boot>(); });
//     scenes.Register(1, "Home", [](World& w, const Scene&) { w.templates().InstantiateScene("Scenes/Home"); });
//     auto op = scenes.LoadSceneAsync(1);
//     op->SetAllowSceneActivation(false);   // holds at progress 0.9
//     ...                                   // later: op->SetAllowSceneActivation(true)
//
// Loading is single-scene: activation tears down every root that is not
// persistent (World::DontDestroyOnLoad), makes the new scene active (new roots go
// into it), runs the builder (Awake/OnEnable of the new objects), then calls the
// scene-loaded callbacks. The new objects Start in the next frame.
// Asynchronous loads advance once per frame at the end of the frame (after the
// destroy queue), one load at a time in request order. A scene's optional
// preparer is called once per frame before activation and returns its progress
// (0..1; done at 1): use it to warm caches over several frames.
// Load-started callbacks run when a load of a registered scene is requested, before
// anything of the old scene is torn down (a game writes its saves there).
#include "engine/core/Scene.h"
#include "engine/core/SceneLoadOperation.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class SceneManager {
public:
    using Builder = std::function<void(World& world, const Scene& scene)>;
    using Preparer = std::function<float()>;
    using LoadedCallback = std::function<void(const Scene& scene)>;
    using LoadStartedCallback = std::function<void(int buildIndex)>;

    explicit SceneManager(World& world);

    // Registers (or replaces) the scene at a build index.
    void Register(int buildIndex, std::string name, Builder build, Preparer prepare = {});
    bool IsRegistered(int buildIndex) const;
    // Build index of a scene name, or -1.
    int IndexOf(std::string_view name) const;

    // Starts loading; an unknown index logs an error and returns a failed, done operation.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // Loads at once (prepares fully, then activates). Returns false for an unknown index.
    bool LoadScene(int buildIndex);

    const Scene& activeScene() const { return active_; }
    // True while an asynchronous load is pending.
    bool loading() const { return !queue_.empty(); }

    int AddSceneLoadedCallback(LoadedCallback callback);
    void RemoveSceneLoadedCallback(int id);
    int AddSceneLoadStartedCallback(LoadStartedCallback callback);
    void RemoveSceneLoadStartedCallback(int id);

    // Frame loop: advances the pending load.
    void Update();

    Scene SceneOfHandle(int handle) const;

private:
    struct Entry {
        int buildIndex;
        std::string name;
        Builder build;
        Preparer prepare;
    };
    const Entry* Lookup(int buildIndex) const;
    void Prepare(SceneLoadOperation& op, const Entry& entry);
    void Activate(SceneLoadOperation& op, const Entry& entry);

    World& world_;
    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<SceneLoadOperation>> queue_;
    std::vector<std::pair<int, LoadedCallback>> callbacks_;
    std::vector<std::pair<int, LoadStartedCallback>> startedCallbacks_;
    void NotifyLoadStarted(int buildIndex);
    int nextCallbackId_ = 1;
    int nextHandle_ = 3;  // 1: persistent scene, 2: the start-up scene
    Scene active_{2, -1, "Startup"};
};

}  // namespace engine
