#pragma once
// A boss fire-pattern parameter record (authored; the running game does not read it). Its fields
// follow those of its bases.
#include "engine/json/JsonRecord.h"

namespace game {

struct SpeedBullet {
    float SpeedOfBullet = 0.0f;
};
ZX_RECORD_FIELDS(SpeedBullet, SpeedOfBullet)

}  // namespace game
