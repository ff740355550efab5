#include "game/framework/AutoRecycle.h"

#include "engine/json/JsonRecord.h"
#include "engine/task/Task.h"
#include "game/framework/PoolExtensions.h"

namespace game {
namespace {

struct Fields {
    float timeRecycle = 1.0f;
};
ZX_RECORD_FIELDS(Fields, timeRecycle)

}  // namespace

void AutoRecycle::Load(const nlohmann::json& fields) {
    Fields loaded;
    engine::FillFromJson(loaded, fields, "AutoRecycle");
    timeRecycle = loaded.timeRecycle;
}

void AutoRecycle::OnEnable() { StartTask(RecycleLater()); }

engine::Task AutoRecycle::RecycleLater() {
    co_await engine::WaitRealtime(timeRecycle);
    // The task stops with this component, so the object still exists here.
    PoolExtensions::Recycle(gameObject());
}

}  // namespace game
