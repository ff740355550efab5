#pragma once
// The parameter record of boss 13 (authored; the running game does not read it).
#include "game/data/bosses/BossBattleEditDataBase.h"
#include "game/data/attacks/NumOfBulletAndFireRate.h"
#include "game/data/attacks/NumberOfBullet.h"

namespace game {

struct Boss13EditData : BossBattleEditDataBase {
    NumOfBulletAndFireRate GiftAtk;
    NumOfBulletAndFireRate BallAoeAtk;
    NumberOfBullet SnowBallAndCandyAtk;
    float GunHp = 0.0f;
};
ZX_RECORD_FIELDS(Boss13EditData, Key, NameBoss, FireRate, DecsRateShoot, IncsHealthPoint, GiftAtk, BallAoeAtk, SnowBallAndCandyAtk, GunHp)

}  // namespace game
