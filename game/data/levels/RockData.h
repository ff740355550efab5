#pragma once
// A rock shower: rocks enter at the top, within Range either side of StartPosition.x, and travel
// from StartPosition towards EndPosition at Speed. Each size has its count and HP factor (the
// mode factor does not apply) and is spread evenly over Duration seconds.
#include "engine/core/Math.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/MathFields.h"

namespace game {

struct RockData {
    int GetTotalRock() const { return NumSmall + NumNormal + NumBig; }

    engine::Vec3 StartPosition;
    engine::Vec3 EndPosition;
    float Range = 3.0f;
    float Speed = 3.0f;
    int NumSmall = 0;
    float SmallHp = 1.0f;
    int NumNormal = 0;
    float NormalHp = 1.0f;
    int NumBig = 0;
    float BigHp = 1.0f;
    float Duration = 5.0f;
};
ZX_RECORD_FIELDS(RockData, StartPosition, EndPosition, Range, Speed, NumSmall, SmallHp, NumNormal, NormalHp, NumBig,
                 BigHp, Duration)

}  // namespace game
