#pragma once
// The lucky wheel's section of the root save: spins owned, and the local-clock ticks until
// which no video spin is offered.
#include "engine/json/JsonRecord.h"
#include "engine/time/Clock.h"
#include "game/data/economy/SaturatingAdd.h"

namespace game {

struct LuckyWheelDataSave {
    int AmountLuckyWheel() const { return amountLuckyWheel; }
    engine::Ticks TargetTimeResetLuckyWheelAds() const { return targetTimeResetLuckyWheelAds; }
    int AddAmountLuckyWheel(int value) { return amountLuckyWheel = SaturatingAdd(amountLuckyWheel, value); }
    void SetTargetTimeResetLuckyWheelAds(engine::Ticks ticks) { targetTimeResetLuckyWheelAds = ticks; }

    int amountLuckyWheel = 0;
    engine::Ticks targetTimeResetLuckyWheelAds = 0;
};
ZX_RECORD_FIELDS(LuckyWheelDataSave, amountLuckyWheel, targetTimeResetLuckyWheelAds)

}  // namespace game
