#pragma once
// One stat value of a level row (power, damage, fire rate, bullet speed).
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct StatsDefine {
    StatsDefine() = default;
    StatsDefine(EnumDefine::IDStats id, float value) : id(id), value(value) {}

    EnumDefine::IDStats ID() const { return id; }

    EnumDefine::IDStats id = EnumDefine::IDStats::Power;
    float value = 0.0f;
};
ZX_RECORD_FIELDS(StatsDefine, id, value)

}  // namespace game
