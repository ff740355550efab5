#pragma once
// The base of the per-boss parameter records (authored; the running game does not read them).
#include "engine/json/JsonRecord.h"

#include <string>

namespace game {

struct BossDataBase {
    int Key = 0;
    std::string NameBoss;
    float FireRate = 0.0f;
};
ZX_RECORD_FIELDS(BossDataBase, Key, NameBoss, FireRate)

}  // namespace game
