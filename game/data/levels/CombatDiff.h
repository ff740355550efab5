#pragma once
// A wave's difficulty ramp. Only TimeEnemyAttack is read (the dive scheduler's recomputation
// period); the other fields are authored and kept.
#include "engine/json/JsonRecord.h"

namespace game {

struct CombatDiff {
    float TimeFireRate = 0.0f;
    float FireRateDecrease = 0.0f;
    float TimeEnemyAttack = 0.0f;
    float EnemyAttackDecease = 0.0f;
    bool IsIncreaseNumberFire = false;
    int TimeIncreaseNumberFire = 0;
};
ZX_RECORD_FIELDS(CombatDiff, TimeFireRate, FireRateDecrease, TimeEnemyAttack, EnemyAttackDecease,
                 IsIncreaseNumberFire, TimeIncreaseNumberFire)

}  // namespace game
