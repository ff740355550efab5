#pragma once
// Weights of the card kinds, one per kind in CardType order up to Drone.
#include "engine/json/JsonRecord.h"

#include <array>

namespace game {

struct CardRate {
    // The eight weights in field order.
    std::array<int, 8> ToArray() const { return {CP, Shield, CD_Bom, Pow, Missile, Life, Coin, Drone}; }

    int CP = 0;
    int Shield = 0;
    int CD_Bom = 0;
    int Pow = 0;
    int Missile = 0;
    int Life = 0;
    int Coin = 0;
    int Drone = 0;
};
ZX_RECORD_FIELDS(CardRate, CP, Shield, CD_Bom, Pow, Missile, Life, Coin, Drone)

}  // namespace game
