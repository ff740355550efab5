#pragma once
// One HP stage of a boss wave (read by the boss framework).
#include "engine/json/JsonRecord.h"

namespace game {

struct BossHpInfor {
    int Hp = 0;
    int NumItem = 0;
};
ZX_RECORD_FIELDS(BossHpInfor, Hp, NumItem)

}  // namespace game
