#include "game/framework/pools/AutoRecycle.h"

#include "engine/task/Task.h"
#include "game/framework/pools/PoolExtensions.h"

namespace game {
void AutoRecycle::OnEnable() { StartTask(RecycleLater()); }

engine::Task AutoRecycle::RecycleLater() {
    co_await engine::WaitRealtime(timeRecycle);
    // The task stops with this component, so the object still exists here.
    PoolExtensions::Recycle(gameObject());
}

}  // namespace game
