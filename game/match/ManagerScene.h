#pragma once
// The scene loader every screen uses to change scenes. Built from its template
// "Prefabs/ManagerScene/ManagerScene" on first use and kept for the whole run.
//
//     ManagerScene::Instance()->Load(IDScene::Home);
//
// Load by IDScene shows the loading cover (goLoading) at once, halts the scene that is being
// left (its objects are switched off, so nothing of it runs any more), empties every object
// pool, and loads the new scene asynchronously; the cover hides once the new scene is in.
// The waiting task runs on this persistent object, so it outlives the scene that asked.
//
//     ManagerScene::Instance()->LoadAsync(2, [](float p) { bar.Set(p); }, [] { Ready(); }, 2.0f);
//
// LoadAsync with a delay holds the new scene back until that many seconds have passed and
// reports the progress at the end of every frame meanwhile.
//
// Template fields: goLoading (child path of the cover).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/framework/helpers/SingletonResourcesPrefabAlive.h"
#include "game/match/IDScene.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SceneLoadOperation;
class SceneObject;
class Task;
}  // namespace engine

namespace game {

class ManagerScene : public SingletonResourcesPrefabAlive<ManagerScene> {
public:
    using ProgressCallback = std::function<void(float)>;
    using FinishCallback = std::function<void()>;

    // Cover, halt the old scene, empty the pools, load asynchronously, uncover when done.
    void Load(IDScene scene);
    // Halt the old scene, empty the pools and start the load, without cover or callbacks.
    void Load(std::string_view sceneName);
    void Load(int buildIndex);

    // Starts the load and its waiting task (see the class comment); returns the operation.
    std::shared_ptr<engine::SceneLoadOperation> LoadAsync(int buildIndex, ProgressCallback onLoadding,
                                                          FinishCallback onFinish, float delayTime);
    std::shared_ptr<engine::SceneLoadOperation> LoadAsync(std::string_view sceneName, ProgressCallback onLoadding,
                                                          FinishCallback onFinish, float delayTime);
    // Only starts the engine's load.
    std::shared_ptr<engine::SceneLoadOperation> LoadAsync(int buildIndex);
    std::shared_ptr<engine::SceneLoadOperation> LoadAsync(std::string_view sceneName);

    engine::SceneObject* goLoading() const;
    // True while the cover shows.
    bool IsLoading() const;

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        SingletonResourcesPrefabAlive<ManagerScene>::ZxVisitComponentFields(visit);
        visit("goLoading", goLoading_);
    }

protected:
    void OnAwake() override;

private:
    // Switches off every object of the scene being left and empties the pools.
    void LeaveScene();
    void StartWaiting(std::shared_ptr<engine::SceneLoadOperation> async, ProgressCallback onLoadding,
                      FinishCallback onFinish, float delayTime);
    engine::Task IEWaitForDone(std::shared_ptr<engine::SceneLoadOperation> async, ProgressCallback onLoadding,
                               FinishCallback onFinish, float delayTime);
    void ShowCover(bool show);

    engine::Ref<engine::SceneObject> goLoading_;
};

}  // namespace game
