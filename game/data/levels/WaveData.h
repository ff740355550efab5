#pragma once
// One wave of a level: its kind and the numbers the wave manager spawns and paces it with.
//
//     Enemy    formation enemies fly in along Paths into the cells of the Enemies grid
//              (IsTeam: they take their formation slots, idle by IdleType and dive
//              NumEnemyAttack at a time; otherwise they fly their path and vanish or loop);
//     Rock     a rock shower (Rock);
//     Boss     boss template Boss.BossIndex, HP factor Hp times the mode's factor;
//     GiftBox  gift boxes (GiftBox), HP factor Hp.
//
// Fields the wave flow does not read (TimeDelay, MinTimeNextAttack, MaxTimeNextAttack, Items,
// HasPower, NoDam, SpeedMoveAttack, IsShow, and CombatDiff except TimeEnemyAttack) are kept so
// authored levels load and save unchanged. A new wave has a 7 x 7 grid of empty cells.
#include "engine/core/Math.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/MathFields.h"
#include "game/data/bosses/BossHpsInfor.h"
#include "game/data/levels/Cell.h"
#include "game/data/levels/CombatDiff.h"
#include "game/data/levels/EnemyRowData.h"
#include "game/data/levels/GiftBoxWaveData.h"
#include "game/data/levels/ItemsWaveData.h"
#include "game/data/levels/PathInfor.h"
#include "game/data/levels/RockData.h"
#include "game/data/levels/WaveDefine.h"

#include <vector>

namespace game {

struct WaveData {
    static constexpr int kGridRows = 7;
    static constexpr int kGridColumns = 7;

    WaveData();

    // The grid cell at (Row, Coll), or nullptr when the cell lies outside the grid.
    const EnemyWaveData* EnemyAt(const Cell& cell) const;
    // The bodies whose deaths end the wave: for a formation wave the listed path cells that
    // hold an enemy (an empty or outside cell never counts, so it can never hold the wave
    // open); the rock count; the gift-box count; 1 for a boss.
    int TotalEnemies() const;

    WaveDefine::WaveType WaveType = WaveDefine::WaveType::Enemy;
    float FireRate = 1.0f;
    float TimeDelay = 5.0f;
    float MinTimeNextAttack = 3.0f;
    float MaxTimeNextAttack = 5.0f;
    float Hp = 1.0f;
    ItemsWaveData Items;
    bool HasPower = false;
    bool NoDam = false;
    bool IsTeam = true;
    bool DestroyOnFinish = false;
    WaveDefine::IdleType IdleType = WaveDefine::IdleType::NotMove;
    float TimeMove = 1.0f;
    int Ease = 0;  // a named ease of the tween library, by number
    std::vector<PathInfor> Paths;
    std::vector<EnemyRowData> Enemies;
    GiftBoxWaveData GiftBox;
    int NumEnemyAttack = 0;
    float SpeedMoveAttack = 5.0f;
    float DistanceTimeAttack = 0.3f;
    float LoopTimeAttack = 2.0f;
    game::CombatDiff CombatDiff;
    BossHpsInfor Boss;
    RockData Rock;
    bool UseWarning = false;
    std::vector<engine::Vec3> WarningPositions;
    bool IsShow = true;
};
ZX_RECORD_FIELDS(WaveData, WaveType, FireRate, TimeDelay, MinTimeNextAttack, MaxTimeNextAttack, Hp, Items, HasPower,
                 NoDam, IsTeam, DestroyOnFinish, IdleType, TimeMove, Ease, Paths, Enemies, GiftBox, NumEnemyAttack,
                 SpeedMoveAttack, DistanceTimeAttack, LoopTimeAttack, CombatDiff, Boss, Rock, UseWarning,
                 WarningPositions, IsShow)

}  // namespace game
