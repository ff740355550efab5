/*
 * Changes scenes in two layers: the Load methods first clear away the current scene through
 * LeaveScene, while the LoadAsync methods start the engine's load and leave the current scene
 * running. The callback forms of LoadAsync also pass the operation to IEWaitForDone, a task that
 * reports progress frame by frame and calls the finish callback at the end. Load by IDScene relies
 * on that callback to take its cover down again.
 */
#include "game/match/ManagerScene.h"

#include "engine/core/SceneLoadOperation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/helpers/UiPath.h"

#include <vector>

namespace game {

void ManagerScene::OnAwake() {
    // The cover starts hidden whatever state the template gives it, so IsLoading is false until a
    // load shows it.
    ShowCover(false);
}

engine::SceneObject* ManagerScene::goLoading() const { return goLoading_.Get(); }

// Reads the cover and not the operation, so loads started by name, by build index or through
// LoadAsync don't count as loading here.
bool ManagerScene::IsLoading() const {
    const engine::SceneObject* cover = goLoading_.Get();
    return cover != nullptr && cover->activeSelf();
}

void ManagerScene::ShowCover(bool show) {
    if (engine::SceneObject* cover = goLoading_.Get()) cover->SetActive(show);
}

void ManagerScene::LeaveScene() {
    // The scene being left stops here: its objects are switched off (their updates, tasks,
    // tweens and contacts stop) before the pools are emptied, so nothing of it runs against a
    // destroyed pooled object while the new scene loads. The loader tears them down on arrival.
    std::vector<engine::Ref<engine::SceneObject>> leaving;
    engine::World& w = world();
    for (std::size_t i = 0; i < w.rootCount(); ++i) {
        engine::SceneObject& root = w.rootAt(i);
        // The roots are collected before any is switched off, because switching one off may change
        // the World's root list or destroy another root. The Ref turns null in that case and the
        // loop below skips it. Persistent roots stay on, as they outlive the change.
        if (root.scene().handle != engine::Scene::kPersistentHandle) leaving.emplace_back(&root);
    }
    for (const auto& root : leaving) {
        if (engine::SceneObject* object = root.Get()) object->SetActive(false);
    }
    if (PoolManager* pools = PoolManager::Instance()) pools->DestroyAll();
}

void ManagerScene::Load(IDScene scene) {
    ShowCover(true);
    LeaveScene();
    // The callback runs frames later, so it holds a Ref and does nothing if this manager is gone
    // by then.
    engine::Ref<ManagerScene> self(this);
    LoadAsync(static_cast<int>(scene), {}, [self] {
        if (ManagerScene* manager = self.Get()) manager->ShowCover(false);
    }, 0.0f);
}

void ManagerScene::Load(std::string_view sceneName) {
    LeaveScene();
    LoadAsync(sceneName);
}

void ManagerScene::Load(int buildIndex) {
    LeaveScene();
    LoadAsync(buildIndex);
}

std::shared_ptr<engine::SceneLoadOperation> ManagerScene::LoadAsync(int buildIndex) {
    return world().scenes().LoadSceneAsync(buildIndex);
}

std::shared_ptr<engine::SceneLoadOperation> ManagerScene::LoadAsync(std::string_view sceneName) {
    return world().scenes().LoadSceneAsync(sceneName);
}

std::shared_ptr<engine::SceneLoadOperation> ManagerScene::LoadAsync(int buildIndex, ProgressCallback onLoadding,
                                                                    FinishCallback onFinish, float delayTime) {
    auto async = LoadAsync(buildIndex);
    StartWaiting(async, std::move(onLoadding), std::move(onFinish), delayTime);
    return async;
}

std::shared_ptr<engine::SceneLoadOperation> ManagerScene::LoadAsync(std::string_view sceneName,
                                                                    ProgressCallback onLoadding,
                                                                    FinishCallback onFinish, float delayTime) {
    auto async = LoadAsync(sceneName);
    StartWaiting(async, std::move(onLoadding), std::move(onFinish), delayTime);
    return async;
}

void ManagerScene::StartWaiting(std::shared_ptr<engine::SceneLoadOperation> async, ProgressCallback onLoadding,
                                FinishCallback onFinish, float delayTime) {
    StartTask(IEWaitForDone(std::move(async), std::move(onLoadding), std::move(onFinish), delayTime));
}

// The parameters are taken by value so that they live in the coroutine's frame; references would
// dangle after the first co_await, once StartWaiting has returned.
engine::Task ManagerScene::IEWaitForDone(std::shared_ptr<engine::SceneLoadOperation> async,
                                         ProgressCallback onLoadding, FinishCallback onFinish, float delayTime) {
    if (delayTime > 0.0f) async->SetAllowSceneActivation(false);
    while (delayTime > 0.0f) {
        // The wait ends on a frame boundary and can overshoot by part of a frame: a delay of 0.1
        // at 0.04 seconds a frame takes three rounds (0.06, 0.02, -0.02).
        delayTime -= world().time().deltaTime();
        if (onLoadding) onLoadding(async->progress());
        co_await engine::EndOfFrame();
    }
    // Lifts the hold set above; without it a delayed load would never activate its scene and the
    // loop below would not end.
    async->SetAllowSceneActivation(true);
    while (!async->isDone()) {
        if (onLoadding) onLoadding(async->progress());
        co_await engine::EndOfFrame();
    }
    // The loops may end before progress reached 1, so the full value is reported once more, ahead
    // of the finish callback.
    if (onLoadding) onLoadding(1.0f);
    if (onFinish) onFinish();
}

}  // namespace game
