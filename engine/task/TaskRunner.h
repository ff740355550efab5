#pragma once
// TaskRunner: the component on the World's persistent "[Tasks]" object that owns
// the tasks started with TaskScheduler::StartPersistent.
#include "engine/core/Component.h"

namespace engine {

class TaskRunner final : public Component {};

}  // namespace engine
