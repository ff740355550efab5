/*
 * Reaches the world, its time and its task scheduler through the owning object, so a component
 * keeps no world pointer of its own.
 */
#include "engine/core/Component.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

World& Component::world() const { return object_->world(); }

const Time& Component::time() const { return object_->world().time(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so a component without an object keeps the wanted state and the
    // world is not told; a torn-down one is left alone too.
    if (object_ == nullptr || destroyed_) return;
    if (enabled) {
        object_->world().ActivateComponent(*this);
    } else {
        object_->world().DeactivateComponent(*this);
    }
}

TaskHandle Component::StartTask(Task task, std::function<void(std::string_view what)> onFailed) {
    if (object_ == nullptr) return {};
    return object_->world().tasks().Start(*this, std::move(task), std::move(onFailed));
}

void Component::StopAllTasks() {
    if (object_ != nullptr && taskCount_ > 0) object_->world().tasks().StopTasksOf(*this);
}

}  // namespace engine
