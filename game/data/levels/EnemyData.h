#pragma once
// The stats of one enemy, boss, rock or gift box, read when the body is created: its kind (how
// rockets hit it, whether its death shakes the camera, which death event is sent), the least HP
// it starts with, contact and bullet damage, whether it may be picked to fire, and the name the
// boss-battle page shows. Hp is read only by one boss programme (its side guns); an enemy's HP
// otherwise comes from its wave cell. NumberBarHp and Score are authored but not read.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

#include <string>

namespace game {

struct EnemyData {
    int Index = 1;
    std::string EnemyName;
    EnumDefine::EnemyType enemyType = EnumDefine::EnemyType::Normal;
    float Hp = 100.0f;
    float MinHp = 1.0f;
    int NumberBarHp = 1;
    float BodyDam = 10.0f;
    float BulletDam = 10.0f;
    int Score = 10;
    bool CanAttack = false;
};
ZX_RECORD_FIELDS(EnemyData, Index, EnemyName, enemyType, Hp, MinHp, NumberBarHp, BodyDam, BulletDam, Score, CanAttack)

}  // namespace game
