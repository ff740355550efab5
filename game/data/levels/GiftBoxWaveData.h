#pragma once
// A gift-box wave: NumGiftBox boxes spread evenly over Duration seconds. Speed is not read (a box
// moves at its template's speed).
#include "engine/json/JsonRecord.h"

namespace game {

struct GiftBoxWaveData {
    int NumGiftBox = 0;
    float Duration = 0.0f;
    float Speed = 0.0f;
};
ZX_RECORD_FIELDS(GiftBoxWaveData, NumGiftBox, Duration, Speed)

}  // namespace game
