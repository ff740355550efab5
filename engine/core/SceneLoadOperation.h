#pragma once
// SceneLoadOperation: the progress of one SceneManager::LoadSceneAsync.
//
// progress() runs 0 -> 0.9 while the scene prepares (its preparer's own fraction,
// scaled to 0.9), holds at 0.9 while allowSceneActivation is false, and is 1 once
// the old scene is unloaded and the new one built (isDone()).
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class SceneLoadOperation {
public:
    SceneLoadOperation(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // An unknown scene: done at once with progress 0.
    bool failed() const { return failed_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    int buildIndex() const { return buildIndex_; }
    const std::string& sceneName() const { return name_; }
    // The loaded scene (valid once done).
    const Scene& scene() const { return scene_; }

private:
    friend class SceneManager;
    int buildIndex_;
    std::string name_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    bool prepared_ = false;
    bool allowActivation_ = true;
    Scene scene_;
};

}  // namespace engine
